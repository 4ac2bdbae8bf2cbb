// GuiMenuProc: the subclass of every loaded menu. It describes the menu and answers the menu item
// properties; everything else goes to the platform's menu class.
#include "gui_application.h"
#include "gui_bounded_copy.h"
#include "gui_dispatch.h"
#include "gui_menu_items.h"
#include "gui_messages.h"
#include "gui_window_def.h"
#include "pm_frame.h"

namespace {

CLASSINFO menuClass{};

void Describe(HWND menu, GuiWindowDef* def) {
  if (!def) return;
  const USHORT id = WinQueryWindowUShort(menu, QWS_ID);
  GuiCopyBounded(def->typeName, sizeof def->typeName, id == FID_MENU ? "Menu Bar" : "Sub Menu");
  def->resourceId = id;
  def->hwndFrame = menu;
  def->hwndClient = menu;
  def->hwndParent = WinQueryWindow(menu, QW_PARENT);
  def->windowProc = GuiMenuProc;
}

}  // namespace

void GuiSubclassMenu(HWND menu) { WinSubclassWindow(menu, GuiMenuProc); }

MRESULT GuiMenuProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_CREATE:
      // The loader's set-up call on a menu that exists already: the platform's menu must not be
      // created a second time.
      WinQueryClassInfo(GuiApp()->anchorBlock, WC_MENU, &menuClass);
      return nullptr;
    case WM_GUIDATAINDEX: return MRFROMLONG(static_cast<ULONG>(-1));
    case WM_GUIGETWINDOW: Describe(hwnd, static_cast<GuiWindowDef*>(PVOIDFROMMP(mp2))); return nullptr;
    case WM_GUIGETPROPERTY: return GuiGetMenuItemProperty(hwnd, mp1);
    case WM_GUISETPROPERTY: return GuiSetMenuItemProperty(hwnd, mp1, mp2);
    default: break;
  }
  const PFNWP classProc = menuClass.pfnWindowProc;
  return classProc ? classProc(hwnd, msg, mp1, mp2) : WinDefWindowProc(hwnd, msg, mp1, mp2);
}
