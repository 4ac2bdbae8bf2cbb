// The external bitmap formats: both information header forms (the 12-byte BITMAPINFOHEADER and the
// BITMAPINFOHEADER2 of 16 to 64 bytes), their colour tables, and scan lines of 1, 4, 8 or 24 bits per
// pel, bottom row first, each row padded to a multiple of 4 bytes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "pm_bitmap.h"
#include "screen/surface.h"

namespace pm::gpi {

inline constexpr LONG kMaxBitmapSide = 16384;  // larger bitmaps are refused rather than allocated

struct BitmapFormat {
  ULONG headerSize = 0;  // cbFix: 12 for the short form
  LONG width = 0;
  LONG height = 0;
  USHORT planes = 1;
  USHORT bitCount = 24;
  ULONG coloursUsed = 0;  // cclrUsed of the long form, 0 when absent

  bool ShortForm() const { return headerSize == sizeof(BITMAPINFOHEADER); }
  size_t RowBytes() const { return (static_cast<size_t>(bitCount) * static_cast<size_t>(width) + 31) / 32 * 4; }
  size_t ImageBytes() const { return RowBytes() * static_cast<size_t>(height); }
  // Entries of the colour table that follows the header: none for 24 bits per pel.
  ULONG TableEntries() const;
  size_t TableBytes() const { return TableEntries() * (ShortForm() ? sizeof(RGB) : sizeof(RGB2)); }
};

// Reads either header form. Fails for a cbFix that is neither 12 nor 16..64, planes other than 1,
// a bit count other than 1, 4, 8 or 24, a compressed format, or a side of 0 or above kMaxBitmapSide.
// `requireSize` false accepts a zero width and height (a header that only names a format).
std::optional<BitmapFormat> ReadBitmapFormat(const void* header, bool requireSize = true);

// The colour table behind the header `info` (0x00RRGGBB entries), and writing one back there.
std::vector<uint32_t> ReadColourTable(const void* info, const BitmapFormat& format);
void WriteColourTable(void* info, const BitmapFormat& format, const std::vector<uint32_t>& table);

// The colours a bitmap of `bitCount` bits per pel uses when it brings no table of its own.
const std::vector<uint32_t>& StandardPalette(USHORT bitCount);

// Monochrome bitmaps hold bits, not colours: a pel is 0x000000 for 0 and 0xFFFFFF for 1.
inline constexpr uint32_t kMonoZero = 0x000000;
inline constexpr uint32_t kMonoOne = 0xFFFFFF;
bool MonoBitOf(uint32_t pel);  // a colour drawn into a monochrome bitmap: 1 when it is light

// Decodes `rows` scan lines of `format` from `bits` into rows firstRow.. of `target` (columns beyond
// the target are dropped). A monochrome target takes 1-bit data as bits and other data by MonoBitOf.
void DecodeRows(const BitmapFormat& format, const std::vector<uint32_t>& table, const BYTE* bits, LONG firstRow,
                LONG rows, screen::Surface& target, bool monochromeTarget);

// Encodes rows firstRow.. of `source` in `format`; pels of 1, 4 or 8 bits take the nearest entry of
// `table`. `bits` holds rows × format.RowBytes() bytes; pad bytes are zero.
void EncodeRows(const screen::Surface& source, LONG firstRow, LONG rows, const BitmapFormat& format,
                const std::vector<uint32_t>& table, BYTE* bits);

}  // namespace pm::gpi
