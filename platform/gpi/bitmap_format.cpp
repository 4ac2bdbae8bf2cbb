// Reading and writing the external bitmap formats.
#include "gpi/bitmap_format.h"

#include <cstring>
#include <unordered_map>

namespace pm::gpi {
namespace {

template <typename T>
T ReadAt(const void* base, size_t offset) {
  T value;
  std::memcpy(&value, static_cast<const BYTE*>(base) + offset, sizeof value);
  return value;
}

constexpr size_t kLongFormMinimum = 16;  // cbFix, cx, cy, cPlanes, cBitCount
constexpr size_t kCompressionEnd = 20;
constexpr size_t kColoursUsedOffset = 32;

bool SupportedDepth(USHORT bitCount) { return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 24; }

uint32_t Rgb(BYTE red, BYTE green, BYTE blue) {
  return static_cast<uint32_t>(red) << 16 | static_cast<uint32_t>(green) << 8 | blue;
}

std::vector<uint32_t> MakeStandardPalette(USHORT bitCount) {
  // The sixteen colours of the default colour table's devices, dark ones first.
  static const uint32_t kSixteen[16] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xCCCCCC,
                                        0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
  if (bitCount == 1) return {kMonoZero, kMonoOne};
  std::vector<uint32_t> table(kSixteen, kSixteen + 16);
  if (bitCount == 4) return table;
  for (int r = 0; r < 6; ++r)  // a 6 x 6 x 6 cube, then a ramp of greys
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b) table.push_back(Rgb(BYTE(r * 51), BYTE(g * 51), BYTE(b * 51)));
  for (int i = 1; table.size() < 256; ++i) table.push_back(Rgb(BYTE(i * 10), BYTE(i * 10), BYTE(i * 10)));
  return table;
}

// Nearest table entry by squared distance; exact colours are remembered.
class NearestIndex {
 public:
  explicit NearestIndex(const std::vector<uint32_t>& table) : table_(table) {}
  uint32_t operator()(uint32_t rgb) {
    if (auto it = cache_.find(rgb); it != cache_.end()) return it->second;
    uint32_t best = 0;
    long bestDistance = -1;
    for (uint32_t i = 0; i < table_.size(); ++i) {
      const long dr = long(rgb >> 16 & 0xFF) - long(table_[i] >> 16 & 0xFF);
      const long dg = long(rgb >> 8 & 0xFF) - long(table_[i] >> 8 & 0xFF);
      const long db = long(rgb & 0xFF) - long(table_[i] & 0xFF);
      const long distance = dr * dr + dg * dg + db * db;
      if (bestDistance < 0 || distance < bestDistance) {
        best = i;
        bestDistance = distance;
        if (distance == 0) break;
      }
    }
    cache_.emplace(rgb, best);
    return best;
  }

 private:
  const std::vector<uint32_t>& table_;
  std::unordered_map<uint32_t, uint32_t> cache_;
};

}  // namespace

ULONG BitmapFormat::TableEntries() const {
  if (bitCount > 8) return 0;
  const ULONG full = 1u << bitCount;
  return coloursUsed != 0 && coloursUsed < full ? coloursUsed : full;
}

std::optional<BitmapFormat> ReadBitmapFormat(const void* header, bool requireSize) {
  if (!header) return std::nullopt;
  BitmapFormat format;
  format.headerSize = ReadAt<ULONG>(header, 0);
  if (format.ShortForm()) {
    format.width = ReadAt<USHORT>(header, 4);
    format.height = ReadAt<USHORT>(header, 6);
    format.planes = ReadAt<USHORT>(header, 8);
    format.bitCount = ReadAt<USHORT>(header, 10);
  } else {
    if (format.headerSize < kLongFormMinimum || format.headerSize > sizeof(BITMAPINFOHEADER2)) return std::nullopt;
    const ULONG cx = ReadAt<ULONG>(header, 4);
    const ULONG cy = ReadAt<ULONG>(header, 8);
    if (cx > ULONG(kMaxBitmapSide) || cy > ULONG(kMaxBitmapSide)) return std::nullopt;
    format.width = LONG(cx);
    format.height = LONG(cy);
    format.planes = ReadAt<USHORT>(header, 12);
    format.bitCount = ReadAt<USHORT>(header, 14);
    if (format.headerSize >= kCompressionEnd && ReadAt<ULONG>(header, 16) != BCA_UNCOMP) return std::nullopt;
    if (format.headerSize >= kColoursUsedOffset + sizeof(ULONG))
      format.coloursUsed = ReadAt<ULONG>(header, kColoursUsedOffset);
  }
  if (format.planes != 1 || !SupportedDepth(format.bitCount)) return std::nullopt;
  if (format.width > kMaxBitmapSide || format.height > kMaxBitmapSide) return std::nullopt;
  if (requireSize && (format.width == 0 || format.height == 0)) return std::nullopt;
  return format;
}

