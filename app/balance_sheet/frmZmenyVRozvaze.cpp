#include "frmZmenyVRozvaze.h"
// Stub: to be replaced.
