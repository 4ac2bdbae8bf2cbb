// Writing the OS/2 bitmap file format: bitmap ("BM"), icon and pointer ("IC", "PT", "CI", "CP") files
// and bitmap arrays ("BA"), with the 12-byte or the 64-byte information header. The pointer-art
// converter writes its pointers with it, and tests make their image fixtures with it, so that no test
// carries a hand-written binary file.
#pragma once
#include <cstdint>
#include <vector>

#include "pm_bitmap.h"

namespace kestrova::bitmap_file {

enum class HeaderForm { Short12, Long64 };  // BITMAPINFOHEADER or BITMAPINFOHEADER2

struct Bitmap {
  uint32_t width = 0;
  uint32_t height = 0;
  uint16_t bitCount = 1;          // 1, 4, 8 or 24
  std::vector<uint32_t> palette;  // 0x00RRGGBB; written as 2^bitCount entries (missing ones black)
  std::vector<uint8_t> bits;      // scan lines bottom-up, each padded to 32 bits
};

// One image of a file: a "BM" holds one bitmap; an icon or pointer two (the AND/XOR mask of double
// height, then the colour bitmap).
struct FileImage {
  uint16_t type = BFT_BMAP;  // BFT_*
  int16_t xHotspot = 0;
  int16_t yHotspot = 0;
  uint16_t cxDisplay = 0;  // only in a bitmap array: the display the entry is meant for (0: any)
  uint16_t cyDisplay = 0;
  std::vector<Bitmap> bitmaps;
};

// Bytes of one scan line: bit count x width rounded up to 32 bits.
uint32_t RowBytes(uint32_t width, uint16_t bitCount);

// Packs pixel values (row-major, top row first; colour indexes, or 0x00RRGGBB for 24 bits) into
// bottom-up padded scan lines.
std::vector<uint8_t> PackPixels(uint32_t width, uint32_t height, uint16_t bitCount,
                                const std::vector<uint32_t>& pixels);

// A file of one image: its file headers in a row, each followed by its colour table, then the bits.
std::vector<uint8_t> WriteBitmapFile(const FileImage& image, HeaderForm form);

// A bitmap array: one array header per image, each followed by the image's file headers and colour
// tables and chained by offNext; the bits of every image follow the last entry.
std::vector<uint8_t> WriteBitmapArrayFile(const std::vector<FileImage>& images, HeaderForm form);

}  // namespace kestrova::bitmap_file
