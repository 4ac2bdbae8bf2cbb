// Reading a PRESPARAMS block: a 32-bit byte count, then PARAMs (id, cb, cb bytes) packed back to back.
#include "win/presparam_block.h"

#include <cstring>

#include "win/window_access.h"

namespace pm::win {
namespace {

ULONG ReadULong(const BYTE* at) {
  ULONG value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

}  // namespace

bool SetPresParamsFromBlock(HWND hwnd, const void* block) {
  Window* window = Require(hwnd);
  if (!window) return false;
  if (!block) return true;
  const BYTE* bytes = static_cast<const BYTE*>(block);
  const ULONG total = ReadULong(bytes);
  const BYTE* at = bytes + sizeof(ULONG);
  ULONG left = total;
  while (left >= 2 * sizeof(ULONG)) {
    const ULONG id = ReadULong(at);
    const ULONG size = ReadULong(at + sizeof(ULONG));
    if (size > left - 2 * sizeof(ULONG)) break;
    window->presParams.Set(id, at + 2 * sizeof(ULONG), size);
    at += 2 * sizeof(ULONG) + size;
    left -= 2 * sizeof(ULONG) + size;
  }
  return true;
}

}  // namespace pm::win
