#pragma once
// The class's results as lines of text: for the terminal (kontira-trida
// vysledky) and for a spreadsheet (--csv). One row per run.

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

// The column names, and one run's fields. On the terminal "Správně" reads
// "8 z 10" and the share "80 %"; in CSV both are plain numbers in columns
// of their own ("Správně", "Otázek", "Úspěšnost (%)"), with a decimal comma.
QStringList zahlaviVysledku(bool csv);
QStringList radekVysledku(const VysledekTridy& v, bool csv);

// The teacher's table, students by tests. A cell shows the last test's
// mark and share, "2 (80 %)" ("Nedokončeno (40 %)", empty without a test);
// a column is headed by the task and the exercise. In CSV each test has two
// columns, the mark and the share as a plain number, after the login and
// the name, as the history's export has its figures.
QString textBunky(const BunkaTridy& b);
QString nazevTestu(const TestTridy& t);
QStringList zahlaviTabulkyTridy(const TabulkaTridy& t, bool csv);
QStringList radekTabulkyTridy(const StudentTridy& s, bool csv);

// Rows as a table for the terminal: columns padded to their widest field,
// two blanks between them, line breaks inside a field as blanks.
QString tabulkaProTerminal(const QVector<QStringList>& radky);

}  // namespace trida
