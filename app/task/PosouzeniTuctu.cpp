#include "PosouzeniTuctu.h"

namespace tucty {

using beh::polozka;
using modDeklarace::druhUctu;
using modDeklarace::rosteNaMD;
using modDeklarace::TaskModel;

bool spatnaStrana(DruhUctu druh, bool stranaMD, int32_t c) {
  if (rosteNaMD(druh)) return (stranaMD && c < 0) || (!stranaMD && c > 0);
  return (stranaMD && c > 0) || (!stranaMD && c < 0);
}

Posouzeni posudStisk(const TaskModel& uloha, const modDeklarace::Otazka& o, const QString& jmeno,
                     bool stranaMD, const beh::StavOtazky& stav) {
  Posouzeni v;
  v.odpoved.ucet = jmeno;
  v.odpoved.odpoved = stranaMD ? zaznam::Odpoved::PlusMD : zaznam::Odpoved::PlusD;
  const std::optional<DruhUctu> druh = druhUctu(uloha, jmeno);
  // A wrong press on posting k of the question, or on an account it does not
  // touch (k 0); a name found on no list breaks no rule of a kind.
  const auto chyba = [&](int k) {
    v.druh = Posouzeni::Chyba;
    const zaznam::Zmena zmena =
        k == 0 || !druh ? zaznam::Zmena::Netyka
                        : zaznam::zmenaCastky(modDeklarace::castkaOtazky(o, k).value_or(0));
    v.odpoved.pravidlo =
        zaznam::porusenePravidlo(druh.value_or(DruhUctu::Aktivum), zmena, v.odpoved.odpoved);
    // The other side of a zero amount already posted: the transaction has
    // nothing more for this account, what is right lies elsewhere.
    if (v.odpoved.pravidlo.isEmpty()) {
      k = 0;
      v.odpoved.pravidlo =
          zaznam::porusenePravidlo(DruhUctu::Aktivum, zaznam::Zmena::Netyka, v.odpoved.odpoved);
    }
    v.odpoved.spravnaOdpoved =
        k == 0 ? zaznam::spravneOdpovedi(uloha, o, stav.Zauctovano, modDeklarace::Cviceni::Tucty)
               : zaznam::spravnaOdpoved(uloha, o, k, modDeklarace::Cviceni::Tucty);
    return v;
  };

  int krok = 0;
  for (int k = 1; k <= 2 && krok == 0; ++k) {
    if (jmeno != o.Ucty[k]) continue;
    if (!stav.Zauctovano[k]) {
      krok = k;
    } else if (k == 1 && o.Ucty[2] == jmeno && !stav.Zauctovano[2]) {
      // Both postings go to the same account: the second press makes the
      // second posting instead of blocking the question for good.
      krok = 2;
    } else {
      if (stranaMD == stav.PosledniStranaMD) return v;  // Nic
      return chyba(k);
    }
  }
  if (krok == 0) return chyba(0);

  v.krok = krok;
  const std::optional<int32_t> c = modDeklarace::castkaOtazky(o, krok);
  if (!c) {
    v.druh = Posouzeni::ChybnaCastka;
    return v;
  }
  v.castka = *c;

  // A name found on no list cannot be judged by kind; any side is wrong
  // then except for a zero amount, which fits either side.
  const bool spatne = druh ? spatnaStrana(*druh, stranaMD, *c) : *c != 0;
  if (spatne) return chyba(krok);

  v.druh = Posouzeni::Zauctovat;
  v.odpoved.spravne = true;
  v.zauctovani.krok = krok;
  v.zauctovani.ucet = jmeno;
  v.zauctovani.castka = *c;
  v.zauctovani.naMD = stranaMD;
  return v;
}

Stisk stiskni(beh::Beh& beh, const beh::Ucet& ucet, bool stranaMD) {
  const modDeklarace::Otazka* o = beh.otazka();
  if (!o || beh.poradi(ucet) < 0) return {};
  const QString& jmeno = polozka(beh.uloha(), ucet).Nazev;
  Posouzeni p = posudStisk(beh.uloha(), *o, jmeno, stranaMD, beh.stav());
  switch (p.druh) {
    // A loaded task has whole amounts only: nothing to judge otherwise.
    case Posouzeni::Nic:
    case Posouzeni::ChybnaCastka: return {};
    case Posouzeni::Chyba: return {beh.chyba(std::move(p.odpoved)), std::nullopt};
    case Posouzeni::Zauctovat: break;
  }
  p.zauctovani.druh = ucet.druh;
  p.zauctovani.index = ucet.index;
  const beh::Prechod prechod = beh.zauctuj(std::move(p.odpoved), p.zauctovani);
  if (prechod == beh::Prechod::MimoRozsah || prechod == beh::Prechod::Nic) return {prechod, {}};
  return {prechod, p.zauctovani};
}

}  // namespace tucty
