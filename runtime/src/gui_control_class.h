// What every runtime control class shares: its record (names, platform class information, type
// names by style, class properties) and the class procedure steps common to all seven.
#pragma once
#include <optional>

#include "gui_window_def.h"
#include "pm_win.h"

struct GuiControlClass {
  PCSZ name;           // GUISTATIC ...
  PCSZ platformClass;  // WC_STATIC ...
  PFNWP procedure;     // the runtime class procedure
  // The type name a window of the class reports for its style; null leaves it unwritten.
  const char* (*typeName)(ULONG style);
  // The class's own property answers; no answer passes the request on to GuiGenericProc.
  std::optional<MRESULT> (*getProperty)(HWND hwnd, ULONG property);
  std::optional<MRESULT> (*setProperty)(HWND hwnd, ULONG property, MPARAM value);
  // WM_CREATE of classes that prepare their creation (images); null creates through GuiGenericProc.
  MRESULT (*create)(const GuiControlClass& cls, HWND hwnd, MPARAM mp1, MPARAM mp2);
  // Called after the platform's WM_DESTROY; null when the class holds nothing of its own.
  void (*destroy)(HWND hwnd);
  // The platform class's style, procedure and window-data size, refreshed at every WM_CREATE.
  CLASSINFO platform;
};

// Registers the class as a copy of its platform class (without CS_PUBLIC) whose window data ends
// in the runtime's GuiWindowWords.
BOOL GuiRegisterControlClass(HAB hab, GuiControlClass& cls);
// The class procedure: creation, data index, description and class properties, the rest through
// GuiGenericProc to the platform class's procedure.
MRESULT GuiControlClassProc(GuiControlClass& cls, HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
// Hands a message to GuiGenericProc with the platform class's procedure.
MRESULT GuiPassToPlatform(const GuiControlClass& cls, HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
