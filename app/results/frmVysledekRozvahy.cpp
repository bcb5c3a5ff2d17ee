#include "frmVysledekRozvahy.h"
// Stub: to be replaced.
frmVysledekRozvahy::frmVysledekRozvahy(QWidget* parent) : QDialog(parent) {}
void frmVysledekRozvahy::ukazModalne() {}
