// GuiGetControl: a reference to one control (or menu item) of a loaded window, found by its id.
#include <cstring>

#include "gui_bounded_copy.h"
#include "gui_control.h"
#include "gui_error.h"
#include "pm_frame.h"
#include "pm_win.h"

namespace {

// Menu bars are the frame's menu child; sub menus and their items are addressed on the menu
// window the definition describes. Every other control is a child of the client (or the dialog).
HWND FindControl(const GuiWindowDef* window, ULONG id, const char* typeName) {
  if (std::strcmp(typeName, "Menu Bar") == 0) return WinWindowFromID(window->hwndFrame, FID_MENU);
  if (std::strcmp(typeName, "Sub Menu") == 0 || std::strcmp(typeName, "Menu Item") == 0) return window->hwndFrame;
  return WinWindowFromID(window->hwndClient, id);
}

}  // namespace

GuiControl* GuiGetControl(const GuiWindowDef* window, GuiControl* control, ULONG id, const char* typeName) {
  if (!typeName) typeName = "";
  GuiCopyBounded(control->typeName, sizeof control->typeName, typeName);
  control->resourceId = id;
  control->hwndFrame = 0;
  control->hwndClient = 0;
  control->hwndParent = window->hwndFrame;
  control->windowProc = nullptr;
  control->resourceModule = window->resourceModule;
  if (!window->hwndFrame) {
    GuiRuntimeError(GUIERR_NOT_CREATED, 0, nullptr);
    return control;
  }
  control->hwndFrame = FindControl(window, id, typeName);
  control->hwndClient = control->hwndFrame;
  return control;
}
