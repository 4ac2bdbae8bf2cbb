// GuiRuntimeError: the box every runtime failure is reported in.
#include "gui_error.h"

#include <cstdio>

#include "pm_msgbox.h"
#include "pm_win.h"

namespace {

const char* const errorTexts[] = {
    "No Error",           "Out of memory",        "Divide by zero",         "Window load failed",
    "Window not created", "Recursive event loop", "Thread already started", "Thread not started",
};

const char* ErrorText(int32_t code) {
  constexpr int32_t count = sizeof errorTexts / sizeof errorTexts[0];
  return code >= 0 && code < count ? errorTexts[code] : "Unknown error";
}

// Rewritten at every call; the box is modal, so one report is shown at a time.
char detailPart[256];
char boxText[264];

}  // namespace

int32_t GuiRuntimeError(int32_t code, uint32_t subCode, const char* detail) {
  if (detail != nullptr && detail[0] != '\0') {
    std::snprintf(detailPart, sizeof detailPart, "(%.194s)", detail);
  } else {
    detailPart[0] = '\0';
  }
  // Bounded: a detail text over 194 characters is cut rather than overrunning the box text.
  std::snprintf(boxText, sizeof boxText, "ErrCode: %08lX\nSubCode: %08lX %.196s\nCause: %s.",
                static_cast<unsigned long>(static_cast<uint32_t>(code)), static_cast<unsigned long>(subCode),
                detailPart, ErrorText(code));
  WinMessageBox(HWND_DESKTOP, HWND_DESKTOP, boxText, "Runtime Error", 0, MB_OK | MB_ERROR | MB_MOVEABLE);
  return 0;
}
