// A pointer's shape from its bitmaps. The mask bitmap is twice the pointer's height: its top half is
// the AND mask, its bottom half the XOR mask. Per pel:
//   AND 0, XOR 0: the colour bitmap's pel (black without a colour bitmap)
//   AND 0, XOR 1: that colour inverted (white without a colour bitmap)
//   AND 1, XOR 0: transparent
//   AND 1, XOR 1: the screen under it inverted
// A colour bitmap of another size is scaled to the mask's.
#pragma once
#include <optional>

#include "gpi/bitmap_state.h"
#include "screen/screen_backend.h"

namespace pm::gpi {

// Nothing when the mask has no pels or an odd height.
std::optional<screen::PointerImage> ShapeFromBitmaps(const Bitmap& mask, const Bitmap* colour, POINTL hotSpot);

}  // namespace pm::gpi
