// Little-endian byte output for the build-time writers of resource and bitmap file layouts.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kestrova {

class ByteWriter {
 public:
  size_t size() const { return bytes_.size(); }
  const std::vector<uint8_t>& bytes() const { return bytes_; }
  std::vector<uint8_t> Take() { return std::move(bytes_); }

  void U8(uint32_t v) { bytes_.push_back(static_cast<uint8_t>(v)); }
  void U16(uint32_t v) {
    U8(v);
    U8(v >> 8);
  }
  void U32(uint32_t v) {
    U16(v);
    U16(v >> 16);
  }
  void Bytes(const std::vector<uint8_t>& b) { bytes_.insert(bytes_.end(), b.begin(), b.end()); }
  void Text(std::string_view s) { bytes_.insert(bytes_.end(), s.begin(), s.end()); }
  void ZeroTerminated(std::string_view s) {
    Text(s);
    U8(0);
  }
  // Overwrites a field written before, once its value is known.
  void Patch16(size_t at, uint32_t v) {
    bytes_[at] = static_cast<uint8_t>(v);
    bytes_[at + 1] = static_cast<uint8_t>(v >> 8);
  }
  void Patch32(size_t at, uint32_t v) {
    Patch16(at, v);
    Patch16(at + 2, v >> 16);
  }

 private:
  std::vector<uint8_t> bytes_;
};

}  // namespace kestrova
