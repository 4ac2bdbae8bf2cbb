// Pointers and icons: AND/XOR masks with and without a colour bitmap drawn in every DP_ mode onto a
// known background, the information kept, the system pointers, and the pointer on the screen.
#include <algorithm>
#include <cctype>
#include <set>

#include "bitmap_fixture.h"
#include "pm_pointer.h"

namespace pm::gpi::test {
namespace {

using PlatformPointerTest = BitmapFixture;

// A 4 x 2 pointer. Its bottom row has the four AND/XOR pairs (0,0) (0,1) (1,0) (1,1); its top row
// is all (0,0). The mask is 4 x 4: XOR in rows 0-1, AND in rows 2-3.
class PointerFixture : public BitmapFixture {
 protected:
  HBITMAP Mask() {
    return Create(InfoBytes(12, 4, 4, 1, {0x000000, 0xFFFFFF}),
                  {0x50, 0, 0, 0, 0x00, 0, 0, 0, 0x30, 0, 0, 0, 0x00, 0, 0, 0});
  }
  // Bottom row R G B W, top row Y C M K.
  HBITMAP Colour() {
    return Create(InfoBytes(16, 4, 2, 24), {0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0xFF,
                                            0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0x00});
  }
  HPOINTER Make(bool colour, LONG hotX = 1, LONG hotY = 0) {
    POINTERINFO info{TRUE, hotX, hotY, Mask(), colour ? Colour() : 0, 0, 0};
    return WinCreatePointerIndirect(HWND_DESKTOP, &info);
  }
};

struct DrawCase {
  const char* what;
  bool colour;
  ULONG flags;
  const char* expected;  // 6 x 3 target, pointer at (1, 1); top row first
};

void PrintTo(const DrawCase& c, std::ostream* out) { *out << c.what; }

using PlatformPointerShapeTest = PointerFixture;

class PlatformPointerDrawTest : public PointerFixture, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(PlatformPointerDrawTest, MasksCombineWithTheBackground) {
  const DrawCase c = GetParam();
  const HPOINTER pointer = Make(c.colour);
  ASSERT_NE(pointer, 0u);
  const HBITMAP target = Target(6, 3, kBackground);
  ASSERT_TRUE(WinDrawPointer(hps, 1, 1, pointer, c.flags));
  EXPECT_EQ(Art(target), c.expected);
}

// AND 0 XOR 0: colour; AND 0 XOR 1: colour inverted; AND 1 XOR 0: background; AND 1 XOR 1: background
// inverted ('i'). Without a colour bitmap the colour is black.
INSTANTIATE_TEST_SUITE_P(Modes, PlatformPointerDrawTest,
                         ::testing::Values(DrawCase{"colour, normal", true, DP_NORMAL, ".YCMK./.RM.i./......"},
                                           DrawCase{"colour, inverted", true, DP_INVERTED, ".BRGW./.CG.i./......"},
                                           DrawCase{"colour, halftoned", true, DP_HALFTONED, "..C.K./.R..../......"},
                                           DrawCase{"monochrome, normal", false, DP_NORMAL, ".KKKK./.KW.i./......"},
                                           DrawCase{"monochrome, inverted", false, DP_INVERTED, ".WWWW./.WK.i./......"},
                                           DrawCase{"monochrome, halftoned", false, DP_HALFTONED,
                                                    "..K.K./.K..../......"}),
                         [](const auto& info) {
                           std::string name = info.param.what;
                           std::replace_if(
                               name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
                           return name;
                         });

TEST_F(PlatformPointerShapeTest, ClippedAtTheTargetsEdge) {
  const HPOINTER pointer = Make(true);
  const HBITMAP target = Target(3, 2, kBackground);
  ASSERT_TRUE(WinDrawPointer(hps, -2, -1, pointer, DP_NORMAL));
  EXPECT_EQ(Art(target), ".../MK.");
}

TEST_F(PlatformPointerShapeTest, KeepsItsOwnCopiesAndTheHotSpot) {
  POINTERINFO given{FALSE, 3, 1, Mask(), Colour(), 0, 0};
  const HPOINTER icon = WinCreatePointerIndirect(HWND_DESKTOP, &given);
  ASSERT_NE(icon, 0u);
  ASSERT_TRUE(GpiDeleteBitmap(given.hbmPointer));
  ASSERT_TRUE(GpiDeleteBitmap(given.hbmColor));

  POINTERINFO info{};
  ASSERT_TRUE(WinQueryPointerInfo(icon, &info));
  EXPECT_EQ(info.fPointer, ULONG(FALSE));
  EXPECT_EQ(info.xHotspot, 3);
  EXPECT_EQ(info.yHotspot, 1);
  BITMAPINFOHEADER colour{};
  ASSERT_TRUE(GpiQueryBitmapParameters(info.hbmColor, &colour)) << "the pointer's own colour bitmap";
  EXPECT_EQ(USHORT(colour.cx), 4);
  EXPECT_EQ(USHORT(colour.cy), 2);

  const HBITMAP target = Target(6, 3, kBackground);
  ASSERT_TRUE(WinDrawPointer(hps, 1, 1, icon, DP_NORMAL));
  EXPECT_EQ(Art(target), ".YCMK./.RM.i./......");

  // A copy made from the information is independent of the original.
  const HPOINTER copy = WinCreatePointerIndirect(HWND_DESKTOP, &info);
  ASSERT_NE(copy, 0u);
  ASSERT_TRUE(WinDestroyPointer(icon));
  EXPECT_FALSE(GpiQueryBitmapParameters(info.hbmColor, &colour)) << "destroyed with its pointer";
  EXPECT_FALSE(WinDestroyPointer(icon));
  EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab())), PMERR_INVALID_HPTR);
  EXPECT_TRUE(WinDrawPointer(hps, 0, 0, copy, DP_NORMAL));
  EXPECT_TRUE(WinDestroyPointer(copy));
}

