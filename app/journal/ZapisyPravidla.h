#pragma once
// The rules of the journal-entry exercise that need no window: finding an
// account by what the student types and the rows of the journal the exercise
// shows. Judging an entry (the accounts on MD and on D) against a question
// and posting it in the run lives in the task core (PosouzeniZapisu.h),
// where a run's answers are replayed too.

#include "Beh.h"
#include "PosouzeniZapisu.h"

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
