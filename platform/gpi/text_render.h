// The text engine's drawing end: glyph coverage blended onto a surface in one colour, clipped to a
// list of rectangles. It knows nothing of presentation spaces: callers give surface coordinates.
#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "gpi/font_realized.h"
#include "screen/surface.h"

namespace pm::gpi {

// Where text goes: a surface and the rectangles of it that may change (surface coordinates, disjoint,
// as a region's rectangles are).
struct TextTarget {
  screen::Surface& surface;
  std::span<const RECTL> clip;
};

struct TextInk {
  uint32_t rgb = 0;       // 0x00RRGGBB
  bool halftone = false;  // ink on every other pixel only (checkerboard), for disabled text
  // A foreground mix other than overpaint: the new value of a pixel the ink covers by at least half.
  // Empty: coverage blends the colour over the pixel.
  std::function<uint32_t(uint32_t destination)> mix;
};

// Draws `text` (code page 437) with the start of its baseline at `origin`: ink of the row origin.y and
// above stands on the baseline, descenders go below. Returns the x where the next character would go.
LONG DrawGlyphRun(const TextTarget& target, Font& font, POINTL origin, std::string_view text, const TextInk& ink);

// Fills `rect` (surface coordinates) with the ink, clipped: underlines, strike-outs, backgrounds.
void FillInk(const TextTarget& target, const RECTL& rect, const TextInk& ink);

}  // namespace pm::gpi
