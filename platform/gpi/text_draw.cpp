#include "gpi/text_draw.h"

#include <algorithm>
#include <vector>

#include "pm_font.h"

namespace pm::gpi {
namespace {

std::vector<RECTL> ClipWithin(std::span<const RECTL> clip, const RECTL& rect) {
  std::vector<RECTL> result;
  for (const RECTL& c : clip) {
    const RECTL part{std::max(c.xLeft, rect.xLeft), std::max(c.yBottom, rect.yBottom), std::min(c.xRight, rect.xRight),
                     std::min(c.yTop, rect.yTop)};
    if (part.xLeft < part.xRight && part.yBottom < part.yTop) result.push_back(part);
  }
  return result;
}

}  // namespace

LONG DrawTextInRect(const TextTarget& target, Font& font, std::string_view text, const RECTL& rect, ULONG flags,
                    const DrawTextColours& colours) {
  const TextLine line = LayOutLine(font, text, flags, rect.xRight - rect.xLeft);
  const LinePlacement place = PlaceLine(font.measures(), line.width, rect, flags);
  const std::vector<RECTL> clip = ClipWithin(target.clip, rect);
  const TextTarget inside{target.surface, clip};
  const TextInk back{colours.backRgb, false, {}};

  if (flags & DT_ERASERECT) FillInk(inside, rect, back);
  if (colours.fillLineBack) FillInk(inside, place.bounds, back);
  DrawGlyphRun(inside, font, place.baseline, line.glyphs, colours.fore);

  const FontMeasures& m = font.measures();
  const LONG x0 = place.baseline.x;
  const LONG x1 = x0 + line.width;
  const LONG baseline = place.baseline.y;
  if (line.mnemonic >= 0) {
    const LONG start = x0 + font.TextWidth(std::string_view(line.glyphs).substr(0, line.mnemonic));
    const LONG end = start + font.Advance(static_cast<unsigned char>(line.glyphs[line.mnemonic]));
    FillInk(inside, UnderscoreBar(m, start, end, baseline), colours.fore);
  }
  if (flags & DT_UNDERSCORE) FillInk(inside, UnderscoreBar(m, x0, x1, baseline), colours.fore);
  if (flags & DT_STRIKEOUT) FillInk(inside, StrikeoutBar(m, x0, x1, baseline), colours.fore);
  return line.consumed;
}

}  // namespace pm::gpi
