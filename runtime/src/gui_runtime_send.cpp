// Sending runtime messages: the desktop and the object window answer through GuiGenericProc.
#include "gui_application.h"
#include "gui_dispatch.h"
#include "gui_messages.h"

namespace {

bool IsRootWindow(HWND hwnd) { return hwnd == GuiDesktopDef()->hwndFrame || hwnd == GuiObjectDef()->hwndFrame; }

}  // namespace

MRESULT GuiRuntimeSend(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg >= WM_GUIDATAINDEX && msg <= WM_GUISETPROPERTY && hwnd && IsRootWindow(hwnd))
    return GuiGenericProc(nullptr, hwnd, msg, mp1, mp2);
  return WinSendMsg(hwnd, msg, mp1, mp2);
}

LONG GuiDataIndex(HWND hwnd) {
  return static_cast<LONG>(LONGFROMMR(GuiRuntimeSend(hwnd, WM_GUIDATAINDEX, MPVOID, MPVOID)));
}

BOOL GuiBroadcast(HWND parent, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return WinBroadcastMsg(parent, msg, mp1, mp2, BMSG_SEND | BMSG_DESCENDANTS);
}
