// The standard controls: messages, styles, notification codes and control data of the button, static,
// entry field, list box, combination box, scroll bar and multi-line entry classes, and the owner-draw
// record. The class names (WC_*) are in pm_win.h.
//
// Control data blocks travel in dialog templates: they are packed byte layouts (see pm_dialog.h).
// Notification codes arrive in the high 16 bits of WM_CONTROL's first parameter, the id in the low.
#pragma once
#include "pm_types.h"

// ---- Owner drawing (WM_DRAWITEM) -------------------------------------------------------------------
struct OWNERITEM {
  HWND hwnd;
  HPS hps;
  ULONG fsState;
  ULONG fsAttribute;
  ULONG fsStateOld;
  ULONG fsAttributeOld;
  RECTL rclItem;
  LONG idItem;
  uintptr_t hItem;  // the item's handle; pointer-sized on this host (list items may hold addresses)
};
typedef OWNERITEM* POWNERITEM;

// ---- Buttons ---------------------------------------------------------------------------------------
inline constexpr ULONG BM_CLICK = 0x0120;
inline constexpr ULONG BM_QUERYCHECKINDEX = 0x0121;
inline constexpr ULONG BM_QUERYHILITE = 0x0122;
inline constexpr ULONG BM_SETHILITE = 0x0123;
inline constexpr ULONG BM_QUERYCHECK = 0x0124;
inline constexpr ULONG BM_SETCHECK = 0x0125;
inline constexpr ULONG BM_SETDEFAULT = 0x0126;
inline constexpr ULONG BM_AUTOSIZE = 0x0128;

inline constexpr ULONG BS_PUSHBUTTON = 0;
inline constexpr ULONG BS_CHECKBOX = 1;
inline constexpr ULONG BS_AUTOCHECKBOX = 2;
inline constexpr ULONG BS_RADIOBUTTON = 3;
inline constexpr ULONG BS_AUTORADIOBUTTON = 4;
inline constexpr ULONG BS_3STATE = 5;
inline constexpr ULONG BS_AUTO3STATE = 6;
inline constexpr ULONG BS_USERBUTTON = 7;
inline constexpr ULONG BS_PRIMARYSTYLES = 0x000F;
inline constexpr ULONG BS_TEXT = 0x0010;
inline constexpr ULONG BS_MINIICON = 0x0020;
inline constexpr ULONG BS_BITMAP = 0x0040;
inline constexpr ULONG BS_ICON = 0x0080;
inline constexpr ULONG BS_HELP = 0x0100;
inline constexpr ULONG BS_SYSCOMMAND = 0x0200;
inline constexpr ULONG BS_DEFAULT = 0x0400;
inline constexpr ULONG BS_NOPOINTERFOCUS = 0x0800;
inline constexpr ULONG BS_NOBORDER = 0x1000;
inline constexpr ULONG BS_NOCURSORSELECT = 0x2000;
inline constexpr ULONG BS_AUTOSIZE = 0x4000;

inline constexpr USHORT BN_CLICKED = 1;
inline constexpr USHORT BN_DBLCLICKED = 2;
inline constexpr USHORT BN_PAINT = 3;  // BS_USERBUTTON: mp2 is a USERBUTTON

// USERBUTTON states.
inline constexpr ULONG BDS_HILITED = 0x0100;
inline constexpr ULONG BDS_DISABLED = 0x0200;
inline constexpr ULONG BDS_DEFAULT = 0x0400;

struct USERBUTTON {
  HWND hwnd;
  HPS hps;
  ULONG fsState;
  ULONG fsStateOld;
};
typedef USERBUTTON* PUSERBUTTON;

#pragma pack(push, 1)
struct BTNCDATA {  // 10 bytes
  USHORT cb;
  USHORT fsCheckState;
  USHORT fsHiliteState;
  LHANDLE hImage;  // pointer (BS_ICON) or bitmap (BS_BITMAP)
};
#pragma pack(pop)
typedef BTNCDATA* PBTNCDATA;

