// Focus and activation. Moving the focus sends, to the window losing it: WM_FOCUSCHANGE, WM_SETSELECTION,
// WM_ACTIVATE to its top-level window when that loses the activation, WM_SETFOCUS; then to the window
// gaining it: WM_FOCUSCHANGE, WM_ACTIVATE to its top-level window when that gains the activation,
// WM_SETSELECTION, WM_SETFOCUS.
#include "win/errors.h"
#include "win/input_state.h"
#include "win/message_delivery.h"
#include "win/top_levels.h"
#include "win/window_access.h"

namespace pm::win {
namespace {

void SetActiveFlag(HWND topLevel, bool active) {
  if (Window* w = Lookup(topLevel)) {
    if (active)
      w->frameFlags |= FF_ACTIVE;
    else
      w->frameFlags &= ~FF_ACTIVE;
  }
}

bool ValidDesktop(HWND hwndDesktop) {
  const PlatformState* state = Current();
  return state && Resolve(hwndDesktop) == state->desktop;
}

}  // namespace

void ForgetInputState(HWND hwnd) {
  PlatformState& state = *Current();
  auto within = [&](HWND h) { return h && (h == hwnd || IsDescendant(h, hwnd)); };
  if (within(state.focus)) state.focus = 0;
  if (within(state.active)) {
    state.active = 0;
    TopLevelsChanged();
  }
  if (within(state.capture)) state.capture = 0;
  if (within(state.lastClick.window)) state.lastClick.valid = false;
}

void PassActivationOn(HWND leaving) {
  PlatformState& state = *Current();
  if (!leaving || state.active != leaving) return;
  auto canTake = [&](HWND h) {
    const Window* w = Lookup(h);
    return w && h != leaving && TopLevelOf(h) == h && IsShowing(*w) && TakesInput(h);
  };
  HWND next = 0;
  const Window* window = Lookup(leaving);
  if (window && window->owner && canTake(TopLevelOf(window->owner))) {
    next = TopLevelOf(window->owner);
  } else if (const Window* desktop = Lookup(state.desktop)) {
    for (HWND h = desktop->topChild; h && !next; h = Lookup(h) ? Lookup(h)->below : 0)
      if (canTake(h)) next = h;
  }
  if (next)
    WinSetActiveWindow(HWND_DESKTOP, next);
  else
    WinSetFocus(HWND_DESKTOP, 0);
}

}  // namespace pm::win

using namespace pm::win;

BOOL WinSetFocus(HWND hwndDesktop, HWND hwndNewFocus) {
  if (!ValidDesktop(hwndDesktop)) return Fail(PMERR_INVALID_HWND, FALSE);
  PlatformState& state = *Current();
  HWND gaining = 0;
  if (hwndNewFocus && hwndNewFocus != HWND_DESKTOP) {
    gaining = Resolve(hwndNewFocus);
    if (!gaining) return Fail(PMERR_INVALID_HWND, FALSE);
    if (gaining == state.desktop) gaining = 0;
  }
  const HWND losing = state.focus;
  if (losing == gaining) return TRUE;
  const HWND oldTop = state.active;
  const HWND newTop = gaining ? TopLevelOf(gaining) : 0;
  state.focus = gaining;

  if (losing && Lookup(losing)) {
    SendIfWindow(losing, WM_FOCUSCHANGE, MPFROMHWND(gaining), MPFROM2SHORT(FALSE, 0));
    SendIfWindow(losing, WM_SETSELECTION, MPFROMSHORT(FALSE), MPVOID);
  }
  if (oldTop && oldTop != newTop) {
    if (Window* top = Lookup(oldTop); top && losing && IsDescendant(losing, oldTop)) top->focusSave = losing;
    state.active = newTop;
    TopLevelsChanged();  // the desktop follows the activation
    SetActiveFlag(oldTop, false);
    SendIfWindow(oldTop, WM_ACTIVATE, MPFROMSHORT(FALSE), MPFROMHWND(oldTop));
  }
  if (losing && Lookup(losing)) SendIfWindow(losing, WM_SETFOCUS, MPFROMHWND(gaining), MPFROMSHORT(FALSE));

  if (!gaining || state.focus != gaining || !Lookup(gaining)) return TRUE;  // a handler moved the focus on
  SendIfWindow(gaining, WM_FOCUSCHANGE, MPFROMHWND(losing), MPFROM2SHORT(TRUE, 0));
  if (newTop && newTop != oldTop) {
    state.active = newTop;
    TopLevelsChanged();
    SetActiveFlag(newTop, true);
    SendIfWindow(newTop, WM_ACTIVATE, MPFROMSHORT(TRUE), MPFROMHWND(newTop));
  }
  SendIfWindow(gaining, WM_SETSELECTION, MPFROMSHORT(TRUE), MPVOID);
  SendIfWindow(gaining, WM_SETFOCUS, MPFROMHWND(losing), MPFROMSHORT(TRUE));
  return TRUE;
}

HWND WinQueryFocus(HWND hwndDesktop) {
  if (!ValidDesktop(hwndDesktop)) return Fail<HWND>(PMERR_INVALID_HWND, 0);
  return Current()->focus;
}

// Activating a top-level window gives the focus to the window it saved when it was last deactivated,
// or to the top-level window itself.
BOOL WinSetActiveWindow(HWND hwndDesktop, HWND hwnd) {
  if (!ValidDesktop(hwndDesktop)) return Fail(PMERR_INVALID_HWND, FALSE);
  PlatformState& state = *Current();
  const HWND window = Resolve(hwnd);
  if (!window) return Fail(PMERR_INVALID_HWND, FALSE);
  const HWND top = TopLevelOf(window);
  if (!top) return WinSetFocus(HWND_DESKTOP, 0);
  if (state.active == top && state.focus && (state.focus == top || IsDescendant(state.focus, top))) return TRUE;
  Window* topWindow = Lookup(top);
  HWND target = topWindow->focusSave;
  if (!target || !Lookup(target) || !IsDescendant(target, top)) target = top;
  return WinSetFocus(HWND_DESKTOP, target);
}

HWND WinQueryActiveWindow(HWND hwndDesktop) {
  if (!ValidDesktop(hwndDesktop)) return Fail<HWND>(PMERR_INVALID_HWND, 0);
  return Current()->active;
}

BOOL WinSetCapture(HWND hwndDesktop, HWND hwnd) {
  if (!ValidDesktop(hwndDesktop)) return Fail(PMERR_INVALID_HWND, FALSE);
  PlatformState& state = *Current();
  if (!hwnd || hwnd == HWND_DESKTOP) {
    state.capture = 0;
    return TRUE;
  }
  const HWND window = Resolve(hwnd);
  if (!window) return Fail(PMERR_INVALID_HWND, FALSE);
  state.capture = window;
  return TRUE;
}

HWND WinQueryCapture(HWND hwndDesktop) {
  if (!ValidDesktop(hwndDesktop)) return Fail<HWND>(PMERR_INVALID_HWND, 0);
  return Current()->capture;
}
