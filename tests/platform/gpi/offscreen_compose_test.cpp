// Composing off screen and copying in one step, as controls that must not flicker paint: a bitmap
// in the device's own format selected into a micro PS on a memory device context, drawn into with
// patterns, lines, paths, pointers and bitmaps, then copied into a window's paint PS with
// GpiBitBlt, which clips it to the update area; and the surface taken apart again.
#include <gtest/gtest.h>

#include "pm_bitmap.h"
#include "pm_dev.h"
#include "pm_gpi.h"
#include "pm_pointer.h"
#include "wm_test_support.h"

namespace pm::gpi::test {
namespace {

// A memory surface of the given size made the way a control makes one for a paint.
struct Offscreen {
  HDC dc = 0;
  HPS ps = 0;
  HBITMAP bitmap = 0;

  bool Make(HAB hab, LONG cx, LONG cy) {
    dc = DevOpenDC(hab, OD_MEMORY, "*", 0, nullptr, 0);
    SIZEL size{cx, cy};
    ps = dc ? GpiCreatePS(hab, dc, &size, PU_PELS | GPIT_MICRO | GPIA_ASSOC) : 0;
    LONG formats[2] = {};
    if (!ps || !GpiQueryDeviceBitmapFormats(ps, 2, formats)) return false;
    BITMAPINFOHEADER2 header{};
    header.cbFix = 16;  // up to the bit count: the short form of the long header
    header.cx = ULONG(cx);
    header.cy = ULONG(cy);
    header.cPlanes = USHORT(formats[0]);
    header.cBitCount = USHORT(formats[1]);
    bitmap = GpiCreateBitmap(ps, &header, 0, nullptr, nullptr);
    return bitmap && GpiSetBitmap(ps, bitmap) != HBM_ERROR && GpiCreateLogColorTable(ps, 0, LCOLF_RGB, 0, 0, nullptr);
  }
  LONG Pel(LONG x, LONG y) const {
    const POINTL p{x, y};
    return GpiQueryPel(ps, &p);
  }
};

class PlatformOffscreenCompose : public harness::WindowManagerTest {
 protected:
  static LONG PelAt(HPS hps, LONG x, LONG y) {
    const POINTL p{x, y};
    return GpiQueryPel(hps, &p);
  }
  static void Box(HPS hps, LONG x0, LONG y0, LONG x1, LONG y1) {
    const POINTL from{x0, y0}, to{x1, y1};
    GpiMove(hps, &from);
    GpiBox(hps, DRO_FILL, &to, 0, 0);
  }
};

TEST_F(PlatformOffscreenCompose, TheDevicesFirstFormatIsTheScreensAndTheSurfaceComesApartInOrder) {
  Offscreen off;
  ASSERT_TRUE(off.Make(hab(), 12, 8));
  BITMAPINFOHEADER2 made{};
  made.cbFix = sizeof made;
  ASSERT_TRUE(GpiQueryBitmapInfoHeader(off.bitmap, &made));
  EXPECT_EQ(made.cx, 12u);
  EXPECT_EQ(made.cy, 8u);
  EXPECT_EQ(made.cPlanes, 1);
  EXPECT_EQ(made.cBitCount, 24);

  EXPECT_FALSE(GpiDeleteBitmap(off.bitmap)) << "a selected bitmap stays";
  EXPECT_EQ(DevCloseDC(off.dc), DEV_ERROR) << "a device with its PS stays open";
  EXPECT_EQ(GpiSetBitmap(off.ps, 0), off.bitmap);
  EXPECT_TRUE(GpiDeleteBitmap(off.bitmap));
  EXPECT_TRUE(GpiAssociate(off.ps, 0));
  EXPECT_TRUE(GpiDestroyPS(off.ps));
  EXPECT_EQ(DevCloseDC(off.dc), DEV_OK);
}

// Patterns, lines and filled paths drawn off screen keep to the bitmap: its pel (0, 0) is the
// pattern origin, and nothing lands outside it.
TEST_F(PlatformOffscreenCompose, DrawingOffScreenIsAlignedToAndClippedByTheBitmap) {
  Offscreen off;
  ASSERT_TRUE(off.Make(hab(), 10, 6));
  ASSERT_TRUE(GpiSetColor(off.ps, 0x000080));
  ASSERT_TRUE(GpiSetBackColor(off.ps, 0xCCCCCC));
  ASSERT_TRUE(GpiSetBackMix(off.ps, BM_OVERPAINT));
  ASSERT_TRUE(GpiSetPattern(off.ps, PATSYM_HALFTONE));
  Box(off.ps, 0, 0, 10, 6);  // one pel beyond the bitmap on the right and top: clipped
  for (LONG x = 0; x < 10; ++x) EXPECT_EQ(off.Pel(x, 0), (x % 2 == 0) ? 0x000080 : 0xCCCCCC) << "bottom row, x " << x;
  EXPECT_EQ(off.Pel(0, 1), 0xCCCCCC);
  EXPECT_EQ(off.Pel(10, 0), CLR_ERROR);

  // A dotted underlay shows through an alternate line drawn over a solid one.
  ASSERT_TRUE(GpiSetPattern(off.ps, PATSYM_SOLID));
  ASSERT_TRUE(GpiSetLineType(off.ps, LINETYPE_ALTERNATE));
  ASSERT_TRUE(GpiSetColor(off.ps, 0xFF0000));
  const POINTL a{0, 5}, b{9, 5};
  ASSERT_TRUE(GpiMove(off.ps, &a));
  ASSERT_EQ(GpiLine(off.ps, &b), GPI_OK);
  EXPECT_EQ(off.Pel(0, 5), 0xFF0000);
  EXPECT_EQ(off.Pel(1, 5), 0xCCCCCC) << "the gap takes the overpainting background";

  // A quadrilateral filled as a path with a halftone pattern, boundary included.
  ASSERT_TRUE(GpiSetPattern(off.ps, PATSYM_HALFTONE));
  ASSERT_TRUE(GpiSetColor(off.ps, 0xFFFFFF));
  ASSERT_TRUE(GpiSetBackColor(off.ps, 0x808080));
  ASSERT_TRUE(GpiBeginPath(off.ps, 1));
  const POINTL quad[4] = {{9, 5}, {9, 0}, {8, 1}, {8, 4}};
  ASSERT_TRUE(GpiMove(off.ps, &quad[3]));
  ASSERT_EQ(GpiPolyLine(off.ps, 4, quad), GPI_OK);
  ASSERT_TRUE(GpiEndPath(off.ps));
  ASSERT_EQ(GpiFillPath(off.ps, 1, FPATH_ALTERNATE), GPI_OK);
  EXPECT_EQ(off.Pel(9, 5), 0xFFFFFF);  // x + y even: a set bit of the checkerboard
  EXPECT_EQ(off.Pel(9, 4), 0x808080);
  EXPECT_EQ(off.Pel(8, 2), 0xFFFFFF);
  EXPECT_EQ(off.Pel(7, 2), 0xCCCCCC) << "left of the quadrilateral";
}

// One GpiBitBlt copies the composed bitmap into a child window at its place in the top-level
// surface; the paint PS clips it to the invalid part, and the pels elsewhere stay.
TEST_F(PlatformOffscreenCompose, OneCopyReachesTheWindowClippedToTheUpdateArea) {
  const HWND top = Create(HWND_DESKTOP, 50, 40, 60, 40);
  const HWND child = Create(top, 7, 5, 20, 10);
  const HPS topPs = WinGetPS(top);
  ASSERT_TRUE(GpiCreateLogColorTable(topPs, 0, LCOLF_RGB, 0, 0, nullptr));
  const RECTL all{0, 0, 60, 40};
  ASSERT_TRUE(WinFillRect(topPs, &all, 0x00FF00));
  ASSERT_TRUE(WinValidateRect(top, nullptr, TRUE));
  const RECTL part{0, 0, 15, 10};
  ASSERT_TRUE(WinInvalidateRect(child, &part, FALSE));

  Offscreen off;
  ASSERT_TRUE(off.Make(hab(), 20, 10));
  ASSERT_TRUE(GpiSetColor(off.ps, 0x0000FF));
  Box(off.ps, 0, 0, 19, 9);
  ASSERT_TRUE(GpiSetColor(off.ps, 0xFF0000));
  Box(off.ps, 0, 0, 0, 0);

  const HPS paint = WinBeginPaint(child, 0, nullptr);
  ASSERT_NE(paint, 0u);
  const POINTL points[3] = {{0, 0}, {20, 10}, {0, 0}};
  EXPECT_EQ(GpiBitBlt(paint, off.ps, 3, points, ROP_SRCCOPY, BBO_IGNORE), GPI_OK);
  ASSERT_TRUE(WinEndPaint(paint));

  EXPECT_EQ(PelAt(topPs, 7, 5), 0xFF0000) << "the bitmap's pel (0, 0) at the child's corner";
  EXPECT_EQ(PelAt(topPs, 21, 14), 0x0000FF);
  EXPECT_EQ(PelAt(topPs, 22, 14), 0x00FF00) << "right of the update area";
  EXPECT_EQ(PelAt(topPs, 6, 5), 0x00FF00) << "left of the child";
  EXPECT_TRUE(WinReleasePS(topPs));
}

// Pointers and bitmaps drawn partly outside the memory bitmap are cut off at its edge, as tiles
// and offsets inside a well need.
TEST_F(PlatformOffscreenCompose, ImagesPartlyOutsideTheBitmapAreCutOffAtItsEdge) {
  Offscreen off;
  ASSERT_TRUE(off.Make(hab(), 40, 40));
  const HPOINTER arrow = WinQuerySysPointer(HWND_DESKTOP, SPTR_ILLEGAL, TRUE);
  ASSERT_NE(arrow, 0u);
  ASSERT_TRUE(GpiSetColor(off.ps, 0x123456));
  Box(off.ps, 0, 0, 39, 39);
  ASSERT_TRUE(WinDrawPointer(off.ps, -16, 20, arrow, DP_NORMAL));
  EXPECT_EQ(off.Pel(16, 30), 0x123456) << "right of the pointer's 32 columns";
  int drawn = 0;
  for (LONG x = 0; x < 16; ++x)
    for (LONG y = 20; y < 40; ++y) drawn += off.Pel(x, y) != 0x123456;
  EXPECT_GT(drawn, 0) << "the right half of the pointer shows";
  EXPECT_TRUE(WinDestroyPointer(arrow));

  const HBITMAP bitmap = WinGetSysBitmap(HWND_DESKTOP, SBMP_CHECKBOXES);
  ASSERT_NE(bitmap, 0u);
  const RECTL stretch{-10, -10, 10, 10};
  ASSERT_TRUE(WinDrawBitmap(off.ps, bitmap, nullptr, reinterpret_cast<const POINTL*>(&stretch), 0, 0,
                            DBM_STRETCH | DBM_IMAGEATTRS));
  EXPECT_EQ(off.Pel(10, 10), 0x123456);
  EXPECT_NE(off.Pel(9, 9), 0x123456);
  EXPECT_TRUE(GpiDeleteBitmap(bitmap));
}

}  // namespace
}  // namespace pm::gpi::test
