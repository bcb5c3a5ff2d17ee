#include "frmTucty.h"
// Stub: to be replaced.
