// kestrova-icon-png: writes a pointer-art picture as a square PNG icon of the given size, for the
// desktop's icon theme.
//   kestrova-icon-png <art file> --size <pixels> -o <png file>
#include <png.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "icon_scale.h"
#include "pointer_art.h"

namespace {

bool WriteRgbaPng(const std::vector<uint32_t>& pixels, uint32_t size, const std::string& path, std::string& error) {
  std::vector<png_byte> bytes;
  bytes.reserve(pixels.size() * 4);
  for (const uint32_t argb : pixels)
    for (const int shift : {16, 8, 0, 24}) bytes.push_back(static_cast<png_byte>(argb >> shift));
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = size;
  image.height = size;
  image.format = PNG_FORMAT_RGBA;
  if (png_image_write_to_file(&image, path.c_str(), 0, bytes.data(), 0, nullptr) == 0) {
    error = image.message;
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string input, output;
  unsigned long size = 0;
  bool usage = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "-o" && i + 1 < argc)
      output = argv[++i];
    else if (arg == "--size" && i + 1 < argc)
      size = std::strtoul(argv[++i], nullptr, 10);
    else if (input.empty() && !arg.starts_with("-"))
      input = arg;
    else
      usage = true;
  }
  if (usage || input.empty() || output.empty() || size == 0 || size > 1024) {
    std::cerr << "usage: kestrova-icon-png <art file> --size <1 to 1024> -o <png file>\n";
    return 2;
  }
  const std::optional<std::string> text = kestrova::pointer_art::ReadArtFile(input);
  if (!text) return 1;
  try {
    const auto pixels = kestrova::pointer_art::ScaleIcon(kestrova::pointer_art::ParsePointerArt(*text), size);
    std::string error;
    if (!WriteRgbaPng(pixels, static_cast<uint32_t>(size), output, error)) {
      std::cerr << output << ": cannot write: " << error << "\n";
      std::remove(output.c_str());
      return 1;
    }
  } catch (const kestrova::pointer_art::ArtError& e) {
    std::cerr << input << ":" << e.line() << ": " << e.what() << "\n";
    return 1;
  } catch (const std::invalid_argument& e) {
    std::cerr << input << ": " << e.what() << "\n";
    return 1;
  }
  return 0;
}
