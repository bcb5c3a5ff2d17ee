#include "dlgKonecTestu.h"
// Stub: to be replaced.
dlgKonecTestu::dlgKonecTestu(QWidget* parent) : QDialog(parent) {}
void dlgKonecTestu::ukazModalne() {}
int znamkaZaProcenta(double) { return 5; }
