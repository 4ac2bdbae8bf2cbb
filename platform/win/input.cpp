// Translating the backend's input events into queue messages: mouse messages go to the capture
// window or the window under the pointer, keys and wheel steps to the focus window (or the active
// window).
#include <cstdlib>

#include "pm_controls.h"
#include "win/dialog_owner.h"
#include "win/hit_test.h"
#include "win/queue_sources.h"
#include "win/top_levels.h"
#include "win/window_access.h"
#include "win/window_geometry.h"

namespace pm::win {
namespace {

using screen::InputEvent;

USHORT ModifierFlags(uint8_t modifiers) {
  USHORT flags = 0;
  if (modifiers & screen::ModShift) flags |= KC_SHIFT;
  if (modifiers & screen::ModCtrl) flags |= KC_CTRL;
  if (modifiers & screen::ModAlt) flags |= KC_ALT;
  return flags;
}

void QueueInput(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  QMSG qmsg{hwnd, msg, mp1, mp2, 0, {}, kInputMessageTag};
  StampMessage(qmsg);
  Current()->inputMessages.push_back(qmsg);
}

// Index of the button in PM's numbering: 0 for button 1 (left), 1 for button 2 (right), 2 for 3.
ULONG ButtonIndex(screen::MouseButton button) {
  switch (button) {
    case screen::MouseButton::Right: return 1;
    case screen::MouseButton::Middle: return 2;
    default: return 0;
  }
}

bool IsDoubleClick(const ClickState& last, HWND hwnd, ULONG button, uint64_t now, POINTL at) {
  return last.valid && last.window == hwnd && last.button == button &&
         now - last.time <= static_cast<uint64_t>(WinQuerySysValue(HWND_DESKTOP, SV_DBLCLKTIME)) &&
         std::abs(at.x - last.position.x) <= WinQuerySysValue(HWND_DESKTOP, SV_CXDBLCLK) &&
         std::abs(at.y - last.position.y) <= WinQuerySysValue(HWND_DESKTOP, SV_CYDBLCLK);
}

void TranslateMouse(const InputEvent& e) {
  PlatformState& state = *Current();
  Hit hit;
  if (state.capture && Lookup(state.capture)) {
    hit = {state.capture, HT_NORMAL};
  } else {
    hit = HitTest(state.desktop, e.position, true);
    if (hit.window && !TakesInput(hit.window)) return;
  }
  if (!hit.window || hit.code == HT_ERROR || hit.code == HT_DISCARD) return;  // nothing takes it
  const POINTL origin = ScreenOrigin(*Lookup(hit.window));
  const POINTL local{e.position.x - origin.x, e.position.y - origin.y};
  const MPARAM mp1 = MPFROM2SHORT(static_cast<USHORT>(local.x), static_cast<USHORT>(local.y));
  const MPARAM mp2 = MPFROM2SHORT(static_cast<USHORT>(hit.code), ModifierFlags(e.modifiers));
  if (e.kind == InputEvent::Kind::MouseMove) {
    QueueInput(hit.window, WM_MOUSEMOVE, mp1, mp2);
    return;
  }
  const ULONG button = ButtonIndex(e.button);
  const ULONG base = WM_BUTTON1DOWN + 3 * button;  // DOWN, UP, DBLCLK for each button
  if (e.kind == InputEvent::Kind::ButtonUp) {
    QueueInput(hit.window, base + 1, mp1, mp2);
    return;
  }
  // A press activates the top-level window it lands in.
  const HWND top = TopLevelOf(hit.window);
  if (top && top != state.active) WinSetActiveWindow(HWND_DESKTOP, top);
  const uint64_t now = state.backend->clock().NowMilliseconds();
  if (IsDoubleClick(state.lastClick, hit.window, button, now, e.position)) {
    state.lastClick.valid = false;
    QueueInput(hit.window, base + 2, mp1, mp2);
  } else {
    state.lastClick = {hit.window, button, now, e.position, true};
    QueueInput(hit.window, base, mp1, mp2);
  }
}

void TranslateKey(const InputEvent& e) {
  PlatformState& state = *Current();
  KeyState& keys = state.keys;
  const int key = e.scanCode ? e.scanCode : 256 + (e.virtualKey & 0xFF);
  USHORT flags = ModifierFlags(e.modifiers);
  if (e.character) flags |= KC_CHAR;
  if (e.virtualKey) flags |= KC_VIRTUALKEY;
  if (e.scanCode) flags |= KC_SCANCODE;
  if (e.keyUp) {
    flags |= KC_KEYUP | KC_PREVDOWN;
    if (keys.lastDown == key) flags |= KC_LONEKEY;
    keys.down[key] = false;
    keys.lastDown = -1;
  } else {
    if (keys.down[key]) flags |= KC_PREVDOWN;
    keys.down[key] = true;
    keys.lastDown = key;
  }
  HWND target = state.focus && Lookup(state.focus) ? state.focus : state.active;
  if (!target || !Lookup(target)) return;
  const ULONG mp1 = flags | (static_cast<ULONG>(e.repeat & 0xFF) << 16) | (static_cast<ULONG>(e.scanCode) << 24);
  QueueInput(target, WM_CHAR, MPFROMLONG(mp1), MPFROM2SHORT(e.character, e.virtualKey));
}

// PM has no wheel message of its own: each step is a WM_VSCROLL line up (away from the user) or
// down for the focus window, from no scroll bar (id 0); windows that scroll take it as from their own.
void TranslateWheel(const InputEvent& e) {
  PlatformState& state = *Current();
  const HWND target = state.focus && Lookup(state.focus) ? state.focus : state.active;
  if (!target || !Lookup(target)) return;
  const USHORT command = e.wheelSteps > 0 ? SB_LINEUP : SB_LINEDOWN;
  for (int32_t step = 0; step < (e.wheelSteps > 0 ? e.wheelSteps : -e.wheelSteps); ++step)
    QueueInput(target, WM_VSCROLL, MPVOID, MPFROM2SHORT(0, command));
}

// The desktop's close request or activation of a window that a running dialog disables brings that
// dialog to the front instead; nothing else changes. The desktop is told PM's stacking and activation
// again, since it has already given the disabled window the keyboard.
void BringRunningDialogForward(HWND disabled) {
  if (const HWND dialog = RunningDialogOver(disabled)) {
    WinSetWindowPos(dialog, HWND_TOP, 0, 0, 0, 0, SWP_ZORDER);
    WinSetActiveWindow(HWND_DESKTOP, dialog);
  }
  TopLevelsChanged();
}

}  // namespace

bool TranslateNextInput() {
  PlatformState& state = *Current();
  InputEvent e;
  if (!state.backend->NextInput(e)) return false;
  switch (e.kind) {
    case InputEvent::Kind::MouseMove:
    case InputEvent::Kind::ButtonDown:
    case InputEvent::Kind::ButtonUp: TranslateMouse(e); break;
    case InputEvent::Kind::Key: TranslateKey(e); break;
    case InputEvent::Kind::CloseRequest:
      if (const HWND window = Resolve(e.window); window && TakesInput(window))
        QueueInput(window, WM_SYSCOMMAND, MPFROMSHORT(SC_CLOSE), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
      else if (window)
        BringRunningDialogForward(window);
      break;
    case InputEvent::Kind::MinimizeRequest:
    case InputEvent::Kind::RestoreRequest:
      if (const HWND window = Resolve(e.window)) {
        const USHORT command = e.kind == InputEvent::Kind::MinimizeRequest ? SC_MINIMIZE : SC_RESTORE;
        QueueInput(window, WM_SYSCOMMAND, MPFROMSHORT(command), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
      }
      break;
    case InputEvent::Kind::FocusChange:
      if (!e.window) {
        WinSetFocus(HWND_DESKTOP, 0);
      } else if (const HWND window = Resolve(e.window); window && CanBeActive(window)) {
        if (TakesInput(window))
          WinSetActiveWindow(HWND_DESKTOP, window);
        else
          BringRunningDialogForward(window);
      }
      break;
    case InputEvent::Kind::Wheel: TranslateWheel(e); break;
  }
  return true;
}

}  // namespace pm::win
