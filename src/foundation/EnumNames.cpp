// The enum name tables are header-only; this unit keeps the foundation library non-empty until the
// rest of its classes land.
#include "foundation/EnumNames.h"
