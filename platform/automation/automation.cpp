#include "automation.h"
// Stub: to be replaced.
