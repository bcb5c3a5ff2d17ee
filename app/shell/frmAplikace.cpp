#include "frmAplikace.h"
// Stub: to be replaced.
