// Describing any window, and lifting a window to the level of a parent's children.
#include <cstring>

#include "gui_application.h"
#include "gui_control.h"
#include "gui_dispatch.h"
#include "pm_dos.h"
#include "pm_frame.h"

namespace {

bool OfAnotherProcess(HWND hwnd) {
  PID process = 0;
  TID thread = 0;
  return WinQueryWindowProcess(hwnd, &process, &thread) && process != GuiApp()->processId;
}

// A frame is described by its client, whose procedure copies the application's definition.
HWND DescribedWindow(HWND hwnd) {
  char className[10] = "";
  WinQueryClassName(hwnd, sizeof className, className);
  if (std::strcmp(className, WC_FRAME) != 0) return hwnd;
  const HWND client = WinWindowFromID(hwnd, FID_CLIENT);
  return client ? client : hwnd;
}

}  // namespace

GuiWindowDef* GuiDescribeWindow(GuiWindowDef* def, HWND hwnd) {
  if (hwnd == GuiDesktopDef()->hwndFrame) {
    *def = *GuiDesktopDef();
  } else if (hwnd == GuiObjectDef()->hwndFrame) {
    *def = *GuiObjectDef();
  } else if (OfAnotherProcess(hwnd)) {
    *def = *GuiForeignDef();
  } else {
    GuiRuntimeSend(DescribedWindow(hwnd), WM_GUIGETWINDOW, MPVOID, MPFROMP(def));
  }
  return def;
}

HWND GuiOwnerWithin(HWND parent, HWND window) {
  if (!window || window == HWND_DESKTOP) return window;
  for (;;) {
    const HWND up = WinQueryWindow(window, QW_PARENT);
    if (up == parent || window == HWND_DESKTOP || !up) return window;
    window = up;
  }
}
