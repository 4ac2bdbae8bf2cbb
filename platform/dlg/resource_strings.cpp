// WinLoadString and WinLoadMessage: a STRINGTABLE or MESSAGETABLE entry is stored as its text alone
// (code page 437, no terminator), one resource per id.
#include <algorithm>
#include <cstring>

#include "dlg/resource_table.h"

namespace {

// The anchor block is not consulted: resources belong to the process, not to a thread.
LONG LoadText(ULONG type, HMODULE hmod, ULONG id, LONG lcchMax, PSZ pszBuffer) {
  if (pszBuffer == nullptr || lcchMax <= 0) return 0;
  pszBuffer[0] = '\0';
  const pm::dlg::ResourceEntry* entry = pm::dlg::FindResource(hmod, type, id);
  if (entry == nullptr) return 0;
  const ULONG copied = std::min<ULONG>(entry->size, static_cast<ULONG>(lcchMax) - 1);
  if (copied > 0) std::memcpy(pszBuffer, entry->bytes, copied);
  pszBuffer[copied] = '\0';
  return static_cast<LONG>(copied);
}

}  // namespace

LONG WinLoadString(HAB, HMODULE hmod, ULONG id, LONG lcchMax, PSZ pszBuffer) {
  return LoadText(RT_STRING, hmod, id, lcchMax, pszBuffer);
}

LONG WinLoadMessage(HAB, HMODULE hmod, ULONG id, LONG lcchMax, PSZ pszBuffer) {
  return LoadText(RT_MESSAGE, hmod, id, lcchMax, pszBuffer);
}
