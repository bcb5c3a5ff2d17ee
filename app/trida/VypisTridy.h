#pragma once
// The class's results as lines of text: for the terminal (kontira-trida
// vysledky) and for a spreadsheet (--csv). One row per run. Every text from
// the server is shown clean (cistyText): a student's text is never more than
// text.

#include "BehTridy.h"
#include "UlozenyBeh.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace trida {

// The mode, the mark and the time as the student's own results show them.
using archiv::textCasu;
using archiv::textRezimu;
using archiv::textZnamky;

// "neověřeno" for a run whose answers do not give its score (see
// VysledekTridy::neovereno); empty for one whose do.
QString textOvereni(const QString& neovereno);

// The column names, and one run's fields. On the terminal "Správně" reads
// "8 z 10" and the share "80 %"; in CSV both are plain numbers in columns
// of their own ("Správně", "Otázek", "Úspěšnost (%)"), with a decimal comma.
// "Chyby" counts the wrong answers. A run whose answers do not give its
// score reads "neověřeno": after its mark on the terminal, in a column
// "Ověření" of its own in CSV.
QStringList zahlaviVysledku(bool csv);
QStringList radekVysledku(const VysledekTridy& v, bool csv);

// The teacher's table, students by tests. A cell shows the last test's
// mark and share, "2 (80 %)" ("Nedokončeno (40 %)", empty without a test),
// ", neověřeno" after it when its answers do not give its score; a column
// is headed by the task and the exercise. In CSV each test has four
// columns, the mark, the share as a plain number, the wrong answers and
// the verdict, after the login and the name, as the history's export has
// its figures.
QString textBunky(const BunkaTridy& b);
QString nazevTestu(const TestTridy& t);
QStringList zahlaviTabulkyTridy(const TabulkaTridy& t, bool csv);
QStringList radekTabulkyTridy(const StudentTridy& s, bool csv);

// Rows as a table for the terminal: columns padded to their widest field,
// two blanks between them, line breaks inside a field as blanks.
QString tabulkaProTerminal(const QVector<QStringList>& radky);

}  // namespace trida
