// The application object: joining and leaving the window system, names, arguments and quit requests.
#include "gui_application.h"

#include <cstdio>
#include <cstring>

#include "gui_bounded_copy.h"
#include "gui_error.h"
#include "gui_string.h"
#include "pm_dos.h"
#include "pm_win.h"

namespace {

GuiApplication application;
GuiWindowDef desktopDef;
GuiWindowDef objectDef;
GuiWindowDef foreignDef;
int32_t eventGuardDepth;

void DefineBuiltInWindow(GuiWindowDef& def, const char* typeName, HWND window) {
  def = GuiWindowDef{};
  GuiCopyBounded(def.typeName, sizeof def.typeName, typeName);
  def.hwndFrame = window;
  def.hwndClient = window;
}

// "<short name>.<extension>"; a short name too long for the buffer is cut so the extension stays.
void NameWithExtension(char (&target)[256], const char* shortName, const char* extension) {
  std::snprintf(target, sizeof target, "%.251s.%s", shortName, extension);
}

}  // namespace

GuiApplication* GuiApp() { return &application; }
GuiWindowDef* GuiDesktopDef() { return &desktopDef; }
GuiWindowDef* GuiObjectDef() { return &objectDef; }
GuiWindowDef* GuiForeignDef() { return &foreignDef; }
int32_t& GuiEventGuardDepth() { return eventGuardDepth; }

void GuiAppInitialize(GuiApplication* app) {
  // Not checked: without the window system the handles stay empty and the first window fails to load.
  app->anchorBlock = WinInitialize(0);
  app->messageQueue = WinCreateMsgQueue(app->anchorBlock, 0);
  DefineBuiltInWindow(desktopDef, "Desktop", WinQueryDesktopWindow(app->anchorBlock, 0));
  DefineBuiltInWindow(objectDef, "Object", WinQueryObjectWindow(HWND_DESKTOP));
  DefineBuiltInWindow(foreignDef, "", 0);
  eventGuardDepth = 0;
  app->startFocus = WinQueryFocus(HWND_DESKTOP);
  // Never released: destroying the queue ends it.
  WinSetHook(app->anchorBlock, HMQ_CURRENT, HK_MSGFILTER, reinterpret_cast<PFN>(GuiMessageFilterHook), 0);
  // The value types report their failures in the runtime's box from now on.
  GuiSetErrorReporter(GuiRuntimeError);
}

void GuiAppSetNames(const char* shortName, const char* longName) {
  PTIB thread = nullptr;
  PPIB process = nullptr;
  application.processId = DosGetInfoBlocks(&thread, &process) == NO_ERROR ? process->pib_ulpid : 0;
  NameWithExtension(application.defaultMessageFile, shortName, "msg");
  GuiAppSetMessageFile(nullptr);
  NameWithExtension(application.defaultHelpLibrary, shortName, "hlp");
  GuiAppSetHelpLibrary(nullptr, 0);
  std::memcpy(application.currentHelpLibrary, application.defaultHelpLibrary, sizeof application.currentHelpLibrary);
  GuiCopyBounded(application.longName, sizeof application.longName, longName);
  application.helpInstance = 0;
  application.mainWindow = 0;
  application.exitCode = 0;
}

void GuiAppSetArguments(int32_t argCount, char** argVector) {
  application.argCount = argCount;
  application.argVector = argVector;
}

GuiString* GuiAppArgument(GuiString* result, int16_t index) {
  if (index < 0 || index >= application.argCount) return GuiStrInit(result);
  return GuiStrFromText(result, application.argVector[index]);
}

int16_t GuiAppArgumentCount() { return static_cast<int16_t>(application.argCount); }

void GuiAppSetMessageFile(const char* fileName) {
  GuiCopyBounded(application.messageFile, sizeof application.messageFile,
                 fileName != nullptr ? fileName : application.defaultMessageFile);
}

void GuiAppQuit(int16_t exitCode) {
  // Recorded even when the main window later refuses the quit.
  application.exitCode = exitCode;
  WinPostQueueMsg(application.messageQueue, WM_QUIT, MPVOID, MPVOID);
}

void GuiAppTerminate() {
  if (WinIsWindow(application.anchorBlock, application.startFocus)) WinSetFocus(HWND_DESKTOP, application.startFocus);
  WinDestroyMsgQueue(application.messageQueue);
  WinTerminate(application.anchorBlock);
}
