#pragma once
// The printouts of a run's results, A4 portrait, to a printer or a PDF
// through the print preview: the end-of-test printout (the student's name,
// the task, the date, the score and the mark, the mistakes, and the closing
// balance sheet beside the correct one) and the printout of the results
// overview (its pages). Every page carries the title, the task, the date and
// the page number.

#include "CislaPrehledu.h"
#include "TiskTuctu.h"

#include <QDate>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>
#include <optional>
#include <utility>

class QPrinter;
class QTextDocument;
class QWidget;

namespace TiskVysledku {

struct Tabulka {
  QString nadpis;  // above the table; may be empty
  QStringList sloupce;
  QVector<bool> vpravo;  // per column: amounts, aligned right
  QVector<int> sirky;    // per column: share of the width in per cent; 0 or none: as needed
  QVector<QStringList> radky;
  QVector<bool> tucne;  // per row: a balance that differs, a total
};

struct Oddil {
  QString nadpis;
  QVector<Tabulka> tabulky;  // two stand side by side (assets and liabilities)
  QStringList poznamky;      // lines under the tables
  QString prazdny;           // said instead when there is no table
};

struct Sestava {
  QString titulek;  // "Výsledek testu", "Přehled výsledků"
  QString nazevUlohy;
  QString jmeno;  // the student's, for the file name of a PDF; may be empty
  QDate datum;
  QVector<std::pair<QString, QString>> udaje;  // ("Jméno:", "Jana Nováková"), ...
  QVector<Oddil> oddily;
  // The books of a T-account run, printed after the pages of the overview.
  std::optional<TiskTuctu::Sestava> tucty;
};

// The end-of-test printout: udaje first, then the mistakes and the closing
// balance sheet with the correct balances of p.
Sestava sestavaTestu(const prehled::Prehled& p, const QString& nazevUlohy, const QDate& datum,
                     const QVector<std::pair<QString, QString>>& udaje);
// The overview printout: each page of the overview that p has.
Sestava sestavaPrehledu(const prehled::Prehled& p, const QString& nazevUlohy, const QDate& datum);

// The body of the printout as rich text. A table is continued on a new
// page, its header repeated, before each row of it named in zlomy (the
// tables counted in the order written, from 0, their rows from 0); a pair
// of tables side by side starts on a new page when either is named.
using Zlom = std::pair<int, int>;
QString html(const Sestava& sestava, const QVector<Zlom>& zlomy = {});

// The body laid out for printer, in pages of the height left under the
// header: no row of a table crosses from one page to the next, unless it is
// taller than a page.
std::unique_ptr<QTextDocument> rozvrhni(QPrinter& printer, const Sestava& sestava);
// Where each row of each table of a laid-out body stands, in the order
// written (tables that hold tables are not counted).
QVector<QVector<QRectF>> radkyTabulek(const QTextDocument& dokument);

// A4 portrait, named after the title and the task.
void pripravTiskarnu(QPrinter& printer, const Sestava& sestava);
// Paints the printout page by page, the T accounts last; returns the number
// of pages.
int vykresli(QPrinter& printer, const Sestava& sestava);
// The print preview (modal, through ui::execModal), from which the student
// prints or saves a PDF.
void ukazNahled(const Sestava& sestava, QWidget* parent = nullptr);

}  // namespace TiskVysledku
