// The picture button's input and what it tells its owner: notifications, radio groups, the mouse,
// the keyboard, the button messages, and focus, activation and enabling.
#include <cstring>
#include <vector>

#include "picbutton_internal.h"
#include "picbutton_paint.h"
#include "pm_controls.h"
#include "pm_dialog.h"
#include "pm_gpi.h"
#include "pm_help.h"
#include "pm_rect.h"

// Notifications to the owner: WM_CONTROL with the code in the high and the id in the low 16 bits.
namespace {

MPARAM NotifyParam(HWND hwnd, USHORT code) { return MPFROM2SHORT(WinQueryWindowUShort(hwnd, QWS_ID), code); }

}  // namespace

void PicButtonPostNotify(HWND hwnd, USHORT code) {
  WinPostMsg(WinQueryWindow(hwnd, QW_OWNER), WM_CONTROL, NotifyParam(hwnd, code), nullptr);
}

namespace {

void PicButtonSendNotify(HWND hwnd, USHORT code) {
  WinSendMsg(WinQueryWindow(hwnd, QW_OWNER), WM_CONTROL, NotifyParam(hwnd, code), nullptr);
}

}  // namespace

// Radio groups: the siblings from the nearest WS_GROUP window at or before the control up to the next
// one; its radio buttons are the windows that answer DLGC_RADIOBUTTON, of any class.
namespace {

bool StartsGroup(HWND hwnd) { return (WinQueryWindowULong(hwnd, QWL_STYLE) & WS_GROUP) != 0; }

HWND GroupStart(HWND hwnd) {
  HWND start = hwnd;
  while (!StartsGroup(start)) {
    const HWND previous = WinQueryWindow(start, QW_PREV);
    if (!previous) break;
    start = previous;
  }
  return start;
}

std::vector<HWND> RadioButtonsOfGroup(HWND hwnd) {
  std::vector<HWND> buttons;
  const HWND start = GroupStart(hwnd);
  for (HWND w = start; w; w = WinQueryWindow(w, QW_NEXT)) {
    if (w != start && StartsGroup(w)) break;
    if (LONGFROMMR(WinSendMsg(w, WM_QUERYDLGCODE, nullptr, nullptr)) & DLGC_RADIOBUTTON) buttons.push_back(w);
  }
  return buttons;
}

}  // namespace

void PicButtonCheckGroup(HWND hwnd) {
  for (HWND button : RadioButtonsOfGroup(hwnd)) {
    WinSendMsg(button, BM_SETCHECK, MPFROMSHORT(button == hwnd ? 1 : 0), nullptr);
  }
}

LONG PicButtonGroupCheckIndex(HWND hwnd) {
  LONG position = 0;
  for (HWND button : RadioButtonsOfGroup(hwnd)) {
    if (LONGFROMMR(WinSendMsg(button, BM_QUERYCHECK, nullptr, nullptr)) != 0) return position;
    ++position;
  }
  return -1;
}

// Mouse input: a press captures the mouse and tracks the pointer in and out of the control; the
// release inside clicks.
namespace {

bool PointerInside(const PicButtonData* data, MPARAM mp1) {
  const POINTL point{SHORT1FROMMP(mp1), SHORT2FROMMP(mp1)};
  return WinPtInRect(0, &data->rcWindow, &point) != FALSE;
}

bool IsEnabled(HWND hwnd) { return !(PicButtonStyle(hwnd) & WS_DISABLED); }

}  // namespace

MRESULT PicButtonMouseMove(HWND hwnd, PicButtonData* data, MPARAM mp1) {
  PicButtonSendNotify(hwnd, PBN_MOUSEMOVE);
  if (data->type == PBS_ANIMATION || !(data->buttonState & PBST_TRACKING)) return nullptr;
  const bool inside = PointerInside(data, mp1);
  if (inside && (data->buttonState & PBST_UP)) {
    PicButtonRunRequest(hwnd, data, PBST_TRACKING | PBST_PRESS);
  } else if (!inside && (data->buttonState & PBST_DOWN)) {
    PicButtonRunRequest(hwnd, data, PBST_TRACKING | PBST_CANCEL);
  }
  return nullptr;
}

MRESULT PicButtonButtonDown(HWND hwnd, PicButtonData* data, MPARAM mp1) {
  if (data->type == PBS_ANIMATION) return nullptr;
  if (IsEnabled(hwnd) && PointerInside(data, mp1)) {
    WinSetCapture(HWND_DESKTOP, hwnd);
    PicButtonRunRequest(hwnd, data, PBST_TRACKING | PBST_PRESS);
  }
  WinSetActiveWindow(HWND_DESKTOP, hwnd);
  return nullptr;
}

