#include "dlgKonecTestu.h"
// Stub: to be replaced.
