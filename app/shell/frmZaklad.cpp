#include "frmZaklad.h"
// Stub: to be replaced.
