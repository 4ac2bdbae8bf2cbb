// The runtime's single application object: the program's connection to the window system, its
// names, arguments and exit code, and the built-in definitions of the windows it does not own.
#pragma once
#include <cstdint>

#include "gui_window_def.h"
#include "pm_types.h"

struct GuiString;

inline constexpr ULONG HELP_TABLE_ID = 4000;

struct GuiApplication {
  HAB anchorBlock;
  HMQ messageQueue;
  ULONG processId;
  int32_t argCount;
  char** argVector;  // kept, not copied
  HWND helpInstance; // empty for the whole run: no help instance is created
  HWND mainWindow;   // the main window's frame, stored by the program after loading it
  HWND startFocus;   // the focus window when the runtime started; given back at termination
  char longName[256];
  char defaultMessageFile[256];
  char messageFile[256];
  char defaultHelpLibrary[256];
  char currentHelpLibrary[256];
  char requestedHelpLibrary[256];
  HMODULE helpTableModule;
  int16_t exitCode;
};

// The application object and its built-in window definitions.
GuiApplication* GuiApp();
GuiWindowDef* GuiDesktopDef();
GuiWindowDef* GuiObjectDef();
GuiWindowDef* GuiForeignDef();

void GuiAppInitialize(GuiApplication* app);
void GuiAppSetNames(const char* shortName, const char* longName);
void GuiAppSetArguments(int32_t argCount, char** argVector);
// A new GuiString holding argument `index` (0 is the program); missing when out of range.
GuiString* GuiAppArgument(GuiString* result, int16_t index);
int16_t GuiAppArgumentCount();
void GuiAppQuit(int16_t exitCode);
void GuiAppTerminate();
void GuiAppSetMessageFile(const char* fileName);
void GuiAppSetHelpLibrary(const char* libraryName, HMODULE helpTableModule);
