#include "frmVysledekRozvahy.h"
// Stub: to be replaced.
