// Item count and selection are read-only; the top index answers with the platform's result.
#include "gui_list_properties.h"

#include "gui_class_properties.h"
#include "pm_controls.h"

// An empty optional means the property is not one of these three; a count of 0 in an empty list is
// still an answer.
std::optional<MRESULT> GuiListGetProperty(HWND hwnd, ULONG property) {
  switch (property) {
    case PROP_ITEM_COUNT: return WinSendMsg(hwnd, LM_QUERYITEMCOUNT, MPVOID, MPVOID);
    case PROP_SELECTION:
      // LIT_FIRST starts the search at the top, so a multiple selection reports its first selected
      // item.
      return WinSendMsg(hwnd, LM_QUERYSELECTION, MPFROMSHORT(static_cast<USHORT>(LIT_FIRST)), MPVOID);
    case PROP_TOP_INDEX: return WinSendMsg(hwnd, LM_QUERYTOPINDEX, MPVOID, MPVOID);
    default: return std::nullopt;
  }
}

std::optional<MRESULT> GuiListSetProperty(HWND hwnd, ULONG property, MPARAM value) {
  if (property != PROP_TOP_INDEX) return std::nullopt;
  return WinSendMsg(hwnd, LM_SETTOPINDEX, MPFROMSHORT(SHORT1FROMMP(value)), MPVOID);
}
