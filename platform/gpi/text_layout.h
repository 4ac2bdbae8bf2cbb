// Laying out one line of WinDrawText: mnemonic markers, the end of the line (a carriage return or line
// feed), word breaking, and where the line stands in its rectangle. Pure: no surface involved.
#pragma once
#include <string>
#include <string_view>

#include "gpi/font_realized.h"

namespace pm::gpi {

struct TextLine {
  std::string glyphs;  // the characters to draw: "~" markers gone with DT_MNEMONIC
  LONG mnemonic = -1;  // index in `glyphs` of the underlined character, -1 for none
  LONG consumed = 0;   // source characters this line uses up, with the blanks or line end after it
  LONG width = 0;      // advance width of `glyphs` in pixels
};

// The first line of `text`. With DT_WORDBREAK it holds the words that fit `maxWidth` (at least one
// character, so that a caller drawing line after line always advances); the blanks at the break
// belong to this line. A line ends at CR, LF or CR LF, which it consumes.
TextLine LayOutLine(Font& font, std::string_view text, ULONG flags, LONG maxWidth);

struct LinePlacement {
  POINTL baseline;  // start of the baseline
  RECTL bounds;     // the line's box: advance width by descender to ascender
};

// Where a line of `width` pixels goes in `rect` by DT_LEFT / DT_CENTER / DT_RIGHT and DT_TOP /
// DT_VCENTER / DT_BOTTOM; DT_EXTERNALLEADING adds the face's line gap above the line.
LinePlacement PlaceLine(const FontMeasures& measures, LONG width, const RECTL& rect, ULONG flags);

// The underline and strike-out bars from x0 to x1 of text whose baseline is at row `baseline`.
RECTL UnderscoreBar(const FontMeasures& measures, LONG x0, LONG x1, LONG baseline);
RECTL StrikeoutBar(const FontMeasures& measures, LONG x0, LONG x1, LONG baseline);

}  // namespace pm::gpi
