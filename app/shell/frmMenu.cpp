#include "frmMenu.h"
// Stub: to be replaced.
