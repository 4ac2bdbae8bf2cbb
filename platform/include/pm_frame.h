// Frame windows: creation flags, frame styles, the ids of the frame controls, system commands and the
// frame calls. The frame messages (WM_FORMATFRAME ...) and the window styles are in pm_win.h.
#pragma once
#include "pm_types.h"

// Frame creation flags: which frame controls to make (the frame item's control data in a template).
inline constexpr ULONG FCF_TITLEBAR = 0x00000001;
inline constexpr ULONG FCF_SYSMENU = 0x00000002;
inline constexpr ULONG FCF_MENU = 0x00000004;
inline constexpr ULONG FCF_SIZEBORDER = 0x00000008;
inline constexpr ULONG FCF_MINBUTTON = 0x00000010;
inline constexpr ULONG FCF_MAXBUTTON = 0x00000020;
inline constexpr ULONG FCF_MINMAX = 0x00000030;
inline constexpr ULONG FCF_VERTSCROLL = 0x00000040;
inline constexpr ULONG FCF_HORZSCROLL = 0x00000080;
inline constexpr ULONG FCF_DLGBORDER = 0x00000100;
inline constexpr ULONG FCF_BORDER = 0x00000200;
inline constexpr ULONG FCF_SHELLPOSITION = 0x00000400;
inline constexpr ULONG FCF_TASKLIST = 0x00000800;
inline constexpr ULONG FCF_NOBYTEALIGN = 0x00001000;
inline constexpr ULONG FCF_NOMOVEWITHOWNER = 0x00002000;
inline constexpr ULONG FCF_ICON = 0x00004000;
inline constexpr ULONG FCF_ACCELTABLE = 0x00008000;
inline constexpr ULONG FCF_SYSMODAL = 0x00010000;
inline constexpr ULONG FCF_SCREENALIGN = 0x00020000;
inline constexpr ULONG FCF_MOUSEALIGN = 0x00040000;
inline constexpr ULONG FCF_HIDEBUTTON = 0x01000000;
inline constexpr ULONG FCF_HIDEMAX = 0x01000020;
inline constexpr ULONG FCF_AUTOICON = 0x40000000;
inline constexpr ULONG FCF_STANDARD = 0x0000CC3F;

// Frame styles (low 16 bits of a frame's window style).
inline constexpr ULONG FS_ICON = 0x00000001;
inline constexpr ULONG FS_ACCELTABLE = 0x00000002;
inline constexpr ULONG FS_SHELLPOSITION = 0x00000004;
inline constexpr ULONG FS_TASKLIST = 0x00000008;
inline constexpr ULONG FS_NOBYTEALIGN = 0x00000010;
inline constexpr ULONG FS_NOMOVEWITHOWNER = 0x00000020;
inline constexpr ULONG FS_SYSMODAL = 0x00000040;
inline constexpr ULONG FS_DLGBORDER = 0x00000080;
inline constexpr ULONG FS_BORDER = 0x00000100;
inline constexpr ULONG FS_SCREENALIGN = 0x00000200;  // position relative to the screen, not the owner
inline constexpr ULONG FS_MOUSEALIGN = 0x00000400;
inline constexpr ULONG FS_SIZEBORDER = 0x00000800;
inline constexpr ULONG FS_AUTOICON = 0x00001000;
inline constexpr ULONG FS_STANDARD = 0x0000000F;

// Ids of the frame controls.
inline constexpr ULONG FID_SYSMENU = 0x8002;
inline constexpr ULONG FID_TITLEBAR = 0x8003;
inline constexpr ULONG FID_MINMAX = 0x8004;
inline constexpr ULONG FID_MENU = 0x8005;
inline constexpr ULONG FID_VERTSCROLL = 0x8006;
inline constexpr ULONG FID_HORZSCROLL = 0x8007;
inline constexpr ULONG FID_CLIENT = 0x8008;

