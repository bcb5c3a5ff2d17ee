#include "ZaznamBehu.h"

#include "Castka.h"

#include <algorithm>

namespace zaznam {

using modDeklarace::rosteNaMD;
using modDeklarace::Cviceni::Tucty;

Zmena zmenaCastky(int32_t castka) {
  return castka > 0 ? Zmena::Prirustek : castka < 0 ? Zmena::Ubytek : Zmena::Nulova;
}

namespace {

const QString Netyka = QStringLiteral("Účetní případ se tohoto účtu netýká");

bool naTucet(Odpoved o) { return o == Odpoved::PlusMD || o == Odpoved::PlusD; }

// The rule of a balance-sheet item: add an increase, subtract a decrease.
QString pravidloRozvahy(DruhUctu druh, bool prirustek) {
  if (druh == DruhUctu::Aktivum)
    return prirustek ? QStringLiteral("Přírůstek aktiva se k položce přičítá")
                     : QStringLiteral("Úbytek aktiva se od položky odečítá");
  return prirustek ? QStringLiteral("Přírůstek pasiva se k položce přičítá")
                   : QStringLiteral("Úbytek pasiva se od položky odečítá");
}

QString castkaText(int64_t castka) { return castka::zobraz(castka); }

}  // namespace

// The rule of a T account: the side its kind and the change belong on.
QString pravidloTuctu(DruhUctu druh, bool prirustek) {
  switch (druh) {
    case DruhUctu::Aktivum:
      return prirustek ? QStringLiteral("Přírůstek aktiva se zapisuje na stranu MD")
                       : QStringLiteral("Úbytek aktiva se zapisuje na stranu D");
    case DruhUctu::Pasivum:
      return prirustek ? QStringLiteral("Přírůstek pasiva se zapisuje na stranu D")
                       : QStringLiteral("Úbytek pasiva se zapisuje na stranu MD");
    case DruhUctu::Naklad:
      return prirustek ? QStringLiteral("Náklady se zapisují na stranu MD")
                       : QStringLiteral("Snížení nákladů se zapisuje na stranu D");
    case DruhUctu::Vynos:
      return prirustek ? QStringLiteral("Výnosy se zapisují na stranu D")
                       : QStringLiteral("Snížení výnosů se zapisuje na stranu MD");
  }
  return {};
}

QString porusenePravidlo(DruhUctu druh, Zmena zmena, Odpoved odpoved) {
  if (zmena == Zmena::Netyka) return Netyka;
  if (odpoved == Odpoved::Vyber) return {};
  if (naTucet(odpoved)) {
    if (zmena == Zmena::Nulova) return {};
    const bool prirustek = zmena == Zmena::Prirustek;
    const bool spravneMD = rosteNaMD(druh) == prirustek;
    if ((odpoved == Odpoved::PlusMD) == spravneMD) return {};
    return pravidloTuctu(druh, prirustek);
  }
  if (druh != DruhUctu::Aktivum && druh != DruhUctu::Pasivum) return {};
  if (zmena == Zmena::Nulova) return Netyka;
  const bool prirustek = zmena == Zmena::Prirustek;
  if ((odpoved == Odpoved::Pricist) == prirustek) return {};
  return pravidloRozvahy(druh, prirustek);
}

QString soucasnePravidlo(const QString& pravidlo) {
  static const QString Drive = QStringLiteral("Transakce se tohoto účtu netýká");
  return pravidlo == Drive ? Netyka : pravidlo;
}

QString textOdpovedi(Odpoved odpoved) {
  switch (odpoved) {
    case Odpoved::Vyber: return {};
    case Odpoved::Pricist: return QStringLiteral("Přičíst");
    case Odpoved::Odecist: return QStringLiteral("Odečíst");
    case Odpoved::PlusMD: return QStringLiteral("+ MD");
    case Odpoved::PlusD: return QStringLiteral("+ D");
    case Odpoved::Zapis: return {};
  }
  return {};
}

bool naStraneMD(DruhUctu druh, int32_t castka) { return rosteNaMD(druh) == (castka >= 0); }

StranyZapisu stranyZapisu(const TaskModel& uloha, const Otazka& o) {
  std::optional<bool> md[3];  // per posting: on MD; none for a zero change
  for (int k = 1; k <= 2; ++k) {
    const std::optional<DruhUctu> druh = modDeklarace::druhUctu(uloha, o.Ucty[k]);
    const std::optional<int32_t> c = modDeklarace::castkaOtazky(o, k);
    if (!druh || !c) return {};
    if (*c != 0) md[k] = naStraneMD(*druh, *c);
  }
  if (md[1] && md[2] && *md[1] == *md[2]) return {};
  // Posting 1 on MD unless a side says otherwise.
  const bool prvniNaMD = md[1] ? *md[1] : md[2] ? !*md[2] : true;
  return prvniNaMD ? StranyZapisu{1, 2} : StranyZapisu{2, 1};
}

QString castkaZapisu(const Otazka& o, const StranyZapisu& strany) {
  if (!strany.platne()) return {};
  const auto velikost = [&](int k) {
    const int64_t c = modDeklarace::castkaOtazky(o, k).value_or(0);
    return c < 0 ? -c : c;
  };
  return castkaZapisu(QVector<int64_t>{velikost(strany.md), velikost(strany.d)});
}

QString spravnaOdpoved(const TaskModel& uloha, const Otazka& o, int k, Cviceni cviceni) {
  if (k < 1 || k > 2) return {};
  const QString& ucet = o.Ucty[k];
  const std::optional<int32_t> c = modDeklarace::castkaOtazky(o, k);
  const std::optional<DruhUctu> druh = modDeklarace::druhUctu(uloha, ucet);
  if (!c || !druh) return ucet;
  QString co;
  if (cviceni == Cviceni::Tucty) {
    co = *c == 0 ? QStringLiteral("+ MD nebo + D")
                 : textOdpovedi(naStraneMD(*druh, *c) ? Odpoved::PlusMD : Odpoved::PlusD);
  } else {
    co = *c == 0 ? QStringLiteral("beze změny")
                 : textOdpovedi(*c > 0 ? Odpoved::Pricist : Odpoved::Odecist);
  }
  return ucet + QStringLiteral(": ") + co;
}

QString spravneOdpovedi(const TaskModel& uloha, const Otazka& o, const bool zauctovano[3],
                        Cviceni cviceni) {
  QStringList casti;
  for (int k = 1; k <= 2; ++k)
    if (!zauctovano[k]) casti << spravnaOdpoved(uloha, o, k, cviceni);
  return casti.join(QStringLiteral("; "));
}

QString OdpovedStudenta::vaseOdpoved() const {
  const QString co = textOdpovedi(odpoved);
  return co.isEmpty() ? ucet : ucet + QStringLiteral(": ") + co;
}

void ZaznamBehu::zacni(Cviceni druhCviceni, bool test, const TaskModel& uloha) {
  cviceni = druhCviceni;
  zkouseni = test;
  pocatek = uloha;
  odpovedi.clear();
  zauctovani.clear();
}

void ZaznamBehu::zaznamenej(int otazka, OdpovedStudenta odpoved) {
  odpoved.otazka = otazka;
  if (otazka >= 1 && otazka <= pocatek.SeznamOtazek.size())
    odpoved.zadani = pocatek.SeznamOtazek[otazka - 1].Zadani;
  odpovedi.push_back(std::move(odpoved));
}

void ZaznamBehu::zaznamenej(int otazka, Zauctovani z) {
  z.otazka = otazka;
  zauctovani.push_back(std::move(z));
}

QVector<OdpovedStudenta> ZaznamBehu::chyby() const {
  QVector<OdpovedStudenta> c;
  for (const OdpovedStudenta& o : odpovedi)
    if (!o.spravne) c.push_back(o);
  return c;
}

QVector<PocetChyb> chybyPodlePravidel(const QVector<OdpovedStudenta>& chyby) {
  QVector<PocetChyb> pocty;
  for (const OdpovedStudenta& o : chyby) {
    if (o.spravne) continue;
    auto it = std::find_if(pocty.begin(), pocty.end(),
                           [&](const PocetChyb& p) { return p.pravidlo == o.pravidlo; });
    if (it == pocty.end())
      pocty.push_back({o.pravidlo, 1});
    else
      ++it->pocet;
  }
  std::stable_sort(pocty.begin(), pocty.end(),
                   [](const PocetChyb& a, const PocetChyb& b) { return a.pocet > b.pocet; });
  return pocty;
}

QString castkaZapisu(const QVector<int64_t>& velikosti) {
  if (velikosti.isEmpty()) return {};
  const bool stejne = std::all_of(velikosti.begin(), velikosti.end(),
                                  [&](int64_t v) { return v == velikosti.first(); });
  if (stejne) return castkaText(velikosti.first());
  QStringList casti;
  for (int64_t v : velikosti) casti << castkaText(v);
  return casti.join(QStringLiteral(" / "));
}

ZapisDeniku zapisDeniku(const ZaznamBehu& zaznam, int od) {
  const QVector<Zauctovani>& vsechna = zaznam.zauctovani;
  ZapisDeniku z;
  if (od < 0 || od >= vsechna.size()) return z;
  z.otazka = vsechna[od].otazka;
  if (z.otazka >= 1 && z.otazka <= zaznam.pocatek.SeznamOtazek.size())
    z.zadani = zaznam.pocatek.SeznamOtazek[z.otazka - 1].Zadani;

  QStringList md, d, zmeny;
  QVector<int64_t> velikostiMD, velikostiD;
  int postings = 0;
  for (int i = od; i < vsechna.size() && vsechna[i].otazka == z.otazka; ++i, ++postings) {
    const Zauctovani& p = vsechna[i];
    const int64_t velikost = p.castka < 0 ? -int64_t(p.castka) : int64_t(p.castka);
    (p.naMD ? md : d) << p.ucet;
    (p.naMD ? velikostiMD : velikostiD) << velikost;
    zmeny << p.ucet + QLatin1Char(' ') + castka::zobraz(p.castka, true).trimmed();
  }
  z.uplny = postings >= 2;
  z.md = md.join(QStringLiteral(", "));
  z.d = d.join(QStringLiteral(", "));
  z.castka = castkaZapisu(velikostiMD + velikostiD);
  z.zmeny = zmeny.join(QStringLiteral(", "));
  return z;
}

QVector<ZapisDeniku> denik(const ZaznamBehu& zaznam) {
  QVector<ZapisDeniku> radky;
  const QVector<Zauctovani>& vsechna = zaznam.zauctovani;
  for (int i = 0; i < vsechna.size();) {
    radky << zapisDeniku(zaznam, i);
    const int otazka = vsechna[i].otazka;
    while (i < vsechna.size() && vsechna[i].otazka == otazka) ++i;
  }
  return radky;
}

QVector<int64_t>& Zustatky::operator[](DruhUctu druh) {
  switch (druh) {
    case DruhUctu::Aktivum: return aktiva;
    case DruhUctu::Pasivum: return pasiva;
    case DruhUctu::Vynos: return vynosy;
    case DruhUctu::Naklad: return naklady;
  }
  return aktiva;
}

const QVector<int64_t>& Zustatky::operator[](DruhUctu druh) const {
  return const_cast<Zustatky&>(*this)[druh];
}

Zustatky zustatky(const TaskModel& uloha) {
  Zustatky z;
  for (DruhUctu druh : {DruhUctu::Aktivum, DruhUctu::Pasivum, DruhUctu::Vynos, DruhUctu::Naklad})
    for (const modDeklarace::PolozkaUlohy& p : modDeklarace::seznam(uloha, druh))
      z[druh].push_back(p.Castka);
  return z;
}

Zustatky spravneZustatky(const TaskModel& pocatek) {
  Zustatky z = zustatky(pocatek);
  for (const Otazka& o : pocatek.SeznamOtazek) {
    for (int k = 1; k <= 2; ++k) {
      const std::optional<modDeklarace::NalezenaPolozka> p =
          modDeklarace::najdiPolozku(pocatek, o.Ucty[k]);
      const std::optional<int32_t> c = modDeklarace::castkaOtazky(o, k);
      if (p && c) z[p->druh][p->index] += *c;
    }
  }
  return z;
}

}  // namespace zaznam
