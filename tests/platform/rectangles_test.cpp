// The rectangle helpers (inclusive-exclusive rectangles) and the help-instance calls.
#include <gtest/gtest.h>

#include "platform_test.h"
#include "pm_help.h"
#include "pm_rect.h"
#include "pm_win.h"

namespace {

bool Same(const RECTL& a, const RECTL& b) { return WinEqualRect(0, &a, &b) == TRUE; }

TEST(PlatformRectangles, PointsOnTheRightAndTopEdgesAreOutside) {
  const RECTL r{10, 20, 30, 40};
  const struct {
    POINTL point;
    BOOL inside;
  } cases[] = {{{10, 20}, TRUE}, {{29, 39}, TRUE}, {{30, 25}, FALSE}, {{15, 40}, FALSE}, {{9, 25}, FALSE}};
  for (const auto& c : cases) EXPECT_EQ(WinPtInRect(0, &r, &c.point), c.inside) << c.point.x << "," << c.point.y;
  const RECTL flat{5, 5, 5, 9};
  EXPECT_TRUE(WinIsRectEmpty(0, &flat));
  EXPECT_FALSE(WinIsRectEmpty(0, &r));
}

TEST(PlatformRectangles, IntersectionUnionAndDifference) {
  const RECTL a{0, 0, 10, 10};
  RECTL out{};
  const RECTL overlapping{5, 5, 15, 15};
  EXPECT_TRUE(WinIntersectRect(0, &out, &a, &overlapping));
  EXPECT_TRUE(Same(out, {5, 5, 10, 10}));
  const RECTL touching{10, 0, 20, 10};  // shares only the excluded edge
  EXPECT_FALSE(WinIntersectRect(0, &out, &a, &touching));
  EXPECT_TRUE(WinIsRectEmpty(0, &out));

  EXPECT_TRUE(WinUnionRect(0, &out, &a, &overlapping));
  EXPECT_TRUE(Same(out, {0, 0, 15, 15}));
  const RECTL empty{3, 3, 3, 3};
  EXPECT_TRUE(WinUnionRect(0, &out, &empty, &a));
  EXPECT_TRUE(Same(out, a));

  const struct {
    RECTL minus;
    RECTL expected;
    BOOL nonEmpty;
  } differences[] = {
      {{-1, -1, 11, 4}, {0, 4, 10, 10}, TRUE},  // the bottom band goes
      {{-1, 6, 11, 12}, {0, 0, 10, 6}, TRUE},   // the top band goes
      {{-1, -1, 3, 11}, {3, 0, 10, 10}, TRUE},  // the left band goes
      {{7, -1, 11, 11}, {0, 0, 7, 10}, TRUE},   // the right band goes
      {{2, 2, 5, 5}, {0, 0, 10, 10}, TRUE},     // a hole is no rectangle: a stays
      {{-5, -5, 20, 20}, {0, 0, 0, 0}, FALSE},  // nothing left
  };
  for (const auto& d : differences) {
    EXPECT_EQ(WinSubtractRect(0, &out, &a, &d.minus), d.nonEmpty);
    EXPECT_TRUE(Same(out, d.expected)) << out.xLeft << "," << out.yBottom << "," << out.xRight << "," << out.yTop;
  }
}

TEST(PlatformRectangles, OffsetInflateAndNullArguments) {
  RECTL r{};
  ASSERT_TRUE(WinSetRect(0, &r, 1, 2, 3, 4));
  ASSERT_TRUE(WinOffsetRect(0, &r, 10, 20));
  EXPECT_TRUE(Same(r, {11, 22, 13, 24}));
  ASSERT_TRUE(WinInflateRect(0, &r, 1, 2));
  EXPECT_TRUE(Same(r, {10, 20, 14, 26}));
  EXPECT_FALSE(WinSetRect(0, nullptr, 0, 0, 0, 0));
  EXPECT_FALSE(WinIntersectRect(0, &r, nullptr, &r));
  EXPECT_FALSE(WinPtInRect(0, &r, nullptr));
}

using PlatformHelpInstance = pm::harness::PlatformTest;

TEST_F(PlatformHelpInstance, NoWindowHasAHelpInstance) {
  ASSERT_TRUE(WinRegisterClass(hab(), "HelpTest", WinDefWindowProc, 0, 0));
  const HWND w = WinCreateWindow(HWND_DESKTOP, "HelpTest", "", 0, 0, 0, 10, 10, 0, HWND_TOP, 0, nullptr, nullptr);
  EXPECT_EQ(WinQueryHelpInstance(w), 0u);
  EXPECT_TRUE(WinAssociateHelpInstance(0, w));
  EXPECT_FALSE(WinAssociateHelpInstance(w, w));
  EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab())), PMERR_INVALID_HWND);
  EXPECT_EQ(WinQueryHelpInstance(0xDEAD), 0u);
  EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab())), PMERR_INVALID_HWND);
}

}  // namespace
