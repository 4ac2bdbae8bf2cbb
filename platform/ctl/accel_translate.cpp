#include "ctl/accel_translate.h"

#include "ctl/accel_tables.h"
#include "ctl/menu_tracking.h"
#include "win/platform_state.h"
#include "win/window.h"
#include "win/window_access.h"

namespace pm::ctl {

bool TranslateAccelerator(QMSG& qmsg) {
  if (qmsg.msg != WM_CHAR || MenuSessionRunning()) return false;
  // The frames around the window first, innermost first; each tries its own and the system table.
  for (HWND hwnd = qmsg.hwnd; hwnd && !win::IsRootWindow(hwnd); hwnd = WinQueryWindow(hwnd, QW_PARENT)) {
    const win::Window* window = win::Lookup(hwnd);
    if (!window) return false;
    if ((window->windowClass->style & CS_FRAME) && WinSendMsg(hwnd, WM_TRANSLATEACCEL, &qmsg, MPVOID)) return true;
  }
  const HACCEL queueTable = WinQueryAccelTable(win::Current()->anchorBlock, 0);
  const AccelTableRecord* table = FindAccelTable(queueTable);
  return table && TranslateWithTable(qmsg.hwnd, table->entries, qmsg);
}

}  // namespace pm::ctl
