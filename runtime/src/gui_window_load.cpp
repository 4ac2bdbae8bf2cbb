// GuiDefineWindow and GuiLoadWindow: a window from its template, set up for the runtime.
#include <cstring>

#include "gui_alloc.h"
#include "gui_application.h"
#include "gui_bounded_copy.h"
#include "gui_dispatch.h"
#include "gui_error.h"
#include "gui_frame_fit.h"
#include "gui_messages.h"
#include "gui_window.h"
#include "gui_window_record.h"
#include "pm_dialog.h"
#include "pm_frame.h"
#include "pm_menu.h"
#include "pm_pointer.h"

namespace {

bool IsType(const GuiWindowDef& def, const char* typeName) { return std::strcmp(def.typeName, typeName) == 0; }

// The controls of a client report to it (WM_CONTROL, WM_COMMAND, WM_CONTROLPOINTER).
void OwnClientChildren(HWND client) {
  const HENUM children = WinBeginEnumWindows(client);
  while (const HWND child = WinGetNextWindow(children)) WinSetOwner(child, client);
  WinEndEnumWindows(children);
}

// The menu, accelerator table and icon of the template's id, each where there is one.
void AttachResources(const GuiWindowDef& def, HWND frame, GuiWindowRecord& record) {
  if (WinLoadMenu(frame, def.resourceModule, def.resourceId)) {
    const HWND menu = WinWindowFromID(frame, FID_MENU);
    GuiSubclassMenu(menu);
    WinSendMsg(menu, WM_CREATE, MPVOID, MPVOID);
  }
  const HAB hab = GuiApp()->anchorBlock;
  if (const HACCEL table = WinLoadAccelTable(hab, def.resourceModule, def.resourceId)) {
    WinSetAccelTable(hab, table, frame);
    record.accelTable = table;
  }
  if (const HPOINTER icon = WinLoadPointer(HWND_DESKTOP, def.resourceModule, def.resourceId)) {
    WinSendMsg(frame, WM_SETICON, MPFROMLONG(icon), MPVOID);
    record.icon = icon;
  }
}

}  // namespace

void GuiDefineWindow(GuiWindowDef* def, ULONG resourceId, const char* typeName, PFNWP windowProc,
                     HMODULE resourceModule) {
  def->resourceModule = resourceModule;
  def->resourceId = resourceId;
  def->hwndParent = GuiDesktopDef()->hwndFrame;
  def->windowProc = windowProc;
  GuiCopyBounded(def->typeName, sizeof def->typeName, typeName);
  def->hwndClient = IsType(*def, "Frame") ? WinWindowFromID(def->hwndFrame, FID_CLIENT) : def->hwndFrame;
}

int32_t GuiLoadWindow(GuiWindowDef* def, const GuiWindowDef* owner) {
  const bool frameType = IsType(*def, "Frame");
  def->hwndFrame = WinLoadDlg(def->hwndParent, owner->hwndClient, frameType ? nullptr : def->windowProc,
                              def->resourceModule, def->resourceId, def);
  const HWND frame = def->hwndFrame;
  if (!frame) return GuiRuntimeError(GUIERR_LOAD_FAILED, WinGetLastError(GuiApp()->anchorBlock), nullptr);

  auto* record = static_cast<GuiWindowRecord*>(GuiAlloc(sizeof(GuiWindowRecord)));
  if (!record) return GuiRuntimeError(GUIERR_LOAD_FAILED, 0, nullptr);  // the hidden window stays loaded
  std::memset(record, 0, sizeof *record);
  record->frameId = WinQueryWindowUShort(frame, QWS_ID);
  record->oldFrameProc = WinSubclassWindow(frame, GuiFrameProc);
  WinSetWindowPtr(frame, QWL_USER, record);

  def->hwndClient = frameType ? WinWindowFromID(frame, FID_CLIENT) : frame;
  if (frameType) OwnClientChildren(def->hwndClient);
  AttachResources(*def, frame, *record);
  WinSendMsg(frame, WM_UPDATEFRAME, MPVOID, MPVOID);
  GuiGrowFrameToFitControls(frame, def->hwndClient);
  if (frameType || IsType(*def, "Dialog")) {
    const HWND first = WinEnumDlgItem(def->hwndClient, 0, EDI_FIRSTTABITEM);
    WinSetWindowULong(frame, QWL_HWNDFOCUSSAVE, first ? first : def->hwndClient);
  }
  WinSendMsg(def->hwndClient, WM_GUIWINDOWLOADED, MPVOID, MPVOID);
  return 1;
}