std::vector<uint32_t> ReadColourTable(const void* info, const BitmapFormat& format) {
  const ULONG entries = format.TableEntries();
  const size_t stride = format.ShortForm() ? sizeof(RGB) : sizeof(RGB2);
  const BYTE* at = static_cast<const BYTE*>(info) + format.headerSize;
  std::vector<uint32_t> table(entries);
  for (ULONG i = 0; i < entries; ++i, at += stride) table[i] = Rgb(at[2], at[1], at[0]);
  return table;
}

void WriteColourTable(void* info, const BitmapFormat& format, const std::vector<uint32_t>& table) {
  const size_t stride = format.ShortForm() ? sizeof(RGB) : sizeof(RGB2);
  BYTE* at = static_cast<BYTE*>(info) + format.headerSize;
  for (ULONG i = 0; i < format.TableEntries(); ++i, at += stride) {
    const uint32_t rgb = i < table.size() ? table[i] : 0;
    at[0] = BYTE(rgb);
    at[1] = BYTE(rgb >> 8);
    at[2] = BYTE(rgb >> 16);
    if (stride == sizeof(RGB2)) at[3] = 0;
  }
}

const std::vector<uint32_t>& StandardPalette(USHORT bitCount) {
  static const std::vector<uint32_t> kMono = MakeStandardPalette(1);
  static const std::vector<uint32_t> kFour = MakeStandardPalette(4);
  static const std::vector<uint32_t> kEight = MakeStandardPalette(8);
  return bitCount == 1 ? kMono : bitCount == 4 ? kFour : kEight;
}

bool MonoBitOf(uint32_t pel) {
  const uint32_t luminance = (299 * (pel >> 16 & 0xFF) + 587 * (pel >> 8 & 0xFF) + 114 * (pel & 0xFF)) / 1000;
  return luminance >= 128;
}

void DecodeRows(const BitmapFormat& format, const std::vector<uint32_t>& table, const BYTE* bits, LONG firstRow,
                LONG rows, screen::Surface& target, bool monochromeTarget) {
  static const std::vector<uint32_t> kBits = {kMonoZero, kMonoOne};
  const std::vector<uint32_t>& colours = monochromeTarget && format.bitCount == 1 ? kBits : table;
  const LONG columns = format.width < target.width() ? format.width : target.width();
  const size_t rowBytes = format.RowBytes();
  for (LONG r = 0; r < rows; ++r) {
    const LONG y = firstRow + r;
    if (y < 0 || y >= target.height()) continue;
    const BYTE* row = bits + static_cast<size_t>(r) * rowBytes;
    uint32_t* out = target.Row(y);
    for (LONG x = 0; x < columns; ++x) {
      uint32_t pel;
      if (format.bitCount == 24) {
        const BYTE* p = row + static_cast<size_t>(x) * 3;
        pel = Rgb(p[2], p[1], p[0]);
      } else {
        const size_t bit = static_cast<size_t>(x) * format.bitCount;
        const unsigned shift = 8 - format.bitCount - bit % 8;  // leftmost pel in the high bits
        const uint32_t index = (row[bit / 8] >> shift) & ((1u << format.bitCount) - 1);
        pel = index < colours.size() ? colours[index] : 0;
      }
      if (monochromeTarget && format.bitCount != 1) pel = MonoBitOf(pel) ? kMonoOne : kMonoZero;
      out[x] = pel;
    }
  }
}

void EncodeRows(const screen::Surface& source, LONG firstRow, LONG rows, const BitmapFormat& format,
                const std::vector<uint32_t>& table, BYTE* bits) {
  const size_t rowBytes = format.RowBytes();
  std::memset(bits, 0, rowBytes * static_cast<size_t>(rows));
  NearestIndex nearest(table);
  const LONG columns = format.width < source.width() ? format.width : source.width();
  for (LONG r = 0; r < rows; ++r) {
    const LONG y = firstRow + r;
    if (y < 0 || y >= source.height()) continue;
    BYTE* row = bits + static_cast<size_t>(r) * rowBytes;
    const uint32_t* in = source.Row(y);
    for (LONG x = 0; x < columns; ++x) {
      if (format.bitCount == 24) {
        BYTE* p = row + static_cast<size_t>(x) * 3;
        p[0] = BYTE(in[x]);
        p[1] = BYTE(in[x] >> 8);
        p[2] = BYTE(in[x] >> 16);
      } else {
        const size_t bit = static_cast<size_t>(x) * format.bitCount;
        const unsigned shift = 8 - format.bitCount - bit % 8;
        row[bit / 8] |= BYTE(nearest(in[x]) << shift);
      }
    }
  }
}

}  // namespace pm::gpi
