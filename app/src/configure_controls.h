// The Configure dialog's controls, looked up by id in the loaded dialog.
#pragma once
#include "configure_dialog.h"
#include "gui_control.h"
#include "kestrov2_ids.h"

inline GuiControl ConfigureControl(ULONG id, const char* typeName) {
  GuiControl control{};
  GuiGetControl(&ConfigureWindowDef, &control, id, typeName);
  return control;
}

inline GuiControl EventList() { return ConfigureControl(CONFIGURE_EVENT_LIST, "Listbox"); }
inline GuiControl SortList() { return ConfigureControl(CONFIGURE_SORT_LIST, "Listbox"); }
inline GuiControl DeleteButton() { return ConfigureControl(CONFIGURE_DELETE, "Push Button"); }
inline GuiControl SoundCheckbox() { return ConfigureControl(CONFIGURE_SOUND, "Checkbox"); }

// Delete is enabled exactly while an event is selected.
inline void SetDeleteEnabled(int16_t enabled) {
  const GuiControl button = DeleteButton();
  GuiSetProperty(&button, PROP_ENABLED, enabled);
}
