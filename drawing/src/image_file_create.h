// Making the image of a bitmap, icon or pointer file held in memory. Internal to drawing/; the fuzz
// target calls it on any bytes.
#pragma once
#include <cstddef>

#include "pm_types.h"

namespace gui_image {

// As GuiReadImageFile, on the file's bytes.
LHANDLE CreateFileImage(const BYTE* bytes, size_t size, ULONG* kind);

}  // namespace gui_image
