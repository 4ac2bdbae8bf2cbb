// Heap buffers of computed sizes for the image code. Internal to drawing/.
#pragma once
#include <cstdint>
#include <memory>

#include "gui_alloc.h"
#include "pm_types.h"

namespace gui_image {

struct BufferRelease {
  void operator()(BYTE* block) const { GuiFree(block); }
};
using ImageBuffer = std::unique_ptr<BYTE, BufferRelease>;

// A zero-filled buffer of `size` bytes; null when the size does not fit the address space or the
// block cannot be had.
ImageBuffer AllocateBuffer(uint64_t size);

}  // namespace gui_image
