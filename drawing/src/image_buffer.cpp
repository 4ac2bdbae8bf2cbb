#include "image_buffer.h"

#include <cstring>
#include <limits>

namespace gui_image {

ImageBuffer AllocateBuffer(uint64_t size) {
  if (size > std::numeric_limits<std::size_t>::max()) return nullptr;
  ImageBuffer buffer(static_cast<BYTE*>(GuiAlloc(static_cast<std::size_t>(size))));
  if (buffer) std::memset(buffer.get(), 0, static_cast<std::size_t>(size));
  return buffer;
}

}  // namespace gui_image
