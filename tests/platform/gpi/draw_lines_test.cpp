// Lines: inclusive end points, dash patterns carried along a polyline, gaps in the background
// colour, joints drawn once under XOR, thick lines, and lines clipped to the target.
#include <string>

#include "draw_canvas.h"

namespace pm::gpi::test {
namespace {

using PlatformGpiLines = DrawCanvas;

TEST_F(PlatformGpiLines, LinesIncludeBothEndPoints) {
  MoveTo(1, 1);
  LineTo(6, 1);  // horizontal
  LineTo(6, 4);  // vertical, continuing
  MoveTo(0, 5);
  LineTo(3, 2);  // diagonal, drawn from its top
  EXPECT_EQ(Art(),
            "#.......\n"
            ".#....#.\n"
            "..#...#.\n"
            "...#..#.\n"
            ".######.\n"
            "........\n");
}

TEST_F(PlatformGpiLines, EveryLineTypeHasItsDashPattern) {
  Resize(24, 1);
  const struct {
    LONG type;
    const char* pels;
  } cases[] = {
      {LINETYPE_SOLID, "########################"},         {LINETYPE_DEFAULT, "########################"},
      {LINETYPE_ALTERNATE, "#.#.#.#.#.#.#.#.#.#.#.#."},     {LINETYPE_DOT, "#..#..#..#..#..#..#..#.."},
      {LINETYPE_SHORTDASH, "####..####..####..####.."},     {LINETYPE_DASHDOT, "#####..#..#####..#..####"},
      {LINETYPE_DOUBLEDOT, "#.#...#.#...#.#...#.#..."},     {LINETYPE_LONGDASH, "########..########..####"},
      {LINETYPE_DASHDOUBLEDOT, "#####..#.#..#####..#.#.."}, {LINETYPE_INVISIBLE, "........................"},
  };
  for (const auto& c : cases) {
    Resize(24, 1);
    ASSERT_TRUE(GpiSetLineType(hps, c.type));
    MoveTo(0, 0);
    LineTo(23, 0);
    EXPECT_EQ(Art(), std::string(c.pels) + "\n") << "line type " << c.type;
  }
  EXPECT_FALSE(GpiSetLineType(hps, 10));
  EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab())), PMERR_INVALID_LINE_TYPE_ATTR);
}

TEST_F(PlatformGpiLines, DashesRunOnAroundCornersAndRestartAfterAMove) {
  Resize(6, 3);
  ASSERT_TRUE(GpiSetLineType(hps, LINETYPE_SHORTDASH));  // 4 on, 2 off
  MoveTo(0, 2);
  const POINTL corner[] = {{2, 2}, {2, 0}, {5, 0}};
  ASSERT_EQ(GpiPolyLine(hps, 3, corner), GPI_OK);
  // Pels in order: (0,2) (1,2) (2,2) (2,1) on, (2,0) (3,0) off, (4,0) (5,0) on.
  EXPECT_EQ(Art(),
            "###...\n"
            "..#...\n"
            "....##\n");
  MoveTo(0, 1);
  LineTo(1, 1);  // a fresh start: on from the first pel
  EXPECT_EQ(Art(),
            "###...\n"
            "###...\n"
            "....##\n");
}

TEST_F(PlatformGpiLines, GapsTakeTheBackgroundColourWhenItOverpaints) {
  Resize(6, 1);
  ASSERT_TRUE(GpiSetLineType(hps, LINETYPE_ALTERNATE));
  ASSERT_TRUE(GpiSetBackColor(hps, 0xFF0000));
  MoveTo(0, 0);
  LineTo(5, 0);
  EXPECT_EQ(Art(), "#.#.#.\n");  // BM_LEAVEALONE by default
  ASSERT_TRUE(GpiSetBackMix(hps, BM_OVERPAINT));
  MoveTo(0, 0);
  LineTo(5, 0);
  EXPECT_EQ(Art(), "#?#?#?\n");
  EXPECT_EQ(surface.Pixel(1, 0), 0xFF0000u);
}

TEST_F(PlatformGpiLines, XorDrawsEveryPelOfAnOutlineOrAJointOnce) {
  ASSERT_TRUE(GpiSetMix(hps, FM_XOR));
  ASSERT_TRUE(GpiSetColor(hps, 0xFFFFFF));  // white XOR white = black
  const POINTL corner{6, 4};
  MoveTo(1, 1);
  ASSERT_EQ(GpiBox(hps, DRO_OUTLINE, &corner, 0, 0), GPI_OK);
  EXPECT_EQ(Art(),
            "........\n"
            ".######.\n"
            ".#....#.\n"
            ".#....#.\n"
            ".######.\n"
            "........\n");
  ASSERT_EQ(GpiBox(hps, DRO_OUTLINE, &corner, 0, 0), GPI_OK);
  EXPECT_EQ(Count(kWhite), 48);
  const POINTL bend[] = {{6, 1}, {6, 4}};
  ASSERT_EQ(GpiPolyLine(hps, 2, bend), GPI_OK);
  EXPECT_EQ(Count(0), 9);  // the corner (6, 1) is black, not drawn twice
}

TEST_F(PlatformGpiLines, ThickLinesAreTwoPelsWide) {
  ASSERT_TRUE(GpiSetLineWidth(hps, LINEWIDTH_THICK));
  MoveTo(1, 2);
  LineTo(5, 2);
  EXPECT_EQ(Art(),
            "........\n"
            "........\n"
            ".######.\n"
            ".######.\n"
            "........\n"
            "........\n");
  EXPECT_FALSE(GpiSetLineWidth(hps, -1));
}

TEST_F(PlatformGpiLines, LinesOffTheSurfaceAreClippedAndInvalidHandlesFail) {
  MoveTo(-5, 0);
  LineTo(20, 0);
  EXPECT_EQ(Count(0), 8);
  EXPECT_EQ(GpiLine(0x12345678, nullptr), GPI_ERROR);
  EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab())), PMERR_INVALID_HPS);
  const POINTL p{1, 1};
  EXPECT_FALSE(GpiMove(0, &p));
  POINTL at{};
  ASSERT_TRUE(GpiQueryCurrentPosition(hps, &at));
  EXPECT_EQ(at.x, 20);
}

}  // namespace
}  // namespace pm::gpi::test
