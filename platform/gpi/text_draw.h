// One WinDrawText line on a surface: erase, background, glyphs, mnemonic underline, underscore and
// strike-out, everything clipped to the rectangle as well as to the target's clip.
#pragma once
#include <string_view>

#include "gpi/text_layout.h"
#include "gpi/text_render.h"

namespace pm::gpi {

struct DrawTextColours {
  TextInk fore;               // DT_HALFTONE is the ink's halftone
  uint32_t backRgb = 0;       // DT_ERASERECT fills the rectangle with it
  bool fillLineBack = false;  // background mix overpaint: the line's box is filled with it too
};

// Lays out the first line of `text` in `rect` (surface coordinates) by `flags` (DT_*) and draws it.
// DT_QUERYEXTENT is the caller's (it needs no surface). Returns the source characters used
// (WinDrawText's result).
LONG DrawTextInRect(const TextTarget& target, Font& font, std::string_view text, const RECTL& rect, ULONG flags,
                    const DrawTextColours& colours);

}  // namespace pm::gpi