MRESULT PicButtonButtonUp(HWND hwnd, PicButtonData* data, MPARAM mp1) {
  if (data->type == PBS_ANIMATION || !(data->buttonState & PBST_TRACKING)) return nullptr;
  WinSetCapture(HWND_DESKTOP, 0);
  if (!IsEnabled(hwnd)) return nullptr;
  if (!PointerInside(data, mp1)) {
    data->buttonState = PBST_UP;
    return nullptr;
  }
  PicButtonPostNotify(hwnd, PBN_CLICKED);
  PicButtonRunRequest(hwnd, data, PBST_CLICK);
  if (!(PicButtonStyle(hwnd) & PBS_NOPOINTERFOCUS)) WinSetFocus(HWND_DESKTOP, hwnd);
  return nullptr;
}

// Keyboard input: the space bar presses and clicks; the mnemonic and the dialog code tell the dialog
// manager how to treat the control.
MRESULT PicButtonChar(HWND hwnd, PicButtonData* data, MPARAM mp1, MPARAM mp2) {
  if (data->type == PBS_ANIMATION) return nullptr;
  const USHORT flags = SHORT1FROMMP(mp1);
  const bool space = (flags & KC_VIRTUALKEY) && SHORT2FROMMP(mp2) == VK_SPACE;
  if (!space) return PicButtonPassOn(hwnd, WM_CHAR, mp1, mp2);
  if (flags & KC_KEYUP) {
    // A release clicks even when the press went to another window.
    PicButtonPostNotify(hwnd, PBN_CLICKED);
    PicButtonRunRequest(hwnd, data, PBST_CLICK);
  } else if (!(flags & KC_PREVDOWN)) {
    PicButtonRunRequest(hwnd, data, PBST_TRACKING | PBST_PRESS);
  }
  return nullptr;
}

MRESULT PicButtonMatchMnemonic(const PicButtonData* data, MPARAM mp1) {
  const char* tilde = data->text ? std::strchr(data->text, '~') : nullptr;
  if (!tilde) return nullptr;
  int typed = CHAR1FROMMP(mp1);
  if (typed <= 0x60) return nullptr;
  if (typed <= 0x7A) typed -= 0x20;
  return MRFROMLONG(static_cast<unsigned char>(tilde[1]) == typed ? 1 : 0);
}

MRESULT PicButtonDialogCode(HWND hwnd, const PicButtonData* data) {
  switch (data->type) {
    case PBS_PUSHBUTTON:
    case PBS_ANIMATEDBUTTON:
      return MRFROMLONG(DLGC_BUTTON | ((PicButtonStyle(hwnd) & PBS_DEFAULT) ? DLGC_DEFAULT : DLGC_PUSHBUTTON));
    case PBS_RADIOBUTTON: return MRFROMLONG(DLGC_BUTTON | DLGC_RADIOBUTTON);
    case PBS_ANIMATION: return MRFROMLONG(DLGC_STATIC);
    default: return MRFROMLONG(DLGC_BUTTON | DLGC_CHECKBOX);
  }
}

// The button messages: click, highlight, check state and default emphasis.
MRESULT PicButtonClick(HWND hwnd, PicButtonData* data) {
  if (data->type == PBS_ANIMATION) return nullptr;
  data->buttonState = PBST_TRACKING | PBST_PRESS;
  PicButtonTransition(hwnd, data, false);
  data->buttonState = PBST_CLICK;
  PicButtonTransition(hwnd, data, false);
  PicButtonPostNotify(hwnd, PBN_CLICKED);
  WinInvalidateRect(hwnd, &data->rcEdge, FALSE);
  return nullptr;
}

MRESULT PicButtonQueryHilite(const PicButtonData* data) {
  if (!PicButtonIsPushButton(data)) return nullptr;
  return MRFROMLONG((data->buttonState & (PBST_DOWN | PBST_PRESS)) ? 1 : 0);
}

MRESULT PicButtonSetHilite(HWND hwnd, PicButtonData* data, MPARAM mp1) {
  if (data->type == PBS_ANIMATION) return nullptr;
  const bool wasDown = (data->buttonState & PBST_DOWN) != 0;
  data->buttonState &= ~(PBST_UP | PBST_DOWN | PBST_CLICK | PBST_PRESS | PBST_CANCEL);
  data->buttonState |= SHORT1FROMMP(mp1) ? PBST_PRESS : PBST_CANCEL;
  PicButtonTransition(hwnd, data, true);
  WinInvalidateRect(hwnd, &data->rcEdge, FALSE);
  return MRFROMLONG(wasDown ? 1 : 0);
}

