#pragma once
// Judging the T-account exercise's answers, as transitions of the run: the
// side an amount belongs on, a press on a T account posted in the run.
// Beside the run in the task core, so that the exercise and the replay of a
// kept run judge by the same rules.

#include "Beh.h"
#include "modDeklarace.h"

#include <cstdint>
#include <optional>

namespace tucty {

using modDeklarace::DruhUctu;

// Whether an amount c posted on the given side contradicts the account's kind.
// Zero belongs on either side.
bool spatnaStrana(DruhUctu druh, bool stranaMD, int32_t c);

struct Posouzeni {
  enum Druh {
    Nic,          // a repeated press on the side already posted
    Chyba,        // a wrong answer
    Zauctovat,    // post castka on the pressed side
    ChybnaCastka  // the question's amount is not a number; nothing changed
  } druh = Nic;
  int krok = 0;
  int32_t castka = 0;
  // What the record of the run keeps: the answer (Chyba, Zauctovat) and the
  // posting (Zauctovat).
  zaznam::OdpovedStudenta odpoved;
  zaznam::Zauctovani zauctovani;
};

// Judges a press of side stranaMD on the T account named jmeno for question
// o, the question's postings standing as stav says.
Posouzeni posudStisk(const modDeklarace::TaskModel& uloha, const modDeklarace::Otazka& o,
                     const QString& jmeno, bool stranaMD, const beh::StavOtazky& stav);

// A press of side stranaMD on the T account ucet (named jmeno on the board)
// as a transition of the run: a wrong press is recorded (and in a test fails
// the question), a right one is posted. zauctovani says what was posted.
struct Stisk {
  beh::Prechod prechod = beh::Prechod::Nic;
  std::optional<zaznam::Zauctovani> zauctovani;
};
Stisk stiskni(beh::Beh& beh, const beh::Ucet& ucet, bool stranaMD);

}  // namespace tucty
