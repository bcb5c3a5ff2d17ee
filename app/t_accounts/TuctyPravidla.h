#pragma once
// The rules of the T-account exercise that need no window: board order,
// the side an amount belongs on, judging a press on a T account, and the
// closing balance of an account.

#include "modDeklarace.h"

#include <QVector>
#include <cstdint>
#include <optional>

namespace tucty {

using modDeklarace::DruhUctu;
using modDeklarace::druhUctu;
using modDeklarace::rosteNaMD;

struct PolozkaTabule {
  DruhUctu druh;
  int index;  // 0-based position in its list
};

// Assets, liabilities, revenues, costs, each list in file order: element k-1
// is Ucet(k).
QVector<PolozkaTabule> poradiTabule(const modDeklarace::TaskModel& uloha);
modDeklarace::PolozkaUlohy& polozka(modDeklarace::TaskModel& uloha, const PolozkaTabule& p);
const modDeklarace::PolozkaUlohy& polozka(const modDeklarace::TaskModel& uloha,
                                          const PolozkaTabule& p);

// Where an account's opening amount stands: on the side the account grows
// on, or, when it is below zero, as its absolute value on the other side, so
// that the closing balance keeps the sign.
struct PocatecniZapis {
  bool naMD;
  int64_t castka;  // never negative
};
PocatecniZapis pocatecniZapis(DruhUctu druh, int32_t castka);

// Whether an amount c posted on the given side contradicts the account's kind.
// Zero belongs on either side.
bool spatnaStrana(DruhUctu druh, bool stranaMD, int32_t c);

// The state of the current question between presses.
struct StavOtazky {
  bool zauctovano[3] = {false, false, false};  // [1] and [2]
  int krokOtazky = 0;
  int pocetKroku = 0;
  bool posledniStranaMD = false;
};

struct Posouzeni {
  enum Druh {
    Nic,          // a repeated press on the side already posted
    Chyba,        // a wrong answer
    Zauctovat,    // post castka on the pressed side
    ChybnaCastka  // the question's amount is not a number; nothing changed
  } druh = Nic;
  int krok = 0;
  int32_t castka = 0;
  bool otazkaHotova = false;  // both postings of the question are accepted
  // What the record of the run keeps: the answer (Chyba, Zauctovat) and the
  // posting (Zauctovat).
  zaznam::OdpovedStudenta odpoved;
  zaznam::Zauctovani zauctovani;
};

// Judges a press of side stranaMD on the T account named jmeno for question
// o and updates the state as an accepted or rejected press does.
Posouzeni posudStisk(const modDeklarace::TaskModel& uloha, const modDeklarace::Otazka& o,
                     const QString& jmeno, bool stranaMD, StavOtazky& stav);

// Closing balance from the side totals: MD - D for assets and costs, D - MD
// for liabilities and revenues; nullopt when it leaves the 32-bit range.
std::optional<int32_t> konecnyZustatek(DruhUctu druh, int64_t soucetMD, int64_t soucetD);

}  // namespace tucty
