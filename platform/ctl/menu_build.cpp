#include "ctl/menu_build.h"

namespace pm::ctl {

HWND CreateMenuWindow(HWND parent, HWND owner, ULONG style, USHORT id) {
  const bool row = style & (MS_ACTIONBAR | MS_TITLEBUTTON);
  if (row) style |= WS_VISIBLE;
  return WinCreateWindow(row ? parent : HWND_DESKTOP, WC_MENU, "", style | WS_CLIPSIBLINGS, 0, 0, 0, 0, owner,
                         HWND_TOP, id, nullptr, nullptr);
}

void AppendMenuItem(HWND menu, USHORT style, USHORT attribute, USHORT id, const std::string& text, HWND submenu) {
  if (submenu) style |= MIS_SUBMENU;
  MENUITEM item{MIT_END, style, attribute, id, submenu, 0};
  WinSendMsg(menu, MM_INSERTITEM, &item, const_cast<char*>(text.c_str()));
}

}  // namespace pm::ctl
