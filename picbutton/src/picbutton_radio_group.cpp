// Radio groups: the control's group as the dialog manager walks it (WinEnumDlgItem over the parent's
// children, each WS_GROUP window starting a group); its radio buttons are the windows that answer
// DLGC_RADIOBUTTON, of any class.
#include <vector>

#include "picbutton_internal.h"
#include "pm_controls.h"
#include "pm_dialog.h"

namespace {

std::vector<HWND> RadioButtonsOfGroup(HWND hwnd) {
  const HWND parent = WinQueryWindow(hwnd, QW_PARENT);
  std::vector<HWND> buttons;
  for (HWND w = WinEnumDlgItem(parent, hwnd, EDI_FIRSTGROUPITEM), first = w; w;) {
    if (LONGFROMMR(WinSendMsg(w, WM_QUERYDLGCODE, nullptr, nullptr)) & DLGC_RADIOBUTTON) buttons.push_back(w);
    w = WinEnumDlgItem(parent, w, EDI_NEXTGROUPITEM);
    if (w == first) break;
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
