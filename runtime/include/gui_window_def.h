// The static descriptor of one window, and of a control reference, which has the same layout.
#pragma once
#include "pm_types.h"

struct GuiWindowDef {
  char typeName[24];       // "Frame", "Dialog", "Desktop", "Object" or a control type name
  ULONG resourceId;        // template id, and of the menu, accelerator table and icon loaded with it
  HWND hwndFrame;          // the frame (a dialog's own window); 0 while not loaded
  HWND hwndClient;         // the client of a "Frame"; the frame itself for every other type
  HWND hwndParent;         // the parent given to the loader: always the desktop
  PFNWP windowProc;        // the application's window procedure
  HMODULE resourceModule;  // 0: the program itself
};

// A reference to one control: the same record, filled by the control look-up.
using GuiControl = GuiWindowDef;
