// The art of the system pointers and icons (SPTR_*), 32 x 32 pels.
#pragma once
#include "pm_pointer.h"

namespace pm::gpi {

// Fills `info` with new mask and colour bitmaps (owned by the caller) and the hot spot of system
// pointer `id`; false for an id without art.
bool MakeSystemPointerArt(LONG id, POINTERINFO& info);

}  // namespace pm::gpi
