// GUIMLE: the platform multi-line entry field, with its text moved through the import/export
// buffer, its text limit and selection ends.
#include <cstring>

#include "gui_alloc.h"
#include "gui_class_properties.h"
#include "gui_control_class.h"
#include "gui_control_classes.h"
#include "gui_messages.h"
#include "pm_controls.h"

namespace {

const char* TypeName(ULONG) { return "Multi-Line Entry"; }

MRESULT SelectionEnd(HWND hwnd, ULONG which) { return WinSendMsg(hwnd, MLM_QUERYSEL, MPFROMLONG(which), MPVOID); }

// The buffer is handed back at once, so that the MLE never keeps an address it does not own.
// Answers the bytes moved.
ULONG Transfer(HWND hwnd, char* buffer, ULONG size, ULONG msg, MPARAM bytes) {
  WinSendMsg(hwnd, MLM_SETIMPORTEXPORT, MPFROMP(buffer), MPFROMLONG(size));
  IPT at = 0;
  const ULONG moved = LONGFROMMR(WinSendMsg(hwnd, msg, MPFROMP(&at), bytes));
  WinSendMsg(hwnd, MLM_SETIMPORTEXPORT, MPVOID, MPFROMLONG(0));
  return moved;
}

// A copy of the whole text, which the receiver frees; null when no memory is left. The copy ends
// where the exported bytes end (the export counts its bytes down in `remaining`).
MRESULT ExportText(HWND hwnd) {
  WinSendMsg(hwnd, MLM_FORMAT, MPFROMLONG(MLFIE_NOTRANS), MPVOID);
  const ULONG length = LONGFROMMR(WinSendMsg(hwnd, MLM_QUERYTEXTLENGTH, MPVOID, MPVOID));
  auto* text = static_cast<char*>(GuiAlloc(length + 1));
  if (!text) return nullptr;
  ULONG remaining = length;
  const ULONG exported = Transfer(hwnd, text, length + 1, MLM_EXPORT, MPFROMP(&remaining));
  text[exported < length ? exported : length] = '\0';
  return MRFROMP(text);
}

void ImportText(HWND hwnd, const char* text) {
  if (!text) text = "";
  const auto length = static_cast<ULONG>(std::strlen(text));
  WinSendMsg(hwnd, MLM_DELETE, MPFROMLONG(0), MPFROMLONG(static_cast<ULONG>(-1)));
  WinSendMsg(hwnd, MLM_FORMAT, MPFROMLONG(MLFIE_NOTRANS), MPVOID);
  Transfer(hwnd, const_cast<char*>(text), length + 1, MLM_IMPORT, MPFROMLONG(length));
  WinSendMsg(hwnd, MLM_RESETUNDO, MPVOID, MPVOID);
}

std::optional<MRESULT> GetProperty(HWND hwnd, ULONG property) {
  switch (property) {
    case PROP_TEXT: return ExportText(hwnd);
    case PROP_TEXT_LIMIT: return WinSendMsg(hwnd, MLM_QUERYTEXTLIMIT, MPVOID, MPVOID);
    case PROP_SEL_START: return SelectionEnd(hwnd, MLFQS_MINSEL);
    case PROP_SEL_END: return SelectionEnd(hwnd, MLFQS_MAXSEL);
    default: return std::nullopt;
  }
}

// The text set goes on to GuiGenericProc, which sets the window text as well.
std::optional<MRESULT> SetProperty(HWND hwnd, ULONG property, MPARAM value) {
  switch (property) {
    case PROP_TEXT: ImportText(hwnd, static_cast<const char*>(PVOIDFROMMP(value))); return std::nullopt;
    case PROP_TEXT_LIMIT:
      WinSendMsg(hwnd, MLM_SETTEXTLIMIT, MPFROMSHORT(SHORT1FROMMP(value)), MPVOID);
      return MRESULT{};
    case PROP_SEL_START: WinSendMsg(hwnd, MLM_SETSEL, value, SelectionEnd(hwnd, MLFQS_MAXSEL)); return MRESULT{};
    case PROP_SEL_END: WinSendMsg(hwnd, MLM_SETSEL, SelectionEnd(hwnd, MLFQS_MINSEL), value); return MRESULT{};
    default: return std::nullopt;
  }
}

GuiControlClass mleClass{GUI_CLASS_MLE, WC_MLE, GuiMleProc, TypeName, GetProperty, SetProperty, nullptr, nullptr, {}};

}  // namespace

BOOL GuiRegisterMle(HAB hab) { return GuiRegisterControlClass(hab, mleClass); }

MRESULT GuiMleProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return GuiControlClassProc(mleClass, hwnd, msg, mp1, mp2);
}
