// One rendered glyph: an 8-bit coverage bitmap placed relative to the pen on the baseline.
#pragma once
#include <cstdint>
#include <vector>

#include "gpi/font_library.h"
#include "pm_types.h"

namespace pm::gpi {

struct Glyph {
  LONG left = 0;  // bitmap's left column, pixels right of the pen
  LONG top = 0;   // bitmap's top row, pixels above the baseline (the row just below the top edge)
  LONG width = 0;
  LONG rows = 0;
  LONG advance = 0;               // pixels the pen moves on
  std::vector<uint8_t> coverage;  // rows * width, top row first, 0 (none) to 255 (full)
};

// Synthetic styles for a face file that lacks them.
struct GlyphSynthesis {
  bool embolden = false;
  bool slant = false;
};

// Renders `character` of `face` at `size` (anti-aliased, auto-hinted). A character the face lacks
// gives its missing-glyph shape; a failure gives an empty glyph with no advance.
Glyph RenderGlyph(FT_Face face, FT_Size size, char32_t character, GlyphSynthesis synthesis);

}  // namespace pm::gpi
