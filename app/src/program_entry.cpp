// The program's body: the runtime's start, the window classes, the main window's run and the end.
#include "program_entry.h"

#include <algorithm>

#include "gui_application.h"
#include "gui_control_classes.h"
#include "gui_picbutton.h"
#include "event_file.h"
#include "gui_window.h"
#include "kestrov2_ids.h"
#include "main_window.h"
#include "pm_shell.h"
#include "startup_mode.h"

namespace {

constexpr char ShortName[] = "Kestrov2";  // the message and help files are named after it
constexpr char LongName[] = "Kestrova2";  // the program's title
static_assert(sizeof LongName <= sizeof SWCNTRL{}.szSwtitle);

// The desktop's list of running programs shows the main window under the long name; a failure is
// of no consequence.
void AddSwitchEntry(HWND frame) {
  SWCNTRL entry{};
  entry.hwnd = frame;
  entry.idProcess = GuiApp()->processId;
  entry.uchVisibility = SWL_VISIBLE;
  entry.fbJump = SWL_JUMPABLE;
  std::copy_n(LongName, sizeof LongName, entry.szSwtitle);
  WinAddSwitchEntry(&entry);
}

}  // namespace

void RegisterWindowClasses() {
  const HAB hab = GuiApp()->anchorBlock;
  GuiRegisterButton(hab);
  GuiRegisterEntryField(hab);
  GuiRegisterListBox(hab);
  GuiRegisterStatic(hab);
  GuiRegisterPicButton(hab);
  WinRegisterClass(hab, "Frame1", MainWindowProc, CS_SIZEREDRAW, 0);
}

int RunKestrova2(int argc, char** argv) {
  GuiAppInitialize(GuiApp());
  GuiAppSetNames(ShortName, LongName);
  GuiAppSetArguments(argc, argv);
  RegisterWindowClasses();
  ReadCommandLineAndDate(argc, argv);
  RemoveLeftoversOfKilledSaves();

  GuiDefineWindow(&MainWindowDef, WIN_MAIN, "Frame", MainWindowProc, 0);
  if (GuiLoadWindow(&MainWindowDef, GuiDesktopDef())) {
    AddSwitchEntry(MainWindowDef.hwndFrame);
    GuiApp()->mainWindow = MainWindowDef.hwndFrame;
    GuiProcessWindow(&MainWindowDef);
  }
  GuiAppTerminate();
  return GuiApp()->exitCode;
}
