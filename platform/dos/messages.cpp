// DosGetMessage: a numbered message from a message file, with its %1 .. %9 insertions. The file is
// one compiled into the program when one has the name's final component, otherwise the file of that
// name on disk (the host's rules: relative to the current directory, case as given).
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "dlg/resource_message_file.h"
#include "dlg/resource_table.h"
#include "pm_dos.h"

namespace {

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

// The bytes of a message file, compiled in or from disk; the result code when there are none.
APIRET LoadMessageFile(PCSZ pszFile, std::vector<BYTE>& fromDisk, const BYTE*& bytes, ULONG& size) {
  if (const pm::dlg::ResourceEntry* entry = pm::dlg::FindMessageFileResource(pszFile)) {
    bytes = entry->bytes;
    size = entry->size;
    return NO_ERROR;
  }
  std::FILE* file = std::fopen(pszFile, "rb");
  if (file == nullptr) return ERROR_FILE_NOT_FOUND;
  BYTE chunk[4096];
  size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) fromDisk.insert(fromDisk.end(), chunk, chunk + got);
  const bool failed = std::ferror(file) != 0;  // a directory, a read error
  std::fclose(file);
  if (failed || fromDisk.size() > 0xFFFFFFFF) return ERROR_MR_UN_ACC_MSGF;
  bytes = fromDisk.data();
  size = static_cast<ULONG>(fromDisk.size());
  return NO_ERROR;
}

}  // namespace

APIRET DosGetMessage(PCHAR* pTable, ULONG cTable, PCHAR pBuf, ULONG cbBuf, ULONG msgnumber, PCSZ pszFile,
                     PULONG pcbMsg) {
  if (pcbMsg == nullptr || pszFile == nullptr || (pBuf == nullptr && cbBuf > 0)) return ERROR_INVALID_PARAMETER;
  *pcbMsg = 0;
  if (cTable > 9) return ERROR_MR_INV_IVCOUNT;
  if (cTable > 0 && pTable == nullptr) return ERROR_INVALID_PARAMETER;
  std::vector<BYTE> fromDisk;
  const BYTE* bytes = nullptr;
  ULONG size = 0;
  if (const APIRET rc = LoadMessageFile(pszFile, fromDisk, bytes, size); rc != NO_ERROR) return rc;
  if (!pm::dlg::MessageFileName(bytes, size)) return ERROR_MR_INV_MSGF_FORMAT;
  const auto text = pm::dlg::FindMessageText(bytes, size, msgnumber);
  if (!text) return ERROR_MR_MID_NOT_FOUND;
  BoundedOutput out(pBuf, cbBuf);
  ExpandInsertions(*text, pTable, cTable, out);
  *pcbMsg = out.used();
  return out.truncated() ? ERROR_MR_MSG_TOO_LONG : NO_ERROR;
}
