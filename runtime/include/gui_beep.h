// Tones and system alarms for application code.
#pragma once
#include "pm_types.h"

// A tone of `frequency` hertz for `duration` milliseconds; returns DosBeep's code once it has ended.
APIRET GuiBeep(ULONG frequency, ULONG duration);

// The system alarm of `style` (WA_WARNING, WA_NOTE, WA_ERROR); WinAlarm's result.
BOOL GuiAlarm(USHORT style);
