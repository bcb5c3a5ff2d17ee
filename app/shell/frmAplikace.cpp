#include "frmAplikace.h"
// Stub: to be replaced.
frmAplikace::frmAplikace(QWidget* parent) : QDialog(parent) {}
void frmAplikace::ukazModalne() {}
