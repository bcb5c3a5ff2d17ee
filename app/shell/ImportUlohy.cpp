#include "ImportUlohy.h"
// Stub: to be replaced.
void importZeSouboru() {}
