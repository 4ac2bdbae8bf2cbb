// The help manager's side of the interface: the help instance of a window and the HM_* messages an
// application sends to it or receives from it. This platform creates no help instances, so
// WinQueryHelpInstance gives 0 and the messages are only ever sent to 0 (which answers 0).
#pragma once
#include "pm_types.h"

// Sent by the application to the help instance.
inline constexpr ULONG HM_DISMISS_WINDOW = 0x0221;
inline constexpr ULONG HM_DISPLAY_HELP = 0x0222;  // mp1: panel id or name, mp2: HM_RESOURCEID/HM_PANELNAME
inline constexpr ULONG HM_EXT_HELP = 0x0223;
inline constexpr ULONG HM_GENERAL_HELP = HM_EXT_HELP;
inline constexpr ULONG HM_SET_ACTIVE_WINDOW = 0x0224;  // mp1: active window, mp2: window to relate help to
inline constexpr ULONG HM_LOAD_HELP_TABLE = 0x0225;    // mp1: table id low, 0xFFFF high; mp2: module
inline constexpr ULONG HM_CREATE_HELP_TABLE = 0x0226;
inline constexpr ULONG HM_SET_HELP_WINDOW_TITLE = 0x0227;
inline constexpr ULONG HM_SET_SHOW_PANEL_ID = 0x0228;
inline constexpr ULONG HM_REPLACE_HELP_FOR_HELP = 0x0229;
inline constexpr ULONG HM_REPLACE_USING_HELP = HM_REPLACE_HELP_FOR_HELP;
inline constexpr ULONG HM_HELP_INDEX = 0x022A;
inline constexpr ULONG HM_HELP_CONTENTS = 0x022B;
inline constexpr ULONG HM_KEYS_HELP = 0x022C;
inline constexpr ULONG HM_SET_HELP_LIBRARY_NAME = 0x022D;  // mp1: library names

// Sent by the help instance to the application.
inline constexpr ULONG HM_ERROR = 0x022E;
inline constexpr ULONG HM_HELPSUBITEM_NOT_FOUND = 0x022F;
inline constexpr ULONG HM_QUERY_KEYS_HELP = 0x0230;
inline constexpr ULONG HM_TUTORIAL = 0x0231;
inline constexpr ULONG HM_EXT_HELP_UNDEFINED = 0x0232;
inline constexpr ULONG HM_GENERAL_HELP_UNDEFINED = HM_EXT_HELP_UNDEFINED;
inline constexpr ULONG HM_ACTIONBAR_COMMAND = 0x0233;
inline constexpr ULONG HM_INFORM = 0x0234;

// HM_DISPLAY_HELP: how to read mp1.
inline constexpr USHORT HM_RESOURCEID = 0;
inline constexpr USHORT HM_PANELNAME = 1;

// The help instance associated with hwndApp or its owners, 0 when there is none.
HWND WinQueryHelpInstance(HWND hwndApp);
BOOL WinAssociateHelpInstance(HWND hwndHelpInstance, HWND hwndApp);
BOOL WinDestroyHelpInstance(HWND hwndHelpInstance);
