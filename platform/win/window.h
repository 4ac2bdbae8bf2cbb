// The window manager's record of one window and of one window class. Internal to platform/win.
#pragma once
#include <string>
#include <vector>

#include "pm_win.h"
#include "win/presparam_store.h"

namespace pm::win {

struct WindowClass {
  std::string name;
  PFNWP procedure = nullptr;
  ULONG style = 0;
  ULONG windowDataSize = 0;
  bool predefined = false;
};

// Siblings form a doubly linked list in z-order: the parent's `topChild` is the topmost, `below`
// leads down to `bottomChild`. Owned windows form a second list hanging off their owner. Every link
// is a handle (0 = none), so a dangling link can never be followed into freed storage.
struct Window {
  HWND handle = 0;
  const WindowClass* windowClass = nullptr;
  PFNWP procedure = nullptr;
  HMQ queue = 0;

  HWND parent = 0;
  HWND above = 0;
  HWND below = 0;
  HWND topChild = 0;
  HWND bottomChild = 0;
  HWND owner = 0;
  HWND firstOwned = 0;
  HWND prevOwned = 0;
  HWND nextOwned = 0;

  ULONG style = 0;
  USHORT id = 0;
  USHORT frameFlags = 0;     // QWS_FLAGS
  USHORT result = 0;         // QWS_RESULT
  HWND focusSave = 0;        // QWL_HWNDFOCUSSAVE
  HWND defaultButton = 0;    // QWL_DEFBUTTON
  SWP restore{};             // QWS_xRESTORE: the rectangle before minimizing or maximizing
  bool canMinimize = false;  // a frame with a minimize button (the desktop is told)

  LONG x = 0, y = 0, cx = 0, cy = 0;  // relative to the parent
  std::string text;                   // kept by win::TextWindowProc
  std::vector<BYTE> words;            // the class's window data
  PresParamStore presParams;          // the window's own presentation parameters (presparam_*.cpp)

  bool destroying = false;
  bool ownerDisabledByDialog = false;  // WinProcessDlg disabled the owner and must enable it again
  std::vector<RECTL> update;           // invalid area, window coordinates, disjoint rectangles
  bool paintQueued = false;
};

}  // namespace pm::win
