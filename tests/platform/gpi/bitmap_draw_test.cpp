// WinDrawBitmap onto a known background: monochrome colours, inversion, halftone, stretching,
// part of a bitmap, clipping; and the system bitmaps.
#include <algorithm>
#include <cctype>

#include "bitmap_fixture.h"

namespace pm::gpi::test {
namespace {

using PlatformBitmapDrawTest = BitmapFixture;

// The sources are 2 x 2: the monochrome one 1 0 / 0 1 (bottom row first), the colour one R G / B W.
struct DrawCase {
  const char* what;
  bool mono;
  RECTL source;  // xRight 0: the whole bitmap
  POINTL at;
  RECTL stretch;  // used with DBM_STRETCH
  ULONG flags;
  const char* expected;  // top row first
};

void PrintTo(const DrawCase& c, std::ostream* out) { *out << c.what; }

class PlatformBitmapDrawCaseTest : public BitmapFixture, public ::testing::WithParamInterface<DrawCase> {
 protected:
  HBITMAP MonoSource() { return Create(InfoBytes(12, 2, 2, 1, {0x000000, 0xFFFFFF}), {0x80, 0, 0, 0, 0x40, 0, 0, 0}); }
  HBITMAP ColourSource() {
    return Create(InfoBytes(16, 2, 2, 24),
                  {0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0, 0, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0, 0});
  }
};

TEST_P(PlatformBitmapDrawCaseTest, DrawsTheExpectedPels) {
  const DrawCase c = GetParam();
  const HBITMAP source = c.mono ? MonoSource() : ColourSource();
  ASSERT_NE(source, 0u);
  const HBITMAP target = Target(4, 4, kBackground);
  ASSERT_TRUE(GpiSetColor(hps, 0x00FF00));
  ASSERT_TRUE(GpiSetBackColor(hps, 0xFFFF00));
  const RECTL* part = c.source.xRight ? &c.source : nullptr;
  const POINTL* where = (c.flags & DBM_STRETCH) ? reinterpret_cast<const POINTL*>(&c.stretch) : &c.at;
  ASSERT_TRUE(WinDrawBitmap(hps, source, part, where, 0xFF0000, 0x0000FF, c.flags));
  EXPECT_EQ(Art(target), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, PlatformBitmapDrawCaseTest,
    ::testing::Values(
        DrawCase{"mono: 1 bits foreground, 0 bits background", true, {}, {1, 1}, {}, DBM_NORMAL, "..../.BR./.RB./...."},
        DrawCase{"mono with the PS's colours", true, {}, {1, 1}, {}, DBM_IMAGEATTRS, "..../.YG./.GY./...."},
        DrawCase{"colour ignores the call's colours", false, {}, {0, 0}, {}, DBM_NORMAL, "..../..../BW../RG.."},
        DrawCase{"inverted", false, {}, {0, 0}, {}, DBM_INVERT, "..../..../YK../CM.."},
        DrawCase{"halftone: every other pel white", false, {}, {0, 0}, {}, DBM_HALFTONE, "..../..../WW../RW.."},
        DrawCase{"stretched", false, {}, {}, {0, 0, 4, 4}, DBM_STRETCH, "BBWW/BBWW/RRGG/RRGG"},
        DrawCase{"part of the bitmap", false, {1, 0, 2, 2}, {3, 0}, {}, DBM_NORMAL, "..../..../...W/...G"},
        DrawCase{"clipped at the edge", false, {}, {-1, -1}, {}, DBM_NORMAL, "..../..../..../W..."}),
    [](const auto& info) {
      std::string name = info.param.what;
      std::replace_if(
          name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
      return name;
    });

TEST_F(PlatformBitmapDrawTest, AMonochromeBitmapHoldsBitsNotItsTableColours) {
  // The table says red and blue; drawing still takes the call's colours.
  const HBITMAP source = Create(InfoBytes(64, 2, 1, 1, {0xFF0000, 0x0000FF}), {0x80, 0, 0, 0});
  const HBITMAP target = Target(2, 1, kBackground);
  const POINTL at{0, 0};
  ASSERT_TRUE(WinDrawBitmap(hps, source, nullptr, &at, 0xFFFFFF, 0x000000, DBM_NORMAL));
  EXPECT_EQ(Art(target), "WK");
}

TEST_F(PlatformBitmapDrawTest, BlittingAMonochromeBitmapColoursItsBitsWithTheTargetsColours) {
  const HBITMAP mono = Create(InfoBytes(12, 2, 2, 1, {0x000000, 0xFFFFFF}), {0x80, 0, 0, 0, 0x40, 0, 0, 0});
  const HBITMAP target = Target(2, 2, kBackground);
  const HDC sourceDc = DevOpenDC(hab(), OD_MEMORY, "*", 0, nullptr, 0);
  SIZEL size{2, 2};
  const HPS source = GpiCreatePS(hab(), sourceDc, &size, PU_PELS | GPIT_MICRO | GPIA_ASSOC);
  ASSERT_NE(GpiSetBitmap(source, mono), HBM_ERROR);
  ASSERT_TRUE(GpiSetColor(hps, 0x00FF00));
  ASSERT_TRUE(GpiSetBackColor(hps, 0xFFFF00));
  const POINTL points[] = {{0, 0}, {2, 2}, {0, 0}};
  EXPECT_EQ(GpiBitBlt(hps, source, 3, points, ROP_SRCCOPY, BBO_IGNORE), GPI_OK);
  EXPECT_EQ(Art(target), "YG/GY");  // 1 bits foreground, 0 bits background
  GpiSetBitmap(source, 0);
  GpiDestroyPS(source);
  DevCloseDC(sourceDc);
}

TEST_F(PlatformBitmapDrawTest, FailsForBadHandlesAndFlags) {
  const HBITMAP target = Target(2, 2, kBackground);
  const POINTL at{0, 0};
  EXPECT_FALSE(WinDrawBitmap(hps, 0xB0010099, nullptr, &at, 0, 0, DBM_NORMAL));
  EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab())), PMERR_INVALID_HBITMAP);
  EXPECT_FALSE(WinDrawBitmap(hps, target, nullptr, &at, 0, 0, 0x100));
  EXPECT_FALSE(WinDrawBitmap(0, target, nullptr, &at, 0, 0, DBM_NORMAL));
}

TEST_F(PlatformBitmapDrawTest, SystemBitmapsAreFreshCopiesOfTheirSize) {
  struct Expected {
    ULONG id;
    LONG cx, cy;
    USHORT bitCount;
  };
  for (const Expected& e :
       {Expected{SBMP_SYSMENU, 20, 20, 24}, Expected{SBMP_MINBUTTON, 20, 20, 24}, Expected{SBMP_MAXBUTTON, 20, 20, 24},
        Expected{SBMP_RESTOREBUTTONDEP, 20, 20, 24}, Expected{SBMP_SBUPARROW, 16, 16, 24},
        Expected{SBMP_SBRGARROWDIS, 16, 16, 24}, Expected{SBMP_COMBODOWN, 16, 16, 24},
        Expected{SBMP_CHECKBOXES, 52, 39, 24}, Expected{SBMP_MENUCHECK, 16, 16, 1}}) {
    SCOPED_TRACE(e.id);
    const HBITMAP a = WinGetSysBitmap(HWND_DESKTOP, e.id);
    const HBITMAP b = WinGetSysBitmap(HWND_DESKTOP, e.id);
    ASSERT_NE(a, 0u);
    EXPECT_NE(a, b);
    BITMAPINFOHEADER params{};
    ASSERT_TRUE(GpiQueryBitmapParameters(a, &params));
    EXPECT_EQ(LONG(params.cx), e.cx);
    EXPECT_EQ(LONG(params.cy), e.cy);
    EXPECT_EQ(USHORT(params.cBitCount), e.bitCount);
    EXPECT_EQ(FindBitmap(a)->pixels.Row(0)[0], FindBitmap(b)->pixels.Row(0)[0]);
    EXPECT_TRUE(GpiDeleteBitmap(a));
    EXPECT_TRUE(GpiDeleteBitmap(b));
  }
  EXPECT_EQ(WinGetSysBitmap(HWND_DESKTOP, 9999), 0u);
}

// Pressed and plain title-bar buttons differ, and so do the arrows of the four directions.
TEST_F(PlatformBitmapDrawTest, SystemBitmapVariantsDiffer) {
  auto pels = [](ULONG id) {
    const HBITMAP hbm = WinGetSysBitmap(HWND_DESKTOP, id);
    const screen::Surface s = FindBitmap(hbm)->pixels;
    GpiDeleteBitmap(hbm);
    std::vector<uint32_t> all;
    for (LONG y = 0; y < s.height(); ++y) all.insert(all.end(), s.Row(y), s.Row(y) + s.width());
    return all;
  };
  EXPECT_NE(pels(SBMP_MINBUTTON), pels(SBMP_MINBUTTONDEP));
  EXPECT_NE(pels(SBMP_MINBUTTON), pels(SBMP_MAXBUTTON));
  EXPECT_NE(pels(SBMP_MAXBUTTON), pels(SBMP_RESTOREBUTTON));
  EXPECT_NE(pels(SBMP_SBUPARROW), pels(SBMP_SBDNARROW));
  EXPECT_NE(pels(SBMP_SBLFARROW), pels(SBMP_SBRGARROW));
  EXPECT_NE(pels(SBMP_SBUPARROW), pels(SBMP_SBUPARROWDIS));
}

}  // namespace
}  // namespace pm::gpi::test
