#include "frmMenu.h"
// Stub: to be replaced.
frmMenu::frmMenu(QWidget* parent) : QDialog(parent) {}
frmMenu::~frmMenu() = default;
void frmMenu::ukazModalne() {}
bool frmMenu::vyberUzel(const QString&) { return false; }
void frmMenu::done(int r) { QDialog::done(r); }