MRESULT PicButtonSetCheck(HWND hwnd, PicButtonData* data, MPARAM mp1) {
  const auto value = static_cast<SHORT>(SHORT1FROMMP(mp1));
  if (value == data->checkState) return nullptr;
  const bool twoState = data->type == PBS_CHECKBOX || data->type == PBS_RADIOBUTTON;
  if (twoState ? (value != 0 && value != 1) : (data->type != PBS_MULTISTATE || value < 0 || value >= data->stopCount)) {
    return nullptr;
  }
  data->checkState = value;
  data->currentImage = PicButtonStopImage(data);
  data->buttonState = PBST_UP;
  if (twoState) {
    // A checked button is the one of its group that the tab key reaches.
    const ULONG style = PicButtonStyle(hwnd);
    PicButtonSetStyle(hwnd, value ? (style | WS_TABSTOP) : (style & ~WS_TABSTOP));
  }
  WinInvalidateRect(hwnd, &data->rcEdge, FALSE);
  return MRFROMLONG(1);
}

MRESULT PicButtonSetDefault(HWND hwnd, PicButtonData* data, MPARAM mp1) {
  if (!PicButtonIsPushButton(data)) return nullptr;
  const ULONG style = PicButtonStyle(hwnd);
  PicButtonSetStyle(hwnd, LONGFROMMP(mp1) ? (style | PBS_DEFAULT) : (style & ~PBS_DEFAULT));
  // The dialog manager moves the emphasis with the focus among push buttons: an animated button
  // keeps its place in the animation, a push button returns to its resting image.
  if (data->type == PBS_PUSHBUTTON) {
    data->checkState = 0;
    data->currentImage = data->firstImage;
  }
  PicButtonLayout(hwnd, data);
  const HPS hps = WinGetPS(hwnd);
  PicButtonDrawFrame(hwnd, hps, data);
  WinReleasePS(hps);
  return MRFROMLONG(1);
}

void PicButtonRedrawFocus(HWND hwnd, HPS hps, PicButtonData* data) {
  const LONG saved = GpiSavePS(hps);
  GpiSetBackMix(hps, BM_OVERPAINT);
  GpiCreateLogColorTable(hps, 0, LCOLF_RGB, 0, 0, nullptr);
  PicButtonDrawFocus(hwnd, hps, data);
  GpiRestorePS(hps, saved);
}

// Focus, activation with the help manager, and enabling: the focus indicator is drawn at once and
// removed by a repaint; a disabled control shows slot 0 (its disabled image with PBS_DISABLEDIMAGE).
MRESULT PicButtonSetFocus(HWND hwnd, PicButtonData* data, MPARAM mp2) {
  const ULONG focus = SHORT1FROMMP(mp2);
  if (data->type == PBS_ANIMATION || (PicButtonStyle(hwnd) & WS_DISABLED) || focus == data->hasFocus) return nullptr;
  data->hasFocus = focus;
  if (!focus) {
    WinInvalidateRect(hwnd, &data->rcContent, FALSE);
    return nullptr;
  }
  const HPS hps = WinGetPS(hwnd);
  PicButtonRedrawFocus(hwnd, hps, data);
  WinReleasePS(hps);
  return nullptr;
}

MRESULT PicButtonActivate(HWND hwnd, const PicButtonData* data, MPARAM mp1) {
  if (data->type == PBS_ANIMATION) return nullptr;
  const HWND help = WinQueryHelpInstance(hwnd);
  if (SHORT1FROMMP(mp1)) {
    const HWND parent = WinQueryWindow(hwnd, QW_PARENT);
    WinSetActiveWindow(HWND_DESKTOP, parent);
    WinSendMsg(help, HM_SET_ACTIVE_WINDOW, MPFROMHWND(parent), MPFROMHWND(parent));
  } else {
    WinSendMsg(help, HM_SET_ACTIVE_WINDOW, nullptr, nullptr);
  }
  return nullptr;
}

MRESULT PicButtonEnable(HWND hwnd, PicButtonData* data, MPARAM mp1) {
  const ULONG style = PicButtonStyle(hwnd);
  if (SHORT1FROMMP(mp1)) {
    PicButtonSetStyle(hwnd, style & ~WS_DISABLED);
    data->currentImage = data->firstImage;
  } else {
    PicButtonSetStyle(hwnd, style | WS_DISABLED);
    data->currentImage = 0;
  }
  data->checkState = 0;
  WinInvalidateRect(hwnd, &data->rcWindow, FALSE);
  return nullptr;
}
