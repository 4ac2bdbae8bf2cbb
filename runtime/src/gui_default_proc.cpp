// GuiDefaultProc: where every application window procedure ends.
#include "gui_dispatch.h"
#include "gui_messages.h"
#include "gui_pointer.h"
#include "gui_window_record.h"
#include "pm_dialog.h"
#include "pm_frame.h"

namespace {

// Over a dialog's border and title bar the platform's pointers show.
bool OutsideClientArea(HWND hwnd, MPARAM mp1) {
  RECTL area{};
  WinQueryWindowRect(hwnd, &area);
  WinCalcFrameRect(hwnd, &area, TRUE);
  const POINTL at{static_cast<SHORT>(SHORT1FROMMP(mp1)), static_cast<SHORT>(SHORT2FROMMP(mp1))};
  return at.x < area.xLeft || at.x >= area.xRight || at.y < area.yBottom || at.y >= area.yTop;
}

}  // namespace

MRESULT GuiDefaultProc(PFNWP defaultProc, HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_CREATE: return nullptr;
    case WM_INITDLG: return MRFROMLONG(TRUE);  // GuiProcessWindow places the focus
    case WM_GUIQUERYQUIT: return MRFROMLONG(1);
    case WM_GUIDATAINDEX: return MRFROMLONG(static_cast<ULONG>(-1));
    case WM_MOUSEMOVE:
      if (defaultProc == WinDefDlgProc && OutsideClientArea(hwnd, mp1)) return WinDefDlgProc(hwnd, msg, mp1, mp2);
      break;
    case WM_GUIGETPROPERTY:
      if (SHORT2FROMMP(mp1) != PROP_POINTER) break;
      if (const GuiWindowRecord* record = GuiWindowRecordOf(hwnd)) return MRFROMP(record->framePointer);
      return nullptr;
    case WM_GUISETPROPERTY:
      if (SHORT2FROMMP(mp1) != PROP_POINTER) break;
      GuiSetFramePointer(hwnd, static_cast<const GuiImage*>(PVOIDFROMMP(mp2)));
      return nullptr;
    default: break;
  }
  return GuiGenericProc(defaultProc, hwnd, msg, mp1, mp2);
}
