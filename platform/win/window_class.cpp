// WinRegisterClass, WinQueryClassInfo, WinQueryClassName and the classes of the root windows.
#include <algorithm>
#include <cstring>

#include "win/errors.h"
#include "win/window_access.h"
#include "win/window_class.h"
#include "win/window_text.h"

namespace pm::win {
namespace {

bool ValidAnchor(HAB hab) {
  const PlatformState* state = Current();
  return state && state->anchorBlock != 0 && hab == state->anchorBlock;
}

}  // namespace

const WindowClass* FindClass(PCSZ name) {
  PlatformState* state = Current();
  if (!state || !name) return nullptr;
  for (const auto& c : state->classes)
    if (c->name == name) return c.get();
  return nullptr;
}

void RegisterRootClasses(PlatformState& state) {
  state.classes.push_back(std::make_unique<WindowClass>(WindowClass{kDesktopClass, WinDefWindowProc, 0, 0, true}));
  state.classes.push_back(std::make_unique<WindowClass>(WindowClass{kObjectClass, WinDefWindowProc, 0, 0, true}));
}

}  // namespace pm::win

using namespace pm::win;

BOOL WinRegisterClass(HAB hab, PCSZ pszClassName, PFNWP pfnWndProc, ULONG flStyle, ULONG cbWindowData) {
  if (!ValidAnchor(hab)) return Fail(PMERR_INVALID_HAB, FALSE);
  if (!pszClassName || !*pszClassName) return Fail(PMERR_INVALID_STRING_PARM, FALSE);
  if (!pfnWndProc) return Fail(PMERR_PARAMETER_OUT_OF_RANGE, FALSE);
  PlatformState& state = *Current();
  auto existing =
      std::find_if(state.classes.begin(), state.classes.end(), [&](const auto& c) { return c->name == pszClassName; });
  if (existing != state.classes.end()) {
    // Registering a name again replaces the class for windows created from now on; the predefined
    // classes cannot be replaced.
    if ((*existing)->predefined) return Fail(PMERR_INVALID_CLASS, FALSE);
    **existing = WindowClass{pszClassName, pfnWndProc, flStyle, cbWindowData, false};
    return TRUE;
  }
  state.classes.push_back(
      std::make_unique<WindowClass>(WindowClass{pszClassName, pfnWndProc, flStyle, cbWindowData, false}));
  return TRUE;
}

BOOL WinQueryClassInfo(HAB, PCSZ pszClassName, PCLASSINFO pClassInfo) {
  if (!pClassInfo) return Fail(PMERR_PARAMETER_OUT_OF_RANGE, FALSE);
  const WindowClass* windowClass = FindClass(pszClassName);
  if (!windowClass) return Fail(PMERR_INVALID_CLASS, FALSE);
  *pClassInfo = {windowClass->style, windowClass->procedure, windowClass->windowDataSize};
  return TRUE;
}

LONG WinQueryClassName(HWND hwnd, LONG cchMax, PCHAR pch) {
  Window* window = Require(hwnd);
  if (!window) return 0;
  return CopyText(window->windowClass->name, cchMax, pch);
}
