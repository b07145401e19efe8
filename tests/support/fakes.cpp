// The fakes are header-only; this unit keeps the support library non-empty for the linker.
#include "support/fakes.h"
