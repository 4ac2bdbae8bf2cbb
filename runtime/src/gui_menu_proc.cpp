// GuiMenuProc: the subclass of every loaded menu.
#include "gui_dispatch.h"

namespace {

// Every action bar is of the platform's menu class, so the procedure it had is that class's.
PFNWP menuClassProc = nullptr;

}  // namespace

void GuiSubclassMenu(HWND menu) {
  const PFNWP previous = WinSubclassWindow(menu, GuiMenuProc);
  if (previous && previous != GuiMenuProc) menuClassProc = previous;
}

MRESULT GuiMenuProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  // WM_CREATE is the loader's set-up call on a menu that exists already: the platform's menu must not
  // be created a second time.
  if (msg == WM_CREATE) return nullptr;
  return menuClassProc ? menuClassProc(hwnd, msg, mp1, mp2) : WinDefWindowProc(hwnd, msg, mp1, mp2);
}
