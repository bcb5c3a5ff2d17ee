#pragma once
// What every printout shares: A4 portrait pages, the header and footer of a
// page, and the name proposed for a printout saved as a PDF.

#include <QDate>
#include <QDateTime>
#include <QString>

class QPainter;
class QPrinter;

namespace tisk {

// The heights the header and the footer of a page take, in mm.
inline constexpr double Zahlavi = 22;
inline constexpr double Paticka = 8;

// A4 portrait with margins of 15 mm, the document named nazev.
void pripravA4(QPrinter& printer, const QString& nazev);

// The header of a page, sirka x vyska device pixels inside its margins:
// the title large on the left, vpravo on its right, the task under them
// (the student's name, when given, on the right of that line) and a rule,
// 18 mm tall; and its footer "Strana 2 z 5" at the bottom.
void kresliZahlavi(QPainter& p, double sirka, double vyska, const QString& titulek,
                   const QString& vpravo, const QString& uloha, int cislo, int celkem,
                   const QString& jmeno = {});
// The same with the date on the right ("Datum: 14. 12. 2026").
void kresliZahlavi(QPainter& p, double sirka, double vyska, const QString& titulek,
                   const QString& uloha, const QDate& datum, int cislo, int celkem,
                   const QString& jmeno = {});

// The file name proposed for a printout saved as a PDF: the student's
// name (when given), the task, the date and the time, with characters no
// file system takes left out: "Jana Nováková – Rozvaha A – 2026-12-14 10-30.pdf".
QString nazevPdf(const QString& jmeno, const QString& uloha, const QDateTime& kdy);

}  // namespace tisk
