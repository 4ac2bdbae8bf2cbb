// The main window's procedure: its menu commands, notifications, painting and keys.
#include "main_window.h"

#include "about_dialog.h"
#include "configure_dialog.h"
#include "gui_application.h"
#include "gui_color.h"
#include "gui_dialog_keys.h"
#include "gui_dispatch.h"
#include "gui_messages.h"
#include "gui_picbutton.h"
#include "gui_window.h"
#include "kestrov2_ids.h"
#include "pm_controls.h"

GuiWindowDef MainWindowDef;

namespace {

// Runs a dialog of the program's own resources modally over the main window; its result is not used.
void RunDialogOverMainWindow(GuiWindowDef* dialog, ULONG resourceId, PFNWP dialogProc) {
  GuiDefineWindow(dialog, resourceId, "Dialog", dialogProc, 0);
  GuiRunDialog(dialog, &MainWindowDef);
}

void OnCommand(USHORT command) {
  if (command == CMD_CONFIGURE) RunDialogOverMainWindow(&ConfigureWindowDef, WIN_CONFIGURE, ConfigureDialogProc);
  if (command == CMD_ABOUT) RunDialogOverMainWindow(&AboutWindowDef, WIN_ABOUT, AboutDialogProc);
}

void OnControl(USHORT id, USHORT notification) {
  if (id == MAIN_DUE_LIST && notification == LN_SETFOCUS) OnDueListFocus();
  if (id == MAIN_ANIMATED_BUTTON && notification == PBN_CLICKED) GuiAppQuit(0);
}

void Paint(HWND hwnd) {
  const HPS hps = WinBeginPaint(hwnd, 0, nullptr);
  GuiFillBackground(hwnd, hps);
  WinEndPaint(hps);
}

MRESULT DefaultProcessing(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return GuiDefaultProc(WinDefWindowProc, hwnd, msg, mp1, mp2);
}

}  // namespace

MRESULT MainWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_GUIGETWINDOW) {
    *static_cast<GuiWindowDef*>(PVOIDFROMMP(mp2)) = MainWindowDef;
    return nullptr;
  }
  if (!MainWindowDef.hwndFrame) return DefaultProcessing(hwnd, msg, mp1, mp2);
  switch (msg) {
    case WM_COMMAND: OnCommand(SHORT1FROMMP(mp1)); return nullptr;
    case WM_CONTROL:
      if (!GuiEventGuard(LONGFROMMP(mp1))) return DefaultProcessing(hwnd, msg, mp1, mp2);
      OnControl(SHORT1FROMMP(mp1), SHORT2FROMMP(mp1));
      GuiEventGuard(0);
      return nullptr;
    case WM_PAINT: Paint(hwnd); return nullptr;
    case WM_ERASEBACKGROUND: return nullptr;
    case WM_PRESPARAMCHANGED: WinInvalidateRect(hwnd, nullptr, TRUE); return nullptr;
    case WM_CLOSE: GuiDismissWindow(&MainWindowDef, 0); return nullptr;
    case WM_WINDOWPOSCHANGED:
      if (static_cast<const SWP*>(PVOIDFROMMP(mp1))->fl & SWP_SIZE) {
        GuiBroadcast(hwnd, WM_GUIPARENTRESIZED, MPVOID, MPVOID);
      }
      break;
    case WM_CHAR:
      if (GuiDialogKeys(hwnd, msg, mp1, mp2)) return MRFROMLONG(TRUE);
      break;
    case WM_GUIGETPROPERTY:
    case WM_GUISETPROPERTY:
      // The main window's properties are those of its frame.
      return DefaultProcessing(MainWindowDef.hwndFrame, msg, mp1, mp2);
    case WM_GUIWINDOWLOADED: FillDueList(); return nullptr;
    default: break;
  }
  return DefaultProcessing(hwnd, msg, mp1, mp2);
}
