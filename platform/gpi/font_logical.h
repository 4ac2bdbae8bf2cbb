// Logical fonts of presentation spaces (GpiCreateLogFont ids 1 to 254) and the font a PS draws with:
// the one its char set selects, else its default font - the window's PP_FONTNAMESIZE presentation
// parameter (inherited as WinQueryPresParam inherits) or the default dialog font (font_dialog_units.h).
#pragma once
#include <string>

#include "gpi/font_realized.h"
#include "gpi/presentation_space.h"
#include "pm_font.h"

namespace pm::gpi {

inline constexpr LONG kMinLcid = 1;
inline constexpr LONG kMaxLcid = 254;

// A font as a PS uses it: the realized font, the PM face name it answers to, and the selection
// flags drawn on top of the glyphs (underscore, strike-out).
struct PsFont {
  Font* font = nullptr;
  std::string faceName;
  USHORT selection = 0;
};

// The attributes resolved to a font; `matched` is false when a default face stood in for the name.
struct ResolvedAttrs {
  PsFont font;
  bool matched = false;
};
ResolvedAttrs ResolveFontAttrs(const FATTRS& attrs);

// The logical font table of one PS. A PS's table goes when its handle no longer resolves.
bool HasLogicalFont(const PresentationSpace& ps, LONG lcid);
void AddLogicalFont(const PresentationSpace& ps, LONG lcid, PsFont font);
bool RemoveLogicalFont(const PresentationSpace& ps, LONG lcid);

// The font `ps` draws text with now; `font` is nullptr only when no face is installed at all.
PsFont CurrentFont(const PresentationSpace& ps);

}  // namespace pm::gpi
