// GuiCopyBitmap and GuiCopyPointer: independent handles with the same pels and pointer information.
#include <cstring>

#include "image_test_support.h"
#include "pm_bitmap.h"
#include "pm_dev.h"
#include "pm_gpi.h"
#include "pm_pointer.h"

namespace drawing_test {
namespace {

using GuiImageCopyTest = ImageTest;

// A bitmap of `bitCount` bits per pel with a left-to-right ramp of colours, made on the desktop's PS.
HBITMAP RampBitmap(uint16_t bitCount) {
  constexpr uint32_t kWidth = 5, kHeight = 3;
  std::vector<uint32_t> pixels;
  for (uint32_t y = 0; y < kHeight; ++y)
    for (uint32_t x = 0; x < kWidth; ++x) pixels.push_back(bitCount == 24 ? 0x102030 * (x + 1) + y : (x + y) % 2);
  std::vector<uint8_t> info(sizeof(BITMAPINFOHEADER2) + 256 * sizeof(RGB2), 0);
  BITMAPINFOHEADER2 header{};
  header.cbFix = sizeof header;
  header.cx = kWidth;
  header.cy = kHeight;
  header.cPlanes = 1;
  header.cBitCount = bitCount;
  std::memcpy(info.data(), &header, sizeof header);
  const RGB2 table[2] = {{0x40, 0x80, 0xC0, 0}, {0x10, 0x20, 0x30, 0}};  // two colours, the rest black
  std::memcpy(info.data() + sizeof header, table, sizeof table);
  const std::vector<uint8_t> bits = bf::PackPixels(kWidth, kHeight, bitCount, pixels);
  const HPS hps = WinGetPS(HWND_DESKTOP);
  const HBITMAP bitmap =
      GpiCreateBitmap(hps, &header, CBM_INIT, bits.data(), reinterpret_cast<const BITMAPINFO2*>(info.data()));
  WinReleasePS(hps);
  return bitmap;
}

TEST_F(GuiImageCopyTest, BitmapCopiesKeepDepthAndPels) {
  for (const uint16_t bitCount : {1, 4, 8, 24}) {
    const HBITMAP original = RampBitmap(bitCount);
    ASSERT_NE(original, 0u) << bitCount;
    const std::vector<uint32_t> pels = Pels(original);
    const HBITMAP copy = GuiCopyBitmap(original);
    ASSERT_NE(copy, 0u) << bitCount;
    EXPECT_NE(copy, original) << bitCount;
    ASSERT_TRUE(GpiDeleteBitmap(original)) << "the original is not left selected: " << bitCount;
    BITMAPINFOHEADER header{};
    header.cbFix = sizeof header;
    ASSERT_TRUE(GpiQueryBitmapParameters(copy, &header)) << bitCount;
    EXPECT_EQ(header.cBitCount, bitCount);
    EXPECT_EQ(Pels(copy), pels) << bitCount;
    GpiDeleteBitmap(copy);
  }
}

TEST_F(GuiImageCopyTest, NoBitmapCopyOfNothingOrOfABitmapInUse) {
  EXPECT_EQ(GuiCopyBitmap(0), 0u);
  const HBITMAP bitmap = RampBitmap(24);
  const HDC dc = DevOpenDC(0, OD_MEMORY, "*", 0, nullptr, 0);
  SIZEL size{5, 3};
  const HPS hps = GpiCreatePS(0, dc, &size, PU_PELS | GPIA_ASSOC);
  GpiSetBitmap(hps, bitmap);
  EXPECT_EQ(GuiCopyBitmap(bitmap), 0u) << "a bitmap selected elsewhere cannot be read";
  GpiSetBitmap(hps, 0);
  GpiDestroyPS(hps);
  DevCloseDC(dc);
  GpiDeleteBitmap(bitmap);
  EXPECT_EQ(GuiCopyBitmap(bitmap), 0u) << "a deleted bitmap";
}

TEST_F(GuiImageCopyTest, PointerCopiesOutliveTheOriginal) {
  GuiImage image;
  GuiImageLoad(&image, GUI_IMAGE_POINTER, kPointerId, kImageModule);
  POINTERINFO original{};
  ASSERT_TRUE(WinQueryPointerInfo(GuiImageHandle(&image), &original));
  const std::vector<uint32_t> colour = Pels(original.hbmColor);
  const HPOINTER copy = GuiCopyPointer(GuiImageHandle(&image));
  ASSERT_NE(copy, 0u);
  EXPECT_NE(copy, GuiImageHandle(&image));
  GuiImageDestroy(&image, GUI_DESTROY_REFERENCE);

  POINTERINFO info{};
  ASSERT_TRUE(WinQueryPointerInfo(copy, &info));
  EXPECT_EQ(info.fPointer, original.fPointer);
  EXPECT_EQ(info.xHotspot, 5);
  EXPECT_EQ(info.yHotspot, 7);
  EXPECT_EQ(Pels(info.hbmColor), colour);
  EXPECT_TRUE(WinDestroyPointer(copy));
  EXPECT_EQ(GuiCopyPointer(0), 0u);
  EXPECT_EQ(GuiCopyPointer(copy), 0u) << "a destroyed pointer";
}

}  // namespace
}  // namespace drawing_test
