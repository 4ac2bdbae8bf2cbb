// Bounded little-endian reads from resource bytes. Every read checks its range, so the readers of
// templates and tables never step outside the bytes they were given, whatever those bytes say.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>

#include "pm_types.h"

namespace pm::dlg {

class ByteReader {
 public:
  ByteReader(const BYTE* bytes, size_t size) : bytes_(bytes), size_(bytes ? size : 0) {}

  size_t size() const { return size_; }
  // True when [offset, offset + count) lies inside the bytes.
  bool Has(size_t offset, size_t count) const { return offset <= size_ && count <= size_ - offset; }
  const BYTE* At(size_t offset) const { return bytes_ + offset; }

  std::optional<uint16_t> U16(size_t offset) const {
    if (!Has(offset, 2)) return std::nullopt;
    return static_cast<uint16_t>(bytes_[offset] | (bytes_[offset + 1] << 8));
  }
  std::optional<uint32_t> U32(size_t offset) const {
    if (!Has(offset, 4)) return std::nullopt;
    return static_cast<uint32_t>(bytes_[offset]) | (static_cast<uint32_t>(bytes_[offset + 1]) << 8) |
           (static_cast<uint32_t>(bytes_[offset + 2]) << 16) | (static_cast<uint32_t>(bytes_[offset + 3]) << 24);
  }

 private:
  const BYTE* bytes_;
  size_t size_;
};

}  // namespace pm::dlg
