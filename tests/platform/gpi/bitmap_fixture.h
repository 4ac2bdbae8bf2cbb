// Fixture of the bitmap and pointer tests: a running platform, a micro PS in RGB mode on a memory
// device context, and helpers to build bitmaps from hand-written bytes and to read their pels.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gpi/bitmap_state.h"
#include "platform_test.h"
#include "pm_bitmap.h"
#include "pm_dev.h"
#include "pm_gpi.h"

namespace pm::gpi::test {

// The bytes of an information header of `cbFix` bytes (12: the short form) followed by `table`.
inline std::vector<BYTE> InfoBytes(ULONG cbFix, ULONG cx, ULONG cy, USHORT bitCount,
                                   const std::vector<uint32_t>& table = {}, ULONG coloursUsed = 0) {
  std::vector<BYTE> bytes;
  auto put = [&](uint64_t value, size_t size) {
    for (size_t i = 0; i < size; ++i) bytes.push_back(BYTE(value >> (8 * i)));
  };
  put(cbFix, 4);
  const size_t side = cbFix == 12 ? 2 : 4;
  put(cx, side);
  put(cy, side);
  put(1, 2);
  put(bitCount, 2);
  bytes.resize(cbFix, 0);
  if (cbFix >= 36) std::memcpy(bytes.data() + 32, &coloursUsed, 4);
  for (uint32_t rgb : table) put(rgb, cbFix == 12 ? 3 : 4);  // blue, green, red (, 0)
  return bytes;
}

class BitmapFixture : public harness::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    dc_ = DevOpenDC(hab(), OD_MEMORY, "*", 0, nullptr, 0);
    ASSERT_NE(dc_, 0u);
    SIZEL size{64, 64};
    hps = GpiCreatePS(hab(), dc_, &size, PU_PELS | GPIT_MICRO | GPIA_ASSOC);
    ASSERT_NE(hps, 0u);
    ASSERT_TRUE(GpiCreateLogColorTable(hps, 0, LCOLF_RGB, 0, 0, nullptr));
  }
  void TearDown() override {
    GpiSetBitmap(hps, 0);
    GpiDestroyPS(hps);
    DevCloseDC(dc_);
    PlatformTest::TearDown();
  }

  HBITMAP Create(const std::vector<BYTE>& info, const std::vector<BYTE>& bits) {
    auto header = reinterpret_cast<const BITMAPINFOHEADER2*>(info.data());
    return GpiCreateBitmap(hps, header, CBM_INIT, bits.data(), reinterpret_cast<const BITMAPINFO2*>(info.data()));
  }

  // A 24-bit bitmap of one colour, selected into the fixture's PS as its target.
  HBITMAP Target(LONG width, LONG height, uint32_t fill) {
    const std::vector<BYTE> info = InfoBytes(16, ULONG(width), ULONG(height), 24);
    const HBITMAP hbm =
        GpiCreateBitmap(hps, reinterpret_cast<const BITMAPINFOHEADER2*>(info.data()), 0, nullptr, nullptr);
    Bitmap* bitmap = FindBitmap(hbm);
    for (LONG y = 0; y < height; ++y)
      for (LONG x = 0; x < width; ++x) bitmap->pixels.SetPixel(x, y, fill);
    EXPECT_NE(GpiSetBitmap(hps, hbm), HBM_ERROR);
    return hbm;
  }

  static uint32_t Pel(HBITMAP hbm, LONG x, LONG y) { return FindBitmap(hbm)->pixels.Pixel(x, y); }
  // Row y of the bitmap, left to right.
  static std::vector<uint32_t> Row(HBITMAP hbm, LONG y) {
    const screen::Surface& s = FindBitmap(hbm)->pixels;
    return std::vector<uint32_t>(s.Row(y), s.Row(y) + s.width());
  }

  // The bitmap as rows of letters, top row first: R G B W K Y C M for the pure colours, '.' for
  // kBackground, '?' for anything else.
  static constexpr uint32_t kBackground = 0x336699;
  static std::string Art(HBITMAP hbm) {
    const screen::Surface& s = FindBitmap(hbm)->pixels;
    std::string art;
    for (LONG y = s.height() - 1; y >= 0; --y) {
      for (LONG x = 0; x < s.width(); ++x) art += Letter(s.Pixel(x, y));
      art += y ? "/" : "";
    }
    return art;
  }
  static char Letter(uint32_t rgb) {
    switch (rgb) {
      case 0xFF0000: return 'R';
      case 0x00FF00: return 'G';
      case 0x0000FF: return 'B';
      case 0xFFFFFF: return 'W';
      case 0x000000: return 'K';
      case 0xFFFF00: return 'Y';
      case 0x00FFFF: return 'C';
      case 0xFF00FF: return 'M';
      case kBackground: return '.';
      case kBackground ^ 0xFFFFFF: return 'i';  // the background inverted
      default: return '?';
    }
  }

  HPS hps = 0;

 private:
  HDC dc_ = 0;
};

}  // namespace pm::gpi::test
