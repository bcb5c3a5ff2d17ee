#include "frmTucty.h"
// Stub: to be replaced.
frmTucty* frmTucty::instance() { return nullptr; }
frmTucty* frmTucty::nacti(QWidget*) { return nullptr; }
frmTucty::frmTucty(QWidget* parent) : QWidget(parent) {}
frmTucty::~frmTucty() = default;
void frmTucty::NactiRozvahu(const QString&) {}
void frmTucty::ZkouseniTrue() {}
void frmTucty::VymazUcty() {}
void frmTucty::posunNahoru() {}
void frmTucty::zavri() {}
