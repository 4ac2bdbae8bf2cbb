// A pointer-art picture as a square RGBA icon of any size, for the desktop's icon theme: each pixel
// of the result covers an area of the art and takes the alpha-weighted mean of what lies there, so
// whole-number enlargements keep the art's hard edges and reductions blend neighbouring pixels.
#pragma once
#include <cstdint>
#include <vector>

#include "pointer_art.h"

namespace kestrova::pointer_art {

// `size` x `size` pixels, top row first, each 0xAARRGGBB: transparent art pixels have alpha 0,
// inverted ones are black (an icon has nothing beneath it to invert). The art must be square.
std::vector<uint32_t> ScaleIcon(const PointerArt& art, uint32_t size);

}  // namespace kestrova::pointer_art