// ---- Static controls -------------------------------------------------------------------------------
// The low 7 bits are the kind; with SS_TEXT the DT_* alignment flags join the style.
inline constexpr ULONG SS_TEXT = 0x0001;
inline constexpr ULONG SS_GROUPBOX = 0x0002;
inline constexpr ULONG SS_ICON = 0x0003;
inline constexpr ULONG SS_BITMAP = 0x0004;
inline constexpr ULONG SS_FGNDRECT = 0x0005;
inline constexpr ULONG SS_HALFTONERECT = 0x0006;
inline constexpr ULONG SS_BKGNDRECT = 0x0007;
inline constexpr ULONG SS_FGNDFRAME = 0x0008;
inline constexpr ULONG SS_HALFTONEFRAME = 0x0009;
inline constexpr ULONG SS_BKGNDFRAME = 0x000A;
inline constexpr ULONG SS_SYSICON = 0x000B;
inline constexpr ULONG SS_AUTOSIZE = 0x0040;

inline constexpr ULONG SM_SETHANDLE = 0x0100;  // mp1: pointer or bitmap handle
inline constexpr ULONG SM_QUERYHANDLE = 0x0101;

// ---- Entry fields ----------------------------------------------------------------------------------
inline constexpr ULONG EM_QUERYCHANGED = 0x0140;
inline constexpr ULONG EM_QUERYSEL = 0x0141;  // result: first in the low, last + 1 in the high 16 bits
inline constexpr ULONG EM_SETSEL = 0x0142;    // mp1: the same packing
inline constexpr ULONG EM_SETTEXTLIMIT = 0x0143;
inline constexpr ULONG EM_CUT = 0x0144;
inline constexpr ULONG EM_COPY = 0x0145;
inline constexpr ULONG EM_CLEAR = 0x0146;
inline constexpr ULONG EM_PASTE = 0x0147;
inline constexpr ULONG EM_QUERYFIRSTCHAR = 0x0148;
inline constexpr ULONG EM_SETFIRSTCHAR = 0x0149;
inline constexpr ULONG EM_QUERYREADONLY = 0x014A;
inline constexpr ULONG EM_SETREADONLY = 0x014B;
inline constexpr ULONG EM_SETINSERTMODE = 0x014C;

inline constexpr ULONG ES_LEFT = 0x0000;
inline constexpr ULONG ES_CENTER = 0x0001;
inline constexpr ULONG ES_RIGHT = 0x0002;
inline constexpr ULONG ES_AUTOSCROLL = 0x0004;
inline constexpr ULONG ES_MARGIN = 0x0008;
inline constexpr ULONG ES_AUTOTAB = 0x0010;
inline constexpr ULONG ES_READONLY = 0x0020;
inline constexpr ULONG ES_COMMAND = 0x0040;
inline constexpr ULONG ES_UNREADABLE = 0x0080;
inline constexpr ULONG ES_AUTOSIZE = 0x0200;
inline constexpr ULONG ES_ANY = 0x0000;
inline constexpr ULONG ES_SBCS = 0x1000;
inline constexpr ULONG ES_DBCS = 0x2000;
inline constexpr ULONG ES_MIXED = 0x3000;

inline constexpr USHORT EN_SETFOCUS = 0x0001;
inline constexpr USHORT EN_KILLFOCUS = 0x0002;
inline constexpr USHORT EN_CHANGE = 0x0004;
inline constexpr USHORT EN_SCROLL = 0x0008;
inline constexpr USHORT EN_MEMERROR = 0x0010;
inline constexpr USHORT EN_OVERFLOW = 0x0020;
inline constexpr USHORT EN_INSERTMODETOGGLE = 0x0040;

#pragma pack(push, 1)
struct ENTRYFDATA {  // 8 bytes
  USHORT cb;
  USHORT cchEditLimit;
  USHORT ichMinSel;
  USHORT ichMaxSel;
};
#pragma pack(pop)
typedef ENTRYFDATA* PENTRYFDATA;

