// Help bookkeeping: which help library is wanted and which one the help instance holds, and the
// requests forwarded to the help instance. No help instance is ever created, so only the names change.
#include <cstring>

#include "gui_application.h"
#include "gui_bounded_copy.h"
#include "gui_help_library.h"
#include "pm_help.h"
#include "pm_win.h"

namespace {

// Table id in the low half, 0xFFFF in the high half: the form HM_LOAD_HELP_TABLE takes.
constexpr ULONG kHelpTableParameter = 0xFFFF0000 | HELP_TABLE_ID;

}  // namespace

void GuiAppSetHelpLibrary(const char* libraryName, HMODULE helpTableModule) {
  GuiApplication& app = *GuiApp();
  GuiCopyBounded(app.requestedHelpLibrary, sizeof app.requestedHelpLibrary,
                 libraryName != nullptr ? libraryName : app.defaultHelpLibrary);
  app.helpTableModule = libraryName != nullptr ? helpTableModule : 0;
}

void GuiSwitchHelpLibrary() {
  GuiApplication& app = *GuiApp();
  if (std::strcmp(app.requestedHelpLibrary, app.currentHelpLibrary) == 0) return;
  if (app.helpInstance != 0) {
    WinSendMsg(app.helpInstance, HM_SET_HELP_LIBRARY_NAME, MPFROMP(app.requestedHelpLibrary), MPVOID);
    WinSendMsg(app.helpInstance, HM_LOAD_HELP_TABLE, MPFROMLONG(kHelpTableParameter), MPFROMLONG(app.helpTableModule));
  }
  std::memcpy(app.currentHelpLibrary, app.requestedHelpLibrary, sizeof app.currentHelpLibrary);
}

void GuiHelpDisplay() {
  if (HWND help = GuiApp()->helpInstance) WinSendMsg(help, HM_DISPLAY_HELP, MPVOID, MPVOID);
}

void GuiHelpIndex() {
  if (HWND help = GuiApp()->helpInstance) WinSendMsg(help, HM_HELP_INDEX, MPVOID, MPVOID);
}

void GuiHelpContents() {
  if (HWND help = GuiApp()->helpInstance) WinSendMsg(help, HM_HELP_CONTENTS, MPVOID, MPVOID);
}

int32_t GuiHelpPanel(uint16_t panelId) {
  const HWND help = GuiApp()->helpInstance;
  if (help == 0) return panelId;
  return static_cast<int32_t>(
      LONGFROMMR(WinSendMsg(help, HM_DISPLAY_HELP, MPFROMSHORT(panelId), MPFROMSHORT(HM_RESOURCEID))));
}
