// A backing surface: the pixels of one top-level window, 0x00RRGGBB per pixel. Row 0 is the bottom
// row, so that PM coordinates index it directly.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>
#include <vector>

#include "pm_types.h"

namespace pm::screen {

// Storage that comes zeroed from the allocator (calloc), so that a large surface costs no pass over
// its pixels, nor their pages, until something is drawn: a window that is never painted (a start-up
// that ends at once) never touches its surface. Elements made without a value are left as they came.
template <typename T>
struct ZeroedAllocator {
  using value_type = T;
  ZeroedAllocator() = default;
  template <typename U>
  ZeroedAllocator(const ZeroedAllocator<U>&) {}
  T* allocate(size_t n) {
    if (void* p = std::calloc(n, sizeof(T))) return static_cast<T*>(p);
    throw std::bad_alloc();
  }
  void deallocate(T* p, size_t) { std::free(p); }
  template <typename U, typename... Args>
  void construct(U* p, Args&&... args) {
    if constexpr (sizeof...(Args) > 0) ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
  friend bool operator==(const ZeroedAllocator&, const ZeroedAllocator&) { return true; }
};

class Surface {
 public:
  Surface() = default;
  Surface(LONG width, LONG height, uint32_t fill = 0) { Resize(width, height, fill); }

  void Resize(LONG width, LONG height, uint32_t fill = 0) {
    width_ = width > 0 ? width : 0;
    height_ = height > 0 ? height : 0;
    const size_t count = static_cast<size_t>(width_) * static_cast<size_t>(height_);
    if (fill == 0) {
      Pixels zeroed;
      zeroed.resize(count);  // fresh from calloc: zero without a write
      pixels_ = std::move(zeroed);
    } else {
      pixels_.assign(count, fill);
    }
  }

  LONG width() const { return width_; }
  LONG height() const { return height_; }
  bool Contains(LONG x, LONG y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  uint32_t Pixel(LONG x, LONG y) const { return pixels_[Index(x, y)]; }
  void SetPixel(LONG x, LONG y, uint32_t rgb) { pixels_[Index(x, y)] = rgb; }
  uint32_t* Row(LONG y) { return pixels_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_); }
  const uint32_t* Row(LONG y) const { return pixels_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_); }

 private:
  size_t Index(LONG x, LONG y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
  }
  LONG width_ = 0;
  LONG height_ = 0;
  using Pixels = std::vector<uint32_t, ZeroedAllocator<uint32_t>>;
  Pixels pixels_;
};

}  // namespace pm::screen
