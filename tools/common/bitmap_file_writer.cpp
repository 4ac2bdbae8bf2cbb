#include "bitmap_file_writer.h"

#include "byte_writer.h"

namespace kestrova::bitmap_file {

namespace {

uint32_t FileHeaderSize(HeaderForm form) {
  return form == HeaderForm::Long64 ? sizeof(BITMAPFILEHEADER2) : sizeof(BITMAPFILEHEADER);
}

uint32_t PaletteEntries(const Bitmap& bitmap) { return bitmap.bitCount >= 24 ? 0 : 1u << bitmap.bitCount; }

uint32_t PaletteBytes(const Bitmap& bitmap, HeaderForm form) {
  return PaletteEntries(bitmap) * (form == HeaderForm::Long64 ? 4 : 3);
}

uint32_t HeadersSize(const FileImage& image, HeaderForm form) {
  uint32_t size = 0;
  for (const Bitmap& bitmap : image.bitmaps) size += FileHeaderSize(form) + PaletteBytes(bitmap, form);
  return size;
}

uint32_t BitsSize(const FileImage& image) {
  uint32_t size = 0;
  for (const Bitmap& bitmap : image.bitmaps) size += static_cast<uint32_t>(bitmap.bits.size());
  return size;
}

// One file header with its information header and colour table; the bits lie at offBits.
void WriteFileHeader(ByteWriter& out, const FileImage& image, const Bitmap& bitmap, uint32_t offBits, HeaderForm form) {
  out.U16(image.type);
  out.U32(FileHeaderSize(form));
  out.U16(static_cast<uint16_t>(image.xHotspot));
  out.U16(static_cast<uint16_t>(image.yHotspot));
  out.U32(offBits);
  if (form == HeaderForm::Long64) {
    out.U32(sizeof(BITMAPINFOHEADER2));
    out.U32(bitmap.width);
    out.U32(bitmap.height);
    out.U16(1);
    out.U16(bitmap.bitCount);
    out.U32(BCA_UNCOMP);
    out.U32(static_cast<uint32_t>(bitmap.bits.size()));
    for (size_t i = 24; i < sizeof(BITMAPINFOHEADER2); ++i) out.U8(0);  // resolution ... identifier
  } else {
    out.U32(sizeof(BITMAPINFOHEADER));
    out.U16(bitmap.width);
    out.U16(bitmap.height);
    out.U16(1);
    out.U16(bitmap.bitCount);
  }
  for (uint32_t i = 0; i < PaletteEntries(bitmap); ++i) {
    const uint32_t rgb = i < bitmap.palette.size() ? bitmap.palette[i] : 0;
    out.U8(rgb);        // blue
    out.U8(rgb >> 8);   // green
    out.U8(rgb >> 16);  // red
    if (form == HeaderForm::Long64) out.U8(0);
  }
}

// The headers of one image, with its bits placed from `offBits` on.
void WriteImageHeaders(ByteWriter& out, const FileImage& image, uint32_t offBits, HeaderForm form) {
  for (const Bitmap& bitmap : image.bitmaps) {
    WriteFileHeader(out, image, bitmap, offBits, form);
    offBits += static_cast<uint32_t>(bitmap.bits.size());
  }
}

void WriteImageBits(ByteWriter& out, const FileImage& image) {
  for (const Bitmap& bitmap : image.bitmaps) out.Bytes(bitmap.bits);
}

}  // namespace

uint32_t RowBytes(uint32_t width, uint16_t bitCount) { return (bitCount * width + 31) / 32 * 4; }

std::vector<uint8_t> PackPixels(uint32_t width, uint32_t height, uint16_t bitCount,
                                const std::vector<uint32_t>& pixels) {
  const uint32_t rowBytes = RowBytes(width, bitCount);
  std::vector<uint8_t> bits(size_t{rowBytes} * height, 0);
  for (uint32_t row = 0; row < height; ++row) {
    uint8_t* line = bits.data() + size_t{height - 1 - row} * rowBytes;  // bottom-up
    for (uint32_t x = 0; x < width; ++x) {
      const uint32_t value = pixels[size_t{row} * width + x];
      if (bitCount == 24) {
        line[x * 3] = static_cast<uint8_t>(value);
        line[x * 3 + 1] = static_cast<uint8_t>(value >> 8);
        line[x * 3 + 2] = static_cast<uint8_t>(value >> 16);
        continue;
      }
      const uint32_t bit = x * bitCount;  // the leftmost pixel takes the highest bits of its byte
      const uint32_t shift = 8 - bitCount - bit % 8;
      line[bit / 8] |= static_cast<uint8_t>((value & ((1u << bitCount) - 1)) << shift);
    }
  }
  return bits;
}

std::vector<uint8_t> WriteBitmapFile(const FileImage& image, HeaderForm form) {
  ByteWriter out;
  WriteImageHeaders(out, image, HeadersSize(image, form), form);
  WriteImageBits(out, image);
  return out.Take();
}

std::vector<uint8_t> WriteBitmapArrayFile(const std::vector<FileImage>& images, HeaderForm form) {
  constexpr uint32_t kArrayPrefix = 14;  // usType, cbSize, offNext, cxDisplay, cyDisplay
  const uint32_t arrayHeaderSize =
      form == HeaderForm::Long64 ? sizeof(BITMAPARRAYFILEHEADER2) : sizeof(BITMAPARRAYFILEHEADER);
  uint32_t headersEnd = 0;
  for (const FileImage& image : images) headersEnd += kArrayPrefix + HeadersSize(image, form);

  ByteWriter out;
  uint32_t offBits = headersEnd;
  for (size_t i = 0; i < images.size(); ++i) {
    const FileImage& image = images[i];
    const uint32_t next = static_cast<uint32_t>(out.size()) + kArrayPrefix + HeadersSize(image, form);
    out.U16(BFT_BITMAPARRAY);
    out.U32(arrayHeaderSize);
    out.U32(i + 1 < images.size() ? next : 0);
    out.U16(image.cxDisplay);
    out.U16(image.cyDisplay);
    WriteImageHeaders(out, image, offBits, form);
    offBits += BitsSize(image);
  }
  for (const FileImage& image : images) WriteImageBits(out, image);
  return out.Take();
}

}  // namespace kestrova::bitmap_file
