#include "image_test_support.h"

#include <stdlib.h>

#include <fstream>

#include "pm_bitmap.h"
#include "pm_dev.h"
#include "pm_gpi.h"

namespace drawing_test {

namespace {

constexpr uint32_t kRed = 0xFF0000;

}  // namespace

bf::Bitmap SolidBitmap(uint32_t width, uint32_t height, uint16_t bitCount) {
  bf::Bitmap bitmap;
  bitmap.width = width;
  bitmap.height = height;
  bitmap.bitCount = bitCount;
  if (bitCount <= 8) bitmap.palette = {0x000000, kRed};
  const uint32_t value = bitCount <= 8 ? 1 : kRed;
  bitmap.bits = bf::PackPixels(width, height, bitCount, std::vector<uint32_t>(size_t{width} * height, value));
  return bitmap;
}

bf::FileImage Image(uint16_t type, uint32_t width, uint32_t height, uint16_t bitCount) {
  bf::FileImage image;
  image.type = type;
  if (type != BFT_BMAP) {
    // AND and XOR both 0: every pel shows the colour bitmap.
    bf::Bitmap mask;
    mask.width = width;
    mask.height = 2 * height;
    mask.palette = {0x000000, 0xFFFFFF};
    mask.bits.assign(size_t{bf::RowBytes(width, 1)} * mask.height, 0);
    image.bitmaps.push_back(mask);
  }
  image.bitmaps.push_back(SolidBitmap(width, height, bitCount));
  return image;
}

uint32_t GetU32(const std::vector<uint8_t>& bytes, size_t at) {
  return bytes.at(at) | bytes.at(at + 1) << 8 | bytes.at(at + 2) << 16 | uint32_t{bytes.at(at + 3)} << 24;
}

void PutU16(std::vector<uint8_t>& bytes, size_t at, uint16_t value) {
  bytes.at(at) = static_cast<uint8_t>(value);
  bytes.at(at + 1) = static_cast<uint8_t>(value >> 8);
}

void PutU32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
  PutU16(bytes, at, static_cast<uint16_t>(value));
  PutU16(bytes, at + 2, static_cast<uint16_t>(value >> 16));
}

std::vector<uint32_t> Pels(HBITMAP bitmap) {
  BITMAPINFOHEADER2 header{};
  header.cbFix = sizeof header;
  if (!GpiQueryBitmapInfoHeader(bitmap, &header)) return {};
  const HDC dc = DevOpenDC(0, OD_MEMORY, "*", 0, nullptr, 0);
  SIZEL size{static_cast<LONG>(header.cx), static_cast<LONG>(header.cy)};
  const HPS hps = GpiCreatePS(0, dc, &size, PU_PELS | GPIA_ASSOC);
  GpiSetBitmap(hps, bitmap);
  BITMAPINFO2 format{};
  format.cbFix = sizeof(BITMAPINFOHEADER2);
  format.cPlanes = 1;
  format.cBitCount = 24;
  const uint32_t rowBytes = bf::RowBytes(header.cx, 24);
  std::vector<uint8_t> bits(size_t{rowBytes} * header.cy);
  GpiQueryBitmapBits(hps, 0, static_cast<LONG>(header.cy), bits.data(), &format);
  GpiSetBitmap(hps, 0);
  GpiDestroyPS(hps);
  DevCloseDC(dc);
  std::vector<uint32_t> pels;
  for (uint32_t row = 0; row < header.cy; ++row)
    for (uint32_t x = 0; x < header.cx; ++x) {
      const uint8_t* pel = bits.data() + size_t{row} * rowBytes + x * 3;
      pels.push_back(uint32_t{pel[2]} << 16 | uint32_t{pel[1]} << 8 | pel[0]);
    }
  return pels;
}

void ImageTest::SetUp() {
  PlatformTest::SetUp();
  bf::FileImage pointer = Image(BFT_COLORPOINTER, 32, 32);
  pointer.xHotspot = 5;
  pointer.yHotspot = 7;
  pointerBytes_ = bf::WriteBitmapFile(pointer, bf::HeaderForm::Long64);
  bitmapBytes_ = bf::WriteBitmapFile(Image(BFT_BMAP, 24, 16), bf::HeaderForm::Long64);
  resources_ = {{RT_POINTER, kPointerId, pointerBytes_.data(), static_cast<ULONG>(pointerBytes_.size())},
                {RT_BITMAP, kBitmapId, bitmapBytes_.data(), static_cast<ULONG>(bitmapBytes_.size())}};
  pm::dlg::RegisterResources(kImageModule, resources_.data(), resources_.size());
  std::string pattern = (std::filesystem::temp_directory_path() / "drawing_tests_XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  scratch_ = pattern;
}

void ImageTest::TearDown() {
  EXPECT_EQ(GuiImageListHead(), nullptr) << "an image object outlived the test";
  EXPECT_EQ(GuiImageListTail(), nullptr);
  pm::dlg::UnregisterResources(resources_.data());
  if (!scratch_.empty()) std::filesystem::remove_all(scratch_);
  PlatformTest::TearDown();
}

std::string ImageTest::WriteFile(const std::vector<uint8_t>& bytes) {
  const std::filesystem::path path = scratch_ / ("image" + std::to_string(++files_));
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return path.string();
}

}  // namespace drawing_test
