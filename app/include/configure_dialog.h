// The Configure dialog: every stored event in a list, the selected one in a group of fields, and the
// commands that add, delete, re-sort, save or abandon them. The list's items own copies of the
// records; the data file changes only through Save & Exit.
#pragma once
#include <cstdint>

#include "gui_window_def.h"
#include "pm_win.h"

// Template 3009 and its controls.
inline constexpr ULONG CONFIGURE_DIALOG_ID = 3009;
inline constexpr ULONG CFG_EVENT_LIST = 3001;
inline constexpr ULONG CFG_HEADING_DATE = 3002;
inline constexpr ULONG CFG_SORT_LIST = 3010;  // hidden; Re-Sort List sorts through it
inline constexpr ULONG CFG_LEAD_DAYS = 3011;
inline constexpr ULONG CFG_SOUND = 3012;
inline constexpr ULONG CFG_DAY = 3013;
inline constexpr ULONG CFG_MONTH = 3014;
inline constexpr ULONG CFG_YEAR = 3015;
inline constexpr ULONG CFG_TEXT = 3016;
inline constexpr ULONG CFG_ADD = 3017;
inline constexpr ULONG CFG_DELETE = 3018;
inline constexpr ULONG CFG_SAVE = 3019;
inline constexpr ULONG CFG_ABORT = 3020;
inline constexpr ULONG CFG_RESORT = 3021;
inline constexpr ULONG CFG_HEADING_TEXT = 3022;

extern GuiWindowDef ConfigureWindowDef;

MRESULT ConfigureDialogProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// Defines the dialog from the program's resources and runs it modally over `owner`; the dialog's
// result (always 0), or -1 when it could not be loaded.
int16_t RunConfigureDialog(const GuiWindowDef* owner);
