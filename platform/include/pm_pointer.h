// Pointers and icons: both are pointer handles, made of an AND/XOR mask bitmap (twice the height)
// and an optional colour bitmap.
#pragma once
#include "pm_types.h"

struct POINTERINFO {
  ULONG fPointer;  // TRUE: a mouse pointer, FALSE: an icon
  LONG xHotspot;
  LONG yHotspot;
  HBITMAP hbmPointer;  // the mask
  HBITMAP hbmColor;    // 0: monochrome
  HBITMAP hbmMiniPointer;
  HBITMAP hbmMiniColor;
};
typedef POINTERINFO* PPOINTERINFO;

// Errors of the pointer calls (WinGetLastError). Our own block of numbers.
inline constexpr ERRORID PMERR_INVALID_HPTR = 0x2111;
inline constexpr ERRORID PMERR_INVALID_POINTER_INFO = 0x2112;  // no mask, or masks of the wrong shape
inline constexpr ERRORID PMERR_SYSTEM_POINTER = 0x2113;        // destroying a shared system pointer

// WinDrawPointer flags.
inline constexpr ULONG DP_NORMAL = 0x0000;
inline constexpr ULONG DP_HALFTONED = 0x0001;
inline constexpr ULONG DP_INVERTED = 0x0002;
inline constexpr ULONG DP_MINI = 0x0004;

// System pointers (WinQuerySysPointer).
inline constexpr LONG SPTR_ARROW = 1;
inline constexpr LONG SPTR_TEXT = 2;
inline constexpr LONG SPTR_WAIT = 3;
inline constexpr LONG SPTR_SIZE = 4;
inline constexpr LONG SPTR_MOVE = 5;
inline constexpr LONG SPTR_SIZENWSE = 6;
inline constexpr LONG SPTR_SIZENESW = 7;
inline constexpr LONG SPTR_SIZEWE = 8;
inline constexpr LONG SPTR_SIZENS = 9;
inline constexpr LONG SPTR_APPICON = 10;
inline constexpr LONG SPTR_ICONINFORMATION = 11;
inline constexpr LONG SPTR_ICONQUESTION = 12;
inline constexpr LONG SPTR_ICONERROR = 13;
inline constexpr LONG SPTR_ICONWARNING = 14;
inline constexpr LONG SPTR_ILLEGAL = 18;
inline constexpr LONG SPTR_FILE = 19;
inline constexpr LONG SPTR_FOLDER = 20;
inline constexpr LONG SPTR_MULTFILE = 21;
inline constexpr LONG SPTR_PROGRAM = 22;
inline constexpr LONG SPTR_CPTR = 22;  // the number of system pointers
inline constexpr LONG SPTR_HANDICON = SPTR_ICONERROR;
inline constexpr LONG SPTR_QUESICON = SPTR_ICONQUESTION;
inline constexpr LONG SPTR_BANGICON = SPTR_ICONWARNING;
inline constexpr LONG SPTR_NOTEICON = SPTR_ICONINFORMATION;

HPOINTER WinLoadPointer(HWND hwndDesktop, HMODULE hmod, ULONG idres);           // 0 when there is no such resource
HPOINTER WinCreatePointerIndirect(HWND hwndDesktop, const POINTERINFO* pptri);  // copies the bitmaps
BOOL WinQueryPointerInfo(HPOINTER hptr, PPOINTERINFO pptri);
BOOL WinDestroyPointer(HPOINTER hptr);
BOOL WinDrawPointer(HPS hps, LONG x, LONG y, HPOINTER hptr, ULONG fs);  // lower-left corner at x, y
// fLoad TRUE: a private copy the caller destroys; FALSE: the shared system handle.
HPOINTER WinQuerySysPointer(HWND hwndDesktop, LONG iptr, BOOL fLoad);
BOOL WinSetPointer(HWND hwndDesktop, HPOINTER hptrNew);
HPOINTER WinQueryPointer(HWND hwndDesktop);