TEST_F(PlatformPointerShapeTest, RefusesBadInformation) {
  POINTERINFO none{TRUE, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(WinCreatePointerIndirect(HWND_DESKTOP, &none), 0u);
  EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab())), PMERR_INVALID_HBITMAP);
  POINTERINFO odd{TRUE, 0, 0, Create(InfoBytes(12, 4, 3, 1, {0, 0xFFFFFF}), std::vector<BYTE>(12, 0)), 0, 0, 0};
  EXPECT_EQ(WinCreatePointerIndirect(HWND_DESKTOP, &odd), 0u);
  EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab())), PMERR_INVALID_POINTER_INFO);
  EXPECT_EQ(WinCreatePointerIndirect(HWND_DESKTOP, nullptr), 0u);
  POINTERINFO fine{TRUE, 0, 0, Mask(), 0, 0, 0};
  EXPECT_EQ(WinCreatePointerIndirect(0x12345, &fine), 0u) << "only the desktop makes pointers";
  EXPECT_FALSE(WinDrawPointer(hps, 0, 0, 0, DP_NORMAL));
}

// Every system pointer and icon exists, is 32 x 32 in colour, and no two look alike.
TEST_F(PlatformPointerTest, SystemPointersArePresentAndDistinct) {
  const LONG ids[] = {SPTR_ARROW,
                      SPTR_TEXT,
                      SPTR_WAIT,
                      SPTR_SIZE,
                      SPTR_MOVE,
                      SPTR_SIZENWSE,
                      SPTR_SIZENESW,
                      SPTR_SIZEWE,
                      SPTR_SIZENS,
                      SPTR_APPICON,
                      SPTR_ICONINFORMATION,
                      SPTR_ICONQUESTION,
                      SPTR_ICONERROR,
                      SPTR_ICONWARNING,
                      SPTR_ILLEGAL,
                      SPTR_FILE,
                      SPTR_FOLDER,
                      SPTR_MULTFILE,
                      SPTR_PROGRAM};
  std::set<std::vector<uint32_t>> looks;
  for (LONG id : ids) {
    SCOPED_TRACE(id);
    const HPOINTER shared = WinQuerySysPointer(HWND_DESKTOP, id, FALSE);
    ASSERT_NE(shared, 0u);
    EXPECT_EQ(WinQuerySysPointer(HWND_DESKTOP, id, FALSE), shared) << "one shared handle";
    POINTERINFO info{};
    ASSERT_TRUE(WinQueryPointerInfo(shared, &info));
    BITMAPINFOHEADER colour{};
    ASSERT_TRUE(GpiQueryBitmapParameters(info.hbmColor, &colour));
    EXPECT_EQ(USHORT(colour.cx), 32);
    EXPECT_EQ(USHORT(colour.cy), 32);
    const bool isIcon = id >= SPTR_APPICON && id != SPTR_ILLEGAL;
    EXPECT_EQ(info.fPointer, ULONG(isIcon ? FALSE : TRUE));

    const HBITMAP target = Target(32, 32, kBackground);
    ASSERT_TRUE(WinDrawPointer(hps, 0, 0, shared, DP_NORMAL));
    std::vector<uint32_t> all;
    for (LONG y = 0; y < 32; ++y) {
      const std::vector<uint32_t> row = Row(target, y);
      all.insert(all.end(), row.begin(), row.end());
    }
    looks.insert(all);
    GpiSetBitmap(hps, 0);
    GpiDeleteBitmap(target);
  }
  EXPECT_EQ(looks.size(), std::size(ids));

  EXPECT_EQ(WinQuerySysPointer(HWND_DESKTOP, 15, FALSE), 0u) << "no pointer has id 15";
  EXPECT_EQ(WinQuerySysPointer(HWND_DESKTOP, 0, FALSE), 0u);
}

