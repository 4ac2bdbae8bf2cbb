// GUISCROLLBAR: the platform scroll bar, with the ends of its range and its position.
#include "gui_class_properties.h"
#include "gui_control_class.h"
#include "gui_control_classes.h"
#include "pm_controls.h"

namespace {

const char* TypeName(ULONG style) { return (style & SBS_VERT) ? "Vert. Scrollbar" : "Horz. Scrollbar"; }

// The first value of the range in the low, the last in the high 16 bits.
MRESULT Range(HWND hwnd) { return WinSendMsg(hwnd, SBM_QUERYRANGE, MPVOID, MPVOID); }

std::optional<MRESULT> GetProperty(HWND hwnd, ULONG property) {
  if (property == PROP_RANGE_LOW) return MRFROMSHORT(SHORT1FROMMR(Range(hwnd)));
  if (property == PROP_RANGE_HIGH) return MRFROMSHORT(SHORT2FROMMR(Range(hwnd)));
  if (property == PROP_POSITION) return WinSendMsg(hwnd, SBM_QUERYPOS, MPVOID, MPVOID);
  return std::nullopt;
}

// A new range end keeps the position and the other end.
void SetRange(HWND hwnd, USHORT low, USHORT high) {
  const USHORT position = SHORT1FROMMR(WinSendMsg(hwnd, SBM_QUERYPOS, MPVOID, MPVOID));
  WinSendMsg(hwnd, SBM_SETSCROLLBAR, MPFROMSHORT(position), MPFROM2SHORT(low, high));
}

std::optional<MRESULT> SetProperty(HWND hwnd, ULONG property, MPARAM value) {
  const USHORT v = SHORT1FROMMP(value);
  if (property == PROP_RANGE_LOW)
    SetRange(hwnd, v, SHORT2FROMMR(Range(hwnd)));
  else if (property == PROP_RANGE_HIGH)
    SetRange(hwnd, SHORT1FROMMR(Range(hwnd)), v);
  else if (property == PROP_POSITION)
    WinSendMsg(hwnd, SBM_SETPOS, MPFROMSHORT(v), MPVOID);
  else
    return std::nullopt;
  return MRESULT{};
}

GuiControlClass scrollBarClass{GUI_CLASS_SCROLLBAR, WC_SCROLLBAR, GuiScrollBarProc, TypeName, GetProperty,
                               SetProperty,         nullptr,      nullptr,          {}};

}  // namespace

BOOL GuiRegisterScrollBar(HAB hab) { return GuiRegisterControlClass(hab, scrollBarClass); }

MRESULT GuiScrollBarProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return GuiControlClassProc(scrollBarClass, hwnd, msg, mp1, mp2);
}
