// A backing surface: the pixels of one top-level window, 0x00RRGGBB per pixel. Row 0 is the bottom
// row, so that PM coordinates index it directly.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "pm_types.h"

namespace pm::screen {

class Surface {
 public:
  Surface() = default;
  Surface(LONG width, LONG height, uint32_t fill = 0) { Resize(width, height, fill); }

  void Resize(LONG width, LONG height, uint32_t fill = 0) {
    width_ = width > 0 ? width : 0;
    height_ = height > 0 ? height : 0;
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), fill);
  }

  LONG width() const { return width_; }
  LONG height() const { return height_; }
  bool Contains(LONG x, LONG y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  uint32_t Pixel(LONG x, LONG y) const { return pixels_[Index(x, y)]; }
  void SetPixel(LONG x, LONG y, uint32_t rgb) { pixels_[Index(x, y)] = rgb; }
  uint32_t* Row(LONG y) { return pixels_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_); }
  const uint32_t* Row(LONG y) const {
    return pixels_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_);
  }

 private:
  size_t Index(LONG x, LONG y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
  }
  LONG width_ = 0;
  LONG height_ = 0;
  std::vector<uint32_t> pixels_;
};

}  // namespace pm::screen
