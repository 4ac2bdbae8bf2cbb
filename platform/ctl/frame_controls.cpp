#include "ctl/frame_controls.h"

#include "ctl/menu_state.h"
#include "pm_frame.h"
#include "pm_menu.h"
#include "pm_pointer.h"

namespace pm::ctl {
namespace {

void CreateSystemMenu(HWND frame) {
  const HWND button = CreateMenuWindow(frame, frame, MS_TITLEBUTTON, FID_SYSMENU);
  const HWND pullDown = CreateMenuWindow(HWND_DESKTOP, button, 0, SC_SYSMENU);
  struct Command {
    USHORT id;
    const char* text;
  };
  static constexpr Command kCommands[] = {
      {SC_RESTORE, "~Restore\tAlt+F5"},   {SC_MOVE, "~Move\tAlt+F7"},          {SC_SIZE, "~Size\tAlt+F8"},
      {SC_MINIMIZE, "Mi~nimize\tAlt+F9"}, {SC_MAXIMIZE, "Ma~ximize\tAlt+F10"}, {0, nullptr},
      {SC_CLOSE, "~Close\tAlt+F4"},
  };
  for (const Command& command : kCommands) {
    if (command.text)
      AppendMenuItem(pullDown, MIS_TEXT | MIS_SYSCOMMAND, 0, command.id, command.text, 0);
    else
      AppendMenuItem(pullDown, MIS_SEPARATOR, 0, 0, "", 0);
  }
  AppendMenuItem(button, MIS_TEXT | MIS_SYSCOMMAND, 0, SC_SYSMENU, "", pullDown);
}

void CreateMinMax(HWND frame, ULONG flags) {
  const HWND buttons = CreateMenuWindow(frame, frame, MS_TITLEBUTTON, FID_MINMAX);
  if (flags & FCF_MINBUTTON) AppendMenuItem(buttons, MIS_TEXT | MIS_SYSCOMMAND, 0, SC_MINIMIZE, "", 0);
  if (flags & FCF_MAXBUTTON) AppendMenuItem(buttons, MIS_TEXT | MIS_SYSCOMMAND, 0, SC_MAXIMIZE, "", 0);
}

}  // namespace

void CreateFrameControls(HWND frame, FrameState& state, PCSZ title, HMODULE resources, ULONG resourceId) {
  const ULONG flags = state.createFlags;
  if (flags & FCF_SYSMENU) CreateSystemMenu(frame);
  if (flags & FCF_TITLEBAR)
    WinCreateWindow(frame, WC_TITLEBAR, title ? title : "", WS_VISIBLE, 0, 0, 0, 0, frame, HWND_TOP, FID_TITLEBAR,
                    nullptr, nullptr);
  if (flags & (FCF_MINBUTTON | FCF_MAXBUTTON)) CreateMinMax(frame, flags);
  if (flags & FCF_MENU) WinLoadMenu(frame, resources, resourceId);
  if (flags & FCF_ICON) {
    state.icon = WinLoadPointer(HWND_DESKTOP, resources, resourceId);
    state.ownsIcon = state.icon != 0;
  }
  if (flags & FCF_ACCELTABLE) {
    const HACCEL table = WinLoadAccelTable(0, resources, resourceId);
    if (table) {
      state.accelTable = table;
      state.ownsAccelTable = true;
    }
  }
}

}  // namespace pm::ctl
