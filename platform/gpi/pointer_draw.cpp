// WinDrawPointer: a pointer or icon drawn with its lower-left corner at (x, y) of a presentation
// space. DP_INVERTED inverts the painted pels (transparent and inverting pels stay as they are);
// DP_HALFTONED draws only every other pel, a fixed checkerboard on the PS's pels, leaving the rest;
// DP_MINI draws the mini image when the pointer has one.
#include "gpi/bitmap_blit.h"
#include "gpi/bitmap_state.h"
#include "win/errors.h"

using namespace pm;
using namespace pm::gpi;

BOOL WinDrawPointer(HPS hps, LONG x, LONG y, HPOINTER hptr, ULONG fs) {
  PresentationSpace* ps = RequirePresentationSpace(hps);
  if (!ps) return FALSE;
  const Pointer* pointer = RequirePointer(hptr);
  if (!pointer) return FALSE;
  if (fs & ~(DP_HALFTONED | DP_INVERTED | DP_MINI)) return win::Fail(PMERR_INVALID_FLAG, FALSE);

  const screen::PointerImage& image = (fs & DP_MINI) && pointer->mini.width ? pointer->mini : pointer->image;
  const uint32_t invert = (fs & DP_INVERTED) ? 0xFFFFFF : 0;
  const bool halftone = (fs & DP_HALFTONED) != 0;
  const RECTL area{x, y, x + image.width, y + image.height};
  ForEachVisibleRun(*ps, area, [&](LONG py, LONG x0, LONG x1, uint32_t* row) {
    const size_t line = static_cast<size_t>(py - y) * static_cast<size_t>(image.width);
    for (LONG px = x0; px < x1; ++px) {
      if (halftone && ((px + py) & 1)) continue;
      const size_t at = line + static_cast<size_t>(px - x);
      switch (image.modes[at]) {
        case screen::PointerImage::Paint: row[px] = image.pixels[at] ^ invert; break;
        case screen::PointerImage::Invert: row[px] ^= 0xFFFFFF; break;
        default: break;
      }
    }
  });
  return TRUE;
}
