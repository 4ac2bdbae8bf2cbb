#include "win/window_access.h"

#include "win/errors.h"

namespace pm::win {

HWND Resolve(HWND hwnd) {
  PlatformState* state = Current();
  if (!state) return 0;
  if (hwnd == HWND_DESKTOP) return state->desktop;
  if (hwnd == HWND_OBJECT) return state->objectWindow;
  return state->windows.Find(hwnd) ? hwnd : 0;
}

HWND PublicHandle(HWND hwnd) {
  const PlatformState* state = Current();
  if (!state || !hwnd) return hwnd;
  if (hwnd == state->desktop) return HWND_DESKTOP;
  if (hwnd == state->objectWindow) return HWND_OBJECT;
  return hwnd;
}

Window* Lookup(HWND hwnd) {
  PlatformState* state = Current();
  if (!state) return nullptr;
  if (hwnd == HWND_DESKTOP)
    hwnd = state->desktop;
  else if (hwnd == HWND_OBJECT)
    hwnd = state->objectWindow;
  return state->windows.Find(hwnd);
}

Window* Require(HWND hwnd) {
  Window* window = Lookup(hwnd);
  if (!window) RecordError(PMERR_INVALID_HWND);
  return window;
}

bool IsDescendant(HWND window, HWND ancestor) {
  for (Window* w = Lookup(window); w && w->parent; w = Lookup(w->parent))
    if (w->parent == ancestor) return true;
  return false;
}

bool IsRootWindow(HWND window) {
  PlatformState* state = Current();
  return state &&
         (window == state->desktop || window == state->objectWindow || window == HWND_DESKTOP || window == HWND_OBJECT);
}

HWND TopLevelOf(HWND window) {
  if (IsRootWindow(window)) return 0;
  for (Window* w = Lookup(window); w; w = Lookup(w->parent))
    if (IsRootWindow(w->parent)) return w->handle;
  return 0;
}

bool TakesInput(HWND window) {
  for (Window* w = Lookup(window); w && !IsRootWindow(w->handle); w = Lookup(w->parent))
    if (w->style & WS_DISABLED) return false;
  return true;
}

bool IsShowing(const Window& window) {
  const PlatformState* state = Current();
  const Window* w = &window;
  while (true) {
    if (!(w->style & WS_VISIBLE)) return false;
    if (w->handle == state->desktop) return true;
    w = Lookup(w->parent);
    if (!w) return false;
  }
}

}  // namespace pm::win