// ---- List boxes ------------------------------------------------------------------------------------
inline constexpr ULONG LM_QUERYITEMCOUNT = 0x0160;
inline constexpr ULONG LM_INSERTITEM = 0x0161;  // mp1: index or LIT_END/LIT_SORT*, mp2: text
inline constexpr ULONG LM_SETTOPINDEX = 0x0162;
inline constexpr ULONG LM_DELETEITEM = 0x0163;
inline constexpr ULONG LM_SELECTITEM = 0x0164;  // mp1: index (LIT_NONE: deselect all), mp2: select flag
inline constexpr ULONG LM_QUERYSELECTION = 0x0165;
inline constexpr ULONG LM_SETITEMTEXT = 0x0166;
inline constexpr ULONG LM_QUERYITEMTEXTLENGTH = 0x0167;
inline constexpr ULONG LM_QUERYITEMTEXT = 0x0168;  // mp1: index low, buffer size high 16 bits
inline constexpr ULONG LM_SETITEMHANDLE = 0x0169;  // mp2: the handle, pointer-sized on this host
inline constexpr ULONG LM_QUERYITEMHANDLE = 0x016A;
inline constexpr ULONG LM_SEARCHSTRING = 0x016B;
inline constexpr ULONG LM_SETITEMHEIGHT = 0x016C;
inline constexpr ULONG LM_QUERYTOPINDEX = 0x016D;
inline constexpr ULONG LM_DELETEALL = 0x016E;

inline constexpr ULONG LS_MULTIPLESEL = 0x0001;
inline constexpr ULONG LS_OWNERDRAW = 0x0002;
inline constexpr ULONG LS_NOADJUSTPOS = 0x0004;  // without it the height is cut to whole items
inline constexpr ULONG LS_HORZSCROLL = 0x0008;
inline constexpr ULONG LS_EXTENDEDSEL = 0x0010;

inline constexpr USHORT LN_SELECT = 1;
inline constexpr USHORT LN_SETFOCUS = 2;
inline constexpr USHORT LN_KILLFOCUS = 3;
inline constexpr USHORT LN_SCROLL = 4;
inline constexpr USHORT LN_ENTER = 5;

// Item indexes and answers, read as signed 16-bit values.
inline constexpr SHORT LIT_CURSOR = -4;
inline constexpr SHORT LIT_ERROR = -3;
inline constexpr SHORT LIT_MEMERROR = -2;
inline constexpr SHORT LIT_NONE = -1;
inline constexpr SHORT LIT_FIRST = -1;
inline constexpr SHORT LIT_END = -1;
inline constexpr SHORT LIT_SORTASCENDING = -2;
inline constexpr SHORT LIT_SORTDESCENDING = -3;

// LM_SEARCHSTRING options.
inline constexpr USHORT LSS_SUBSTRING = 0x0001;
inline constexpr USHORT LSS_PREFIX = 0x0002;
inline constexpr USHORT LSS_CASESENSITIVE = 0x0004;

// ---- Combination boxes -----------------------------------------------------------------------------
// A combination box also answers the LM_* and EM_* messages. (CBM_INIT of pm_bitmap.h is a bitmap
// creation flag, not one of these.)
inline constexpr ULONG CBM_SHOWLIST = 0x0170;
inline constexpr ULONG CBM_HILITE = 0x0171;
inline constexpr ULONG CBM_ISLISTSHOWING = 0x0172;

inline constexpr ULONG CBS_SIMPLE = 0x0001;
inline constexpr ULONG CBS_DROPDOWN = 0x0002;
inline constexpr ULONG CBS_DROPDOWNLIST = 0x0004;
inline constexpr ULONG CBS_COMPATIBLE = 0x0008;

// The ids of a combination box's list and entry field, for WinWindowFromID on the box.
inline constexpr ULONG CBID_LIST = 0x029A;
inline constexpr ULONG CBID_EDIT = 0x029B;

inline constexpr USHORT CBN_EFCHANGE = 1;
inline constexpr USHORT CBN_EFSCROLL = 2;
inline constexpr USHORT CBN_MEMERROR = 3;
inline constexpr USHORT CBN_LBSELECT = 4;
inline constexpr USHORT CBN_LBSCROLL = 5;
inline constexpr USHORT CBN_SHOWLIST = 6;
inline constexpr USHORT CBN_ENTER = 7;

