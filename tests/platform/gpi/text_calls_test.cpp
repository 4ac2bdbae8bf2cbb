// The text calls on a presentation space: GpiCharStringAt / GpiCharString / GpiQueryTextBox and
// WinDrawText in the PS's font, colours, mixes and clipping.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "gpi/draw_canvas.h"
#include "gpi/text_ink.h"
#include "pm_font.h"

namespace pm::gpi {
namespace {

using pm::test::HasInk;
using pm::test::InkBounds;
using pm::test::InkOutside;
using test::kWhite;

constexpr uint32_t kBlue = 0x0000FF;

class PlatformTextCalls : public test::DrawCanvas {
 protected:
  void SetUp() override {
    DrawCanvas::SetUp();
    surface.Resize(240, 80, kWhite);
    SetTargetSurface(*ResolvePresentationSpace(hps), &surface);
  }
  // Pixels within a few steps of `rgb` in every channel.
  int CountNear(uint32_t rgb) const {
    int n = 0;
    for (LONG y = 0; y < surface.height(); ++y)
      for (LONG x = 0; x < surface.width(); ++x) {
        const uint32_t p = surface.Pixel(x, y);
        bool near = true;
        for (int shift = 0; shift <= 16; shift += 8)
          near = near && std::abs(int((p >> shift) & 0xFF) - int((rgb >> shift) & 0xFF)) <= 8;
        n += near;
      }
    return n;
  }
  POINTL CharStringAt(LONG x, LONG y, const char* text) {
    const POINTL at{x, y};
    EXPECT_EQ(GpiCharStringAt(hps, &at, static_cast<LONG>(std::strlen(text)), text), GPI_OK);
    POINTL now{};
    EXPECT_TRUE(GpiQueryCurrentPosition(hps, &now));
    return now;
  }
};

TEST_F(PlatformTextCalls, CharStringAtInksFromTheBaselineInsideItsTextBoxAndMovesThePosition) {
  ASSERT_TRUE(GpiSetColor(hps, kBlue));
  POINTL box[TXTBOX_COUNT];
  ASSERT_TRUE(GpiQueryTextBox(hps, 9, "Today: gy", TXTBOX_COUNT, box));
  EXPECT_EQ(box[TXTBOX_BOTTOMLEFT].x, 0);
  EXPECT_LT(box[TXTBOX_BOTTOMLEFT].y, 0);
  EXPECT_GT(box[TXTBOX_TOPLEFT].y, 0);
  EXPECT_EQ(box[TXTBOX_TOPRIGHT].x, box[TXTBOX_CONCAT].x);
  EXPECT_EQ(box[TXTBOX_CONCAT].y, 0);

  const POINTL end = CharStringAt(30, 40, "Today: gy");
  EXPECT_EQ(end.x, 30 + box[TXTBOX_CONCAT].x);
  EXPECT_EQ(end.y, 40);
  const RECTL ink = InkBounds(surface, kWhite);
  ASSERT_TRUE(HasInk(ink));
  EXPECT_GE(ink.xLeft, 30 + box[TXTBOX_BOTTOMLEFT].x - 1);
  EXPECT_LE(ink.xRight, 30 + box[TXTBOX_TOPRIGHT].x + 1);
  EXPECT_GE(ink.yBottom, 40 + box[TXTBOX_BOTTOMLEFT].y);
  EXPECT_LE(ink.yTop, 40 + box[TXTBOX_TOPLEFT].y);
  EXPECT_LT(ink.yBottom, 40);  // descenders below the baseline
  // Every pixel is the colour blended over white, some near the full colour.
  uint32_t darkest = kWhite;
  for (LONG x = ink.xLeft; x < ink.xRight; ++x)
    for (LONG y = ink.yBottom; y < ink.yTop; ++y) {
      const uint32_t p = surface.Pixel(x, y);
      ASSERT_EQ(p & 0xFF, 0xFFu) << std::hex << p;
      ASSERT_EQ((p >> 16) & 0xFF, (p >> 8) & 0xFF) << std::hex << p;
      darkest = std::min(darkest, p);
    }
  EXPECT_LT(darkest >> 16, 0x40u);

  // GpiCharString goes on from the current position.
  ASSERT_EQ(GpiCharString(hps, 3, "!!!"), GPI_OK);
  EXPECT_GT(InkBounds(surface, kWhite).xRight, ink.xRight);
}

TEST_F(PlatformTextCalls, MixesAndBackgroundMixAreTheSpaces) {
  ASSERT_TRUE(GpiSetMix(hps, FM_LEAVEALONE));
  CharStringAt(10, 30, "Nothing");
  EXPECT_FALSE(HasInk(InkBounds(surface, kWhite)));

  ASSERT_TRUE(GpiSetMix(hps, FM_OVERPAINT));
  ASSERT_TRUE(GpiSetBackColor(hps, 0x00FF00));
  ASSERT_TRUE(GpiSetBackMix(hps, BM_OVERPAINT));
  POINTL box[TXTBOX_COUNT];
  ASSERT_TRUE(GpiQueryTextBox(hps, 3, "Box", TXTBOX_COUNT, box));
  CharStringAt(10, 30, "Box");
  // The text box, and only the text box, takes the background colour where no glyph covers it.
  const RECTL textBox{10, 30 + box[TXTBOX_BOTTOMLEFT].y, 10 + box[TXTBOX_CONCAT].x, 30 + box[TXTBOX_TOPLEFT].y};
  EXPECT_EQ(surface.Pixel(textBox.xLeft, textBox.yTop - 1), 0x00FF00u);
  EXPECT_EQ(surface.Pixel(textBox.xRight - 1, textBox.yBottom), 0x00FF00u);
  int greenOutside = 0;
  for (LONG y = 0; y < surface.height(); ++y)
    for (LONG x = 0; x < surface.width(); ++x)
      greenOutside += surface.Pixel(x, y) == 0x00FF00u && !pm::test::Inside(x, y, textBox);
  EXPECT_EQ(greenOutside, 0);
}

TEST_F(PlatformTextCalls, UnderscoreSelectionUnderlinesTheWholeString) {
  FATTRS attrs{};
  attrs.usRecordLength = sizeof attrs;
  attrs.fsSelection = FATTR_SEL_UNDERSCORE;
  std::strncpy(attrs.szFacename, "Helv", FACESIZE);
  attrs.lMaxBaselineExt = 16;
  ASSERT_EQ(GpiCreateLogFont(hps, nullptr, 1, &attrs), FONT_MATCH);
  ASSERT_TRUE(GpiSetCharSet(hps, 1));
  const POINTL end = CharStringAt(20, 40, "Rem ove");  // no descenders: below the baseline is the line only
  int below = 0;
  for (LONG y = 0; y < 40; ++y) below += surface.Pixel(30, y) != kWhite;  // under the gap of "Rem ove"'s letters too
  EXPECT_GE(below, 1);
  const RECTL under = InkBounds(surface, kWhite, {0, 0, surface.width(), 40});
  EXPECT_EQ(under.xLeft, 20);
  EXPECT_EQ(under.xRight, end.x);
}

TEST_F(PlatformTextCalls, DrawTextQueryExtentGivesTheBoxThatDrawingInksInside) {
  RECTL rect{20, 10, 220, 70};
  RECTL extent = rect;
  EXPECT_EQ(WinDrawText(hps, -1, "~Configure", &extent, 0, 0, DT_QUERYEXTENT | DT_CENTER | DT_VCENTER | DT_MNEMONIC),
            10);
  EXPECT_FALSE(HasInk(InkBounds(surface, kWhite)));  // measuring draws nothing
  EXPECT_GT(extent.xLeft, rect.xLeft);
  EXPECT_LT(extent.xRight, rect.xRight);
  EXPECT_GT(extent.yBottom, rect.yBottom);
  EXPECT_LT(extent.yTop, rect.yTop);

  EXPECT_EQ(WinDrawText(hps, -1, "~Configure", &rect, kBlue, kWhite, DT_CENTER | DT_VCENTER | DT_MNEMONIC), 10);
  EXPECT_EQ(InkOutside(surface, kWhite, {extent}), 0);
  const RECTL ink = InkBounds(surface, kWhite);
  EXPECT_NEAR(ink.xLeft, extent.xLeft, 2);
  EXPECT_NEAR(ink.xRight, extent.xRight, 2);
}

TEST_F(PlatformTextCalls, DrawTextColoursComeFromTheArgumentsOrWithTextAttrsFromTheSpace) {
  RECTL rect{0, 0, 240, 80};
  WinDrawText(hps, 4, "HHHH", &rect, 0xFF0000, 0x00FF00, DT_LEFT | DT_BOTTOM | DT_ERASERECT);
  EXPECT_EQ(surface.Pixel(239, 79), 0x00FF00u);  // erased in the background colour
  EXPECT_GT(CountNear(0xFF0000), 10);            // the stems of the H are (nearly) solid

  ASSERT_TRUE(GpiSetColor(hps, kBlue));
  ASSERT_TRUE(GpiSetBackColor(hps, 0xFFFF00));
  WinDrawText(hps, 4, "HHHH", &rect, 0xFF0000, 0x00FF00, DT_LEFT | DT_BOTTOM | DT_ERASERECT | DT_TEXTATTRS);
  EXPECT_EQ(surface.Pixel(239, 79), 0xFFFF00u);
  EXPECT_EQ(CountNear(0xFF0000), 0);
  EXPECT_GT(CountNear(kBlue), 10);

  EXPECT_EQ(WinDrawText(hps, 4, nullptr, &rect, 0, 0, DT_LEFT), 0);
  EXPECT_EQ(WinDrawText(hps, 4, "MMMM", nullptr, 0, 0, DT_LEFT), 0);
}

TEST_F(PlatformTextCalls, TextKeepsInsideTheClipPath) {
  ASSERT_TRUE(GpiBeginPath(hps, 1));
  MoveTo(50, 0);
  const POINTL corner{99, 79};
  ASSERT_NE(GpiBox(hps, DRO_OUTLINE, &corner, 0, 0), GPI_ERROR);
  ASSERT_TRUE(GpiEndPath(hps));
  ASSERT_TRUE(GpiSetClipPath(hps, 1, SCP_AND));
  CharStringAt(5, 30, "WWWWWWWWWWWWWWWW");
  EXPECT_TRUE(HasInk(InkBounds(surface, kWhite)));
  EXPECT_EQ(InkOutside(surface, kWhite, {{50, 0, 100, 80}}), 0);
}

}  // namespace
}  // namespace pm::gpi
