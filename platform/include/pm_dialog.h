// Dialogs: the binary dialog template, loading and running dialogs, the dialog procedure's default,
// dialog item enumeration, dialog units and the WM_QUERYDLGCODE codes. WinProcessDlg, WinDismissDlg
// and the DID_* results are in pm_win.h.
#pragma once
#include "pm_types.h"

// ---- Dialog templates ------------------------------------------------------------------------------
// The resource layout, packed and little-endian. A template is a header, an array of items in
// depth-first order (each item followed by its cChildren descendants), then the strings, presentation
// parameters and control data the items point to. Every off* field is a byte offset from the start
// of the template; 0xFFFF marks "none" for offPresParams and offCtlData. An item whose cchClassName is
// 0 names a predefined class: offClassName then holds the low 16 bits of its WC_* value ("#3" -> 3).
// Multi-byte fields may be misaligned: copy them, never bind a reference or pointer to one.
#pragma pack(push, 1)
struct DLGTITEM {  // 30 bytes
  USHORT fsItemStatus;
  USHORT cChildren;
  USHORT cchClassName;
  USHORT offClassName;
  USHORT cchText;
  USHORT offText;
  ULONG flStyle;
  SHORT x;  // dialog units, relative to the parent item's lower-left corner
  SHORT y;
  SHORT cx;
  SHORT cy;
  USHORT id;
  USHORT offPresParams;  // a PRESPARAMS block
  USHORT offCtlData;     // control data: starts with its own USHORT length, except a frame's (ULONG FCF_*)
};
typedef DLGTITEM* PDLGTITEM;

struct DLGTEMPLATE {  // 14-byte header, then the items
  USHORT cbTemplate;  // bytes of the whole template
  USHORT type;        // 0
  USHORT codepage;    // 437
  USHORT offadlgti;   // offset of the first item: 14
  USHORT fsTemplateStatus;
  USHORT iItemFocus;  // index of the item to get the focus, 0xFFFF: the dialog manager chooses
  USHORT coffPresParams;
  DLGTITEM adlgti[1];
};
typedef DLGTEMPLATE* PDLGTEMPLATE;
#pragma pack(pop)

inline constexpr USHORT DLGTEMPLATE_HEADER_SIZE = 14;
inline constexpr USHORT DLG_NO_OFFSET = 0xFFFF;  // offPresParams / offCtlData: none

// ---- Loading and running ---------------------------------------------------------------------------
// Creates the dialog from template idDlg of hmod (0: the program): the frame and every item, hidden
// unless the template says visible; pCreateParams reaches WM_INITDLG as mp2. 0 on failure.
HWND WinLoadDlg(HWND hwndParent, HWND hwndOwner, PFNWP pfnDlgProc, HMODULE hmod, ULONG idDlg, PVOID pCreateParams);
HWND WinCreateDlg(HWND hwndParent, HWND hwndOwner, PFNWP pfnDlgProc, const DLGTEMPLATE* pdlgt, PVOID pCreateParams);
// Load, process and destroy in one: the dismiss result, DID_ERROR when loading failed.
ULONG WinDlgBox(HWND hwndParent, HWND hwndOwner, PFNWP pfnDlgProc, HMODULE hmod, ULONG idDlg, PVOID pCreateParams);
MRESULT WinDefDlgProc(HWND hwndDlg, ULONG msg, MPARAM mp1, MPARAM mp2);

MRESULT WinSendDlgItemMsg(HWND hwndDlg, ULONG idItem, ULONG msg, MPARAM mp1, MPARAM mp2);
BOOL WinSetDlgItemText(HWND hwndDlg, ULONG idItem, PCSZ pszText);
ULONG WinQueryDlgItemText(HWND hwndDlg, ULONG idItem, LONG lMaxText, PSZ pszText);
BOOL WinSetDlgItemShort(HWND hwndDlg, ULONG idItem, USHORT usValue, BOOL fSigned);
BOOL WinQueryDlgItemShort(HWND hwndDlg, ULONG idItem, PSHORT pResult, BOOL fSigned);

// ---- Dialog items ----------------------------------------------------------------------------------
inline constexpr ULONG EDI_FIRSTTABITEM = 0;
inline constexpr ULONG EDI_LASTTABITEM = 1;
inline constexpr ULONG EDI_NEXTTABITEM = 2;
inline constexpr ULONG EDI_PREVTABITEM = 3;
inline constexpr ULONG EDI_FIRSTGROUPITEM = 4;
inline constexpr ULONG EDI_LASTGROUPITEM = 5;
inline constexpr ULONG EDI_NEXTGROUPITEM = 6;
inline constexpr ULONG EDI_PREVGROUPITEM = 7;

// hwnd: the item to start from (0: none), a child of hwndDlg or a descendant of one.
HWND WinEnumDlgItem(HWND hwndDlg, HWND hwnd, ULONG code);

// Dialog units <-> window coordinates, from the dialog font's average character width (x / 4) and
// height (y / 8). fCalcWindowCoords TRUE: dialog units to pixels.
BOOL WinMapDlgPoints(HWND hwndDlg, PPOINTL prgwptl, ULONG cwpt, BOOL fCalcWindowCoords);

// WM_QUERYDLGCODE answers.
inline constexpr ULONG DLGC_ENTRYFIELD = 0x0001;
inline constexpr ULONG DLGC_BUTTON = 0x0002;
inline constexpr ULONG DLGC_RADIOBUTTON = 0x0004;
inline constexpr ULONG DLGC_STATIC = 0x0008;
inline constexpr ULONG DLGC_DEFAULT = 0x0010;
inline constexpr ULONG DLGC_PUSHBUTTON = 0x0020;
inline constexpr ULONG DLGC_CHECKBOX = 0x0040;
inline constexpr ULONG DLGC_SCROLLBAR = 0x0080;
inline constexpr ULONG DLGC_MENU = 0x0100;
inline constexpr ULONG DLGC_TABONCLICK = 0x0200;
inline constexpr ULONG DLGC_MLE = 0x0400;
