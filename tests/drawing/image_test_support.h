// Fixtures of the image tests: a fresh platform with image resources registered, image files made
// with the bitmap file writer and written to a scratch folder, field edits on those files, and the
// pels of a bitmap. Every test must leave the process-wide image list empty.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "bitmap_file_writer.h"
#include "dlg/resource_table.h"
#include "gui_image.h"
#include "platform_test.h"

namespace drawing_test {

namespace bf = kestrova::bitmap_file;

// The module of the registered resources and their ids.
inline constexpr HMODULE kImageModule = 90;
inline constexpr ULONG kPointerId = 1;  // a 32 x 32 colour pointer, hot spot (5, 7)
inline constexpr ULONG kBitmapId = 2;   // a 24 x 16 4-bit bitmap
inline constexpr ULONG kMissingId = 99;

// A bitmap of one colour: palette index 1 (red) for 1 to 8 bits, red itself at 24.
bf::Bitmap SolidBitmap(uint32_t width, uint32_t height, uint16_t bitCount);
// A "BM" image holds one such bitmap; an icon or pointer type an opaque mask and a colour bitmap.
bf::FileImage Image(uint16_t type, uint32_t width, uint32_t height, uint16_t bitCount = 4);

// Little-endian fields of file bytes.
uint32_t GetU32(const std::vector<uint8_t>& bytes, size_t at);
void PutU16(std::vector<uint8_t>& bytes, size_t at, uint16_t value);
void PutU32(std::vector<uint8_t>& bytes, size_t at, uint32_t value);

// The pels of a bitmap as 0x00RRGGBB, bottom row first.
std::vector<uint32_t> Pels(HBITMAP bitmap);

class ImageTest : public pm::harness::PlatformTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes `bytes` to a new file in the scratch folder and returns its name.
  std::string WriteFile(const std::vector<uint8_t>& bytes);
  // The last error of the anchor block, which the call also clears.
  ERRORID LastError() { return WinGetLastError(hab()); }

 private:
  std::vector<uint8_t> pointerBytes_;
  std::vector<uint8_t> bitmapBytes_;
  std::vector<pm::dlg::ResourceEntry> resources_;
  std::filesystem::path scratch_;
  int files_ = 0;
};

}  // namespace drawing_test
