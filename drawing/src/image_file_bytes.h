// Little-endian fields of a file held in memory, each read only when it lies wholly inside the file.
// Offsets are 64-bit, so sums of untrusted offsets and sizes cannot wrap. Internal to drawing/.
#pragma once
#include <cstdint>
#include <optional>

#include "pm_types.h"

namespace gui_image {

class FileBytes {
 public:
  FileBytes(const BYTE* bytes, uint64_t size) : bytes_(bytes), size_(size) {}

  uint64_t size() const { return size_; }
  bool Has(uint64_t offset, uint64_t count) const { return offset <= size_ && count <= size_ - offset; }

  std::optional<uint16_t> U16(uint64_t offset) const {
    if (!Has(offset, 2)) return std::nullopt;
    return static_cast<uint16_t>(bytes_[offset] | bytes_[offset + 1] << 8);
  }
  std::optional<uint32_t> U32(uint64_t offset) const {
    if (!Has(offset, 4)) return std::nullopt;
    return static_cast<uint32_t>(*U16(offset)) | static_cast<uint32_t>(*U16(offset + 2)) << 16;
  }

 private:
  const BYTE* bytes_;
  uint64_t size_;
};

}  // namespace gui_image
