// A realized font: one installed face at one pixel size in one style, with its measures in pixels and
// its glyph cache (the 256 characters of code page 437, each rendered on first use).
#pragma once
#include <array>
#include <memory>
#include <string_view>

#include "gpi/font_face_map.h"
#include "gpi/font_glyph.h"

namespace pm::gpi {

// What identifies a realized font. The size is the em height in 1/64 pixel.
struct FontKey {
  FaceFamily family = FaceFamily::Sans;
  FaceStyle style;
  LONG emHeight64 = 0;
  friend bool operator==(const FontKey&, const FontKey&) = default;
};

// Vertical measures are distances from the baseline, positive (the descender below it).
struct FontMeasures {
  LONG emHeight = 0;
  LONG ascender = 0;
  LONG descender = 0;
  LONG internalLeading = 0;   // ascender + descender - em height
  LONG externalLeading = 0;   // extra line gap the face recommends
  LONG averageCharWidth = 0;  // mean advance of the 52 letters A-Z, a-z
  LONG maxCharIncrement = 0;
  LONG emIncrement = 0;  // the advance of "M"
  LONG xHeight = 0;
  LONG lowerCaseAscent = 0;
  LONG lowerCaseDescent = 0;
  LONG underscoreSize = 1;
  LONG underscorePosition = 1;  // top of the underline, pixels below the baseline
  LONG strikeoutSize = 1;
  LONG strikeoutPosition = 0;  // bottom of the strike-out line, pixels above the baseline
  bool fixedPitch = false;
  bool bold = false;
  bool italic = false;
  LONG maxBaselineExtent() const { return ascender + descender; }
};

class Font {
 public:
  // nullptr when no face is installed for the key's family or FreeType cannot size it.
  static std::unique_ptr<Font> Create(const FontKey& key);
  // The font of `installed` at `key` whose measures are known already (kept from an earlier run):
  // its face file is opened only when a glyph is first asked for. A file that then cannot be opened
  // gives empty glyphs.
  static std::unique_ptr<Font> Measured(const FontKey& key, const InstalledFace& installed,
                                        const FontMeasures& measures);

  const FontKey& key() const { return key_; }
  const InstalledFace& installed() const { return installed_; }
  const FontMeasures& measures() const { return measures_; }

  const Glyph& GlyphOf(unsigned char c);
  LONG Advance(unsigned char c) { return GlyphOf(c).advance; }
  LONG TextWidth(std::string_view text);

 private:
  Font(const FontKey& key, const InstalledFace& installed);
  bool Open();  // the face file at the key's size, once; false when FreeType cannot size it
  void Measure();

  FontKey key_;
  InstalledFace installed_;
  FT_Face face_ = nullptr;
  FT_Size size_ = nullptr;  // owned by the face; released with the library
  bool openFailed_ = false;
  GlyphSynthesis synthesis_;
  FontMeasures measures_;
  std::array<std::unique_ptr<Glyph>, 256> glyphs_;
};

}  // namespace pm::gpi