// ---- Scroll bars -----------------------------------------------------------------------------------
inline constexpr ULONG SBM_SETSCROLLBAR = 0x01A0;  // mp1: position, mp2: first low, last high 16 bits
inline constexpr ULONG SBM_SETPOS = 0x01A1;
inline constexpr ULONG SBM_QUERYPOS = 0x01A2;
inline constexpr ULONG SBM_QUERYRANGE = 0x01A3;  // result: first low, last high 16 bits
inline constexpr ULONG SBM_SETTHUMBSIZE = 0x01A6;

inline constexpr ULONG SBS_HORZ = 0x0000;
inline constexpr ULONG SBS_VERT = 0x0001;
inline constexpr ULONG SBS_THUMBSIZE = 0x0002;
inline constexpr ULONG SBS_AUTOTRACK = 0x0004;
inline constexpr ULONG SBS_AUTOSIZE = 0x2000;

// Scroll commands (WM_VSCROLL, WM_HSCROLL: high 16 bits of mp2).
inline constexpr USHORT SB_LINEUP = 1;
inline constexpr USHORT SB_LINEDOWN = 2;
inline constexpr USHORT SB_LINELEFT = 1;
inline constexpr USHORT SB_LINERIGHT = 2;
inline constexpr USHORT SB_PAGEUP = 3;
inline constexpr USHORT SB_PAGEDOWN = 4;
inline constexpr USHORT SB_PAGELEFT = 3;
inline constexpr USHORT SB_PAGERIGHT = 4;
inline constexpr USHORT SB_SLIDERTRACK = 5;
inline constexpr USHORT SB_SLIDERPOSITION = 6;
inline constexpr USHORT SB_ENDSCROLL = 7;

#pragma pack(push, 1)
struct SBCDATA {  // 14 bytes
  USHORT cb;
  USHORT sHilite;
  SHORT posFirst;
  SHORT posLast;
  SHORT posThumb;
  SHORT cVisible;
  SHORT cTotal;
};
#pragma pack(pop)
typedef SBCDATA* PSBCDATA;

// ---- Multi-line entry fields -----------------------------------------------------------------------
typedef LONG IPT;  // insertion point: a character offset
typedef IPT* PIPT;

inline constexpr ULONG MLM_SETTEXTLIMIT = 0x01B0;
inline constexpr ULONG MLM_QUERYTEXTLIMIT = 0x01B1;
inline constexpr ULONG MLM_SETFORMATRECT = 0x01B2;
inline constexpr ULONG MLM_QUERYFORMATRECT = 0x01B3;
inline constexpr ULONG MLM_SETWRAP = 0x01B4;
inline constexpr ULONG MLM_QUERYWRAP = 0x01B5;
inline constexpr ULONG MLM_SETTABSTOP = 0x01B6;
inline constexpr ULONG MLM_QUERYTABSTOP = 0x01B7;
inline constexpr ULONG MLM_SETREADONLY = 0x01B8;
inline constexpr ULONG MLM_QUERYREADONLY = 0x01B9;
inline constexpr ULONG MLM_QUERYCHANGED = 0x01BA;
inline constexpr ULONG MLM_SETCHANGED = 0x01BB;
inline constexpr ULONG MLM_QUERYLINECOUNT = 0x01BC;
inline constexpr ULONG MLM_CHARFROMLINE = 0x01BD;
inline constexpr ULONG MLM_LINEFROMCHAR = 0x01BE;
inline constexpr ULONG MLM_QUERYLINELENGTH = 0x01BF;
inline constexpr ULONG MLM_QUERYTEXTLENGTH = 0x01C0;
inline constexpr ULONG MLM_FORMAT = 0x01C1;           // mp1: MLFIE_*
inline constexpr ULONG MLM_SETIMPORTEXPORT = 0x01C2;  // mp1: buffer, mp2: its size
inline constexpr ULONG MLM_IMPORT = 0x01C3;           // mp1: PIPT (advanced), mp2: bytes
inline constexpr ULONG MLM_EXPORT = 0x01C4;           // mp1: PIPT (advanced), mp2: PULONG bytes
inline constexpr ULONG MLM_DELETE = 0x01C6;           // mp1: first, mp2: count (-1: to the end)
inline constexpr ULONG MLM_QUERYFORMATLINELENGTH = 0x01C7;
inline constexpr ULONG MLM_QUERYFORMATTEXTLENGTH = 0x01C8;
inline constexpr ULONG MLM_INSERT = 0x01C9;
inline constexpr ULONG MLM_SETSEL = 0x01CA;    // mp1: anchor, mp2: cursor
inline constexpr ULONG MLM_QUERYSEL = 0x01CB;  // mp1: MLFQS_*
inline constexpr ULONG MLM_QUERYSELTEXT = 0x01CC;
inline constexpr ULONG MLM_QUERYUNDO = 0x01CD;
inline constexpr ULONG MLM_UNDO = 0x01CE;
inline constexpr ULONG MLM_RESETUNDO = 0x01CF;
inline constexpr ULONG MLM_QUERYFONT = 0x01D0;  // mp1: PFATTRS to fill
inline constexpr ULONG MLM_SETFONT = 0x01D1;    // mp1: PFATTRS, null: the default font
inline constexpr ULONG MLM_SETTEXTCOLOR = 0x01D2;
inline constexpr ULONG MLM_QUERYTEXTCOLOR = 0x01D3;
inline constexpr ULONG MLM_SETBACKCOLOR = 0x01D4;
inline constexpr ULONG MLM_QUERYBACKCOLOR = 0x01D5;
inline constexpr ULONG MLM_QUERYFIRSTCHAR = 0x01D6;
inline constexpr ULONG MLM_SETFIRSTCHAR = 0x01D7;
inline constexpr ULONG MLM_CUT = 0x01D8;
inline constexpr ULONG MLM_COPY = 0x01D9;
inline constexpr ULONG MLM_PASTE = 0x01DA;
inline constexpr ULONG MLM_CLEAR = 0x01DB;
inline constexpr ULONG MLM_ENABLEREFRESH = 0x01DC;
inline constexpr ULONG MLM_DISABLEREFRESH = 0x01DD;
inline constexpr ULONG MLM_SEARCH = 0x01DE;
inline constexpr ULONG MLM_QUERYIMPORTEXPORT = 0x01DF;

