#include "frmChyba.h"
// Stub: to be replaced.
