#include "gpi/font_realized.h"

#include FT_TRUETYPE_TABLES_H

#include <algorithm>

#include "base/code_page.h"

namespace pm::gpi {
namespace {

// Sizes below one pixel or beyond any screen are clamped: a request can come from any caller.
constexpr LONG kMinEm64 = 64;
constexpr LONG kMaxEm64 = 1024 * 64;

LONG CeilPixels(FT_Pos value) { return static_cast<LONG>((value + 63) >> 6); }
LONG RoundPixels(FT_Pos value) { return static_cast<LONG>((value + 32) >> 6); }

}  // namespace

std::unique_ptr<Font> Font::Create(const FontKey& requested) {
  FontKey key = requested;
  key.emHeight64 = std::clamp(key.emHeight64, kMinEm64, kMaxEm64);
  const InstalledFace* installed = FindInstalledFace(key.family, key.style);
  if (!installed) return nullptr;
  std::unique_ptr<Font> font(new Font(key, *installed));
  if (!font->Open()) return nullptr;
  font->Measure();
  return font;
}

std::unique_ptr<Font> Font::Measured(const FontKey& key, const InstalledFace& installed, const FontMeasures& measures) {
  std::unique_ptr<Font> font(new Font(key, installed));
  font->measures_ = measures;
  return font;
}

Font::Font(const FontKey& key, const InstalledFace& installed) : key_(key), installed_(installed) {
  synthesis_.embolden = key.style.bold && !installed.bold;
  synthesis_.slant = key.style.italic && !installed.italic;
}

bool Font::Open() {
  if (size_) return true;
  if (openFailed_) return false;
  openFailed_ = true;
  FT_Face face = OpenFace(installed_);
  if (!face || !FT_IS_SCALABLE(face)) return false;
  FT_Size size = nullptr;
  if (FT_New_Size(face, &size) != 0) return false;
  if (FT_Activate_Size(size) != 0 || FT_Set_Char_Size(face, 0, key_.emHeight64, 72, 72) != 0) {
    FT_Done_Size(size);
    return false;
  }
  face_ = face;
  size_ = size;
  openFailed_ = false;
  return true;
}

const Glyph& Font::GlyphOf(unsigned char c) {
  auto& slot = glyphs_[c];
  if (!slot)
    slot = std::make_unique<Glyph>(Open() ? RenderGlyph(face_, size_, base::Cp437ToUnicode(c), synthesis_) : Glyph{});
  return *slot;
}

LONG Font::TextWidth(std::string_view text) {
  LONG width = 0;
  for (char c : text) width += Advance(static_cast<unsigned char>(c));
  return width;
}

void Font::Measure() {
  const FT_Size_Metrics& metrics = size_->metrics;
  FontMeasures& m = measures_;
  m.emHeight = RoundPixels(key_.emHeight64);
  m.ascender = CeilPixels(metrics.ascender);
  m.descender = CeilPixels(-metrics.descender);
  m.internalLeading = std::max<LONG>(0, m.ascender + m.descender - m.emHeight);
  m.externalLeading = std::max<LONG>(0, RoundPixels(metrics.height) - m.ascender - m.descender);
  m.maxCharIncrement = RoundPixels(metrics.max_advance);
  m.fixedPitch = FT_IS_FIXED_WIDTH(face_);
  m.bold = key_.style.bold;
  m.italic = key_.style.italic;

  LONG letters = 0;
  for (unsigned char c = 'A'; c <= 'Z'; ++c) letters += Advance(c) + Advance(static_cast<unsigned char>(c + 32));
  m.averageCharWidth = (letters + 26) / 52;
  m.emIncrement = Advance('M');
  m.xHeight = GlyphOf('x').top;
  m.lowerCaseAscent = GlyphOf('d').top;
  m.lowerCaseDescent = GlyphOf('p').rows - GlyphOf('p').top;

  const FT_Fixed yScale = metrics.y_scale;
  m.underscoreSize = std::max<LONG>(1, RoundPixels(FT_MulFix(face_->underline_thickness, yScale)));
  m.underscorePosition = std::max<LONG>(1, RoundPixels(FT_MulFix(-face_->underline_position, yScale)));
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
  if (os2 && os2->yStrikeoutSize > 0) {
    m.strikeoutSize = std::max<LONG>(1, RoundPixels(FT_MulFix(os2->yStrikeoutSize, yScale)));
    m.strikeoutPosition = RoundPixels(FT_MulFix(os2->yStrikeoutPosition, yScale));
  } else {
    m.strikeoutSize = m.underscoreSize;
    m.strikeoutPosition = m.xHeight / 2;
  }
}

}  // namespace pm::gpi
