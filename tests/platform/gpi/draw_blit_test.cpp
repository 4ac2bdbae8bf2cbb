// Block transfers and the window drawing helpers: every named raster operation on one pel of known
// source, pattern and destination, copies between presentation spaces with clipping, overlap and
// stretching, and WinFillRect, WinInvertRect and WinDrawBorder.
#include <memory>

#include "draw_canvas.h"
#include "pm_win.h"

namespace pm::gpi::test {
namespace {

class PlatformGpiBitBlt : public DrawCanvas {
 protected:
  void SetUp() override {
    DrawCanvas::SetUp();
    sourceDc_ = DevOpenDC(hab(), OD_MEMORY, "*", 0, nullptr, 0);
    source = GpiCreatePS(hab(), sourceDc_, nullptr, PU_PELS | GPIT_MICRO | GPIA_ASSOC);
    ASSERT_NE(source, 0u);
    SetTargetSurface(*ResolvePresentationSpace(source), &sourcePels);
  }
  void TearDown() override {
    GpiDestroyPS(source);
    DevCloseDC(sourceDc_);
    DrawCanvas::TearDown();
  }
  LONG Blit(HPS from, std::initializer_list<POINTL> points, LONG rop) {
    return GpiBitBlt(hps, from, static_cast<LONG>(points.size()), points.begin(), rop, BBO_IGNORE);
  }

  screen::Surface sourcePels{8, 6, 0x000000};
  HPS source = 0;

 private:
  HDC sourceDc_ = 0;
};

TEST_F(PlatformGpiBitBlt, NamedRasterOperationsCombineSourcePatternAndDestination) {
  constexpr uint32_t S = 0xF0F0F0, P = 0xCCCCCC, D = 0xAAAAAA, M = 0xFFFFFF;
  const struct {
    LONG rop;
    uint32_t expected;
  } cases[] = {
      {ROP_SRCCOPY, S},
      {ROP_SRCPAINT, S | D},
      {ROP_SRCAND, S & D},
      {ROP_SRCINVERT, S ^ D},
      {ROP_SRCERASE, S & ~D & M},
      {ROP_NOTSRCCOPY, ~S & M},
      {ROP_NOTSRCERASE, ~(S | D) & M},
      {ROP_MERGECOPY, S & P},
      {ROP_MERGEPAINT, (~S | D) & M},
      {ROP_PATCOPY, P},
      {ROP_PATPAINT, (P | ~S | D) & M},
      {ROP_PATINVERT, P ^ D},
      {ROP_DSTINVERT, ~D & M},
      {ROP_ZERO, 0},
      {ROP_ONE, M},
  };
  ASSERT_TRUE(GpiSetColor(hps, P));  // the solid pattern in the foreground colour
  for (const auto& c : cases) {
    surface.SetPixel(0, 0, D);
    sourcePels.SetPixel(0, 0, S);
    ASSERT_EQ(Blit(source, {{0, 0}, {1, 1}, {0, 0}}, c.rop), GPI_OK);
    EXPECT_EQ(surface.Pixel(0, 0), c.expected) << "rop " << std::hex << c.rop;
  }
  EXPECT_EQ(Blit(source, {{0, 0}, {1, 1}, {0, 0}}, 0x100), GPI_ERROR);
  EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab())), PMERR_INVALID_ROP);
  EXPECT_EQ(Blit(0, {{0, 0}, {1, 1}, {0, 0}}, ROP_SRCCOPY), GPI_ERROR);
  EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab())), PMERR_INVALID_HPS);
  EXPECT_EQ(Blit(0, {{0, 0}, {1, 1}}, ROP_PATCOPY), GPI_OK);  // no source needed
}

TEST_F(PlatformGpiBitBlt, TheUpperRightCornerIsExcludedAndTheTargetClips) {
  ASSERT_EQ(Blit(source, {{6, 4}, {10, 8}, {0, 0}}, ROP_SRCCOPY), GPI_OK);
  EXPECT_EQ(Art(),
            "......##\n"
            "......##\n"
            "........\n"
            "........\n"
            "........\n"
            "........\n");
}

