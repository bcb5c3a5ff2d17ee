#pragma once
// The worksheet of a task and its key (ZadaniUlohy) on A4 portrait pages, to
// a printer or a PDF through the print preview. A row of a table never
// splits across two pages: a table that goes on repeats its header.

#include "ZadaniUlohy.h"

#include <QVector>

class QPrinter;
class QWidget;

namespace beh {
class Beh;
}

namespace TiskZadani {

// Where a table breaks across pages. Its heading and header take hlava
// and its rows vysky (the last one with the notes under the table), on a
// page with volno left of a body stranka high; a page that goes on repeats
// the header (hlavicka). A table that fits a page is not split: it starts
// on the next page when this one lacks the room. A split one never leaves
// a single row on a page, at its start or at its end, unless its rows are
// taller than half a page.
struct Zlomy {
  bool novaStrana = false;  // the table starts on the next page
  QVector<int> od;          // the rows that start a page further on
};
Zlomy zlomyTabulky(double volno, double stranka, double hlava, double hlavicka,
                   const QVector<double>& vysky);

// A4 portrait, named after the title and the task.
void pripravTiskarnu(QPrinter& printer, const zadani::List& list);
// Paints the sheet page by page; returns the number of pages.
int vykresli(QPrinter& printer, const zadani::List& list);
// The print preview (modal, through ui::execModal) of the worksheet of the
// task beh runs, or of its key.
void ukazNahled(QWidget* rodic, const beh::Beh& beh, bool reseni);

}  // namespace TiskZadani
