#include "frmZmenyVRozvaze.h"
// Stub: to be replaced.
frmZmenyVRozvaze* frmZmenyVRozvaze::instance() { return nullptr; }
frmZmenyVRozvaze* frmZmenyVRozvaze::nacti(QWidget*) { return nullptr; }
frmZmenyVRozvaze::frmZmenyVRozvaze(QWidget* parent) : QWidget(parent) {}
frmZmenyVRozvaze::~frmZmenyVRozvaze() = default;
void frmZmenyVRozvaze::NactiRozvahu(const QString&) {}
void frmZmenyVRozvaze::VymazRozvahu() {}
void frmZmenyVRozvaze::ZkouseniTrue() {}
void frmZmenyVRozvaze::zavri() {}
