#include "frmRubLic.h"
// Stub: to be replaced.
frmRubLic::frmRubLic(QWidget* parent) : QDialog(parent) {}
void frmRubLic::ukazModalne() {}
