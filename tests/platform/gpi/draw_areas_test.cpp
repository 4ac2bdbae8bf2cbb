// Areas: boxes with their corners included, patterns aligned to the PS origin with their background
// mix, filled paths with their boundaries in both fill modes, and clip paths.
#include <string>

#include "draw_canvas.h"
#include "pm_win.h"

namespace pm::gpi::test {
namespace {

using PlatformGpiAreas = DrawCanvas;

TEST_F(PlatformGpiAreas, BoxesIncludeBothCornersAndKeepTheCurrentPosition) {
  ASSERT_TRUE(GpiSetColor(hps, 0xFF0000));
  MoveTo(5, 4);
  const POINTL corner{1, 1};
  ASSERT_EQ(GpiBox(hps, DRO_FILL, &corner, 0, 0), GPI_OK);
  ASSERT_TRUE(GpiSetColor(hps, 0x000000));
  ASSERT_EQ(GpiBox(hps, DRO_OUTLINE, &corner, 0, 0), GPI_OK);
  EXPECT_EQ(Art(),
            "........\n"
            ".#####..\n"
            ".#???#..\n"
            ".#???#..\n"
            ".#####..\n"
            "........\n");
  POINTL at{};
  ASSERT_TRUE(GpiQueryCurrentPosition(hps, &at));
  EXPECT_EQ(at.x, 5);
  EXPECT_EQ(at.y, 4);
}

TEST_F(PlatformGpiAreas, RoundedBoxesLeaveTheirCornersOut) {
  Resize(12, 12);
  MoveTo(0, 0);
  const POINTL corner{11, 11};
  ASSERT_EQ(GpiBox(hps, DRO_OUTLINEFILL, &corner, 6, 6), GPI_OK);
  for (const POINTL p : {POINTL{0, 0}, POINTL{11, 0}, POINTL{0, 11}, POINTL{11, 11}})
    EXPECT_EQ(surface.Pixel(p.x, p.y), kWhite) << p.x << "," << p.y;
  for (const POINTL p : {POINTL{5, 0}, POINTL{0, 5}, POINTL{11, 6}, POINTL{6, 11}, POINTL{5, 5}})
    EXPECT_EQ(surface.Pixel(p.x, p.y), 0u) << p.x << "," << p.y;
}

TEST_F(PlatformGpiAreas, PatternsRepeatEveryEightPelsFromThePsOrigin) {
  Resize(16, 16);
  int lastDensity = 64;
  for (LONG pattern = PATSYM_DENSE1; pattern <= PATSYM_BLANK; ++pattern) {
    if (pattern > PATSYM_DIAGHATCH && pattern < PATSYM_BLANK) continue;
    Resize(16, 16);
    ASSERT_TRUE(GpiSetPattern(hps, pattern));
    MoveTo(0, 0);
    const POINTL corner{15, 15};
    ASSERT_EQ(GpiBox(hps, DRO_FILL, &corner, 0, 0), GPI_OK);
    for (LONG y = 0; y < 8; ++y)
      for (LONG x = 0; x < 8; ++x) ASSERT_EQ(surface.Pixel(x, y), surface.Pixel(x + 8, y + 8)) << "pattern " << pattern;
    const int density = Count(0) / 4;
    if (pattern <= PATSYM_DENSE8) {  // each dense pattern lighter than the one before
      EXPECT_LT(density, lastDensity) << "pattern " << pattern;
      lastDensity = density;
    }
    if (pattern == PATSYM_HALFTONE) {
      EXPECT_EQ(density, 32);
      EXPECT_NE(surface.Pixel(0, 0), surface.Pixel(1, 0));
      EXPECT_NE(surface.Pixel(0, 0), surface.Pixel(0, 1));
    }
    if (pattern == PATSYM_NOSHADE || pattern == PATSYM_BLANK) {
      EXPECT_EQ(density, 0);
    }
  }
  EXPECT_FALSE(GpiSetPattern(hps, 20));
  EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab())), PMERR_INVALID_PATTERN_ATTR);
}

TEST_F(PlatformGpiAreas, ClearPatternBitsTakeTheBackgroundOnlyWhenItOverpaints) {
  Resize(4, 1);
  ASSERT_TRUE(GpiSetPattern(hps, PATSYM_HALFTONE));
  ASSERT_TRUE(GpiSetBackColor(hps, 0x0000FF));
  surface.SetPixel(1, 0, 0x123456);
  MoveTo(0, 0);
  const POINTL corner{3, 0};
  ASSERT_EQ(GpiBox(hps, DRO_FILL, &corner, 0, 0), GPI_OK);
  EXPECT_EQ(surface.Pixel(1, 0), 0x123456u);
  ASSERT_TRUE(GpiSetBackMix(hps, BM_OVERPAINT));
  ASSERT_EQ(GpiBox(hps, DRO_FILL, &corner, 0, 0), GPI_OK);
  EXPECT_EQ(surface.Pixel(0, 0), 0u);
  EXPECT_EQ(surface.Pixel(1, 0), 0x0000FFu);
}

// A pentagram: its middle is inside by the winding rule, outside by the alternate rule.
class PlatformGpiPaths : public DrawCanvas {
 protected:
  void Star() {
    ASSERT_TRUE(GpiBeginPath(hps, 1));
    MoveTo(2, 0);
    const POINTL points[] = {{10, 16}, {18, 0}, {0, 10}, {20, 10}};
    ASSERT_EQ(GpiPolyLine(hps, 4, points), GPI_OK);
    ASSERT_TRUE(GpiCloseFigure(hps));
    ASSERT_TRUE(GpiEndPath(hps));
  }
};