TEST_F(PlatformGpiBitBlt, OverlappingCopiesWithinOneSurfaceReadTheSourceFirst) {
  for (LONG x = 0; x < 8; ++x) surface.SetPixel(x, 0, static_cast<uint32_t>(x));
  ASSERT_EQ(Blit(hps, {{1, 0}, {8, 1}, {0, 0}}, ROP_SRCCOPY), GPI_OK);  // one pel to the right
  for (LONG x = 1; x < 8; ++x) EXPECT_EQ(surface.Pixel(x, 0), static_cast<uint32_t>(x - 1));
}

TEST_F(PlatformGpiBitBlt, DifferentRectanglesStretchAndCompressByNearestPel) {
  sourcePels.Resize(2, 1);
  sourcePels.SetPixel(0, 0, 0x000000);
  sourcePels.SetPixel(1, 0, 0xFF0000);
  ASSERT_EQ(Blit(source, {{0, 0}, {8, 2}, {0, 0}, {2, 1}}, ROP_SRCCOPY), GPI_OK);
  EXPECT_EQ(Art(),
            "........\n"
            "........\n"
            "........\n"
            "........\n"
            "####????\n"
            "####????\n");
  Resize(8, 6);
  sourcePels.Resize(8, 1);
  for (LONG x = 0; x < 8; x += 2) sourcePels.SetPixel(x, 0, 0xFFFFFF);
  ASSERT_EQ(Blit(source, {{0, 0}, {4, 1}, {0, 0}, {8, 1}}, ROP_SRCCOPY), GPI_OK);  // every other pel
  EXPECT_EQ(Count(0), 0);
}

TEST_F(PlatformGpiBitBlt, FillRectAndInvertRectCoverTheRectangleWithoutItsTopAndRight) {
  const RECTL all{0, 0, 8, 6};
  ASSERT_TRUE(WinFillRect(hps, &all, 0x808080));
  EXPECT_EQ(Count(0x808080), 48);
  const RECTL left{0, 0, 4, 6};
  ASSERT_TRUE(WinInvertRect(hps, &left));
  EXPECT_EQ(Count(0x7F7F7F), 24);
  EXPECT_FALSE(WinFillRect(hps, &all, 0x1000000));
  EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab())), PMERR_INVALID_COLOR_ATTR);
}

TEST_F(PlatformGpiBitBlt, BordersFrameTheRectangleInsideAndBevelDialogBorders) {
  const RECTL frame{1, 1, 7, 6};
  ASSERT_TRUE(WinDrawBorder(hps, &frame, 2, 1, 0x000000, 0xFF0000, DB_STANDARD | DB_INTERIOR));
  EXPECT_EQ(Art(),
            ".######.\n"
            ".##??##.\n"
            ".##??##.\n"
            ".##??##.\n"
            ".######.\n"
            "........\n");
  EXPECT_EQ(surface.Pixel(3, 3), 0xFF0000u);

  ASSERT_TRUE(WinDrawBorder(hps, &frame, 2, 1, 0xFFFFFF, 0, DB_PATINVERT));  // XOR white: inverted
  ASSERT_TRUE(WinDrawBorder(hps, &frame, 2, 1, 0xFFFFFF, 0, DB_PATINVERT));  // and back
  EXPECT_EQ(Count(0), 24);

  const RECTL all{0, 0, 8, 6};
  ASSERT_TRUE(WinDrawBorder(hps, &all, 2, 2, WinQuerySysColor(HWND_DESKTOP, SYSCLR_BUTTONMIDDLE, 0), 0, DB_DLGBORDER));
  const uint32_t light = static_cast<uint32_t>(WinQuerySysColor(HWND_DESKTOP, SYSCLR_BUTTONLIGHT, 0));
  const uint32_t dark = static_cast<uint32_t>(WinQuerySysColor(HWND_DESKTOP, SYSCLR_BUTTONDARK, 0));
  EXPECT_EQ(surface.Pixel(0, 5), light);  // outer ring: lit top left
  EXPECT_EQ(surface.Pixel(0, 2), light);
  EXPECT_EQ(surface.Pixel(7, 3), dark);  // shaded bottom right
  EXPECT_EQ(surface.Pixel(4, 0), dark);
  EXPECT_EQ(surface.Pixel(1, 4), dark);  // inner ring the other way round
  EXPECT_EQ(surface.Pixel(6, 1), light);
  EXPECT_EQ(surface.Pixel(3, 3), 0xFF0000u);  // the inside is left alone
}

}  // namespace
}  // namespace pm::gpi::test
