#pragma once
// The printout of a finished T-account board: every T account with its
// entries, both totals and the closing balance, on A4 portrait pages.

#include <QDate>
#include <QString>
#include <QVector>

class QPrinter;
class QWidget;

namespace TiskTuctu {

struct Zapis {
  QString castka;  // display text (" - 5.000")
  bool pocatecniStav = false;
};

struct Ucet {
  QString popisek;
  QVector<Zapis> zapisyMD;
  QVector<Zapis> zapisyD;
  QString soucetMD;  // display texts
  QString soucetD;
  QString zustatek;
};

struct Sestava {
  QString nazevUlohy;
  QDate datum;
  QVector<Ucet> ucty;
};

// Paints the whole printout on the printer, page by page; returns the
// number of pages.
int vykresli(QPrinter& printer, const Sestava& sestava);

// A4 portrait, named after the task.
void pripravTiskarnu(QPrinter& printer, const Sestava& sestava);

// The print preview (modal, through ui::execModal), from which the student
// prints or saves a PDF.
void ukazNahled(const Sestava& sestava, QWidget* parent = nullptr);

}  // namespace TiskTuctu
