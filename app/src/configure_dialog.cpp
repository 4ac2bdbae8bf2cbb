#include "configure_dialog.h"

#include "configure_commands.h"
#include "configure_fields.h"
#include "configure_list.h"
#include "configure_load.h"
#include "gui_dispatch.h"
#include "gui_messages.h"
#include "kestrov2_ids.h"
#include "pm_controls.h"
#include "pm_dialog.h"

GuiWindowDef ConfigureWindowDef{};

namespace {

void RunCommand(USHORT command) {
  switch (command) {
    case CONFIGURE_ADD: AddEvent(); break;
    case CONFIGURE_DELETE: DeleteEvent(); break;
    case CONFIGURE_SAVE: SaveAndExit(); break;
    case CONFIGURE_ABORT: AbortChanges(); break;
    case CONFIGURE_RESORT: ResortList(); break;
    default: break;  // DID_CANCEL (Esc) included: the dialog ends only through Save or Abort
  }
}

void OnControl(USHORT id, USHORT notification) {
  if (id == CONFIGURE_EVENT_LIST) {
    if (notification == LN_SELECT) SelectEvent();
  } else if (id == CONFIGURE_SOUND) {
    if (notification == BN_CLICKED || notification == BN_DBLCLICKED) ApplySoundCheck();
  } else if (const auto field = EventFieldOfControl(id)) {
    if (notification == EN_KILLFOCUS) ApplyFieldEdit(*field);
  }
}

MRESULT Default(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return GuiDefaultProc(WinDefDlgProc, hwnd, msg, mp1, mp2);
}

}  // namespace

MRESULT ConfigureDialogProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_GUIGETWINDOW) {
    if (auto* target = static_cast<GuiWindowDef*>(PVOIDFROMMP(mp2))) *target = ConfigureWindowDef;
    return nullptr;
  }
  if (!ConfigureWindowDef.hwndFrame) return Default(hwnd, msg, mp1, mp2);
  switch (msg) {
    case WM_WINDOWPOSCHANGED:
      if (static_cast<const SWP*>(PVOIDFROMMP(mp1))->fl & SWP_SIZE)
        GuiBroadcast(hwnd, WM_GUIPARENTRESIZED, MPVOID, MPVOID);
      break;
    case WM_COMMAND: RunCommand(SHORT1FROMMP(mp1)); return nullptr;
    case WM_GUIWINDOWLOADED: LoadConfigureList(); return nullptr;
    case WM_CONTROL:
      if (!GuiEventGuard(LONGFROMMP(mp1))) break;
      OnControl(SHORT1FROMMP(mp1), SHORT2FROMMP(mp1));
      GuiEventGuard(0);
      return nullptr;
    case WM_DESTROY:
      // Every way the dialog can end passes here, so the items' record copies go with it.
      ReleaseListRecords();
      break;
    default: break;
  }
  return Default(hwnd, msg, mp1, mp2);
}
