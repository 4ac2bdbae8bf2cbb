// FreeType for the platform: one library, and each installed face file opened once for the life of
// the process. Sizes of a face are separate FT_Size objects, so fonts of one face at different sizes
// never disturb each other.
#pragma once
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H

#include "gpi/font_face_map.h"

namespace pm::gpi {

// The open face of `face` (nullptr when FreeType cannot read the file).
FT_Face OpenFace(const InstalledFace& face);

}  // namespace pm::gpi
