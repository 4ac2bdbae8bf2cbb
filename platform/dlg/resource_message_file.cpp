// Reading message files in our layout, and finding the ones compiled into the program.
#include "dlg/resource_message_file.h"

#include <cstring>

#include "dlg/resource_bytes.h"
#include "dlg/resource_table.h"

namespace pm::dlg {

namespace {

struct MessageDirectory {
  std::string_view name;
  size_t firstEntry;
  uint16_t count;
};

std::optional<MessageDirectory> ReadDirectory(const ByteReader& in) {
  if (!in.Has(0, 4) || std::memcmp(in.At(0), kMessageFileMagic, 4) != 0) return std::nullopt;
  const auto cchName = in.U16(4);
  if (!cchName || !in.Has(6, *cchName)) return std::nullopt;
  const auto count = in.U16(6 + *cchName);
  const size_t firstEntry = 8 + size_t{*cchName};
  if (!count || !in.Has(firstEntry, size_t{*count} * kMessageEntrySize)) return std::nullopt;
  return MessageDirectory{{reinterpret_cast<const char*>(in.At(6)), *cchName}, firstEntry, *count};
}

// The final path component, so that "C:\\KESTROVA\\KESTROV2.MSG" and "kestrov2.msg" name one file.
std::string_view BaseName(std::string_view path) {
  const size_t slash = path.find_last_of("/\\:");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto fold = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; };
    if (fold(a[i]) != fold(b[i])) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string_view> MessageFileName(const BYTE* bytes, ULONG size) {
  const auto directory = ReadDirectory(ByteReader(bytes, size));
  if (!directory) return std::nullopt;
  return directory->name;
}

std::optional<std::string_view> FindMessageText(const BYTE* bytes, ULONG size, ULONG number) {
  const ByteReader in(bytes, size);
  const auto directory = ReadDirectory(in);
  if (!directory) return std::nullopt;
  for (uint16_t i = 0; i < directory->count; ++i) {
    const size_t at = directory->firstEntry + size_t{i} * kMessageEntrySize;
    if (*in.U32(at) != number) continue;
    const uint32_t offText = *in.U32(at + 4);
    const uint32_t cbText = *in.U32(at + 8);
    if (!in.Has(offText, cbText)) return std::nullopt;
    return std::string_view(reinterpret_cast<const char*>(in.At(offText)), cbText);
  }
  return std::nullopt;
}

const ResourceEntry* FindMessageFileResource(PCSZ pszFile) {
  const std::string_view wanted = BaseName(pszFile);
  for (const ResourceEntry* entry : FindResourcesOfType(0, RT_MESSAGEFILE)) {
    const auto name = MessageFileName(entry->bytes, entry->size);
    if (name && SameNameIgnoringCase(BaseName(*name), wanted)) return entry;
  }
  return nullptr;
}

}  // namespace pm::dlg
