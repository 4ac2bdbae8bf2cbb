// Turning AND/XOR masks and a colour bitmap into a pointer shape.
#include "gpi/pointer_shape.h"

#include "gpi/bitmap_format.h"

namespace pm::gpi {

std::optional<screen::PointerImage> ShapeFromBitmaps(const Bitmap& mask, const Bitmap* colour, POINTL hotSpot) {
  const LONG width = mask.pixels.width();
  const LONG height = mask.pixels.height() / 2;
  if (width == 0 || height == 0 || mask.pixels.height() % 2 != 0) return std::nullopt;
  screen::PointerImage image;
  image.width = width;
  image.height = height;
  image.hotSpot = hotSpot;
  const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  image.pixels.assign(count, 0);
  image.modes.assign(count, screen::PointerImage::Paint);
  for (LONG y = 0; y < height; ++y) {
    for (LONG x = 0; x < width; ++x) {
      const bool andBit = MonoBitOf(mask.pixels.Pixel(x, y + height));
      const bool xorBit = MonoBitOf(mask.pixels.Pixel(x, y));
      const size_t at = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
      if (andBit) {
        image.modes[at] = xorBit ? screen::PointerImage::Invert : screen::PointerImage::Transparent;
        continue;
      }
      uint32_t pel = 0;
      if (colour) {
        const screen::Surface& c = colour->pixels;
        pel = c.Pixel(x * c.width() / width, y * c.height() / height);
      }
      image.pixels[at] = xorBit ? pel ^ 0xFFFFFF : pel;
    }
  }
  return image;
}

}  // namespace pm::gpi
