// The Configure dialog's controls, looked up by id in the loaded dialog.
#pragma once
#include "configure_dialog.h"
#include "gui_control.h"

inline GuiControl ConfigureControl(ULONG id, const char* typeName) {
  GuiControl control{};
  GuiGetControl(&ConfigureWindowDef, &control, id, typeName);
  return control;
}

inline GuiControl EventList() { return ConfigureControl(CFG_EVENT_LIST, "Listbox"); }
inline GuiControl SortList() { return ConfigureControl(CFG_SORT_LIST, "Listbox"); }
inline GuiControl DeleteButton() { return ConfigureControl(CFG_DELETE, "Push Button"); }
inline GuiControl SoundCheckbox() { return ConfigureControl(CFG_SOUND, "Checkbox"); }

// Delete is enabled exactly while an event is selected.
inline void SetDeleteEnabled(int16_t enabled) {
  const GuiControl button = DeleteButton();
  GuiSetProperty(&button, PROP_ENABLED, enabled);
}
