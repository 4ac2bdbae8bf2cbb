// The runtime's single application object: the program's connection to the window system, its
// names, arguments and exit code, and the built-in definitions of the windows it does not own.
#pragma once
#include <cstdint>

#include "gui_window_def.h"
#include "pm_types.h"
#include "pm_win.h"

struct GuiString;

inline constexpr ULONG HELP_TABLE_ID = 4000;

struct GuiApplication {
  HAB anchorBlock;
  HMQ messageQueue;
  ULONG processId;
  int32_t argCount;
  char** argVector;   // kept, not copied
  HWND helpInstance;  // empty for the whole run: no help instance is created
  HWND mainWindow;    // the main window's frame, stored by the program after loading it
  HWND startFocus;    // the focus window when the runtime started; given back at termination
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
// The nesting depth of GuiEventGuard; GuiAppInitialize sets it to 0.
int32_t& GuiEventGuardDepth();

// Joins the window system, creates the queue, installs the hook and makes GuiRuntimeError the value
// types' error reporter; `app` is GuiApp().
void GuiAppInitialize(GuiApplication* app);
// Derives "<short>.msg" and "<short>.hlp" and keeps the long name. Names too long for their 256-byte
// fields are cut (the short name before its extension); names that fit are kept whole.
void GuiAppSetNames(const char* shortName, const char* longName);
void GuiAppSetArguments(int32_t argCount, char** argVector);
// A new GuiString holding argument `index` (0 is the program); missing when out of range.
GuiString* GuiAppArgument(GuiString* result, int16_t index);
int16_t GuiAppArgumentCount();
// Records the exit code and posts WM_QUIT; the hook lets the main window refuse it.
void GuiAppQuit(int16_t exitCode);
// Gives the focus back to the window that had it at the start, then leaves the window system.
void GuiAppTerminate();
// The message file in use: `fileName`, or the default "<short>.msg" when null.
void GuiAppSetMessageFile(const char* fileName);
// The help library to switch to at the next help request; null: the default library and module 0.
void GuiAppSetHelpLibrary(const char* libraryName, HMODULE helpTableModule);

// The HK_MSGFILTER hook GuiAppInitialize installs on the program's queue. A WM_QUIT whose first
// parameter is 0 asks the main window with WM_GUIQUERYQUIT; a zero answer swallows it (TRUE). A WM_HELP
// hands the requested help library to the help instance first. Everything else goes on (FALSE).
BOOL GuiMessageFilterHook(HAB hab, PQMSG message, ULONG filterCode);

// Requests forwarded to the help instance; without one they do nothing (GuiHelpPanel gives its argument).
void GuiHelpDisplay();
void GuiHelpIndex();
void GuiHelpContents();
int32_t GuiHelpPanel(uint16_t panelId);
