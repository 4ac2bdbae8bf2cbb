// Any bytes as a message file, as DosGetMessage reads one from disk: the reader must refuse what is
// not well formed without reading outside the bytes, and every text it finds must lie inside them.
#include <cstdint>
#include <vector>

#include "dlg/resource_message_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A copy of exactly `size` bytes, so that the sanitizer sees any read past the end.
  const std::vector<BYTE> bytes(data, data + size);
  const auto* begin = reinterpret_cast<const char*>(bytes.data());
  if (!pm::dlg::MessageFileName(bytes.data(), static_cast<ULONG>(bytes.size()))) return 0;
  for (ULONG number : {0u, 1u, 2u, 7u, 0xFFFFFFFFu}) {
    const auto text = pm::dlg::FindMessageText(bytes.data(), static_cast<ULONG>(bytes.size()), number);
    if (text && (text->data() < begin || text->data() + text->size() > begin + bytes.size())) __builtin_trap();
  }
  return 0;
}
