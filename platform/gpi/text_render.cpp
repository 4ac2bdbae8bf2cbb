#include "gpi/text_render.h"

#include <algorithm>

namespace pm::gpi {
namespace {

uint32_t Blend(uint32_t destination, uint32_t source, uint32_t coverage) {
  const uint32_t keep = 255 - coverage;
  uint32_t result = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const uint32_t s = (source >> shift) & 0xFF;
    const uint32_t d = (destination >> shift) & 0xFF;
    result |= ((s * coverage + d * keep + 127) / 255) << shift;
  }
  return result;
}

void Paint(uint32_t& pixel, uint32_t coverage, const TextInk& ink) {
  if (coverage == 0) return;
  if (ink.mix) {
    if (coverage >= 128) pixel = ink.mix(pixel);
  } else {
    pixel = coverage == 255 ? ink.rgb : Blend(pixel, ink.rgb, coverage);
  }
}

// `area` cut to the clip rectangle and the surface; false when nothing is left.
bool ClipTo(const RECTL& area, const RECTL& clip, const screen::Surface& surface, RECTL& out) {
  out.xLeft = std::max({area.xLeft, clip.xLeft, LONG{0}});
  out.yBottom = std::max({area.yBottom, clip.yBottom, LONG{0}});
  out.xRight = std::min({area.xRight, clip.xRight, surface.width()});
  out.yTop = std::min({area.yTop, clip.yTop, surface.height()});
  return out.xLeft < out.xRight && out.yBottom < out.yTop;
}

void DrawGlyph(const TextTarget& target, const Glyph& glyph, LONG penX, LONG baseline, const TextInk& ink) {
  if (glyph.width == 0 || glyph.rows == 0) return;
  // Glyph row r (0 at the top) lies on surface row baseline + top - 1 - r.
  const LONG left = penX + glyph.left;
  const LONG topRow = baseline + glyph.top - 1;
  const RECTL box{left, topRow - glyph.rows + 1, left + glyph.width, topRow + 1};
  for (const RECTL& clip : target.clip) {
    RECTL part;
    if (!ClipTo(box, clip, target.surface, part)) continue;
    for (LONG y = part.yBottom; y < part.yTop; ++y) {
      uint32_t* row = target.surface.Row(y);
      const uint8_t* coverage = glyph.coverage.data() + static_cast<size_t>(topRow - y) * glyph.width;
      for (LONG x = part.xLeft; x < part.xRight; ++x) {
        if (ink.halftone && ((x + y) & 1)) continue;
        Paint(row[x], coverage[x - left], ink);
      }
    }
  }
}

}  // namespace

LONG DrawGlyphRun(const TextTarget& target, Font& font, POINTL origin, std::string_view text, const TextInk& ink) {
  LONG penX = origin.x;
  for (char c : text) {
    const Glyph& glyph = font.GlyphOf(static_cast<unsigned char>(c));
    DrawGlyph(target, glyph, penX, origin.y, ink);
    penX += glyph.advance;
  }
  return penX;
}

void FillInk(const TextTarget& target, const RECTL& rect, const TextInk& ink) {
  for (const RECTL& clip : target.clip) {
    RECTL part;
    if (!ClipTo(rect, clip, target.surface, part)) continue;
    for (LONG y = part.yBottom; y < part.yTop; ++y) {
      uint32_t* row = target.surface.Row(y);
      for (LONG x = part.xLeft; x < part.xRight; ++x)
        if (!ink.halftone || !((x + y) & 1)) Paint(row[x], 255, ink);
    }
  }
}

}  // namespace pm::gpi
