#include "ctl/control_pointer.h"

#include "pm_pointer.h"
#include "win/window_access.h"

namespace pm::ctl {

MRESULT ShowControlPointer(HWND control, LONG systemPointer) {
  HPOINTER pointer = WinQuerySysPointer(HWND_DESKTOP, systemPointer, FALSE);
  const HWND owner = WinQueryWindow(control, QW_OWNER);
  if (owner && !win::IsRootWindow(owner)) {
    const USHORT id = WinQueryWindowUShort(control, QWS_ID);
    pointer = LONGFROMMR(WinSendMsg(owner, WM_CONTROLPOINTER, MPFROMSHORT(id), MPFROMLONG(pointer)));
  }
  WinSetPointer(HWND_DESKTOP, pointer);
  return MRFROMLONG(TRUE);
}

}  // namespace pm::ctl
