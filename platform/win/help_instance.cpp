// The help manager's calls. This platform creates no help instances: a window never has one, and
// a help-instance handle is never valid.
#include "pm_help.h"
#include "win/errors.h"
#include "win/window_access.h"

using namespace pm::win;

HWND WinQueryHelpInstance(HWND hwndApp) {
  Require(hwndApp);
  return 0;
}

BOOL WinAssociateHelpInstance(HWND hwndHelpInstance, HWND hwndApp) {
  if (!Require(hwndApp)) return FALSE;
  // Only the dissociation (no instance) can be asked for.
  return hwndHelpInstance == 0 ? TRUE : Fail(PMERR_INVALID_HWND, FALSE);
}

BOOL WinDestroyHelpInstance(HWND) { return Fail(PMERR_INVALID_HWND, FALSE); }
