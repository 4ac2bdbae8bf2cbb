// Resources: the resource types compiled into the program, string resources and message tables.
// Dialog templates, menus, accelerator tables, pointers and bitmaps are loaded by the calls of
// pm_dialog.h, pm_menu.h, pm_pointer.h and pm_bitmap.h.
#pragma once
#include "pm_types.h"

inline constexpr ULONG RT_POINTER = 1;  // pointers and icons, in the bitmap file format
inline constexpr ULONG RT_BITMAP = 2;
inline constexpr ULONG RT_MENU = 3;
inline constexpr ULONG RT_DIALOG = 4;
inline constexpr ULONG RT_STRING = 5;
inline constexpr ULONG RT_FONTDIR = 6;
inline constexpr ULONG RT_FONT = 7;
inline constexpr ULONG RT_ACCELTABLE = 8;
inline constexpr ULONG RT_RCDATA = 9;
inline constexpr ULONG RT_MESSAGE = 10;
inline constexpr ULONG RT_DLGINCLUDE = 11;
inline constexpr ULONG RT_VKEYTBL = 12;
inline constexpr ULONG RT_KEYTBL = 13;
inline constexpr ULONG RT_CHARTBL = 14;
inline constexpr ULONG RT_DISPLAYINFO = 15;
inline constexpr ULONG RT_FKASHORT = 16;
inline constexpr ULONG RT_FKALONG = 17;
inline constexpr ULONG RT_HELPTABLE = 18;
inline constexpr ULONG RT_HELPSUBTABLE = 19;

// Copies string resource id of hmod (0: the program) into pszBuffer, cut to lcchMax - 1 characters and
// terminated; returns the characters copied, 0 when there is no such string.
LONG WinLoadString(HAB hab, HMODULE hmod, ULONG id, LONG lcchMax, PSZ pszBuffer);
LONG WinLoadMessage(HAB hab, HMODULE hmod, ULONG id, LONG lcchMax, PSZ pszBuffer);
