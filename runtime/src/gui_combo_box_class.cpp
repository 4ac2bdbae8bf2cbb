// GUICOMBOBOX: the platform combination box, with the list box's class properties.
#include "gui_control_class.h"
#include "gui_control_classes.h"
#include "gui_list_properties.h"

namespace {

const char* TypeName(ULONG) { return "Combobox"; }

GuiControlClass comboBoxClass{GUI_CLASS_COMBOBOX, WC_COMBOBOX, GuiComboBoxProc, TypeName, GuiListGetProperty,
                              GuiListSetProperty, nullptr,     nullptr,         {}};

}  // namespace

BOOL GuiRegisterComboBox(HAB hab) { return GuiRegisterControlClass(hab, comboBoxClass); }

MRESULT GuiComboBoxProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return GuiControlClassProc(comboBoxClass, hwnd, msg, mp1, mp2);
}
