#include "frmChyba.h"
// Stub: to be replaced.
frmChyba::frmChyba(QWidget* parent) : QDialog(parent) {}
void frmChyba::ukazModalne() {}
