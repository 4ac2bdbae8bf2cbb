// A small drawing board for the system pointers, icons and bitmaps, drawn in code. Rows count from
// the top here, as the art reads; the bitmaps made from it are bottom-up as usual.
#pragma once
#include <functional>
#include <initializer_list>
#include <vector>

#include "pm_types.h"

namespace pm::gpi {

namespace art {
inline constexpr uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF, kRed = 0xFF0000, kDarkRed = 0x800000,
                          kYellow = 0xFFFF00, kBlue = 0x0000FF, kDarkBlue = 0x000080, kDarkGrey = 0x808080,
                          kPaleGrey = 0xCCCCCC, kGreen = 0x008000;
}  // namespace art

class ArtCanvas {
 public:
  enum class Pel : uint8_t { Transparent, Paint, Invert };

  ArtCanvas(LONG width, LONG height);
  LONG width() const { return width_; }
  LONG height() const { return height_; }

  void Set(LONG x, LONG y, uint32_t colour);
  void Fill(LONG left, LONG top, LONG right, LONG bottom, uint32_t colour);  // inclusive corners
  // Every pel whose centre is inside `inside` (x and y relative to the canvas centre) gets `fill`;
  // pels outside that touch one inside get `outline`.
  void Shape(const std::function<bool(double, double)>& inside, uint32_t fill, uint32_t outline);
  void Disc(double cx, double cy, double radius, uint32_t colour);  // pel centres, no outline
  // Rows of characters from (left, top): '.' and ' ' leave a pel, '~' inverts, letters paint:
  // K black, W white, R red, Y yellow, B blue, D dark blue, G dark grey, L pale grey.
  void Grid(LONG left, LONG top, std::initializer_list<const char*> rows);
  // A raised (or sunken) bevel on the border of the whole canvas.
  void Bevel(bool sunken, uint32_t face);

  // The pointer bitmaps: AND/XOR mask (1 bit, twice the height) and colour (24 bits). New handles.
  HBITMAP MaskBitmap() const;
  HBITMAP ColourBitmap() const;
  // A plain 24-bit bitmap; transparent pels become `background`.
  HBITMAP OpaqueBitmap(uint32_t background) const;
  // A 1-bit bitmap: painted pels are 1, the rest 0.
  HBITMAP MonoBitmap() const;

 private:
  size_t Index(LONG x, LONG y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
  }
  LONG width_, height_;
  std::vector<Pel> pels_;
  std::vector<uint32_t> colours_;
};

}  // namespace pm::gpi