inline constexpr ULONG MLS_WORDWRAP = 0x0001;
inline constexpr ULONG MLS_BORDER = 0x0002;
inline constexpr ULONG MLS_VSCROLL = 0x0004;
inline constexpr ULONG MLS_HSCROLL = 0x0008;
inline constexpr ULONG MLS_READONLY = 0x0010;
inline constexpr ULONG MLS_IGNORETAB = 0x0020;
inline constexpr ULONG MLS_DISABLEUNDO = 0x0040;

// Import and export formats.
inline constexpr ULONG MLFIE_CFTEXT = 0;
inline constexpr ULONG MLFIE_NOTRANS = 1;  // line ends as they stand
inline constexpr ULONG MLFIE_WINFMT = 2;
inline constexpr ULONG MLFIE_RTF = 3;

// MLM_QUERYSEL.
inline constexpr ULONG MLFQS_MINMAXSEL = 0;
inline constexpr ULONG MLFQS_MINSEL = 1;
inline constexpr ULONG MLFQS_MAXSEL = 2;
inline constexpr ULONG MLFQS_ANCHORSEL = 3;
inline constexpr ULONG MLFQS_CURSORSEL = 4;

inline constexpr USHORT MLN_OVERFLOW = 0x0001;
inline constexpr USHORT MLN_PIXHORZOVERFLOW = 0x0002;
inline constexpr USHORT MLN_PIXVERTOVERFLOW = 0x0003;
inline constexpr USHORT MLN_HSCROLL = 0x0004;
inline constexpr USHORT MLN_VSCROLL = 0x0005;
inline constexpr USHORT MLN_CHANGE = 0x0006;
inline constexpr USHORT MLN_SETFOCUS = 0x0007;
inline constexpr USHORT MLN_KILLFOCUS = 0x0008;
inline constexpr USHORT MLN_MARGIN = 0x0009;
inline constexpr USHORT MLN_SEARCHPAUSE = 0x000A;
inline constexpr USHORT MLN_MEMERROR = 0x000B;
inline constexpr USHORT MLN_UNDOOVERFLOW = 0x000C;
inline constexpr USHORT MLN_CLPBDFAIL = 0x000F;
