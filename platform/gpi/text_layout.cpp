#include "gpi/text_layout.h"

#include <vector>

#include "pm_font.h"

namespace pm::gpi {
namespace {

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// The visible characters of `line` and, for each, where it starts in the source.
struct Visible {
  std::string glyphs;
  std::vector<LONG> source;
  LONG mnemonic = -1;
};

Visible StripMnemonics(std::string_view line, bool mnemonics) {
  Visible visible;
  for (size_t i = 0; i < line.size(); ++i) {
    if (mnemonics && line[i] == '~') {
      if (i + 1 == line.size()) break;  // a final marker marks nothing
      if (line[i + 1] != '~') {
        if (visible.mnemonic < 0) visible.mnemonic = static_cast<LONG>(visible.glyphs.size());
        continue;
      }
      ++i;  // "~~" shows one "~"
    }
    visible.glyphs.push_back(line[i]);
    visible.source.push_back(static_cast<LONG>(i));
  }
  return visible;
}

}  // namespace

TextLine LayOutLine(Font& font, std::string_view text, ULONG flags, LONG maxWidth) {
  size_t lineLength = 0;
  while (lineLength < text.size() && !IsLineEnd(text[lineLength])) ++lineLength;
  size_t lineEnd = lineLength;
  if (lineEnd < text.size())
    lineEnd += (text[lineEnd] == '\r' && lineEnd + 1 < text.size() && text[lineEnd + 1] == '\n') ? 2 : 1;

  Visible visible = StripMnemonics(text.substr(0, lineLength), (flags & DT_MNEMONIC) != 0);
  TextLine line;
  line.width = font.TextWidth(visible.glyphs);
  line.consumed = static_cast<LONG>(lineEnd);
  if ((flags & DT_WORDBREAK) && line.width > maxWidth && !visible.glyphs.empty()) {
    // Find the last blank before which the words fit, else the most characters that fit (at least one).
    size_t keep = 0;    // characters drawn
    size_t resume = 0;  // visible index of the next line's first character
    LONG width = 0;
    size_t fitting = 0;
    for (size_t i = 0; i < visible.glyphs.size(); ++i) {
      if (visible.glyphs[i] == ' ' && width <= maxWidth) {
        keep = i;
        resume = i;
        while (resume < visible.glyphs.size() && visible.glyphs[resume] == ' ') ++resume;
      }
      width += font.Advance(static_cast<unsigned char>(visible.glyphs[i]));
      if (width <= maxWidth) fitting = i + 1;
    }
    while (keep > 0 && visible.glyphs[keep - 1] == ' ') --keep;
    if (keep == 0) {
      keep = fitting > 0 ? fitting : 1;
      resume = keep;
    }
    // Up to just after the last character or blank taken, so that a marker before the next word stays.
    line.consumed = resume < visible.glyphs.size() ? visible.source[resume - 1] + 1 : static_cast<LONG>(lineEnd);
    visible.glyphs.resize(keep);
    line.width = font.TextWidth(visible.glyphs);
    if (visible.mnemonic >= static_cast<LONG>(keep)) visible.mnemonic = -1;
  }
  line.glyphs = std::move(visible.glyphs);
  line.mnemonic = visible.mnemonic;
  return line;
}

LinePlacement PlaceLine(const FontMeasures& measures, LONG width, const RECTL& rect, ULONG flags) {
  const LONG leading = (flags & DT_EXTERNALLEADING) ? measures.externalLeading : 0;
  const LONG height = measures.maxBaselineExtent() + leading;

  LONG x = rect.xLeft;
  if (flags & DT_CENTER)
    x = rect.xLeft + (rect.xRight - rect.xLeft - width) / 2;
  else if (flags & DT_RIGHT)
    x = rect.xRight - width;

  LONG bottom = rect.yTop - height;  // DT_TOP
  if (flags & DT_VCENTER)
    bottom = rect.yBottom + (rect.yTop - rect.yBottom - height) / 2;
  else if (flags & DT_BOTTOM)
    bottom = rect.yBottom;

  LinePlacement placement;
  placement.baseline = {x, bottom + measures.descender};
  placement.bounds = {x, bottom, x + width, bottom + height};
  return placement;
}

RECTL UnderscoreBar(const FontMeasures& m, LONG x0, LONG x1, LONG baseline) {
  const LONG top = baseline - m.underscorePosition + 1;
  return {x0, top - m.underscoreSize, x1, top};
}

RECTL StrikeoutBar(const FontMeasures& m, LONG x0, LONG x1, LONG baseline) {
  const LONG bottom = baseline + m.strikeoutPosition;
  return {x0, bottom, x1, bottom + m.strikeoutSize};
}

}  // namespace pm::gpi
