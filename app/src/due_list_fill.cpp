// FillDueList and OnDueListFocus: the main window's list of due events and where its focus goes.
#include "centre_window.h"
#include "due_events.h"
#include "gui_application.h"
#include "gui_control.h"
#include "gui_list.h"
#include "gui_window_ops.h"
#include "kestrov2_ids.h"
#include "main_window.h"
#include "pm_controls.h"
#include "reminder_tune.h"
#include "startup_mode.h"

void FillDueList() {
  GuiControl list{};
  GuiGetControl(&MainWindowDef, &list, MAIN_DUE_LIST, "Listbox");
  GuiListDeleteAll(&list);
  GuiSetProperty(&MainWindowDef, PROP_VISIBLE, 0);
  CentreWindow(&MainWindowDef);

  BuildDueList([&list](const GuiString& line) { GuiListInsert(&list, LIT_END, &line); });
  // The quit is processed by the main window's loop; the window is still shown until then.
  if (GuiGetProperty(&list, PROP_ITEM_COUNT) == 0 && startupMode == 1) GuiAppQuit(0);

  // The list's height has been cut to whole items: the column headings go just above it.
  const int16_t headingY = static_cast<int16_t>(GuiGetProperty(&list, PROP_Y) + GuiGetProperty(&list, PROP_CY) + 1);
  for (const ULONG headingId : {MAIN_DATE_HEADING, MAIN_MESSAGE_HEADING}) {
    GuiControl heading{};
    GuiGetControl(&MainWindowDef, &heading, headingId, "Static Text");
    GuiSetProperty(&heading, PROP_Y, headingY);
  }

  GuiSetProperty(&MainWindowDef, PROP_VISIBLE, 1);
  GuiSetFocus(&list);
}

void OnDueListFocus() {
  if (soundPending == 1 && startupMode == 1) {
    // The tune holds the thread for about two seconds; the window, just shown, is drawn first, so
    // that the user sees what falls due while it plays.
    WinUpdateWindow(MainWindowDef.hwndFrame);
    PlayReminderTune();
  }
  soundPending = 0;
  GuiControl button{};
  GuiGetControl(&MainWindowDef, &button, MAIN_ANIMATED_BUTTON, "Animated Button");
  GuiSetFocus(&button);
}
