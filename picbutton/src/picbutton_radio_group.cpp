// Radio groups: the siblings from the nearest WS_GROUP window at or before the control up to the next
// one; its radio buttons are the windows that answer DLGC_RADIOBUTTON, of any class.
#include <vector>

#include "picbutton_internal.h"
#include "pm_controls.h"
#include "pm_dialog.h"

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
