// Reading compiled message files, and DosGetMessage on top of them.
#include "dlg/resource_message_file.h"

#include <cstring>
#include <string>

#include "dlg/resource_bytes.h"
#include "dlg/resource_table.h"
#include "pm_dos.h"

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

const ResourceEntry* FindMessageFile(PCSZ pszFile) {
  const std::string_view wanted = BaseName(pszFile);
  for (const ResourceEntry* entry : FindResourcesOfType(0, RT_MESSAGEFILE)) {
    const auto name = MessageFileName(entry->bytes, entry->size);
    if (name && SameNameIgnoringCase(BaseName(*name), wanted)) return entry;
  }
  return nullptr;
}

// Appends to the caller's buffer without ever writing past it; remembers whether anything was cut.
class BoundedOutput {
 public:
  BoundedOutput(PCHAR buffer, ULONG capacity) : buffer_(buffer), capacity_(capacity) {}
  void Append(std::string_view text) {
    const size_t room = capacity_ - used_;
    const size_t n = text.size() < room ? text.size() : room;
    if (n > 0) std::memcpy(buffer_ + used_, text.data(), n);
    used_ += static_cast<ULONG>(n);
    truncated_ = truncated_ || n < text.size();
  }
  ULONG used() const { return used_; }
  bool truncated() const { return truncated_; }

 private:
  PCHAR buffer_;
  ULONG capacity_;
  ULONG used_ = 0;
  bool truncated_ = false;
};

// %1 .. %9 take the insertion texts; a %n without a text, and every other character, stay as written.
void ExpandInsertions(std::string_view text, PCHAR* table, ULONG count, BoundedOutput& out) {
  size_t start = 0;
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '%' || text[i + 1] < '1' || text[i + 1] > '9') continue;
    const ULONG index = static_cast<ULONG>(text[i + 1] - '1');
    if (index >= count || table[index] == nullptr) continue;
    out.Append(text.substr(start, i - start));
    out.Append(table[index]);
    start = i + 2;
    ++i;
  }
  out.Append(text.substr(start));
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

}  // namespace pm::dlg

APIRET DosGetMessage(PCHAR* pTable, ULONG cTable, PCHAR pBuf, ULONG cbBuf, ULONG msgnumber, PCSZ pszFile,
                     PULONG pcbMsg) {
  if (pcbMsg == nullptr || pszFile == nullptr || (pBuf == nullptr && cbBuf > 0)) return ERROR_INVALID_PARAMETER;
  *pcbMsg = 0;
  if (cTable > 9) return ERROR_MR_INV_IVCOUNT;
  if (cTable > 0 && pTable == nullptr) return ERROR_INVALID_PARAMETER;
  const pm::dlg::ResourceEntry* file = pm::dlg::FindMessageFile(pszFile);
  if (file == nullptr) return ERROR_FILE_NOT_FOUND;
  if (!pm::dlg::MessageFileName(file->bytes, file->size)) return ERROR_MR_INV_MSGF_FORMAT;
  const auto text = pm::dlg::FindMessageText(file->bytes, file->size, msgnumber);
  if (!text) return ERROR_MR_MID_NOT_FOUND;
  pm::dlg::BoundedOutput out(pBuf, cbBuf);
  pm::dlg::ExpandInsertions(*text, pTable, cTable, out);
  *pcbMsg = out.used();
  return out.truncated() ? ERROR_MR_MSG_TOO_LONG : NO_ERROR;
}
