#include "TuctyPravidla.h"

#include <limits>

namespace tucty {

using modDeklarace::PolozkaUlohy;
using modDeklarace::TaskModel;

using modDeklarace::seznam;

QVector<PolozkaTabule> poradiTabule(const TaskModel& uloha) {
  QVector<PolozkaTabule> poradi;
  for (DruhUctu druh : {DruhUctu::Aktivum, DruhUctu::Pasivum, DruhUctu::Vynos, DruhUctu::Naklad}) {
    const int pocet = int(seznam(uloha, druh).size());
    for (int i = 0; i < pocet; ++i) poradi.push_back({druh, i});
  }
  return poradi;
}

const PolozkaUlohy& polozka(const TaskModel& uloha, const PolozkaTabule& p) {
  return seznam(uloha, p.druh)[p.index];
}

PolozkaUlohy& polozka(TaskModel& uloha, const PolozkaTabule& p) {
  return const_cast<PolozkaUlohy&>(seznam(uloha, p.druh)[p.index]);
}

PocatecniZapis pocatecniZapis(DruhUctu druh, int32_t castka) {
  const bool zaporna = castka < 0;
  return {rosteNaMD(druh) != zaporna, zaporna ? -int64_t(castka) : int64_t(castka)};
}

bool spatnaStrana(DruhUctu druh, bool stranaMD, int32_t c) {
  if (rosteNaMD(druh)) return (stranaMD && c < 0) || (!stranaMD && c > 0);
  return (stranaMD && c > 0) || (!stranaMD && c < 0);
}

Posouzeni posudStisk(const TaskModel& uloha, const modDeklarace::Otazka& o, const QString& jmeno,
                     bool stranaMD, StavOtazky& stav) {
  Posouzeni v;
  int krok = 0;
  for (int k = 1; k <= 2 && krok == 0; ++k) {
    if (jmeno != o.Ucty[k]) continue;
    if (!stav.zauctovano[k]) {
      krok = k;
    } else if (k == 1 && o.Ucty[2] == jmeno && !stav.zauctovano[2]) {
      // Both postings go to the same account: the second press makes the
      // second posting instead of blocking the question for good.
      krok = 2;
    } else {
      v.druh = stranaMD == stav.posledniStranaMD ? Posouzeni::Nic : Posouzeni::Chyba;
      return v;
    }
  }
  if (krok == 0) {
    v.druh = Posouzeni::Chyba;
    return v;
  }

  stav.krokOtazky = krok;
  v.krok = krok;
  const std::optional<int32_t> c = modDeklarace::castkaOtazky(o, krok);
  if (!c) {
    v.druh = Posouzeni::ChybnaCastka;
    return v;
  }
  v.castka = *c;

  // A name found on no list cannot be judged by kind; any side is wrong
  // then except for a zero amount, which fits either side.
  const std::optional<DruhUctu> druh = druhUctu(uloha, jmeno);
  const bool spatne = druh ? spatnaStrana(*druh, stranaMD, *c) : *c != 0;
  if (spatne) {
    v.druh = Posouzeni::Chyba;
    return v;
  }

  stav.zauctovano[krok] = true;
  stav.pocetKroku += 1;
  stav.posledniStranaMD = stranaMD;
  v.druh = Posouzeni::Zauctovat;
  if (stav.pocetKroku >= 2) {
    v.otazkaHotova = true;
    stav.zauctovano[1] = false;
    stav.zauctovano[2] = false;
  }
  return v;
}

std::optional<int32_t> konecnyZustatek(DruhUctu druh, int64_t soucetMD, int64_t soucetD) {
  const int64_t z = rosteNaMD(druh) ? soucetMD - soucetD : soucetD - soucetMD;
  if (z < std::numeric_limits<int32_t>::min() || z > std::numeric_limits<int32_t>::max())
    return std::nullopt;
  return int32_t(z);
}

}  // namespace tucty
