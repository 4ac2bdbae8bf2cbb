// Realized fonts: extents grow with text and size, styles and pitch show in the measures, and the
// FONTMETRICS record and the dialog-unit base follow from them.
#include <gtest/gtest.h>

#include <cstring>

#include "gpi/font_cache.h"
#include "gpi/font_dialog_units.h"
#include "gpi/font_metrics.h"
#include "gpi/font_name.h"
#include "gpi/font_size.h"
#include "pm_font.h"

namespace pm::gpi {
namespace {

Font& FontOf(const char* face, LONG points) {
  Font* font = RealizeFace(face, Em64FromPointTenths(points * 10, kDefaultFontResolution));
  EXPECT_NE(font, nullptr) << face;
  return *font;
}

TEST(PlatformFontMetrics, PointSizesConvertToEmHeightsAtTheFontResolution) {
  EXPECT_EQ(Em64FromPointTenths(120, 96), 16 * 64);  // 12 points are 16 pixels at 96 dpi
  EXPECT_EQ(Em64FromPointTenths(80, 96), 683);       // 10 2/3 pixels
  EXPECT_EQ(Em64FromPointTenths(180, 72), 18 * 64);
  for (LONG tenths : {80, 95, 120, 180, 240})
    EXPECT_EQ(PointTenthsFromEm64(Em64FromPointTenths(tenths, 96), 96), tenths);
}

TEST(PlatformFontMetrics, TextExtentGrowsWithTheTextAndWithTheSize) {
  for (const char* face : {"Helv", "System VIO", "Tms Rmn"}) {
    Font& small = FontOf(face, 8);
    Font& large = FontOf(face, 18);
    EXPECT_GT(small.TextWidth("Event"), 0) << face;
    EXPECT_LT(small.TextWidth("Event"), small.TextWidth("Event Message")) << face;
    EXPECT_LT(small.TextWidth("Event Message"), large.TextWidth("Event Message")) << face;
    EXPECT_LT(small.measures().maxBaselineExtent(), large.measures().maxBaselineExtent()) << face;
    EXPECT_EQ(small.TextWidth(""), 0);
  }
}

TEST(PlatformFontMetrics, BoldIsWiderThanRegularAndTheStylesAreDistinctFonts) {
  for (const char* face : {"Helv", "Tms Rmn"}) {
    Font& regular = FontOf(face, 12);
    Font& bold = FontOf((std::string(face) + " Bold").c_str(), 12);
    EXPECT_NE(&regular, &bold);
    EXPECT_GT(bold.TextWidth("Upcoming events"), regular.TextWidth("Upcoming events")) << face;
    EXPECT_TRUE(bold.measures().bold);
  }
  Font& italic = FontOf("Times New Roman Italic", 18);
  EXPECT_TRUE(italic.measures().italic);
  EXPECT_EQ(&FontOf("Times New Roman Italic", 18), &italic);  // the cache hands out one font per key
}

TEST(PlatformFontMetrics, MonospacedFacesAdvanceEveryCharacterAlike) {
  Font& vio = FontOf("System VIO", 8);
  EXPECT_TRUE(vio.measures().fixedPitch);
  EXPECT_EQ(vio.TextWidth("iiii"), vio.TextWidth("MMMM"));
  Font& helv = FontOf("Helv", 8);
  EXPECT_FALSE(helv.measures().fixedPitch);
  EXPECT_LT(helv.TextWidth("iiii"), helv.TextWidth("MMMM"));
}

TEST(PlatformFontMetrics, FontMetricsRecordDescribesTheRealizedFont) {
  Font& font = FontOf("Tms Rmn Bold", 12);
  const FONTMETRICS fm = MetricsOf(font, "Tms Rmn Bold", 96, 7);
  EXPECT_STREQ(fm.szFacename, "Tms Rmn Bold");
  EXPECT_STREQ(fm.szFamilyname, "Tms Rmn");
  EXPECT_EQ(fm.sNominalPointSize, 120);
  EXPECT_EQ(fm.sXDeviceRes, 96);
  EXPECT_EQ(fm.sYDeviceRes, 96);
  EXPECT_TRUE(fm.fsDefn & FM_DEFN_OUTLINE);
  EXPECT_TRUE(fm.fsSelection & FM_SEL_BOLD);
  EXPECT_FALSE(fm.fsSelection & FM_SEL_ITALIC);
  EXPECT_FALSE(fm.fsType & FM_TYPE_FIXED);
  EXPECT_EQ(fm.lEmHeight, 16);
  EXPECT_EQ(fm.lMaxBaselineExt, fm.lMaxAscender + fm.lMaxDescender);
  EXPECT_EQ(fm.lInternalLeading, fm.lMaxBaselineExt - fm.lEmHeight);
  EXPECT_GT(fm.lMaxAscender, fm.lXHeight);
  EXPECT_GT(fm.lXHeight, 0);
  EXPECT_GT(fm.lMaxDescender, 0);
  EXPECT_GT(fm.lAveCharWidth, 0);
  EXPECT_GE(fm.lMaxCharInc, fm.lAveCharWidth);
  EXPECT_EQ(fm.lMatch, 7);
  EXPECT_TRUE(MetricsOf(FontOf("Courier", 10), "Courier", 96, 1).fsType & FM_TYPE_FIXED);

  // A face name longer than the field is cut to 32 bytes without a terminator.
  const std::string longName(40, 'x');
  const FONTMETRICS cut = MetricsOf(font, longName, 96, 1);
  EXPECT_EQ(std::string(cut.szFacename, FACESIZE), std::string(32, 'x'));
}

TEST(PlatformFontMetrics, DialogUnitBaseIsTheDefaultDialogFontsAverageWidthAndCellHeight) {
  const SIZEL base = DialogUnitBase();
  Font& font = FontOf(kDefaultFontFace, kDefaultFontPoints);
  EXPECT_EQ(base.cx, font.measures().averageCharWidth);
  EXPECT_EQ(base.cy, font.measures().maxBaselineExtent());
  // A 10-point face at 96 dpi (an em of 13 1/3 pixels): a cell of some 15 to 17 pixels, letters of
  // some 6 to 8.
  EXPECT_GE(base.cx, 6) << base.cx;
  EXPECT_LE(base.cx, 8) << base.cx;
  EXPECT_GE(base.cy, 15) << base.cy;
  EXPECT_LE(base.cy, 17) << base.cy;
}

TEST(PlatformFontMetrics, FontNamesGiveSizeFaceAndAttributeWords) {
  struct Case {
    const char* text;
    LONG points;
    const char* face;
    USHORT selection;
  };
  const Case valid[] = {
      {"8.Helv", 8, "Helv", 0},
      {"18.Times New Roman Italic", 18, "Times New Roman Italic", 0},
      {"10.Helv.Underscore.Strikeout", 10, "Helv", FATTR_SEL_UNDERSCORE | FATTR_SEL_STRIKEOUT},
      {"12.Courier.Outline.Bogus", 12, "Courier", FATTR_SEL_OUTLINE},
  };
  for (const Case& c : valid) {
    const auto parsed = ParseFontNameSize(c.text);
    ASSERT_TRUE(parsed) << c.text;
    EXPECT_EQ(parsed->points, c.points) << c.text;
    EXPECT_EQ(parsed->face, c.face) << c.text;
    EXPECT_EQ(parsed->selection, c.selection) << c.text;
  }
  for (const char* invalid : {"", "Helv", "12", "12.", "0.Helv", ".Helv", "99999999.Helv"})
    EXPECT_FALSE(ParseFontNameSize(invalid)) << invalid;
}

}  // namespace
}  // namespace pm::gpi
