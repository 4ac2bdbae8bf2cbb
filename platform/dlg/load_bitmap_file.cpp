#include "dlg/load_bitmap_file.h"

#include <algorithm>
#include <cstring>

#include "dlg/resource_bytes.h"
#include "gpi/bitmap_format.h"

namespace pm::dlg {
namespace {

constexpr size_t kFileHeaderSize = 14;   // usType, cbSize, xHotspot, yHotspot, offBits
constexpr size_t kArrayHeaderSize = 14;  // usType, cbSize, offNext, cxDisplay, cyDisplay
constexpr size_t kLongestInfoHeader = sizeof(BITMAPINFOHEADER2);

bool HasColourBitmap(USHORT type) { return type == BFT_COLORICON || type == BFT_COLORPOINTER; }
bool IsKnownType(USHORT type) {
  return type == BFT_BMAP || type == BFT_ICON || type == BFT_POINTER || HasColourBitmap(type);
}

// The bitmap whose file header starts at `at`; `next` becomes the offset just behind its colour
// table, where an icon's second file header stands.
std::optional<FileBitmap> ReadOne(const ByteReader& in, size_t at, size_t& next) {
  const std::optional<uint32_t> offBits = in.U32(at + 10);
  const std::optional<uint32_t> cbFix = in.U32(at + kFileHeaderSize);
  if (!offBits || !cbFix || *cbFix > kLongestInfoHeader || !in.Has(at + kFileHeaderSize, *cbFix)) return std::nullopt;
  FileBitmap bitmap;
  bitmap.info.assign((kLongestInfoHeader + 256 * sizeof(RGB2)) / sizeof(ULONG), 0);
  std::memcpy(bitmap.info.data(), in.At(at + kFileHeaderSize), *cbFix);
  const std::optional<gpi::BitmapFormat> format = gpi::ReadBitmapFormat(bitmap.info.data());
  if (!format) return std::nullopt;
  const size_t table = at + kFileHeaderSize + *cbFix;
  if (!in.Has(table, format->TableBytes()) || !in.Has(*offBits, format->ImageBytes())) return std::nullopt;
  std::memcpy(reinterpret_cast<BYTE*>(bitmap.info.data()) + *cbFix, in.At(table), format->TableBytes());
  bitmap.bits = in.At(*offBits);
  next = table + format->TableBytes();
  return bitmap;
}

}  // namespace

std::optional<FileImage> ReadBitmapFile(const BYTE* bytes, size_t size) {
  const ByteReader in(bytes, size);
  size_t at = 0;
  std::optional<uint16_t> type = in.U16(at);
  if (type == BFT_BITMAPARRAY) {
    at = kArrayHeaderSize;
    type = in.U16(at);
  }
  if (!type || !IsKnownType(*type)) return std::nullopt;
  FileImage image;
  image.type = *type;
  image.xHotspot = static_cast<SHORT>(in.U16(at + 6).value_or(0));
  image.yHotspot = static_cast<SHORT>(in.U16(at + 8).value_or(0));
  size_t next = 0;
  std::optional<FileBitmap> first = ReadOne(in, at, next);
  if (!first) return std::nullopt;
  image.bitmaps.push_back(std::move(*first));
  if (HasColourBitmap(image.type)) {
    size_t after = 0;
    std::optional<FileBitmap> colour = ReadOne(in, next, after);
    if (!colour) return std::nullopt;
    image.bitmaps.push_back(std::move(*colour));
  }
  return image;
}

HBITMAP CreateFileBitmap(HPS hps, const FileBitmap& bitmap) {
  return GpiCreateBitmap(hps, bitmap.Header(), CBM_INIT, bitmap.bits, bitmap.Table());
}

}  // namespace pm::dlg
