// WinSetPresParam, WinQueryPresParam, WinRemovePresParam: presentation parameters kept per window and
// inherited along the owner chain. Setting or removing a value notifies the window and every window
// that inherits that value from it (owned windows, recursively, down to one with its own value).
#include <algorithm>
#include <cstring>
#include <vector>

#include "pm_presparam.h"
#include "win/errors.h"
#include "win/message_delivery.h"
#include "win/presparam_colour.h"
#include "win/window_access.h"

namespace pm::win {
namespace {

// The window and every owned window below it that inherits `id` from it, the window first.
void CollectInheritors(const Window& window, ULONG id, std::vector<HWND>& out) {
  out.push_back(window.handle);
  for (HWND h = window.firstOwned; h;) {
    const Window* owned = Lookup(h);
    if (!owned) break;
    const bool visited = std::find(out.begin(), out.end(), h) != out.end();  // owner cycles
    if (!owned->destroying && !visited && !owned->presParams.Find(id)) CollectInheritors(*owned, id, out);
    h = owned->nextOwned;
  }
}

void NotifyChanged(const Window& window, ULONG id) {
  std::vector<HWND> targets;
  CollectInheritors(window, id, targets);
  for (HWND h : targets) SendIfWindow(h, WM_PRESPARAMCHANGED, MPFROMLONG(id), MPVOID);
}

struct Found {
  const PresParamStore::Entry* entry = nullptr;
  bool isId1 = false;
};

// The nearest window (the window itself, then its owners unless `inherit` is false) that has id1
// or id2; within one window id1 wins.
Found FindPresParam(const Window& start, ULONG id1, ULONG id2, bool inherit) {
  std::vector<HWND> seen;
  for (const Window* w = &start; w; w = inherit && w->owner ? Lookup(w->owner) : nullptr) {
    if (std::find(seen.begin(), seen.end(), w->handle) != seen.end()) break;
    seen.push_back(w->handle);
    if (id1)
      if (const auto* e = w->presParams.Find(id1)) return {e, true};
    if (id2)
      if (const auto* e = w->presParams.Find(id2)) return {e, false};
  }
  return {};
}

}  // namespace
}  // namespace pm::win

using namespace pm::win;

BOOL WinSetPresParam(HWND hwnd, ULONG id, ULONG cbParam, const void* pbParam) {
  Window* window = Require(hwnd);
  if (!window) return FALSE;
  if (id == 0 || (cbParam != 0 && !pbParam)) return Fail(PMERR_PARAMETER_OUT_OF_RANGE, FALSE);
  window->presParams.Set(id, static_cast<const BYTE*>(pbParam), cbParam);
  NotifyChanged(*window, id);
  return TRUE;
}

BOOL WinRemovePresParam(HWND hwnd, ULONG id) {
  Window* window = Require(hwnd);
  if (!window) return FALSE;
  if (!window->presParams.Remove(id)) return FALSE;
  NotifyChanged(*window, id);
  return TRUE;
}

ULONG WinQueryPresParam(HWND hwnd, ULONG id1, ULONG id2, PULONG pulId, ULONG cbBuf, PVOID pbBuf, ULONG fs) {
  if (pulId) *pulId = 0;
  const Window* window = Require(hwnd);
  if (!window) return 0;
  if (fs & ~QPF_VALIDFLAGS) return Fail<ULONG>(PMERR_INVALID_FLAG, 0);
  if ((id1 == 0 && id2 == 0) || (cbBuf != 0 && !pbBuf)) return Fail<ULONG>(PMERR_PARAMETER_OUT_OF_RANGE, 0);

  const Found found = FindPresParam(*window, id1, id2, (fs & QPF_NOINHERIT) == 0);
  if (!found.entry) return 0;
  if (pulId) *pulId = found.entry->id;

  const std::vector<BYTE>& value = found.entry->value;
  const bool convert = (fs & (found.isId1 ? QPF_ID1COLORINDEX : QPF_ID2COLORINDEX)) && value.size() >= sizeof(LONG);
  BYTE converted[sizeof(ULONG)];
  const BYTE* source = value.data();
  ULONG size = static_cast<ULONG>(value.size());
  if (convert) {
    LONG index;
    std::memcpy(&index, value.data(), sizeof index);
    const ULONG rgb = PresParamRgbOfIndex(index);
    std::memcpy(converted, &rgb, sizeof rgb);
    source = converted;
    size = sizeof rgb;
  }
  const ULONG copied = std::min(size, cbBuf);
  if (copied) std::memcpy(pbBuf, source, copied);
  return copied;
}
