#include "host.h"
// Stub: to be replaced.
