// Window definitions and loading: every window is a dialog template, loaded with the menu,
// accelerator table and icon of the same id, run modally, dismissed and destroyed.
#pragma once
#include <cstdint>

#include "gui_window_def.h"

// Fills a definition: id, type name ("Frame": a frame with a client; "Dialog" ...), the application's
// window procedure, the resource module; the parent is the desktop. A loaded window keeps its handles.
void GuiDefineWindow(GuiWindowDef* def, ULONG resourceId, const char* typeName, PFNWP windowProc,
                     HMODULE resourceModule);
// Loads the window hidden, owned by the owner definition's client, sets it up and sends it
// WM_GUIWINDOWLOADED. 1 when loaded; 0 after reporting GUIERR_LOAD_FAILED.
int32_t GuiLoadWindow(GuiWindowDef* def, const GuiWindowDef* owner);
// Shows the window, places the focus and runs it modally: the dismiss result, 0 after reporting
// GUIERR_NOT_CREATED.
int16_t GuiProcessWindow(GuiWindowDef* def);
// Ends the window's modal run with `result`.
void GuiDismissWindow(GuiWindowDef* def, uint16_t result);
// Destroys the window; the definition can be loaded again. 1, or 0 after reporting GUIERR_NOT_CREATED.
int32_t GuiDestroyWindow(GuiWindowDef* def);
// Load, process, destroy: the dismiss result, or -1 when the window could not be loaded.
int16_t GuiRunDialog(GuiWindowDef* def, const GuiWindowDef* owner);