TEST_F(PlatformPointerTest, SharedSystemPointersStayAndPrivateCopiesGo) {
  const HPOINTER shared = WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, FALSE);
  EXPECT_FALSE(WinDestroyPointer(shared));
  EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab())), PMERR_SYSTEM_POINTER);
  const HPOINTER copy = WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, TRUE);
  ASSERT_NE(copy, 0u);
  EXPECT_NE(copy, shared);
  EXPECT_TRUE(WinDestroyPointer(copy));
  POINTERINFO info{};
  EXPECT_TRUE(WinQueryPointerInfo(shared, &info));
}

// The arrow's hot spot is its tip in the top-left corner, and the tip is drawn there.
TEST_F(PlatformPointerTest, TheArrowPointsFromItsHotSpot) {
  const HPOINTER arrow = WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, FALSE);
  POINTERINFO info{};
  ASSERT_TRUE(WinQueryPointerInfo(arrow, &info));
  EXPECT_EQ(info.xHotspot, 0);
  EXPECT_EQ(info.yHotspot, 31);
  const HBITMAP target = Target(32, 32, kBackground);
  ASSERT_TRUE(WinDrawPointer(hps, 0, 0, arrow, DP_NORMAL));
  EXPECT_EQ(Pel(target, 0, 31), 0x000000u);
  EXPECT_EQ(Pel(target, 1, 31), kBackground);
  EXPECT_EQ(Pel(target, 31, 0), kBackground);
}

TEST_F(PlatformPointerTest, WinSetPointerReachesTheScreen) {
  EXPECT_FALSE(backend().CurrentPointer().has_value());
  const HPOINTER wait = WinQuerySysPointer(HWND_DESKTOP, SPTR_WAIT, FALSE);
  ASSERT_TRUE(WinSetPointer(HWND_DESKTOP, wait));
  EXPECT_EQ(WinQueryPointer(HWND_DESKTOP), wait);
  ASSERT_TRUE(backend().CurrentPointer().has_value());
  EXPECT_EQ(backend().CurrentPointer()->width, 32);
  EXPECT_EQ(backend().CurrentPointer()->hotSpot.x, 16);
  EXPECT_EQ(backend().CurrentPointer()->hotSpot.y, 16);
  const size_t changes = backend().PointerChanges();
  ASSERT_TRUE(WinSetPointer(HWND_DESKTOP, wait));
  EXPECT_EQ(backend().PointerChanges(), changes) << "the same pointer again changes nothing";

  ASSERT_TRUE(WinSetPointer(HWND_DESKTOP, WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, FALSE)));
  EXPECT_EQ(backend().CurrentPointer()->hotSpot.y, 31);
  ASSERT_TRUE(WinSetPointer(HWND_DESKTOP, 0));
  EXPECT_FALSE(backend().CurrentPointer().has_value()) << "no pointer shown";
  EXPECT_FALSE(WinSetPointer(HWND_DESKTOP, 0xC0010077));
}

}  // namespace
}  // namespace pm::gpi::test
