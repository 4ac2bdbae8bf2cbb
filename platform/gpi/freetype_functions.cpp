// The FreeType functions the platform calls, opened at the first font it measures or draws.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include "base/lazy_library.h"

namespace {
pm::base::LazyLibrary& FreeType() {
  static pm::base::LazyLibrary library("libfreetype.so.6");
  return library;
}
}  // namespace

extern "C" {
FT_Error FT_Init_FreeType(FT_Library* library) { return LAZY_CALL(FreeType(), FT_Init_FreeType, library); }
FT_Error FT_Done_FreeType(FT_Library library) { return LAZY_CALL(FreeType(), FT_Done_FreeType, library); }
FT_Error FT_New_Face(FT_Library library, const char* file, FT_Long index, FT_Face* face) {
  return LAZY_CALL(FreeType(), FT_New_Face, library, file, index, face);
}
FT_Error FT_New_Size(FT_Face face, FT_Size* size) { return LAZY_CALL(FreeType(), FT_New_Size, face, size); }
FT_Error FT_Done_Size(FT_Size size) { return LAZY_CALL(FreeType(), FT_Done_Size, size); }
FT_Error FT_Activate_Size(FT_Size size) { return LAZY_CALL(FreeType(), FT_Activate_Size, size); }
FT_Error FT_Set_Char_Size(FT_Face face, FT_F26Dot6 width, FT_F26Dot6 height, FT_UInt xResolution, FT_UInt yResolution) {
  return LAZY_CALL(FreeType(), FT_Set_Char_Size, face, width, height, xResolution, yResolution);
}
FT_UInt FT_Get_Char_Index(FT_Face face, FT_ULong code) { return LAZY_CALL(FreeType(), FT_Get_Char_Index, face, code); }
void* FT_Get_Sfnt_Table(FT_Face face, FT_Sfnt_Tag tag) { return LAZY_CALL(FreeType(), FT_Get_Sfnt_Table, face, tag); }
FT_Error FT_Load_Glyph(FT_Face face, FT_UInt glyph, FT_Int32 flags) {
  return LAZY_CALL(FreeType(), FT_Load_Glyph, face, glyph, flags);
}
FT_Error FT_Render_Glyph(FT_GlyphSlot slot, FT_Render_Mode mode) {
  return LAZY_CALL(FreeType(), FT_Render_Glyph, slot, mode);
}
void FT_GlyphSlot_Embolden(FT_GlyphSlot slot) { LAZY_CALL(FreeType(), FT_GlyphSlot_Embolden, slot); }
void FT_GlyphSlot_Oblique(FT_GlyphSlot slot) { LAZY_CALL(FreeType(), FT_GlyphSlot_Oblique, slot); }
FT_Long FT_MulFix(FT_Long a, FT_Long b) { return LAZY_CALL(FreeType(), FT_MulFix, a, b); }
}
