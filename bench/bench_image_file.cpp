// GuiReadImageFile of a 2,448-byte pointer file on the headless backend: a bitmap array of two colour
// pointers with 12-byte headers, 32 x 32 for a 640 x 480 display and 40 x 40 for 1024 x 768, the
// entry read. The file is read from disk each time, as a program reads it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bitmap_file_writer.h"
#include "gui_image.h"
#include "pm_pointer.h"
#include "screen/headless_backend.h"
#include "win/platform_instance.h"

namespace {

namespace bf = kestrova::bitmap_file;

bf::FileImage ColourPointer(uint32_t side, uint16_t cxDisplay, uint16_t cyDisplay) {
  bf::FileImage image;
  image.type = BFT_COLORPOINTER;
  image.cxDisplay = cxDisplay;
  image.cyDisplay = cyDisplay;
  bf::Bitmap mask;
  mask.width = side;
  mask.height = 2 * side;
  mask.palette = {0x000000, 0xFFFFFF};
  mask.bits.assign(size_t{bf::RowBytes(side, 1)} * mask.height, 0);
  bf::Bitmap colour;
  colour.width = side;
  colour.height = side;
  colour.bitCount = 4;
  std::vector<uint32_t> pixels(size_t{side} * side);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = i % 16;
  colour.bits = bf::PackPixels(side, side, 4, pixels);
  image.bitmaps = {mask, colour};
  return image;
}

void BM_ReadPointerFile(benchmark::State& state) {
  const std::vector<uint8_t> bytes =
      bf::WriteBitmapArrayFile({ColourPointer(32, 640, 480), ColourPointer(40, 1024, 768)}, bf::HeaderForm::Short12);
  const std::string path = (std::filesystem::temp_directory_path() / "bench_image_file.ptr").string();
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  pm::screen::HeadlessBackend backend;
  pm::PlatformStart(backend);
  for (auto _ : state) {
    ULONG kind = GUI_IMAGE_NONE;
    const LHANDLE pointer = GuiReadImageFile(path.c_str(), &kind);
    if (pointer == 0) {
      state.SkipWithError("the pointer file was refused");
      break;
    }
    WinDestroyPointer(pointer);
  }
  state.counters["file_bytes"] = static_cast<double>(bytes.size());
  pm::PlatformStop();
  std::remove(path.c_str());
}
BENCHMARK(BM_ReadPointerFile)->Unit(benchmark::kMicrosecond);

}  // namespace
