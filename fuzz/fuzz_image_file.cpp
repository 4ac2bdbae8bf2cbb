// Any bytes as an image file: the reader must refuse what is malformed without reading outside the
// bytes, and what it accepts becomes a bitmap or pointer on a headless platform.
#include <cstdint>
#include <vector>

#include "gui_image.h"
#include "image_file_create.h"
#include "pm_bitmap.h"
#include "pm_pointer.h"
#include "screen/headless_backend.h"
#include "win/platform_instance.h"

namespace {

void StartPlatformOnce() {
  static pm::screen::HeadlessBackend backend;
  if (!pm::PlatformRunning()) pm::PlatformStart(backend);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  StartPlatformOnce();
  // A copy of exactly `size` bytes, so that the sanitizer sees any read past the end.
  const std::vector<BYTE> bytes(data, data + size);
  ULONG kind = GUI_IMAGE_NONE;
  const LHANDLE handle = gui_image::CreateFileImage(bytes.data(), bytes.size(), &kind);
  if (handle == 0) return 0;
  if (kind == GUI_IMAGE_BITMAP) {
    GpiDeleteBitmap(handle);
  } else if (kind == GUI_IMAGE_ICON || kind == GUI_IMAGE_POINTER) {
    WinDestroyPointer(handle);
  } else {
    __builtin_trap();  // a handle always comes with its kind
  }
  return 0;
}
