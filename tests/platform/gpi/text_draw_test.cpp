// The text engine on a bare surface: where the ink of glyph runs and WinDrawText lines lands, in
// what colour, and that clipping, halftone, mixes and the mnemonic underline behave.
#include <gtest/gtest.h>

#include <vector>

#include "gpi/font_cache.h"
#include "gpi/font_size.h"
#include "gpi/text_draw.h"
#include "gpi/text_ink.h"
#include "pm_font.h"

namespace pm::gpi {
namespace {

using test::HasInk;
using test::InkBounds;
using test::InkOutside;

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kRed = 0xFF0000;

class PlatformTextDraw : public ::testing::Test {
 protected:
  Font& FontOf(const char* face, LONG points) {
    return *RealizeFace(face, Em64FromPointTenths(points * 10, kDefaultFontResolution));
  }
  TextTarget Whole() {
    clip = {{0, 0, surface.width(), surface.height()}};
    return {surface, clip};
  }
  LONG Draw(Font& font, const char* text, const RECTL& rect, ULONG flags, uint32_t rgb = 0) {
    DrawTextColours colours;
    colours.fore.rgb = rgb;
    colours.backRgb = 0x808080;
    return DrawTextInRect(Whole(), font, text, rect, flags, colours);
  }

  screen::Surface surface{300, 120, kWhite};
  std::vector<RECTL> clip;
};

TEST_F(PlatformTextDraw, GlyphRunInksInItsColourWithinItsBoxFromTheBaseline) {
  Font& font = FontOf("Tms Rmn", 18);
  const POINTL origin{20, 40};
  const LONG end = DrawGlyphRun(Whole(), font, origin, "Kestrova/2 gypsy", TextInk{kRed, false, {}});
  EXPECT_EQ(end, origin.x + font.TextWidth("Kestrova/2 gypsy"));

  const RECTL ink = InkBounds(surface, kWhite);
  const FontMeasures& m = font.measures();
  ASSERT_TRUE(HasInk(ink));
  EXPECT_GE(ink.xLeft, origin.x - 2);
  EXPECT_LE(ink.xRight, end + 2);
  EXPECT_LE(ink.yTop, origin.y + m.ascender);
  EXPECT_GE(ink.yBottom, origin.y - m.descender);
  EXPECT_LT(ink.yBottom, origin.y);           // descenders of "gypsy" go below the baseline
  EXPECT_GT(ink.yTop, origin.y + m.xHeight);  // capitals rise above the x-height
  // Anti-aliased edges, but the stems are solid ink of the colour.
  int solid = 0;
  for (LONG y = ink.yBottom; y < ink.yTop; ++y)
    for (LONG x = ink.xLeft; x < ink.xRight; ++x) solid += surface.Pixel(x, y) == kRed;
  EXPECT_GT(solid, 20);
}

TEST_F(PlatformTextDraw, ClippingKeepsInkInsideTheClipRectangles) {
  Font& font = FontOf("Helv", 18);
  const std::vector<RECTL> bands = {{0, 0, 60, 120}, {100, 30, 160, 120}};
  DrawGlyphRun({surface, bands}, font, {5, 40}, "WWWWWWWWWWWWWW", TextInk{0, false, {}});
  EXPECT_EQ(InkOutside(surface, kWhite, {bands[0], bands[1]}), 0);
  EXPECT_TRUE(HasInk(InkBounds(surface, kWhite, bands[0])));
  EXPECT_TRUE(HasInk(InkBounds(surface, kWhite, bands[1])));

  // Glyphs partly or wholly off the surface are cut, not written out of bounds.
  screen::Surface small(8, 8, kWhite);
  const RECTL beyond{-50, -50, 50, 50};
  DrawGlyphRun({small, std::span(&beyond, 1)}, font, {-6, 2}, "Wg", TextInk{0, false, {}});
  EXPECT_TRUE(HasInk(InkBounds(small, kWhite)));
}

TEST_F(PlatformTextDraw, HalftoneInksEveryOtherPixelOnlyAndMixesReplaceBlending) {
  Font& font = FontOf("Helv Bold", 18);
  DrawGlyphRun(Whole(), font, {10, 40}, "HALFTONE", TextInk{0, true, {}});
  int inked = 0;
  for (LONG y = 0; y < surface.height(); ++y)
    for (LONG x = 0; x < surface.width(); ++x)
      if (surface.Pixel(x, y) != kWhite) {
        ++inked;
        EXPECT_EQ((x + y) & 1, 0) << x << "," << y;
      }
  EXPECT_GT(inked, 50);

  // An exclusive-or mix turns the text's pixels to exact values: no blended greys.
  surface.Resize(300, 120, kWhite);
  TextInk xorInk{kWhite, false, [](uint32_t destination) { return destination ^ kWhite; }};
  DrawGlyphRun(Whole(), font, {10, 40}, "XOR", xorInk);
  bool black = false;
  for (LONG y = 0; y < surface.height(); ++y)
    for (LONG x = 0; x < surface.width(); ++x) {
      const uint32_t p = surface.Pixel(x, y);
      ASSERT_TRUE(p == kWhite || p == 0) << std::hex << p;
      black = black || p == 0;
    }
  EXPECT_TRUE(black);
}

TEST_F(PlatformTextDraw, AlignmentPutsTheInkAtTheSidesAndCentreOfTheRectangle) {
  Font& font = FontOf("System Proportional", 12);
  const RECTL rect{20, 10, 280, 110};
  const FontMeasures& m = font.measures();
  const LONG slack = 3;  // side bearings: ink starts and ends a pixel or two inside the advance box
  struct Case {
    ULONG flags;
    const char* name;
  };
  const Case cases[] = {
      {DT_LEFT | DT_TOP, "left top"},
      {DT_CENTER | DT_TOP, "centre top"},
      {DT_RIGHT | DT_TOP, "right top"},
      {DT_LEFT | DT_VCENTER, "left vcentre"},
      {DT_CENTER | DT_VCENTER, "centre vcentre"},
      {DT_RIGHT | DT_BOTTOM, "right bottom"},
      {DT_LEFT | DT_BOTTOM, "left bottom"},
  };
  for (const Case& c : cases) {
    surface.Resize(300, 120, kWhite);
    Draw(font, "Hello", rect, c.flags);
    const RECTL ink = InkBounds(surface, kWhite);
    ASSERT_TRUE(HasInk(ink)) << c.name;
    if (c.flags & DT_CENTER)
      EXPECT_NEAR((ink.xLeft + ink.xRight) / 2, (rect.xLeft + rect.xRight) / 2, slack) << c.name;
    else if (c.flags & DT_RIGHT)
      EXPECT_NEAR(ink.xRight, rect.xRight, slack) << c.name;
    else
      EXPECT_NEAR(ink.xLeft, rect.xLeft, slack) << c.name;
    // "Hello" has no descenders: its ink stands on the baseline, capitals below the ascender.
    if (c.flags & DT_VCENTER) {
      EXPECT_NEAR((ink.yBottom + ink.yTop) / 2, (rect.yBottom + rect.yTop) / 2, m.maxBaselineExtent() / 2) << c.name;
    } else if (c.flags & DT_BOTTOM) {
      EXPECT_EQ(ink.yBottom, rect.yBottom + m.descender) << c.name;
    } else {
      EXPECT_LE(ink.yTop, rect.yTop) << c.name;
      EXPECT_GE(ink.yTop, rect.yTop - m.internalLeading - slack) << c.name;
    }
  }
}

TEST_F(PlatformTextDraw, MnemonicUnderlineLiesUnderTheMarkedLetterOnly) {
  Font& font = FontOf("Helv", 12);
  const RECTL rect{10, 10, 290, 110};
  const LONG consumed = Draw(font, "Re~move", rect, DT_LEFT | DT_VCENTER | DT_MNEMONIC);
  EXPECT_EQ(consumed, 7);
  const LinePlacement place = PlaceLine(font.measures(), font.TextWidth("Remove"), rect, DT_VCENTER);
  const RECTL bar = UnderscoreBar(font.measures(), 0, 1, place.baseline.y);
  // The rows of the bar lie below the baseline; across them, ink runs exactly under the "m".
  ASSERT_LT(bar.yTop, place.baseline.y + 1);
  const LONG letterStart = place.baseline.x + font.TextWidth("Re");
  const LONG letterEnd = letterStart + font.Advance('m');
  for (LONG y = bar.yBottom; y < bar.yTop; ++y) {
    for (LONG x = rect.xLeft; x < rect.xRight; ++x) {
      const bool under = x >= letterStart && x < letterEnd;
      // Descender-free text: only the bar inks these rows.
      EXPECT_EQ(surface.Pixel(x, y) != kWhite, under) << x << "," << y;
    }
  }
  // No "~" was drawn: the ink is as wide as the text without it.
  surface.Resize(300, 120, kWhite);
  Draw(font, "Re~move", rect, DT_LEFT | DT_TOP | DT_MNEMONIC);
  const RECTL withMarker = InkBounds(surface, kWhite);
  surface.Resize(300, 120, kWhite);
  Draw(font, "Remove", rect, DT_LEFT | DT_TOP);
  EXPECT_EQ(withMarker.xRight, InkBounds(surface, kWhite).xRight);
}

TEST_F(PlatformTextDraw, TextStaysInsideItsRectangleAndEraseRectFillsItOnly) {
  Font& font = FontOf("Tms Rmn", 18);
  const RECTL rect{100, 30, 160, 70};
  Draw(font, "Much too wide for the box", rect, DT_CENTER | DT_VCENTER);
  EXPECT_TRUE(HasInk(InkBounds(surface, kWhite)));
  EXPECT_EQ(InkOutside(surface, kWhite, {rect}), 0);

  surface.Resize(300, 120, kWhite);
  Draw(font, "x", rect, DT_LEFT | DT_ERASERECT);
  EXPECT_EQ(InkOutside(surface, kWhite, {rect}), 0);
  EXPECT_EQ(surface.Pixel(rect.xRight - 1, rect.yBottom), 0x808080u);
  EXPECT_EQ(surface.Pixel(rect.xLeft, rect.yTop - 1), 0x808080u);
}

TEST_F(PlatformTextDraw, WordBreakReportsTheCharactersOfTheLineDrawn) {
  Font& font = FontOf("Helv", 10);
  const char* text = "Upcoming events today";
  const RECTL rect{10, 10, 10 + font.TextWidth("Upcoming events") + 1, 110};
  EXPECT_EQ(Draw(font, text, rect, DT_LEFT | DT_TOP | DT_WORDBREAK), 16);  // "Upcoming events "
  const RECTL firstLine = InkBounds(surface, kWhite);
  surface.Resize(300, 120, kWhite);
  EXPECT_EQ(Draw(font, text, rect, DT_LEFT | DT_TOP), 21);  // without word break: all of it
  EXPECT_GT(InkBounds(surface, kWhite).xRight, firstLine.xRight - 1);
}

}  // namespace
}  // namespace pm::gpi
