// WinQuerySysColor: the system colours of the fixed scheme (base/colours.cpp).
#include "base/colours.h"
#include "win/errors.h"
#include "win/window_access.h"

LONG WinQuerySysColor(HWND hwndDesktop, LONG clr, LONG) {
  using namespace pm;
  if (hwndDesktop != HWND_DESKTOP && !win::IsRootWindow(win::Resolve(hwndDesktop)))
    return win::Fail<LONG>(PMERR_INVALID_HWND, 0);
  if (!base::IsSysColour(clr)) return win::Fail<LONG>(PMERR_INVALID_SYSCOLOR, 0);
  return static_cast<LONG>(base::SysColourRgb(clr));
}
