#include "registry.h"
// Stub: to be replaced.
