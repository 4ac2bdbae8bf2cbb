// GuiRuntimeError: the box every runtime failure is reported in.
#include "gui_error.h"

#include "pm_msgbox.h"
#include "pm_win.h"

namespace {

// Rewritten at every call; the box is modal, so one report is shown at a time.
char boxText[264];

}  // namespace

int32_t GuiRuntimeError(int32_t code, uint32_t subCode, const char* detail) {
  GuiFormatErrorReport(boxText, sizeof boxText, code, subCode, detail);
  WinMessageBox(HWND_DESKTOP, HWND_DESKTOP, boxText, GUI_ERROR_CAPTION, 0, MB_OK | MB_ERROR | MB_MOVEABLE);
  return 0;
}
