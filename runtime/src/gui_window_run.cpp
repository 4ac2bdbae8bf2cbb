// Running a loaded window modally, ending the run and destroying the window.
#include "gui_application.h"
#include "gui_error.h"
#include "gui_window.h"
#include "pm_dialog.h"
#include "pm_win.h"

namespace {

// Every operation on a window that is not loaded reports it and does nothing else.
bool Loaded(const GuiWindowDef& def) {
  if (def.hwndFrame) return true;
  GuiRuntimeError(GUIERR_NOT_CREATED, 0, nullptr);
  return false;
}

}  // namespace

int16_t GuiProcessWindow(GuiWindowDef* def) {
  if (!Loaded(*def)) return 0;
  const HWND frame = def->hwndFrame;
  // A window dismissed earlier, even during WM_GUIWINDOWLOADED, runs again.
  WinSetWindowUShort(frame, QWS_FLAGS, WinQueryWindowUShort(frame, QWS_FLAGS) & ~FF_DLGDISMISSED);
  WinShowWindow(frame, TRUE);
  const HWND focus = WinQueryWindowULong(frame, QWL_HWNDFOCUSSAVE);
  WinSetWindowULong(frame, QWL_HWNDFOCUSSAVE, 0);
  WinSetActiveWindow(HWND_DESKTOP, frame);
  if (focus) WinSetFocus(HWND_DESKTOP, focus);
  return static_cast<int16_t>(WinProcessDlg(frame));
}

void GuiDismissWindow(GuiWindowDef* def, uint16_t result) {
  if (Loaded(*def)) WinDismissDlg(def->hwndFrame, result);
}

// The frame's record, its pointer, accelerator table and icon go with the frame (GuiFrameProc).
int32_t GuiDestroyWindow(GuiWindowDef* def) {
  if (!Loaded(*def)) return 0;
  WinDestroyWindow(def->hwndFrame);
  def->hwndFrame = 0;
  def->hwndClient = 0;
  return 1;
}

int16_t GuiRunDialog(GuiWindowDef* def, const GuiWindowDef* owner) {
  // A dialog of this definition that is still running is brought forward, not loaded again: a second
  // copy would take over the definition's handles, and the first could no longer be dismissed.
  if (def->hwndFrame && WinIsWindow(GuiApp()->anchorBlock, def->hwndFrame)) {
    WinSetActiveWindow(HWND_DESKTOP, def->hwndFrame);
    return -1;
  }
  if (!GuiLoadWindow(def, owner)) return -1;
  const int16_t result = GuiProcessWindow(def);
  GuiDestroyWindow(def);
  return result;
}
