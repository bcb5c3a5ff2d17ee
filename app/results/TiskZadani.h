#pragma once
// The worksheet of a task and its key (ZadaniUlohy) on A4 portrait pages, to
// a printer or a PDF through the print preview. A row of a table never
// splits across two pages: a table that goes on repeats its header.

#include "ZadaniUlohy.h"

class QPrinter;
class QWidget;

namespace beh {
class Beh;
}

namespace TiskZadani {

// A4 portrait, named after the title and the task.
void pripravTiskarnu(QPrinter& printer, const zadani::List& list);
// Paints the sheet page by page; returns the number of pages.
int vykresli(QPrinter& printer, const zadani::List& list);
// The print preview (modal, through ui::execModal) of the worksheet of the
// task beh runs, or of its key.
void ukazNahled(QWidget* rodic, const beh::Beh& beh, bool reseni);

}  // namespace TiskZadani
