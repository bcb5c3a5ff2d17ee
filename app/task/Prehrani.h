#pragma once
// A run's score, and a kept run replayed: its answers judged again by the
// exercise's own rules on a new run of its task, and the score they give
// set against the score kept. The results database keeps the score of
// skore(); the teacher's view of a class marks a result whose score does not
// follow from its answers.

#include "Beh.h"
#include "ZaznamBehu.h"

#include <QString>
#include <QVector>
#include <optional>

namespace prehrani {

using modDeklarace::Cviceni;
using modDeklarace::TaskModel;

// A run's score.
struct Skore {
  int pocetOtazek = 0;
  // Questions answered right at the first try: passed without a wrong
  // answer. In a test a wrong answer fails the question, so these are the
  // questions answered; in practice a question answered after a mistake
  // does not count.
  int spravne = 0;
  int chybne = 0;         // test questions failed
  int chyb = 0;           // wrong answers: the mistakes the overview lists
  bool dokonceno = true;  // the run reached its end
  double procenta = 0;    // spravne of pocetOtazek, in per cent
  bool operator==(const Skore&) const = default;
};
Skore skore(const beh::Beh& b);

// One answer as a move: what the student did, on which account. Accounts
// are positions in beh::ucty(uloha), which no text of any length blurs.
struct Tah {
  int otazka = 0;
  zaznam::Odpoved odpoved = zaznam::Odpoved::Vyber;
  int ucet = -1;   // the item chosen, the T account pressed, the entry's MD account
  int ucetD = -1;  // the entry's D account (journal entries only)
  bool spravne = false;
  bool operator==(const Tah&) const = default;
};
// The move of answer o of a run of uloha: its accounts found by their names
// (the first item of a name), -1 where no item has it.
Tah tah(const TaskModel& uloha, const zaznam::OdpovedStudenta& o);
QVector<Tah> tahy(const TaskModel& uloha, const QVector<zaznam::OdpovedStudenta>& odpovedi);

// The moves replayed on a new run of uloha as exercise cviceni, a test or
// practice: every move must be one the exercise takes at the question the
// run is at, and the answers it records must be the moves that follow it.
// The score of the replayed run, or why the moves cannot be replayed.
struct Prehrani {
  std::optional<Skore> skore;
  QString duvod;
};
Prehrani prehraj(const TaskModel& uloha, Cviceni cviceni, bool test, const QVector<Tah>& tahy);

// Whether the score kept follows from the moves: empty when it does, else
// why not (in Czech).
QString overeni(const TaskModel& uloha, Cviceni cviceni, bool test, const QVector<Tah>& tahy,
                const Skore& ulozene);

}  // namespace prehrani
