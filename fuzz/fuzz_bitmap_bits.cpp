// Any bytes as a bitmap's information header, colour table and scan lines: the header is read, and
// when the bytes hold everything it promises, the rows are decoded into pels.
#include <cstdint>
#include <cstring>
#include <vector>

#include "gpi/bitmap_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < sizeof(BITMAPINFOHEADER)) return 0;
  // The header forms read their cbFix first; keep the bytes aligned as a caller's structure would be.
  std::vector<uint32_t> aligned((size + 3) / 4);
  std::memcpy(aligned.data(), data, size);
  const auto* bytes = reinterpret_cast<const BYTE*>(aligned.data());
  uint32_t cbFix = 0;
  std::memcpy(&cbFix, bytes, sizeof cbFix);
  if (cbFix > size) return 0;
  const auto format = pm::gpi::ReadBitmapFormat(bytes);
  if (!format) return 0;
  const size_t tableEnd = format->headerSize + format->TableBytes();
  if (tableEnd > size || format->ImageBytes() > size - tableEnd) return 0;
  const std::vector<uint32_t> table = pm::gpi::ReadColourTable(bytes, *format);
  pm::screen::Surface pels(format->width, format->height);
  pm::gpi::DecodeRows(*format, table, bytes + tableEnd, 0, format->height, pels, false);
  pm::gpi::DecodeRows(*format, table, bytes + tableEnd, 0, format->height, pels, true);
  return 0;
}
