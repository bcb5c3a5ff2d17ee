#pragma once
// The rules of the journal-entry exercise that need no window: finding an
// account by what the student types, judging an entry (the accounts on MD
// and on D) against a question, posting it in the run, and the rows of the
// journal the exercise shows.

#include "Beh.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace zapisy {

using modDeklarace::Otazka;
using modDeklarace::TaskModel;

// The account of nazvy (in their order) that the text typed names: its name
// whatever the letter case; its number ("221" for "Bankovní účty (221)");
// else the first whose name starts with the text, letter case and
// diacritics aside. -1 when none does.
int najdiUcet(const QStringList& nazvy, const QString& text);

// The order the accounts nazvy are offered in, as their indices: by the
// account number at the end of each name ("Pokladna (211)", "Běžný účet
// (221.1)") when every name has one, else as the task lists them.
QVector<int> poradiUctu(const QStringList& nazvy);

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

// One row of the journal the exercise shows: an entry posted.
struct RadekDeniku {
  int otazka = 0;  // "Č."
  QString text;    // the question's text
  QString castka;
  QString md;
  QString d;
  bool operator==(const RadekDeniku&) const = default;
};

}  // namespace zapisy

// Rows of strings and a number move in memory as they are.
Q_DECLARE_TYPEINFO(zapisy::RadekDeniku, Q_RELOCATABLE_TYPE);

namespace zapisy {

// The row of the postings of one question (those of the record from
// index od, up to the first of another question).
RadekDeniku radekDeniku(const zaznam::ZaznamBehu& zaznam, int od);
// Every row of a run's record, in the order posted.
QVector<RadekDeniku> radkyDeniku(const zaznam::ZaznamBehu& zaznam);

}  // namespace zapisy
