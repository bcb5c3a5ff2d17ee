#include "RozvahaPravidla.h"

#include "Castka.h"

namespace rozvaha {

Vyber posudVyber(const modDeklarace::Otazka& o, const QString& nazev, const bool zauctovano[3]) {
  if (nazev != o.Ucty[1] && nazev != o.Ucty[2]) return {Vyber::Chyba, 0};
  // Testing the second posting when the first is taken lets a question that
  // names one item twice still be answered.
  if (nazev == o.Ucty[1] && !zauctovano[1]) return {Vyber::Zeptat, 1};
  if (nazev == o.Ucty[2] && !zauctovano[2]) return {Vyber::Zeptat, 2};
  return {Vyber::Nic, 0};
}

bool spravnaOdpoved(int32_t odecist, int32_t castka) {
  return (odecist == 0 && castka > 0) || (odecist == 1 && castka < 0);
}

zaznam::OdpovedStudenta zaznamVyberu(const modDeklarace::TaskModel& uloha,
                                     const modDeklarace::Otazka& o, const QString& nazev,
                                     const bool zauctovano[3]) {
  zaznam::OdpovedStudenta z;
  z.ucet = nazev;
  z.odpoved = zaznam::Odpoved::Vyber;
  z.spravne = false;
  // Its kind does not matter: the question does not touch it.
  z.pravidlo =
      zaznam::porusenePravidlo(modDeklarace::DruhUctu::Aktivum, zaznam::Zmena::Netyka, z.odpoved);
  z.spravnaOdpoved = zaznam::spravneOdpovedi(uloha, o, zauctovano, modDeklarace::CviceniRozvaha);
  return z;
}

zaznam::OdpovedStudenta zaznamOdpovedi(const modDeklarace::TaskModel& uloha,
                                       const modDeklarace::Otazka& o, int k,
                                       modDeklarace::DruhUctu druh, int32_t odecist) {
  zaznam::OdpovedStudenta z;
  z.ucet = o.Ucty[k];
  z.odpoved = odecist == 1 ? zaznam::Odpoved::Odecist : zaznam::Odpoved::Pricist;
  const int32_t castka = modDeklarace::castkaOtazky(o, k).value_or(0);
  z.spravne = spravnaOdpoved(odecist, castka);
  if (!z.spravne) {
    z.pravidlo = zaznam::porusenePravidlo(druh, zaznam::zmenaCastky(castka), z.odpoved);
    z.spravnaOdpoved = zaznam::spravnaOdpoved(uloha, o, k, modDeklarace::CviceniRozvaha);
  }
  return z;
}

zaznam::Zauctovani zaznamZauctovani(const modDeklarace::Otazka& o, int k,
                                    modDeklarace::DruhUctu druh, int32_t castka) {
  zaznam::Zauctovani z;
  z.krok = k;
  z.ucet = o.Ucty[k];
  z.castka = castka;
  z.naMD = zaznam::naStraneMD(druh, castka);
  return z;
}

QVector<Radek> radky(const Pohyby& pohyby) {
  QVector<Radek> r;
  for (int i = 0; i < pohyby.size(); ++i) {
    r.push_back({Radek::Polozka, i});
    r.push_back({Radek::Pocatek, i});
    for (qsizetype k = 0; k < pohyby[i].size(); ++k) r.push_back({Radek::Pohyb, i});
  }
  return r;
}

int radekPolozky(const Pohyby& pohyby, int i) {
  int radek = 0;
  for (int j = 0; j < i; ++j) radek += 2 + int(pohyby[j].size());
  return radek;
}

int radekNovehoPohybu(const Pohyby& pohyby, int i) {
  return radekPolozky(pohyby, i) + 2 + int(pohyby[i].size());
}

QString textPohybu(int32_t castka, bool posledniPolozka) {
  const QString text = castka::zobraz(castka, true);
  return posledniPolozka ? QStringLiteral("  ") + text : text;
}

int64_t soucet(const QVector<modDeklarace::PolozkaUlohy>& polozky) {
  int64_t s = 0;
  for (const modDeklarace::PolozkaUlohy& p : polozky) s += p.Castka;
  return s;
}

bool zauctuj(QVector<modDeklarace::PolozkaUlohy>& polozky, Pohyby& pohyby, int i, int32_t castka) {
  if (i < 0 || i >= polozky.size() || i >= pohyby.size()) return false;
  const int64_t zustatek = int64_t(polozky[i].Castka) + castka;
  if (!castka::vRozsahu(zustatek) || !castka::vRozsahu(soucet(polozky) + castka)) return false;
  polozky[i].Castka = int32_t(zustatek);
  pohyby[i].push_back(castka);
  return true;
}

}  // namespace rozvaha
