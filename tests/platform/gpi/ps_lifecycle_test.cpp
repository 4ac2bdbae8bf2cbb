// Presentation spaces and device contexts: window PSs clipped to the visible region and drawing into
// the top-level surface, the paint PS of WinBeginPaint, memory DCs and their association, saved
// states, device capabilities, and stale handles failing with their error.
#include <gtest/gtest.h>

#include "gpi/presentation_space.h"
#include "pm_dev.h"
#include "pm_gpi.h"
#include "wm_test_support.h"

namespace pm::gpi::test {
namespace {

using PlatformGpiPs = harness::WindowManagerTest;

ERRORID LastError(HAB hab) { return ERRORIDERROR(WinGetLastError(hab)); }

LONG PelAt(HPS hps, LONG x, LONG y) {
  const POINTL p{x, y};
  return GpiQueryPel(hps, &p);
}

TEST_F(PlatformGpiPs, WindowPsDrawsAtTheWindowAndOnlyWhereItIsVisible) {
  const HWND top = Create(HWND_DESKTOP, 100, 100, 60, 40);
  const HWND child = Create(top, 10, 5, 30, 20, WS_VISIBLE | WS_CLIPSIBLINGS);
  Create(top, 30, 5, 20, 20, WS_VISIBLE);  // above the child, covering its right third
  const HPS hps = WinGetPS(child);
  ASSERT_NE(hps, 0u);
  ASSERT_TRUE(GpiCreateLogColorTable(hps, 0, LCOLF_RGB, 0, 0, nullptr));
  const RECTL all{-50, -50, 500, 500};
  ASSERT_TRUE(WinFillRect(hps, &all, 0x00FF00));
  EXPECT_EQ(PelAt(hps, 0, 0), 0x00FF00);
  EXPECT_EQ(PelAt(hps, 19, 19), 0x00FF00);
  EXPECT_EQ(PelAt(hps, 20, 0), CLR_ERROR);  // under the sibling
  EXPECT_EQ(PelAt(hps, 30, 0), CLR_ERROR);  // outside the window

  const HPS parent = WinGetPS(top);
  ASSERT_TRUE(GpiCreateLogColorTable(parent, 0, LCOLF_RGB, 0, 0, nullptr));
  EXPECT_EQ(PelAt(parent, 10, 5), 0x00FF00);  // the child's lower left in its parent
  EXPECT_NE(PelAt(parent, 9, 5), 0x00FF00);
  EXPECT_TRUE(WinReleasePS(parent));
  EXPECT_TRUE(WinReleasePS(hps));
  EXPECT_FALSE(WinReleasePS(hps));
  EXPECT_EQ(LastError(hab()), PMERR_INVALID_HPS);
}

TEST_F(PlatformGpiPs, PaintPsIsClippedToTheUpdateAreaAndEndsWithWinEndPaint) {
  const HWND top = Create(HWND_DESKTOP, 0, 0, 40, 30);
  ASSERT_TRUE(WinValidateRect(top, nullptr, TRUE));
  const RECTL part{5, 5, 15, 10};
  ASSERT_TRUE(WinInvalidateRect(top, &part, FALSE));
  RECTL paint{};
  const HPS hps = WinBeginPaint(top, 0, &paint);
  ASSERT_NE(hps, 0u);
  ASSERT_TRUE(GpiCreateLogColorTable(hps, 0, LCOLF_RGB, 0, 0, nullptr));
  const RECTL all{0, 0, 40, 30};
  ASSERT_TRUE(WinFillRect(hps, &all, 0x0000FF));
  EXPECT_EQ(PelAt(hps, 5, 5), 0x0000FF);
  EXPECT_EQ(PelAt(hps, 14, 9), 0x0000FF);
  EXPECT_EQ(PelAt(hps, 15, 9), CLR_ERROR);
  EXPECT_FALSE(GpiDestroyPS(hps));  // not ours to destroy
  EXPECT_EQ(LastError(hab()), PMERR_PS_BUSY);
  ASSERT_TRUE(WinEndPaint(hps));
  EXPECT_FALSE(GpiSetColor(hps, CLR_RED));
  EXPECT_EQ(LastError(hab()), PMERR_INVALID_HPS);
}

TEST_F(PlatformGpiPs, MemoryDeviceContextsHoldOnePsAtATime) {
  const HDC dc = DevOpenDC(hab(), OD_MEMORY, "*", 0, nullptr, 0);
  ASSERT_NE(dc, 0u);
  SIZEL size{10, 10};
  const HPS first = GpiCreatePS(hab(), dc, &size, PU_PELS | GPIT_MICRO | GPIA_ASSOC);
  ASSERT_NE(first, 0u);
  EXPECT_EQ(GpiQueryDevice(first), dc);
  EXPECT_EQ(GpiCreatePS(hab(), dc, &size, PU_PELS | GPIA_ASSOC), 0u);
  EXPECT_EQ(LastError(hab()), PMERR_HDC_BUSY);
  EXPECT_EQ(DevCloseDC(dc), DEV_ERROR);  // still associated
  EXPECT_EQ(LastError(hab()), PMERR_HDC_BUSY);

  ASSERT_TRUE(GpiAssociate(first, 0));
  EXPECT_EQ(GpiQueryDevice(first), 0u);
  const HPS second = GpiCreatePS(hab(), dc, &size, PU_PELS | GPIA_ASSOC);
  EXPECT_NE(second, 0u);
  EXPECT_TRUE(GpiDestroyPS(second));
  EXPECT_TRUE(GpiDestroyPS(first));
  EXPECT_EQ(DevCloseDC(dc), DEV_OK);

  EXPECT_EQ(DevCloseDC(dc), DEV_ERROR);
  EXPECT_EQ(LastError(hab()), PMERR_INVALID_HDC);
  EXPECT_EQ(GpiCreatePS(hab(), dc, &size, PU_PELS | GPIA_ASSOC), 0u);
  EXPECT_EQ(LastError(hab()), PMERR_INVALID_HDC);
  EXPECT_EQ(GpiCreatePS(hab(), 0, &size, PU_HIMETRIC), 0u);
  EXPECT_EQ(DevOpenDC(hab(), OD_QUEUED, "*", 0, nullptr, 0), 0u);
  EXPECT_EQ(LastError(hab()), PMERR_INVALID_DEVICE_TYPE);
}

TEST_F(PlatformGpiPs, SavedStatesComeBackByNumberOrCountedBack) {
  const HPS hps = GpiCreatePS(hab(), 0, nullptr, PU_PELS);
  ASSERT_NE(hps, 0u);
  ASSERT_TRUE(GpiSetColor(hps, CLR_RED));
  EXPECT_EQ(GpiSavePS(hps), 1);
  ASSERT_TRUE(GpiCreateLogColorTable(hps, 0, LCOLF_RGB, 0, 0, nullptr));
  ASSERT_TRUE(GpiSetColor(hps, 0x123456));
  ASSERT_TRUE(GpiSetLineType(hps, LINETYPE_DOT));
  EXPECT_EQ(GpiSavePS(hps), 2);
  ASSERT_TRUE(GpiSetMix(hps, FM_XOR));
  ASSERT_TRUE(GpiRestorePS(hps, -1));
  EXPECT_EQ(GpiQueryMix(hps), FM_OVERPAINT);
  EXPECT_EQ(GpiQueryColor(hps), 0x123456);
  ASSERT_TRUE(GpiRestorePS(hps, 1));
  EXPECT_EQ(GpiQueryColor(hps), CLR_RED);
  EXPECT_EQ(GpiQueryLineType(hps), LINETYPE_SOLID);
  EXPECT_EQ(GpiQueryRGBColor(hps, 0, CLR_RED), 0xFF0000);  // index mode again
  EXPECT_FALSE(GpiRestorePS(hps, 1));                      // used up
  EXPECT_EQ(LastError(hab()), PMERR_INVALID_ID);
  EXPECT_TRUE(GpiDestroyPS(hps));
  EXPECT_EQ(GpiSavePS(hps), GPI_ERROR);
  EXPECT_EQ(LastError(hab()), PMERR_INVALID_HPS);
}

TEST_F(PlatformGpiPs, CapabilitiesDescribeTheScreen) {
  const HDC dc = DevOpenDC(hab(), OD_MEMORY, "*", 0, nullptr, 0);
  LONG caps[CAPS_VERTICAL_FONT_RES + 1] = {};
  ASSERT_TRUE(DevQueryCaps(dc, 0, CAPS_VERTICAL_FONT_RES + 1, caps));
  const SIZEL screen = backend().ScreenSize();
  EXPECT_EQ(caps[CAPS_WIDTH], screen.cx);
  EXPECT_EQ(caps[CAPS_HEIGHT], screen.cy);
  EXPECT_EQ(caps[CAPS_HORIZONTAL_FONT_RES], 96);
  EXPECT_EQ(caps[CAPS_VERTICAL_FONT_RES], 96);
  EXPECT_EQ(caps[CAPS_COLORS], 1 << 24);
  LONG one = 0;
  ASSERT_TRUE(DevQueryCaps(dc, CAPS_COLOR_BITCOUNT, 1, &one));
  EXPECT_EQ(one, 24);
  EXPECT_FALSE(DevQueryCaps(dc, -1, 1, &one));
  EXPECT_EQ(DevCloseDC(dc), DEV_OK);
  EXPECT_FALSE(DevQueryCaps(dc, 0, 1, &one));
  EXPECT_EQ(LastError(hab()), PMERR_INVALID_HDC);
}

}  // namespace
}  // namespace pm::gpi::test
