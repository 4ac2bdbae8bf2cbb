// The message-filter hook on the program's queue: the main window's say over quit requests, and the
// help library kept in step with the window asking for help.
#include "gui_application.h"
#include "gui_help_library.h"
#include "gui_messages.h"
#include "pm_win.h"

namespace {

// A zero answer (also that of a main window not yet recorded) refuses the quit.
bool MainWindowAllowsQuit() { return WinSendMsg(GuiApp()->mainWindow, WM_GUIQUERYQUIT, MPVOID, MPVOID) != nullptr; }

}  // namespace

BOOL GuiMessageFilterHook(HAB, PQMSG message, ULONG) {
  switch (message->msg) {
    case WM_HELP: GuiSwitchHelpLibrary(); return FALSE;
    case WM_QUIT:
      // Only the form GuiAppQuit posts can be refused.
      if (LONGFROMMP(message->mp1) != 0 || MainWindowAllowsQuit()) return FALSE;
      WinCancelShutdown(GuiApp()->messageQueue, FALSE);
      return TRUE;
    default: return FALSE;
  }
}
