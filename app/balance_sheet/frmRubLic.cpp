#include "frmRubLic.h"
// Stub: to be replaced.
