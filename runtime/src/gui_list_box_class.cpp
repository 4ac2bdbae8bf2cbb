// GUILISTBOX: the platform list box, with its item count, selection and top index.
#include "gui_control_class.h"
#include "gui_control_classes.h"
#include "gui_list_properties.h"

namespace {

const char* TypeName(ULONG) { return "Listbox"; }

GuiControlClass listBoxClass{GUI_CLASS_LISTBOX,  WC_LISTBOX, GuiListBoxProc, TypeName, GuiListGetProperty,
                             GuiListSetProperty, nullptr,    nullptr,        {}};

}  // namespace

BOOL GuiRegisterListBox(HAB hab) { return GuiRegisterControlClass(hab, listBoxClass); }

MRESULT GuiListBoxProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return GuiControlClassProc(listBoxClass, hwnd, msg, mp1, mp2);
}
