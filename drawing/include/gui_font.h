// Fonts by name. A font name is "<points>.<face>", optionally followed by the attribute words
// ".Outline", ".Underscore" and ".Strikeout" ("10.Helv.Underscore"); bold and italic belong to face
// names ("Helv Bold"). A control's font is the runtime's (gui_control_font.h). No font operation
// reports an error.
#pragma once
#include <cstdint>

#include "gui_string.h"
#include "pm_font.h"

// The fonts usable on the screen: outline fonts, and fonts made for the screen's font resolution.
// 0 when the list cannot be had.
int32_t GuiFontCount();
// The name of usable font `index` (from 0) in enumeration order, "<points>.<face>"; missing when the
// index is not below the count or the list cannot be had.
GuiString* GuiFontName(GuiString* result, int32_t index);

// The multi-line entry's font attributes for a font name: face (at most FACESIZE bytes), attribute
// words as selection flags, and the point size as heights at the screen's font resolution. A point
// size that cannot be measured in 32 bits counts as none (0). Returns `attrs`.
FATTRS* GuiFontAttrsFromName(const char* fontName, FATTRS* attrs);
// The name "<points>.<face>" of font attributes: the points computed back from the height at the
// screen's vertical font resolution, rounded, so that a name set is the name read back; attribute
// words are not part of it. Returns `result`.
GuiString* GuiFontNameFromAttrs(GuiString* result, const FATTRS* attrs);
