#include "gpi/font_glyph.h"

#include FT_SYNTHESIS_H

#include <algorithm>

namespace pm::gpi {

Glyph RenderGlyph(FT_Face face, FT_Size size, char32_t character, GlyphSynthesis synthesis) {
  Glyph glyph;
  if (FT_Activate_Size(size) != 0) return glyph;
  const FT_UInt index = FT_Get_Char_Index(face, character);
  // The auto-hinter in normal mode snaps stems to whole pixels in both directions, so small dialog
  // text is as crisp as a screen font, and advances are whole pixels.
  if (FT_Load_Glyph(face, index, FT_LOAD_FORCE_AUTOHINT | FT_LOAD_TARGET_NORMAL) != 0) return glyph;
  FT_GlyphSlot slot = face->glyph;
  if (synthesis.embolden) FT_GlyphSlot_Embolden(slot);
  if (synthesis.slant) FT_GlyphSlot_Oblique(slot);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return glyph;

  const FT_Bitmap& bitmap = slot->bitmap;
  glyph.left = slot->bitmap_left;
  glyph.top = slot->bitmap_top;
  glyph.width = static_cast<LONG>(bitmap.width);
  glyph.rows = static_cast<LONG>(bitmap.rows);
  glyph.advance = static_cast<LONG>((slot->advance.x + 32) >> 6);
  glyph.coverage.resize(static_cast<size_t>(glyph.width) * static_cast<size_t>(glyph.rows));
  for (LONG row = 0; row < glyph.rows; ++row) {
    const unsigned char* source = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
    std::copy(source, source + glyph.width, glyph.coverage.begin() + static_cast<ptrdiff_t>(row) * glyph.width);
  }
  return glyph;
}

}  // namespace pm::gpi
