#include "gui_beep.h"

#include "pm_dos.h"
#include "pm_msgbox.h"
#include "pm_win.h"

APIRET GuiBeep(ULONG frequency, ULONG duration) { return DosBeep(frequency, duration); }

BOOL GuiAlarm(USHORT style) { return WinAlarm(HWND_DESKTOP, style); }
