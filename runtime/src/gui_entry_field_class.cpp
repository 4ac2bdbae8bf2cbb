// GUIENTRYFIELD: the platform entry field, with its text limit and selection ends.
#include "gui_class_properties.h"
#include "gui_control_class.h"
#include "gui_control_classes.h"
#include "pm_controls.h"

namespace {

const char* TypeName(ULONG) { return "Entry Field"; }

// First selected character in the low, the end of the selection in the high 16 bits.
MRESULT Selection(HWND hwnd) { return WinSendMsg(hwnd, EM_QUERYSEL, MPVOID, MPVOID); }

// The text limit can be set but not read: its get passes on and reads 0.
std::optional<MRESULT> GetProperty(HWND hwnd, ULONG property) {
  if (property == PROP_SEL_START) return MRFROMSHORT(SHORT1FROMMR(Selection(hwnd)));
  if (property == PROP_SEL_END) return MRFROMSHORT(SHORT2FROMMR(Selection(hwnd)));
  return std::nullopt;
}

std::optional<MRESULT> SetProperty(HWND hwnd, ULONG property, MPARAM value) {
  const USHORT v = SHORT1FROMMP(value);
  if (property == PROP_TEXT_LIMIT) {
    WinSendMsg(hwnd, EM_SETTEXTLIMIT, MPFROMSHORT(v), MPVOID);
  } else if (property == PROP_SEL_START) {
    WinSendMsg(hwnd, EM_SETSEL, MPFROM2SHORT(v, SHORT2FROMMR(Selection(hwnd))), MPVOID);
  } else if (property == PROP_SEL_END) {
    WinSendMsg(hwnd, EM_SETSEL, MPFROM2SHORT(SHORT1FROMMR(Selection(hwnd)), v), MPVOID);
  } else {
    return std::nullopt;
  }
  return MRESULT{};
}

GuiControlClass entryFieldClass{GUI_CLASS_ENTRYFIELD, WC_ENTRYFIELD, GuiEntryFieldProc, TypeName, GetProperty,
                                SetProperty,          nullptr,       nullptr,           {}};

}  // namespace

BOOL GuiRegisterEntryField(HAB hab) { return GuiRegisterControlClass(hab, entryFieldClass); }

MRESULT GuiEntryFieldProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return GuiControlClassProc(entryFieldClass, hwnd, msg, mp1, mp2);
}
