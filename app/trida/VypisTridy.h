#pragma once
// The class's results as lines of text: for the terminal (kontira-trida
// vysledky) and for a spreadsheet (--csv). One row per run.

#include "BehTridy.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace trida {

// "Test" or "Procvičování".
QString textRezimu(bool test);
// The mark as a table shows it: "2"; "Nedokončeno" for a run left before its
// end; empty for a run without a mark.
QString textZnamky(int znamka, bool dokonceno);
// A time in the local calendar, as Czech spreadsheets read it: "13.12.2026 9:05".
QString textCasu(const QDateTime& cas);

// The column names, and one run's fields. On the terminal "Správně" reads
// "8 z 10" and the share "80 %"; in CSV both are plain numbers in columns
// of their own ("Správně", "Otázek", "Úspěšnost (%)"), with a decimal comma.
QStringList zahlaviVysledku(bool csv);
QStringList radekVysledku(const VysledekTridy& v, bool csv);

// Rows as a table for the terminal: columns padded to their widest field,
// two blanks between them, line breaks inside a field as blanks.
QString tabulkaProTerminal(const QVector<QStringList>& radky);

}  // namespace trida
