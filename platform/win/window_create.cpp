// WinCreateWindow, WinDestroyWindow, WinIsWindow, WinSubclassWindow.
#include "win/window_create.h"

#include <algorithm>

#include "win/dialog_owner.h"
#include "win/errors.h"
#include "win/input_state.h"
#include "win/message_delivery.h"
#include "win/painting.h"
#include "win/presparam_block.h"
#include "win/top_levels.h"
#include "win/window_access.h"
#include "win/window_class.h"
#include "win/window_links.h"

namespace pm::win {
namespace {

// The class styles that become window styles of every window of the class.
constexpr ULONG kInheritedClassStyles = CS_CLIPCHILDREN | CS_CLIPSIBLINGS | CS_PARENTCLIP | CS_SAVEBITS | CS_SYNCPAINT;

bool IsFrame(const Window& window) { return (window.windowClass->style & CS_FRAME) != 0; }

HWND FirstLiveChild(const Window& window) {
  for (HWND h = window.topChild; h;) {
    Window* c = Lookup(h);
    if (!c) return 0;
    if (!c->destroying) return h;
    h = c->below;
  }
  return 0;
}

HWND FirstLiveOwned(const Window& window) {
  for (HWND h = window.firstOwned; h;) {
    Window* o = Lookup(h);
    if (!o) return 0;
    if (!o->destroying) return h;
    h = o->nextOwned;
  }
  return 0;
}

void RemoveTimers(PlatformState& state, HWND hwnd) {
  std::erase_if(state.timers, [&](const Timer& t) { return t.window == hwnd; });
}

}  // namespace

HWND CreateRootWindow(PCSZ className, ULONG style, SIZEL size) {
  PlatformState& state = *Current();
  Window& window = state.windows.Allocate();
  window.windowClass = FindClass(className);
  window.procedure = window.windowClass->procedure;
  window.style = style;
  window.cx = size.cx;
  window.cy = size.cy;
  return window.handle;
}

void DestroyTree(HWND hwnd) {
  Window* window = Lookup(hwnd);
  if (!window || window->destroying) return;
  window->destroying = true;
  if (IsShowing(*window))
    ExposeInParent(*window, RECTL{window->x, window->y, window->x + window->cx, window->y + window->cy});
  const bool topLevel = IsRootWindow(window->parent);
  if (topLevel && (window->style & WS_VISIBLE)) TopLevelsChanged();
  window->style &= ~WS_VISIBLE;
  ForgetInputState(hwnd);

  Deliver(*window, WM_DESTROY, MPVOID, MPVOID, SpiedMessage::Kind::Sent);
  if (window->ownerDisabledByDialog) RestoreDialogOwner(*window);
  while (HWND child = FirstLiveChild(*window)) DestroyTree(child);
  // Frames go with their owner; any other owned window only loses its owner.
  while (HWND owned = FirstLiveOwned(*window)) {
    Window* o = Lookup(owned);
    if (IsFrame(*o))
      DestroyTree(owned);
    else
      UnlinkOwned(*o);
  }

  PlatformState& state = *Current();
  RemoveTimers(state, hwnd);
  ForgetPaint(*window);
  UnlinkOwned(*window);
  UnlinkSibling(*window);
  if (topLevel) DropSurface(hwnd);
  state.windows.Free(hwnd);
}

void DestroyWindowsOfQueue(HMQ queue) {
  PlatformState& state = *Current();
  for (HWND root : {state.desktop, state.objectWindow}) {
    std::vector<HWND> doomed;
    for (HWND h = Lookup(root)->topChild; h;) {
      Window* w = Lookup(h);
      if (w->queue == queue) doomed.push_back(h);
      h = w->below;
    }
    for (HWND h : doomed) DestroyTree(h);
  }
}

}  // namespace pm::win

using namespace pm::win;