// System commands (WM_SYSCOMMAND, low 16 bits of mp1) beyond the basic ones of pm_win.h (SC_SIZE,
// SC_MOVE, SC_MINIMIZE, SC_MAXIMIZE, SC_CLOSE, SC_RESTORE).
inline constexpr USHORT SC_NEXT = 0x8005;
inline constexpr USHORT SC_APPMENU = 0x8006;
inline constexpr USHORT SC_SYSMENU = 0x8007;
inline constexpr USHORT SC_NEXTFRAME = 0x8009;
inline constexpr USHORT SC_NEXTWINDOW = 0x8010;
inline constexpr USHORT SC_TASKMANAGER = 0x8011;
inline constexpr USHORT SC_HELPKEYS = 0x8012;
inline constexpr USHORT SC_HELPINDEX = 0x8013;
inline constexpr USHORT SC_HELPEXTENDED = 0x8014;
inline constexpr USHORT SC_HIDE = 0x802A;

// Title bar messages.
inline constexpr ULONG TBM_SETHILITE = 0x01E3;  // mp1: TRUE for the active look
inline constexpr ULONG TBM_QUERYHILITE = 0x01E4;

// Control data of a frame created with WinCreateWindow (in memory, natural layout).
struct FRAMECDATA {
  USHORT cb;
  ULONG flCreateFlags;  // FCF_*
  USHORT hmodResources;
  USHORT idResources;
};
typedef FRAMECDATA* PFRAMECDATA;

// fClient TRUE: prcl holds the frame's rectangle and becomes the client's; FALSE: the other way round.
// Returns FALSE when the resulting rectangle is empty.
BOOL WinCalcFrameRect(HWND hwndFrame, PRECTL prcl, BOOL fClient);
// A frame with the controls *pflCreateFlags asks for and, when pszClientClass is given, a client.
HWND WinCreateStdWindow(HWND hwndParent, ULONG flStyle, PULONG pflCreateFlags, PCSZ pszClientClass, PCSZ pszTitle,
                        ULONG styleClient, HMODULE hmod, ULONG idResources, PHWND phwndClient);
BOOL WinFlashWindow(HWND hwndFrame, BOOL fFlash);

// Tracking a rectangle (WinTrackRect, WM_TRACKFRAME, WM_QUERYTRACKINFO). The edge flags say which
// edges follow the pointer or the cursor keys; all four move the rectangle. With no edge flag the
// first cursor key or pointer movement along each axis chooses the edge (sizing from the keyboard).
inline constexpr ULONG TF_LEFT = 0x0001;
inline constexpr ULONG TF_TOP = 0x0002;
inline constexpr ULONG TF_RIGHT = 0x0004;
inline constexpr ULONG TF_BOTTOM = 0x0008;
inline constexpr ULONG TF_MOVE = 0x000F;  // all four edges
inline constexpr ULONG TF_SETPOINTERPOS = 0x0010;
inline constexpr ULONG TF_GRID = 0x0020;
inline constexpr ULONG TF_STANDARD = 0x0040;
inline constexpr ULONG TF_ALLINBOUNDARY = 0x0080;  // the rectangle stays inside rclBoundary
inline constexpr ULONG TF_VALIDATETRACKRECT = 0x0100;
inline constexpr ULONG TF_PARTINBOUNDARY = 0x0200;

struct TRACKINFO {
  LONG cxBorder, cyBorder;      // width of the tracking outline
  LONG cxGrid, cyGrid;          // TF_GRID
  LONG cxKeyboard, cyKeyboard;  // pels a cursor key moves an edge
  RECTL rclTrack;               // the rectangle: where it starts, and where it ends
  RECTL rclBoundary;            // TF_ALLINBOUNDARY
  POINTL ptlMinTrackSize;       // the smallest and largest size the rectangle may take
  POINTL ptlMaxTrackSize;
  ULONG fs;  // TF_*
};
typedef TRACKINFO* PTRACKINFO;

// Tracks pti->rclTrack (in hwnd's coordinates) with the pointer and the cursor keys until button 1
// goes up or Enter is pressed (TRUE, rclTrack holds the result) or Esc is pressed (FALSE, rclTrack
// is as it was). Draws no outline: the caller shows the rectangle as it sees fit.
BOOL WinTrackRect(HWND hwnd, HPS hps, PTRACKINFO pti);
