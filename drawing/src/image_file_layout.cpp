// Reading the headers of an OS/2 bitmap file. Every offset and size comes from outside: each is checked
// against the file before it is used, in 64 bits, so that a bad file gives no layout and the bitmaps
// made from a good one read only bytes of the file.
#include "image_file_layout.h"

#include "image_file_bytes.h"
#include "pm_bitmap.h"

namespace gui_image {
namespace {

// Field offsets from the start of a file header and of a bitmap array header.
constexpr uint64_t kFileHeaderSize = 14;  // type, header size, hot spot, bits offset
constexpr uint64_t kFileHeaderCbSize = 2;
constexpr uint64_t kFileHeaderOffBits = 10;
constexpr uint64_t kArrayHeaderSize = 14;  // type, header size, next offset, display size
constexpr uint64_t kArrayOffNext = 6;
constexpr uint64_t kArrayDisplayWidth = 10;
constexpr uint64_t kArrayDisplayHeight = 12;

// The fields of either information header form that place its colour table and bits.
struct InfoHeader {
  uint32_t headerSize = 0;  // cbFix: 12 for the short form, 16 to 64 for the long one
  uint64_t width = 0;
  uint64_t height = 0;
  uint16_t bitCount = 0;
  uint32_t imageSize = 0;  // cbImage of the long form; 0 when absent
  uint32_t coloursUsed = 0;
  uint32_t coloursImportant = 0;

  bool ShortForm() const { return headerSize == sizeof(BITMAPINFOHEADER); }
  uint64_t RowBytes() const { return (bitCount * width + 31) / 32 * 4; }
  // The table that stands between this header and the next one: 2 to the bit count entries, none at
  // 24 bits (in the long form only when it names no colours either).
  uint64_t TableBytes() const {
    if (bitCount == 24 && (ShortForm() || (coloursUsed == 0 && coloursImportant == 0))) return 0;
    return (uint64_t{1} << bitCount) * (ShortForm() ? sizeof(RGB) : sizeof(RGB2));
  }
};

// A long-form field, 0 when the header is too short to hold it.
uint32_t LongField(const FileBytes& in, uint64_t at, uint32_t headerSize, uint64_t offset) {
  return offset + 4 <= headerSize ? *in.U32(at + offset) : 0;
}

// One plane of 1, 4, 8 or 24 bits per pel: the depths the system draws. Other depths are refused
// before any size is computed from them.
std::optional<InfoHeader> ReadInfoHeader(const FileBytes& in, uint64_t at) {
  InfoHeader header;
  header.headerSize = in.U32(at).value_or(0);
  const bool longForm = header.headerSize >= 16 && header.headerSize <= sizeof(BITMAPINFOHEADER2);
  if ((!header.ShortForm() && !longForm) || !in.Has(at, header.headerSize)) return std::nullopt;
  uint16_t planes = 0;
  if (header.ShortForm()) {
    header.width = *in.U16(at + 4);
    header.height = *in.U16(at + 6);
    planes = *in.U16(at + 8);
    header.bitCount = *in.U16(at + 10);
  } else {
    header.width = *in.U32(at + 4);
    header.height = *in.U32(at + 8);
    planes = *in.U16(at + 12);
    header.bitCount = *in.U16(at + 14);
    header.imageSize = LongField(in, at, header.headerSize, 20);
    header.coloursUsed = LongField(in, at, header.headerSize, 32);
    header.coloursImportant = LongField(in, at, header.headerSize, 36);
  }
  const uint16_t depth = header.bitCount;
  if (planes != 1 || (depth != 1 && depth != 4 && depth != 8 && depth != 24)) return std::nullopt;
  return header;
}

// The bitmap whose file header starts at `at`; `next` becomes the offset behind its colour table, where
// an icon's second file header stands.
std::optional<FileBitmapPlace> ReadBitmap(const FileBytes& in, uint64_t at, uint64_t& next) {
  const std::optional<uint32_t> headerSize = in.U32(at + kFileHeaderCbSize);
  const std::optional<uint32_t> bits = in.U32(at + kFileHeaderOffBits);
  if (!headerSize || !bits) return std::nullopt;
  const uint64_t infoAt = at + kFileHeaderSize;
  const std::optional<InfoHeader> info = ReadInfoHeader(in, infoAt);
  if (!info || !in.Has(infoAt + info->headerSize, info->TableBytes()) || *bits >= in.size()) return std::nullopt;
  // The scan lines are read whatever cbImage says, so both must fit; rows x row size is taken apart
  // so that the product cannot overflow.
  const uint64_t available = in.size() - *bits;
  const uint64_t rowBytes = info->RowBytes();
  if (info->height != 0 && rowBytes > available / info->height) return std::nullopt;
  if (info->imageSize > available) return std::nullopt;
  next = at + *headerSize + info->TableBytes();
  return FileBitmapPlace{static_cast<size_t>(infoAt), static_cast<size_t>(*bits)};
}

// The file header of the array entry meant for `screen`, or of the first entry when none is. Each next
// offset must move forward and stay inside the file, so the walk ends.
std::optional<uint64_t> ChooseArrayEntry(const FileBytes& in, SIZEL screen) {
  uint64_t entry = 0;
  for (;;) {
    const std::optional<uint16_t> width = in.U16(entry + kArrayDisplayWidth);
    const std::optional<uint16_t> height = in.U16(entry + kArrayDisplayHeight);
    const std::optional<uint32_t> next = in.U32(entry + kArrayOffNext);
    if (!width || !height || !next) return std::nullopt;
    if (*width == screen.cx && *height == screen.cy) return entry + kArrayHeaderSize;
    if (*next == 0) return kArrayHeaderSize;
    if (*next <= entry || !in.Has(*next, kArrayHeaderSize)) return std::nullopt;
    entry = *next;
  }
}

bool IsPointerType(USHORT type) {
  return type == BFT_ICON || type == BFT_COLORICON || type == BFT_POINTER || type == BFT_COLORPOINTER;
}

}  // namespace

ImageFileLayout ReadImageFileLayout(const BYTE* bytes, size_t size, SIZEL screen) {
  const FileBytes in(bytes, size);
  ImageFileLayout layout;
  std::optional<uint64_t> header = 0;
  if (in.U16(0) == BFT_BITMAPARRAY) header = ChooseArrayEntry(in, screen);
  if (!header || !in.U16(*header)) return layout;
  layout.type = *in.U16(*header);
  if (layout.type != BFT_BMAP && !IsPointerType(layout.type)) return layout;
  uint64_t next = 0;
  const std::optional<FileBitmapPlace> first = ReadBitmap(in, *header, next);
  if (!first) return layout;
  layout.bitmaps[0] = *first;
  if (layout.type == BFT_BMAP) {
    layout.bitmapCount = 1;
    return layout;
  }
  uint64_t unused = 0;
  const std::optional<FileBitmapPlace> colour = ReadBitmap(in, next, unused);
  if (!colour) return layout;
  layout.bitmaps[1] = *colour;
  layout.bitmapCount = 2;
  return layout;
}

}  // namespace gui_image
