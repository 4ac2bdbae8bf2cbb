// The drawing board of the system images and its conversion to bitmaps.
#include "gpi/sys_images_canvas.h"

#include "gpi/bitmap_format.h"
#include "gpi/bitmap_state.h"

namespace pm::gpi {
namespace {

uint32_t ColourOfLetter(char c) {
  switch (c) {
    case 'K': return art::kBlack;
    case 'W': return art::kWhite;
    case 'R': return art::kRed;
    case 'Y': return art::kYellow;
    case 'B': return art::kBlue;
    case 'D': return art::kDarkBlue;
    case 'G': return art::kDarkGrey;
    default: return art::kPaleGrey;  // 'L'
  }
}

// A new bitmap whose pel (x, y), y from the bottom, is pel(x, y).
template <typename PelOf>
HBITMAP MakeBitmap(LONG width, LONG height, USHORT bitCount, PelOf&& pel) {
  const HBITMAP handle =
      NewBitmap(width, height, bitCount, bitCount == 1 ? StandardPalette(1) : std::vector<uint32_t>{});
  if (Bitmap* bitmap = FindBitmap(handle))
    for (LONG y = 0; y < height; ++y)
      for (LONG x = 0; x < width; ++x) bitmap->pixels.SetPixel(x, y, pel(x, y));
  return handle;
}

}  // namespace

ArtCanvas::ArtCanvas(LONG width, LONG height)
    : width_(width), height_(height), pels_(Index(0, height), Pel::Transparent), colours_(Index(0, height), 0) {}

void ArtCanvas::Set(LONG x, LONG y, uint32_t colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pels_[Index(x, y)] = Pel::Paint;
  colours_[Index(x, y)] = colour;
}

void ArtCanvas::Fill(LONG left, LONG top, LONG right, LONG bottom, uint32_t colour) {
  for (LONG y = top; y <= bottom; ++y)
    for (LONG x = left; x <= right; ++x) Set(x, y, colour);
}

void ArtCanvas::Shape(const std::function<bool(double, double)>& inside, uint32_t fill, uint32_t outline) {
  const double cx = (width_ - 1) / 2.0;
  const double cy = (height_ - 1) / 2.0;
  auto in = [&](LONG x, LONG y) { return inside(x - cx, y - cy); };
  for (LONG y = 0; y < height_; ++y) {
    for (LONG x = 0; x < width_; ++x) {
      if (in(x, y)) {
        Set(x, y, fill);
        continue;
      }
      bool touches = false;
      for (LONG dy = -1; dy <= 1 && !touches; ++dy)
        for (LONG dx = -1; dx <= 1 && !touches; ++dx) touches = in(x + dx, y + dy);
      if (touches) Set(x, y, outline);
    }
  }
}

void ArtCanvas::Disc(double cx, double cy, double radius, uint32_t colour) {
  for (LONG y = 0; y < height_; ++y)
    for (LONG x = 0; x < width_; ++x)
      if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius) Set(x, y, colour);
}

void ArtCanvas::Grid(LONG left, LONG top, std::initializer_list<const char*> rows) {
  LONG y = top;
  for (const char* row : rows) {
    for (LONG x = left; *row; ++row, ++x) {
      if (*row == '.' || *row == ' ') continue;
      if (*row == '~') {
        if (x >= 0 && y >= 0 && x < width_ && y < height_) pels_[Index(x, y)] = Pel::Invert;
        continue;
      }
      Set(x, y, ColourOfLetter(*row));
    }
    ++y;
  }
}

void ArtCanvas::Bevel(bool sunken, uint32_t face) {
  const uint32_t light = sunken ? art::kDarkGrey : art::kWhite;
  const uint32_t dark = sunken ? art::kWhite : art::kDarkGrey;
  Fill(0, 0, width_ - 1, height_ - 1, face);
  Fill(0, 0, width_ - 1, 0, light);
  Fill(0, 0, 0, height_ - 1, light);
  Fill(0, height_ - 1, width_ - 1, height_ - 1, dark);
  Fill(width_ - 1, 0, width_ - 1, height_ - 1, dark);
}

HBITMAP ArtCanvas::MaskBitmap() const {
  return MakeBitmap(width_, 2 * height_, 1, [&](LONG x, LONG y) {
    const bool andHalf = y >= height_;
    const Pel pel = pels_[Index(x, height_ - 1 - (andHalf ? y - height_ : y))];
    const bool bit = andHalf ? pel != Pel::Paint : pel == Pel::Invert;
    return bit ? kMonoOne : kMonoZero;
  });
}

HBITMAP ArtCanvas::ColourBitmap() const {
  return MakeBitmap(width_, height_, 24, [&](LONG x, LONG y) {
    const size_t at = Index(x, height_ - 1 - y);
    return pels_[at] == Pel::Paint ? colours_[at] : 0u;
  });
}

HBITMAP ArtCanvas::OpaqueBitmap(uint32_t background) const {
  return MakeBitmap(width_, height_, 24, [&](LONG x, LONG y) {
    const size_t at = Index(x, height_ - 1 - y);
    return pels_[at] == Pel::Paint ? colours_[at] : background;
  });
}

HBITMAP ArtCanvas::MonoBitmap() const {
  return MakeBitmap(width_, height_, 1, [&](LONG x, LONG y) {
    return pels_[Index(x, height_ - 1 - y)] == Pel::Paint ? kMonoOne : kMonoZero;
  });
}

}  // namespace pm::gpi
