// The window tree: WinQueryWindow, parents and owners, ids, enumeration, desktop and object window.
#include <algorithm>

#include "win/errors.h"
#include "win/painting.h"
#include "win/top_levels.h"
#include "win/window_access.h"
#include "win/window_links.h"

using namespace pm::win;

HWND WinQueryWindow(HWND hwnd, LONG cmd) {
  Window* window = Require(hwnd);
  if (!window) return 0;
  switch (cmd) {
    case QW_NEXT: return window->below;
    case QW_PREV: return window->above;
    case QW_TOP: return window->topChild;
    case QW_BOTTOM: return window->bottomChild;
    case QW_OWNER: return PublicHandle(window->owner);
    case QW_PARENT: return PublicHandle(window->parent);
    default: return Fail<HWND>(PMERR_PARAMETER_OUT_OF_RANGE, 0);
  }
}

BOOL WinSetParent(HWND hwnd, HWND hwndNewParent, BOOL fRedraw) {
  Window* window = Require(hwnd);
  if (!window) return FALSE;
  Window* parent = Require(hwndNewParent);
  if (!parent) return FALSE;
  if (IsRootWindow(window->handle) || parent->handle == window->handle || IsDescendant(parent->handle, window->handle))
    return Fail(PMERR_INVALID_PARENT, FALSE);
  if (parent->handle == window->parent) return TRUE;
  const bool wasShowing = IsShowing(*window);
  const RECTL old{window->x, window->y, window->x + window->cx, window->y + window->cy};
  if (wasShowing && fRedraw) ExposeInParent(*window, old);
  const bool wasTop = IsRootWindow(window->parent);
  UnlinkSibling(*window);
  LinkSibling(*parent, *window, HWND_TOP);
  const bool isTop = IsRootWindow(window->parent);
  if (wasTop != isTop || isTop) TopLevelsChanged();
  if (wasTop && !isTop) DropSurface(window->handle);
  if (fRedraw && IsShowing(*window)) InvalidateArea(*window, nullptr, true);
  return TRUE;
}

BOOL WinSetOwner(HWND hwnd, HWND hwndNewOwner) {
  Window* window = Require(hwnd);
  if (!window) return FALSE;
  Window* owner = nullptr;
  if (hwndNewOwner && !(owner = Require(hwndNewOwner))) return FALSE;
  UnlinkOwned(*window);
  if (owner) LinkOwned(*owner, *window);
  return TRUE;
}

BOOL WinIsChild(HWND hwnd, HWND hwndParent) {
  const HWND window = Resolve(hwnd);
  const HWND parent = Resolve(hwndParent);
  if (!window || !parent) return Fail(PMERR_INVALID_HWND, FALSE);
  return window == parent || IsDescendant(window, parent) ? TRUE : FALSE;
}

HWND WinWindowFromID(HWND hwndParent, ULONG id) {
  Window* parent = Require(hwndParent);
  if (!parent) return 0;
  for (HWND h = parent->topChild; h;) {
    Window* child = Lookup(h);
    if (!child) break;
    if (child->id == static_cast<USHORT>(id)) return h;
    h = child->below;
  }
  return 0;
}

// Enumerations take a snapshot of the immediate children, top to bottom; windows destroyed before
// they are reached are skipped.
HENUM WinBeginEnumWindows(HWND hwnd) {
  Window* window = Require(hwnd);
  if (!window) return 0;
  PlatformState& state = *Current();
  Enumeration enumeration;
  enumeration.handle = 0xE0000000 | (++state.nextEnumeration & 0x0FFFFFFF);
  for (HWND h = window->topChild; h;) {
    enumeration.children.push_back(h);
    h = Lookup(h)->below;
  }
  state.enumerations.push_back(std::move(enumeration));
  return state.enumerations.back().handle;
}

HWND WinGetNextWindow(HENUM henum) {
  PlatformState* state = Current();
  if (!state) return 0;
  for (Enumeration& e : state->enumerations) {
    if (e.handle != henum) continue;
    while (e.next < e.children.size()) {
      const HWND h = e.children[e.next++];
      if (Lookup(h)) return h;
    }
    return 0;
  }
  return Fail<HWND>(PMERR_INVALID_HENUM, 0);
}

BOOL WinEndEnumWindows(HENUM henum) {
  PlatformState* state = Current();
  if (!state) return FALSE;
  const auto erased = std::erase_if(state->enumerations, [&](const Enumeration& e) { return e.handle == henum; });
  return erased ? TRUE : Fail(PMERR_INVALID_HENUM, FALSE);
}

// The root windows are known by their pseudo handles only, whichever call names them.
HWND WinQueryDesktopWindow(HAB, HDC) { return Current() ? HWND_DESKTOP : 0; }

HWND WinQueryObjectWindow(HWND hwndDesktop) {
  PlatformState* state = Current();
  if (!state) return 0;
  if (Resolve(hwndDesktop) != state->desktop) return Fail<HWND>(PMERR_INVALID_HWND, 0);
  return HWND_OBJECT;
}
