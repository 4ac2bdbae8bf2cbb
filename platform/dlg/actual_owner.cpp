#include "dlg/actual_owner.h"

#include "win/window_access.h"

namespace pm::dlg {

HWND ActualOwner(HWND parent, HWND requestedOwner) {
  const HWND realParent = win::Resolve(parent);
  if (win::Resolve(requestedOwner) == realParent) return requestedOwner;  // the desktop: never disabled
  for (win::Window* w = win::Lookup(requestedOwner); w; w = win::Lookup(w->parent))
    if (w->parent == realParent) return w->handle;
  return 0;
}

}  // namespace pm::dlg
