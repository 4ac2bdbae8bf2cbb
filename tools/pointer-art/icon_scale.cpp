#include "icon_scale.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kestrova::pointer_art {
namespace {

struct Premultiplied {
  double a = 0, r = 0, g = 0, b = 0;
};

Premultiplied ArtPixel(const PointerArt& art, uint32_t x, uint32_t y) {
  const int index = art.pixels[static_cast<size_t>(y) * art.width + x];
  if (index == kTransparent) return {};
  const uint32_t rgb = index == kInverted ? 0 : art.palette[static_cast<size_t>(index)];
  return {1, double((rgb >> 16) & 0xFF), double((rgb >> 8) & 0xFF), double(rgb & 0xFF)};
}

// The share of art pixel `i` (of `n`) in the span [from, to) of art coordinates.
double Overlap(uint32_t i, double from, double to) {
  return std::max(0.0, std::min<double>(i + 1, to) - std::max<double>(i, from));
}

uint32_t Channel(double premultiplied, double alpha) {
  return static_cast<uint32_t>(std::lround(std::clamp(premultiplied / alpha, 0.0, 255.0)));
}

}  // namespace

std::vector<uint32_t> ScaleIcon(const PointerArt& art, uint32_t size) {
  if (art.width != art.height || art.width == 0) throw std::invalid_argument("an icon's art must be square");
  if (size == 0) throw std::invalid_argument("an icon needs a size");
  const double step = double(art.width) / size;  // art pixels per icon pixel
  std::vector<uint32_t> icon(static_cast<size_t>(size) * size);
  for (uint32_t y = 0; y < size; ++y) {
    const double top = y * step, bottom = (y + 1) * step;
    for (uint32_t x = 0; x < size; ++x) {
      const double left = x * step, right = (x + 1) * step;
      Premultiplied sum;
      for (auto ay = static_cast<uint32_t>(top); ay < art.height && ay < bottom; ++ay) {
        for (auto ax = static_cast<uint32_t>(left); ax < art.width && ax < right; ++ax) {
          const double weight = Overlap(ay, top, bottom) * Overlap(ax, left, right);
          const Premultiplied p = ArtPixel(art, ax, ay);
          sum.a += weight * p.a;
          sum.r += weight * p.a * p.r;
          sum.g += weight * p.a * p.g;
          sum.b += weight * p.a * p.b;
        }
      }
      const double alpha = sum.a / (step * step);
      if (alpha <= 0) continue;
      icon[static_cast<size_t>(y) * size + x] = static_cast<uint32_t>(std::lround(std::min(alpha, 1.0) * 255)) << 24 |
                                                Channel(sum.r, sum.a) << 16 | Channel(sum.g, sum.a) << 8 |
                                                Channel(sum.b, sum.a);
    }
  }
  return icon;
}

}  // namespace kestrova::pointer_art
