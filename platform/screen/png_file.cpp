#include "screen/png_file.h"

#include <png.h>

#include <cstring>
#include <vector>

namespace pm::screen {
namespace {

constexpr int kBytesPerPixel = 3;

void SetError(std::string* error, const std::string& what, const png_image& image) {
  if (error != nullptr) *error = what + ": " + image.message;
}

// A negative stride makes libpng walk the buffer from its last row up, which matches row 0 at the
// bottom.
png_int_32 BottomUpStride(LONG width) { return -static_cast<png_int_32>(width) * kBytesPerPixel; }

}  // namespace

bool WritePng(const Surface& surface, const std::string& path, std::string* error) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(surface.width());
  image.height = static_cast<png_uint_32>(surface.height());
  image.format = PNG_FORMAT_RGB;

  std::vector<png_byte> bytes;
  bytes.reserve(static_cast<size_t>(surface.width()) * static_cast<size_t>(surface.height()) * kBytesPerPixel);
  for (LONG y = 0; y < surface.height(); ++y) {
    const uint32_t* row = surface.Row(y);
    for (LONG x = 0; x < surface.width(); ++x) {
      bytes.push_back(static_cast<png_byte>(row[x] >> 16));
      bytes.push_back(static_cast<png_byte>(row[x] >> 8));
      bytes.push_back(static_cast<png_byte>(row[x]));
    }
  }
  if (png_image_write_to_file(&image, path.c_str(), 0, bytes.data(), BottomUpStride(surface.width()), nullptr) == 0) {
    SetError(error, "cannot write " + path, image);
    return false;
  }
  return true;
}

std::optional<Surface> ReadPng(const std::string& path, std::string* error) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
    SetError(error, "cannot read " + path, image);
    return std::nullopt;
  }
  image.format = PNG_FORMAT_RGB;
  const auto width = static_cast<LONG>(image.width);
  const auto height = static_cast<LONG>(image.height);
  std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, bytes.data(), BottomUpStride(width), nullptr) == 0) {
    SetError(error, "cannot decode " + path, image);
    png_image_free(&image);
    return std::nullopt;
  }
  Surface surface(width, height);
  const png_byte* byte = bytes.data();
  for (LONG y = 0; y < height; ++y) {
    uint32_t* row = surface.Row(y);
    for (LONG x = 0; x < width; ++x, byte += kBytesPerPixel) {
      row[x] = (static_cast<uint32_t>(byte[0]) << 16) | (static_cast<uint32_t>(byte[1]) << 8) | byte[2];
    }
  }
  return surface;
}

}  // namespace pm::screen
