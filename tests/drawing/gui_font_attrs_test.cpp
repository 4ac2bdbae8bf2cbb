// GuiFontAttrsFromName and GuiFontNameFromAttrs at the headless screen's font resolution of 96 dots
// per inch.
#include <cstring>
#include <string>

#include "../runtime/scoped_text.h"
#include "gui_font.h"
#include "platform_test.h"

namespace {

using DrawingFontAttrs = pm::harness::PlatformTest;

struct AttrsCase {
  const char* name;
  const char* face;
  LONG height;  // lMaxBaselineExt and lAveCharWidth: points x 96 / 72
  USHORT selection;
};

std::string FaceOf(const FATTRS& attrs) { return std::string(attrs.szFacename, strnlen(attrs.szFacename, FACESIZE)); }

TEST_F(DrawingFontAttrs, NamesGiveFaceSizeAndSelection) {
  const AttrsCase cases[] = {
      {"10.Helv.Underscore.Strikeout", "Helv", 13, FATTR_SEL_UNDERSCORE | FATTR_SEL_STRIKEOUT},
      {"12", "12", 16, 0},
      {"12.Courier", "Courier", 16, 0},
      {"8.System VIO", "System VIO", 10, 0},
      {"18.Times New Roman Italic", "Times New Roman Italic", 24, 0},
      {"12.Helv.Outline", "Helv", 16, FATTR_SEL_OUTLINE},
      {"12.Helv.underscore", "Helv", 16, 0},              // the words are case-sensitive
      {"12.Helv.Underscored.Strikeout", "Helv", 16, 18},  // a word may go on
      {" +14.Helv", "Helv", 18, 0},                       // read as strtol reads it
      {"-6.Helv", "Helv", -8, 0},
      {"Helv", "Helv", 0, 0},                               // no point: the whole name, no size
      {".Strikeout", "Strikeout", 0, FATTR_SEL_STRIKEOUT},  // the face part is tested too
      {"", "", 0, 0},
      {"1610612735.Helv", "Helv", 2147483646, 0},   // the largest size that fits
      {"1610612736.Helv", "Helv", 0, 0},            // its heights would not fit 32 bits
      {"99999999999999999999.Helv", "Helv", 0, 0},  // beyond any integer
  };
  for (const AttrsCase& c : cases) {
    FATTRS attrs;
    std::memset(&attrs, 0x5A, sizeof attrs);
    EXPECT_EQ(GuiFontAttrsFromName(c.name, &attrs), &attrs);
    EXPECT_EQ(FaceOf(attrs), c.face) << c.name;
    EXPECT_EQ(attrs.lMaxBaselineExt, c.height) << c.name;
    EXPECT_EQ(attrs.lAveCharWidth, c.height) << c.name;
    EXPECT_EQ(attrs.fsSelection, c.selection) << c.name;
    EXPECT_EQ(attrs.usRecordLength, 56) << c.name;
    EXPECT_EQ(attrs.lMatch, 0) << c.name;
    EXPECT_EQ(attrs.idRegistry, 0) << c.name;
    EXPECT_EQ(attrs.usCodePage, 0) << c.name;
    EXPECT_EQ(attrs.fsType, 0) << c.name;
    EXPECT_EQ(attrs.fsFontUse, FATTR_FONTUSE_OUTLINE | FATTR_FONTUSE_TRANSFORMABLE) << c.name;
  }
}

TEST_F(DrawingFontAttrs, AFaceBeyondThirtyTwoBytesIsCutWithoutTerminator) {
  const std::string face = "Abcdefghijklmnopqrstuvwxyz0123456789Long";
  FATTRS attrs;
  GuiFontAttrsFromName(("10." + face + ".Underscore").c_str(), &attrs);
  EXPECT_EQ(std::string(attrs.szFacename, FACESIZE), face.substr(0, FACESIZE));
  EXPECT_EQ(attrs.idRegistry, 0);  // nothing written beyond the face
  EXPECT_EQ(attrs.fsSelection, FATTR_SEL_UNDERSCORE);
  EXPECT_EQ(attrs.lMaxBaselineExt, 13);
}

// Heights that are no whole number of points (7 points are 9.33 pels, kept as 9) round back to the
// points they were made from; attribute words are not part of the name.
TEST_F(DrawingFontAttrs, AttributesGiveBackTheNameTheyWereMadeFrom) {
  const struct {
    const char* name;
    const char* readBack;
  } cases[] = {
      {"7.Helv", "7.Helv"},
      {"11.Tms Rmn", "11.Tms Rmn"},
      {"12.Courier.Underscore", "12.Courier"},
      {"Helv", "0.Helv"},
      {"10.Abcdefghijklmnopqrstuvwxyz0123456789Long", "10.Abcdefghijklmnopqrstuvwxyz012345"},
  };
  for (const auto& c : cases) {
    FATTRS attrs;
    ScopedText name;
    EXPECT_EQ(GuiFontNameFromAttrs(name.get(), GuiFontAttrsFromName(c.name, &attrs)), name.get());
    EXPECT_EQ(name.text(), c.readBack) << c.name;
  }
}

}  // namespace
