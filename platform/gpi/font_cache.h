// The font cache: every realized font, created on first request and kept for the life of the process
// (a program uses a handful of faces and sizes). Each font holds its own glyph cache.
#pragma once
#include <string_view>

#include "gpi/font_realized.h"

namespace pm::gpi {

// nullptr only when no face at all is installed.
Font* RealizeFont(const FontKey& key);

// The font for a PM face name ("Tms Rmn Bold" ...) at an em height in 1/64 pixel; `extra` adds styles
// asked for apart from the name (selection flags).
Font* RealizeFace(std::string_view pmFaceName, LONG emHeight64, FaceStyle extra = {});

}  // namespace pm::gpi
