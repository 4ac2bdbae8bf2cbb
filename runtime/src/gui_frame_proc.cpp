// GuiFrameProc: the subclass of every loaded frame. It keeps the frame controls' pointers, follows
// the help instance, and releases the frame's record with what it holds when the frame goes.
#include "gui_alloc.h"
#include "gui_application.h"
#include "gui_dispatch.h"
#include "gui_messages.h"
#include "gui_pointer.h"
#include "gui_window_record.h"
#include "pm_frame.h"
#include "pm_help.h"
#include "pm_menu.h"
#include "pm_pointer.h"

namespace {

bool IsFrameControl(const GuiWindowRecord& record, USHORT id) {
  return id == FID_SYSMENU || id == FID_TITLEBAR || id == FID_MINMAX || id == record.frameId;
}

// The help instance learns which window is active; a window without a help library of its own
// goes back to the default one.
void FollowHelp(HWND frame, bool active) {
  const HWND help = GuiApp()->helpInstance;
  if (!help) return;
  if (!active) {
    WinSendMsg(help, HM_SET_ACTIVE_WINDOW, MPVOID, MPVOID);
    return;
  }
  WinSendMsg(help, HM_SET_ACTIVE_WINDOW, MPFROMHWND(frame), MPFROMHWND(frame));
  if (!WinSendMsg(frame, WM_GUIQUERYHELP, MPVOID, MPVOID)) GuiAppSetHelpLibrary(GuiApp()->defaultHelpLibrary, 0);
}

// Everything loaded for the window goes with it; the frame's own procedure takes over again.
void Release(HWND frame, GuiWindowRecord* record) {
  GuiReleasePointerImage(record->framePointer);
  if (record->accelTable) WinDestroyAccelTable(record->accelTable);
  if (record->icon) WinDestroyPointer(record->icon);
  WinSetWindowPtr(frame, QWL_USER, nullptr);
  WinSubclassWindow(frame, record->oldFrameProc);
}

}  // namespace

GuiWindowRecord* GuiWindowRecordOf(HWND frame) {
  return static_cast<GuiWindowRecord*>(WinQueryWindowPtr(frame, QWL_USER));
}

MRESULT GuiFrameProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  GuiWindowRecord* record = GuiWindowRecordOf(hwnd);
  if (!record) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  const PFNWP oldFrameProc = record->oldFrameProc;
  switch (msg) {
    case WM_ACTIVATE: FollowHelp(hwnd, SHORT1FROMMP(mp1) != 0); break;
    case WM_INITMENU: FollowHelp(hwnd, true); break;
    case WM_CONTROLPOINTER:
      if (IsFrameControl(*record, SHORT1FROMMP(mp1))) return mp2;
      break;
    case WM_QUERYHELPINFO: return MRFROMLONG(GuiApp()->helpInstance);
    case WM_GUIDATAINDEX: return MRFROMLONG(static_cast<ULONG>(-1));
    case WM_DESTROY:
      Release(hwnd, record);
      GuiFree(record);
      break;
    default: break;
  }
  return oldFrameProc(hwnd, msg, mp1, mp2);
}
