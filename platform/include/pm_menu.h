// Menus and accelerator tables: menu messages, item styles and attributes, the item record, the
// accelerator table layout and the calls that load and attach them.
#pragma once
#include "pm_types.h"

// ---- Menu messages ---------------------------------------------------------------------------------
// Most take the item id in the low 16 bits of mp1 and, in the high 16 bits, TRUE to search submenus.
inline constexpr ULONG MM_INSERTITEM = 0x0180;  // mp1: PMENUITEM, mp2: text
inline constexpr ULONG MM_DELETEITEM = 0x0181;
inline constexpr ULONG MM_QUERYITEM = 0x0182;  // mp2: PMENUITEM to fill
inline constexpr ULONG MM_SETITEM = 0x0183;    // mp1: 0 low, include-submenus high; mp2: PMENUITEM
inline constexpr ULONG MM_QUERYITEMCOUNT = 0x0184;
inline constexpr ULONG MM_STARTMENUMODE = 0x0185;
inline constexpr ULONG MM_ENDMENUMODE = 0x0186;
inline constexpr ULONG MM_REMOVEITEM = 0x0188;
inline constexpr ULONG MM_SELECTITEM = 0x0189;
inline constexpr ULONG MM_QUERYSELITEMID = 0x018A;
inline constexpr ULONG MM_QUERYITEMTEXT = 0x018B;  // mp1: id low, buffer size high; mp2: buffer
inline constexpr ULONG MM_QUERYITEMTEXTLENGTH = 0x018C;
inline constexpr ULONG MM_SETITEMHANDLE = 0x018D;
inline constexpr ULONG MM_SETITEMTEXT = 0x018E;  // mp1: id, mp2: text
inline constexpr ULONG MM_ITEMPOSITIONFROMID = 0x018F;
inline constexpr ULONG MM_ITEMIDFROMPOSITION = 0x0190;
inline constexpr ULONG MM_QUERYITEMATTR = 0x0191;  // mp2: attribute mask
inline constexpr ULONG MM_SETITEMATTR = 0x0192;    // mp2: mask low, new values high 16 bits
inline constexpr ULONG MM_ISITEMVALID = 0x0193;
inline constexpr ULONG MM_QUERYITEMRECT = 0x0194;

// Menu window styles.
inline constexpr ULONG MS_ACTIONBAR = 0x0001;
inline constexpr ULONG MS_TITLEBUTTON = 0x0002;
inline constexpr ULONG MS_VERTICALFLIP = 0x0004;
inline constexpr ULONG MS_CONDITIONALCASCADE = 0x0040;

// Item styles.
inline constexpr USHORT MIS_TEXT = 0x0001;
inline constexpr USHORT MIS_BITMAP = 0x0002;
inline constexpr USHORT MIS_SEPARATOR = 0x0004;
inline constexpr USHORT MIS_OWNERDRAW = 0x0008;
inline constexpr USHORT MIS_SUBMENU = 0x0010;
inline constexpr USHORT MIS_MULTMENU = 0x0020;
inline constexpr USHORT MIS_SYSCOMMAND = 0x0040;
inline constexpr USHORT MIS_HELP = 0x0080;
inline constexpr USHORT MIS_STATIC = 0x0100;
inline constexpr USHORT MIS_BUTTONSEPARATOR = 0x0200;
inline constexpr USHORT MIS_BREAK = 0x0400;
inline constexpr USHORT MIS_BREAKSEPARATOR = 0x0800;
inline constexpr USHORT MIS_GROUP = 0x1000;
inline constexpr USHORT MIS_SINGLE = 0x2000;

// Item attributes.
inline constexpr USHORT MIA_NODISMISS = 0x0020;
inline constexpr USHORT MIA_FRAMED = 0x1000;
inline constexpr USHORT MIA_CHECKED = 0x2000;
inline constexpr USHORT MIA_DISABLED = 0x4000;
inline constexpr USHORT MIA_HILITED = 0x8000;

// Item positions and answers, read as signed 16-bit values.
inline constexpr SHORT MIT_END = -1;
inline constexpr SHORT MIT_NONE = -1;
inline constexpr SHORT MIT_MEMERROR = -1;
inline constexpr SHORT MIT_ERROR = -1;
inline constexpr SHORT MIT_FIRST = -2;
inline constexpr SHORT MIT_LAST = -3;

// One menu item, in memory. hItem is pointer-sized on this host (an owner-drawn item may keep an
// address there; a bitmap item keeps its HBITMAP).
struct MENUITEM {
  SHORT iPosition;
  USHORT afStyle;      // MIS_*
  USHORT afAttribute;  // MIA_*
  USHORT id;
  HWND hwndSubMenu;
  uintptr_t hItem;
};
typedef MENUITEM* PMENUITEM;

// Creates the menu resource idMenu as hwndFrame's FID_MENU child; 0 when there is no such resource.
HWND WinLoadMenu(HWND hwndFrame, HMODULE hmod, ULONG idMenu);

// ---- Accelerator tables ----------------------------------------------------------------------------
inline constexpr USHORT AF_CHAR = 0x0001;
inline constexpr USHORT AF_VIRTUALKEY = 0x0002;
inline constexpr USHORT AF_SCANCODE = 0x0004;
inline constexpr USHORT AF_SHIFT = 0x0008;
inline constexpr USHORT AF_CONTROL = 0x0010;
inline constexpr USHORT AF_ALT = 0x0020;
inline constexpr USHORT AF_LONEKEY = 0x0040;
inline constexpr USHORT AF_SYSCOMMAND = 0x0100;  // WM_SYSCOMMAND instead of WM_COMMAND
inline constexpr USHORT AF_HELP = 0x0200;        // WM_HELP instead of WM_COMMAND

// The resource layout: all 16-bit fields, no padding.
struct ACCEL {
  USHORT fs;   // AF_*
  USHORT key;  // character (code page 437), virtual key or scan code
  USHORT cmd;  // command id
};
typedef ACCEL* PACCEL;

struct ACCELTABLE {
  USHORT cAccel;
  USHORT codepage;
  ACCEL aaccel[1];  // cAccel entries
};
typedef ACCELTABLE* PACCELTABLE;

HACCEL WinLoadAccelTable(HAB hab, HMODULE hmod, ULONG idAccelTable);  // 0 when there is none
HACCEL WinCreateAccelTable(HAB hab, const ACCELTABLE* pAccelTable);
ULONG WinCopyAccelTable(HACCEL haccel, PACCELTABLE pAccelTable, ULONG cbCopyMax);
BOOL WinDestroyAccelTable(HACCEL haccel);
// hwndFrame 0: the queue's table.
BOOL WinSetAccelTable(HAB hab, HACCEL haccel, HWND hwndFrame);
HACCEL WinQueryAccelTable(HAB hab, HWND hwndFrame);
