#include "gpi/text_ps_target.h"

#include <algorithm>

namespace pm::gpi {
namespace {

bool Intersect(const RECTL& a, const RECTL& b, RECTL& out) {
  out = {std::max(a.xLeft, b.xLeft), std::max(a.yBottom, b.yBottom), std::min(a.xRight, b.xRight),
         std::min(a.yTop, b.yTop)};
  return out.xLeft < out.xRight && out.yBottom < out.yTop;
}

}  // namespace

RECTL ToSurface(const PresentationSpace& ps, const RECTL& rect) {
  return {rect.xLeft + ps.origin.x, rect.yBottom + ps.origin.y, rect.xRight + ps.origin.x, rect.yTop + ps.origin.y};
}

POINTL ToSurface(const PresentationSpace& ps, POINTL point) { return {point.x + ps.origin.x, point.y + ps.origin.y}; }

std::vector<RECTL> TextClip(const PresentationSpace& ps, const RECTL& area) {
  std::vector<RECTL> result;
  for (const RECTL& clip : ps.clip) {
    RECTL part;
    if (!Intersect(clip, area, part)) continue;
    if (!ps.attrs.clipPath) {
      result.push_back(part);
      continue;
    }
    // The clip path's spans are in PS coordinates: one rectangle per span and row.
    for (LONG y = part.yBottom; y < part.yTop; ++y) {
      const auto* spans = ps.attrs.clipPath->Row(y - ps.origin.y);
      if (!spans) continue;
      for (const auto& [x0, x1] : *spans) {
        RECTL piece;
        if (Intersect(part, {x0 + ps.origin.x, y, x1 + ps.origin.x, y + 1}, piece)) result.push_back(piece);
      }
    }
  }
  return result;
}

std::optional<TextInk> TextInkOf(const PresentationSpace& ps, LONG colour, LONG mix, bool halftone) {
  if (mix == FM_LEAVEALONE) return std::nullopt;
  TextInk ink;
  ink.rgb = RgbOfColour(ps, colour);
  ink.halftone = halftone;
  if (mix != FM_OVERPAINT && mix != FM_DEFAULT)
    ink.mix = [mix, rgb = ink.rgb](uint32_t destination) { return ApplyMix(mix, rgb, destination); };
  return ink;
}

}  // namespace pm::gpi
