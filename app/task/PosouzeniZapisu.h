#pragma once
// Judging the journal-entry exercise's answers, as transitions of the run:
// an entry (the accounts on MD and on D) against a question, posted in the
// run. Beside the run in the task core, so that the exercise and the replay
// of a kept run judge by the same rules.

#include "Beh.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace zapisy {

using modDeklarace::Otazka;
using modDeklarace::TaskModel;

// An entry as the journal writes it: "MD Pokladna (211) / D Bankovní účty (221)".
QString textZapisu(const QString& md, const QString& d);

inline const QString Prohozene = QStringLiteral("Strany MD a D jsou prohozené");

// How an entry stands against the question.
enum class Vysledek {
  Spravne,      // both accounts right
  Prohozene,    // both right, on each other's side
  JedenSpatne,  // one side holds a wrong account
  ObaSpatne,    // both do
};

struct Posouzeni {
  Vysledek vysledek = Vysledek::Spravne;
  bool spatneMD = false;
  bool spatneD = false;
  // The rules broken, as the mistakes page gives them: the swap, or one
  // for each wrong account ("Účetní případ se tohoto účtu netýká", or the side
  // rule of the account that belongs on the other side).
  QStringList pravidla;
  // The question's postings on MD and on D, as judged: a question of two
  // zero changes takes its accounts either way round.
  zaznam::StranyZapisu strany;
  QString spravnyZapis;  // "MD ... / D ..."
};

// Judges the entry md / d (account names) for question o of uloha, whose
// changes fall on opposite sides (zaznam::stranyZapisu is valid).
Posouzeni posudZapis(const TaskModel& uloha, const Otazka& o, const QString& md, const QString& d);

// An entry on the accounts md and d as a transition of the run: a right one
// is posted; a wrong one is recorded with each rule it broke and, in a test,
// posted as written (the amount of the question's MD change on md's MD, of
// its D change on d's D).
struct Zapis {
  beh::Prechod prechod = beh::Prechod::Nic;
  Posouzeni posouzeni;
  QVector<zaznam::Zauctovani> zauctovani;  // what went into the books
};
Zapis zauctuj(beh::Beh& beh, const beh::Ucet& md, const beh::Ucet& d);

}  // namespace zapisy
