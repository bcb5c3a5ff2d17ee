#include "PosouzeniRozvahy.h"

namespace rozvaha {

Vyber posudVyber(const modDeklarace::Otazka& o, const QString& nazev, const bool zauctovano[3]) {
  if (nazev != o.Ucty[1] && nazev != o.Ucty[2]) return {Vyber::Chyba, 0};
  // Testing the second posting when the first is taken lets a question that
  // names one item twice still be answered.
  if (nazev == o.Ucty[1] && !zauctovano[1]) return {Vyber::Zeptat, 1};
  if (nazev == o.Ucty[2] && !zauctovano[2]) return {Vyber::Zeptat, 2};
  return {Vyber::Nic, 0};
}

bool spravnaOdpoved(zaznam::Odpoved odpoved, int32_t castka) {
  return (odpoved == zaznam::Odpoved::Pricist && castka > 0) ||
         (odpoved == zaznam::Odpoved::Odecist && castka < 0);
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
  z.spravnaOdpoved = zaznam::spravneOdpovedi(uloha, o, zauctovano, modDeklarace::Cviceni::Rozvaha);
  return z;
}

zaznam::OdpovedStudenta zaznamOdpovedi(const modDeklarace::TaskModel& uloha,
                                       const modDeklarace::Otazka& o, int k,
                                       modDeklarace::DruhUctu druh, zaznam::Odpoved odpoved) {
  zaznam::OdpovedStudenta z;
  z.ucet = o.Ucty[k];
  z.odpoved = odpoved;
  const int32_t castka = modDeklarace::castkaOtazky(o, k).value_or(0);
  z.spravne = spravnaOdpoved(odpoved, castka);
  if (!z.spravne) {
    z.pravidlo = zaznam::porusenePravidlo(druh, zaznam::zmenaCastky(castka), z.odpoved);
    z.spravnaOdpoved = zaznam::spravnaOdpoved(uloha, o, k, modDeklarace::Cviceni::Rozvaha);
  }
  return z;
}

zaznam::Zauctovani zaznamZauctovani(const modDeklarace::Otazka& o, int k, const beh::Ucet& ucet,
                                    int32_t castka) {
  zaznam::Zauctovani z;
  z.krok = k;
  z.ucet = o.Ucty[k];
  z.druh = ucet.druh;
  z.index = ucet.index;
  z.castka = castka;
  z.naMD = zaznam::naStraneMD(ucet.druh, castka);
  return z;
}

Volba vyber(beh::Beh& b, const beh::Ucet& ucet) {
  const modDeklarace::Otazka* o = b.otazka();
  if (!o || b.poradi(ucet) < 0) return {};
  const QString& nazev = beh::polozka(b.uloha(), ucet).Nazev;
  beh::StavOtazky& stav = b.stav();
  const Vyber v = posudVyber(*o, nazev, stav.Zauctovano);
  switch (v.druh) {
    case Vyber::Nic: return {};
    case Vyber::Chyba:
      return {false, 0, b.chyba(zaznamVyberu(b.uloha(), *o, nazev, stav.Zauctovano))};
    case Vyber::Zeptat: break;
  }
  // A loaded task has whole amounts in range; nothing else is asked.
  if (!modDeklarace::castkaOtazky(*o, v.krok)) return {};
  stav.KrokOtazky = v.krok;
  stav.Zauctovano[v.krok] = true;
  return {true, v.krok, beh::Prechod::Nic};
}

Odpoved odpovez(beh::Beh& b, const beh::Ucet& ucet, int krok,
                std::optional<zaznam::Odpoved> odpoved) {
  const modDeklarace::Otazka* o = b.otazka();
  if (!o || krok < 1 || krok > 2 || b.poradi(ucet) < 0) return {};
  beh::StavOtazky& stav = b.stav();
  if (!odpoved) {
    stav.Zauctovano[krok] = false;
    return {};
  }
  const std::optional<int32_t> castka = modDeklarace::castkaOtazky(*o, krok);
  if (!castka) return {};
  zaznam::OdpovedStudenta z = zaznamOdpovedi(b.uloha(), *o, krok, ucet.druh, *odpoved);
  if (!z.spravne) {
    const beh::Prechod p = b.chyba(std::move(z));
    // Practice: the student chooses again.
    if (p == beh::Prechod::Vysvetlit) b.stav().Zauctovano[krok] = false;
    return {p, std::nullopt};
  }
  const zaznam::Zauctovani zauctovani = zaznamZauctovani(*o, krok, ucet, *castka);
  const beh::Prechod p = b.zauctuj(std::move(z), zauctovani);
  if (p == beh::Prechod::MimoRozsah || p == beh::Prechod::Nic) {
    b.stav().Zauctovano[krok] = false;
    return {p, std::nullopt};
  }
  return {p, zauctovani};
}

}  // namespace rozvaha
