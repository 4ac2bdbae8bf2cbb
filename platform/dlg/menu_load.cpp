// WinLoadMenu: a menu resource becomes a frame's action bar with its pull-downs.
#include "ctl/menu_state.h"
#include "dlg/resource_menu_template.h"
#include "dlg/resource_table.h"
#include "pm_frame.h"
#include "win/errors.h"

namespace {

void AddItems(HWND menu, const std::vector<pm::dlg::MenuItemTemplate>& items) {
  for (const pm::dlg::MenuItemTemplate& item : items) {
    HWND submenu = 0;
    if (item.style & MIS_SUBMENU) {
      submenu = pm::ctl::CreateMenuWindow(HWND_DESKTOP, menu, 0, item.id);
      AddItems(submenu, item.submenu);
    }
    pm::ctl::AppendMenuItem(menu, item.style, item.attribute, item.id, item.text, submenu);
  }
}

}  // namespace

HWND WinLoadMenu(HWND hwndFrame, HMODULE hmod, ULONG idMenu) {
  const pm::dlg::ResourceEntry* resource = pm::dlg::FindResource(hmod, RT_MENU, idMenu);
  if (!resource) return pm::win::Fail<HWND>(PMERR_RESOURCE_NOT_FOUND, 0);
  const auto menu = pm::dlg::ParseMenuTemplate(resource->bytes, resource->size);
  if (!menu) return pm::win::Fail<HWND>(PMERR_PARAMETER_OUT_OF_RANGE, 0);
  // A frame has one action bar: a dialog template's FCF_MENU may have loaded this very menu already.
  if (const HWND previous = WinWindowFromID(hwndFrame, FID_MENU)) WinDestroyWindow(previous);
  const HWND actionBar = pm::ctl::CreateMenuWindow(hwndFrame, hwndFrame, MS_ACTIONBAR, FID_MENU);
  if (!actionBar) return 0;
  AddItems(actionBar, menu->items);
  return actionBar;
}