HWND WinCreateWindow(HWND hwndParent, PCSZ pszClass, PCSZ pszName, ULONG flStyle, LONG x, LONG y, LONG cx, LONG cy,
                     HWND hwndOwner, HWND hwndInsertBehind, ULONG id, PVOID pCtlData, PVOID pPresParams) {
  PlatformState* state = Current();
  if (!state) return 0;
  if (!state->queue) return Fail<HWND>(PMERR_NO_MSG_QUEUE, 0);
  Window* parent = Require(hwndParent);
  if (!parent) return 0;
  const WindowClass* windowClass = FindClass(pszClass);
  if (!windowClass) return Fail<HWND>(PMERR_INVALID_CLASS, 0);
  Window* owner = nullptr;
  if (hwndOwner && !(owner = Require(hwndOwner))) return 0;
  if (hwndInsertBehind != HWND_TOP && hwndInsertBehind != HWND_BOTTOM) {
    const Window* sibling = Lookup(hwndInsertBehind);
    if (!sibling || sibling->parent != parent->handle) return Fail<HWND>(PMERR_INVALID_HWND, 0);
  }
  const HWND parentHandle = parent->handle;
  const HWND ownerHandle = owner ? owner->handle : 0;

  Window& window = state->windows.Allocate();
  window.windowClass = windowClass;
  window.procedure = windowClass->procedure;
  window.queue = state->queue;
  window.style = (flStyle & ~WS_VISIBLE) | (windowClass->style & kInheritedClassStyles);
  window.id = static_cast<USHORT>(id);
  window.x = x;
  window.y = y;
  window.cx = cx;
  window.cy = cy;
  window.words.assign(windowClass->windowDataSize, 0);
  LinkSibling(*Lookup(parentHandle), window, hwndInsertBehind);
  if (ownerHandle) LinkOwned(*Lookup(ownerHandle), window);
  const HWND hwnd = window.handle;

  // The creation parameters are in place before the window's procedure first runs.
  SetPresParamsFromBlock(hwnd, pPresParams);
  CREATESTRUCT create{pPresParams, pCtlData, id,      hwndInsertBehind, ownerHandle, cy,          cx,
                      y,           x,        flStyle, pszName,          pszClass,    parentHandle};
  const MRESULT refused = Deliver(window, WM_CREATE, MPFROMP(pCtlData), MPFROMP(&create), SpiedMessage::Kind::Sent);
  if (!Lookup(hwnd)) return Fail<HWND>(PMERR_WINDOW_CREATE_REFUSED, 0);
  if (refused) {
    DestroyTree(hwnd);
    return Fail<HWND>(PMERR_WINDOW_CREATE_REFUSED, 0);
  }
  // WM_SIZE tells the size the window has after WM_CREATE; a window that sized itself while it was
  // being created (WinSetWindowPos) has been told already.
  const Window* created = Lookup(hwnd);
  if (created && created->cx == cx && created->cy == cy && (cx != 0 || cy != 0)) {
    SendIfWindow(hwnd, WM_SIZE, MPFROM2SHORT(0, 0), MPFROM2SHORT(static_cast<USHORT>(cx), static_cast<USHORT>(cy)));
  }
  if ((flStyle & WS_VISIBLE) && Lookup(hwnd)) WinShowWindow(hwnd, TRUE);
  return Lookup(hwnd) ? hwnd : 0;
}

BOOL WinDestroyWindow(HWND hwnd) {
  Window* window = Require(hwnd);
  if (!window) return FALSE;
  if (IsRootWindow(window->handle)) return Fail(PMERR_INVALID_HWND, FALSE);
  if (IsRootWindow(window->parent)) PassActivationOn(window->handle);
  DestroyTree(window->handle);
  return TRUE;
}

BOOL WinIsWindow(HAB, HWND hwnd) { return Lookup(hwnd) ? TRUE : FALSE; }

PFNWP WinSubclassWindow(HWND hwnd, PFNWP pfnwp) {
  Window* window = Require(hwnd);
  if (!window || !pfnwp) return nullptr;
  const PFNWP previous = window->procedure;
  window->procedure = pfnwp;
  return previous;
}
