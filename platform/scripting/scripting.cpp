#include "scripting.h"
// Stub: to be replaced.