TEST_F(PlatformGpiPaths, FillModesDifferInsideASelfCrossingFigure) {
  Resize(21, 17);
  Star();
  ASSERT_EQ(GpiFillPath(hps, 1, FPATH_ALTERNATE), GPI_OK);
  EXPECT_EQ(surface.Pixel(10, 7), kWhite);
  EXPECT_EQ(surface.Pixel(10, 13), 0u);                        // a point of the star
  EXPECT_EQ(GpiFillPath(hps, 1, FPATH_ALTERNATE), GPI_ERROR);  // the fill used the path up
  EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab())), PMERR_PATH_UNKNOWN);
  Star();
  ASSERT_EQ(GpiFillPath(hps, 1, FPATH_WINDING), GPI_OK);
  EXPECT_EQ(surface.Pixel(10, 7), 0u);
}

TEST_F(PlatformGpiPaths, FilledPathsIncludeTheirBoundaryUnlessExcluded) {
  ASSERT_TRUE(GpiBeginPath(hps, 1));
  MoveTo(1, 1);
  const POINTL sides[] = {{6, 1}, {6, 4}, {1, 4}};
  ASSERT_EQ(GpiPolyLine(hps, 3, sides), GPI_OK);  // left open: the fill closes it
  ASSERT_TRUE(GpiEndPath(hps));
  ASSERT_EQ(GpiFillPath(hps, 1, FPATH_ALTERNATE | FPATH_INCL), GPI_OK);
  EXPECT_EQ(Art(),
            "........\n"
            ".######.\n"
            ".######.\n"
            ".######.\n"
            ".######.\n"
            "........\n");
  Resize(8, 6);
  ASSERT_TRUE(GpiBeginPath(hps, 1));
  const POINTL corner{6, 4};
  MoveTo(1, 1);
  ASSERT_EQ(GpiBox(hps, DRO_OUTLINE, &corner, 0, 0), GPI_OK);
  ASSERT_TRUE(GpiEndPath(hps));
  ASSERT_EQ(GpiFillPath(hps, 1, FPATH_EXCL), GPI_OK);
  EXPECT_EQ(Art(),
            "........\n"
            "........\n"
            "..####..\n"
            "..####..\n"
            "........\n"
            "........\n");
}

// The right side of a raised 3-D edge two pels wide, drawn as the picture button draws it.
TEST_F(PlatformGpiPaths, BevelQuadrilateralFillsItsSideWithMitredCorners) {
  const LONG y0 = 0, x1 = 7, y1 = 5, k = 1;
  ASSERT_TRUE(GpiBeginPath(hps, 1));
  MoveTo(x1 - k, y1 - k);
  const POINTL quad[] = {{x1, y1}, {x1, y0}, {x1 - k, y0 + k}, {x1 - k, y1 - k}};
  ASSERT_EQ(GpiPolyLine(hps, 4, quad), GPI_OK);
  ASSERT_TRUE(GpiEndPath(hps));
  ASSERT_EQ(GpiFillPath(hps, 1, FPATH_ALTERNATE), GPI_OK);
  EXPECT_EQ(Art(),
            ".......#\n"
            "......##\n"
            "......##\n"
            "......##\n"
            "......##\n"
            ".......#\n");
}

TEST_F(PlatformGpiPaths, ClipPathsLimitDrawingAndCombineWithAnd) {
  const auto clipTo = [&](LONG x0, LONG y0, LONG x1, LONG y1, LONG options) {
    ASSERT_TRUE(GpiBeginPath(hps, 1));
    MoveTo(x0, y0);
    const POINTL corner{x1, y1};
    ASSERT_EQ(GpiBox(hps, DRO_OUTLINE, &corner, 0, 0), GPI_OK);
    ASSERT_TRUE(GpiEndPath(hps));
    ASSERT_TRUE(GpiSetClipPath(hps, 1, options));
  };
  const RECTL all{0, 0, 8, 6};
  clipTo(1, 1, 5, 4, SCP_ALTERNATE);
  clipTo(3, 0, 7, 5, SCP_ALTERNATE | SCP_AND);
  ASSERT_TRUE(WinFillRect(hps, &all, 0x000000));
  EXPECT_EQ(Art(),
            "........\n"
            "...###..\n"
            "...###..\n"
            "...###..\n"
            "...###..\n"
            "........\n");
  ASSERT_TRUE(GpiSetClipPath(hps, 0, SCP_RESET));
  ASSERT_TRUE(WinFillRect(hps, &all, 0x000000));
  EXPECT_EQ(Count(0), 48);
  EXPECT_FALSE(GpiSetClipPath(hps, 1, SCP_AND));  // no path defined
  EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab())), PMERR_PATH_UNKNOWN);
}

TEST_F(PlatformGpiPaths, PathCallsOutOfOrderFail) {
  EXPECT_FALSE(GpiEndPath(hps));
  EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab())), PMERR_PATH_NOT_IN_PROGRESS);
  EXPECT_FALSE(GpiBeginPath(hps, 2));
  EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab())), PMERR_INVALID_PATH_ID);
  ASSERT_TRUE(GpiBeginPath(hps, 1));
  EXPECT_FALSE(GpiBeginPath(hps, 1));
  EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab())), PMERR_PATH_ALREADY_IN_PROGRESS);
  LineTo(5, 5);  // collected, not drawn
  EXPECT_EQ(Count(0), 0);
  ASSERT_TRUE(GpiEndPath(hps));
  ASSERT_EQ(GpiStrokePath(hps, 1, 0), GPI_OK);
  EXPECT_EQ(Count(0), 6);
}

}  // namespace
}  // namespace pm::gpi::test
