// Graphics: presentation spaces, colour tables, mixes, lines, areas, paths, clipping and block
// transfers, plus the window-level drawing helpers that work on a presentation space.
// Bitmaps are in pm_bitmap.h, fonts and text in pm_font.h.
#pragma once
#include "pm_types.h"

typedef LONG FIXED;  // 16.16 fixed point
typedef FIXED* PFIXED;

// ---- Presentation spaces ---------------------------------------------------------------------------
// GpiCreatePS options: page units | format | type | association.
inline constexpr ULONG PU_ARBITRARY = 0x0004;
inline constexpr ULONG PU_PELS = 0x0008;
inline constexpr ULONG PU_LOMETRIC = 0x000C;
inline constexpr ULONG PU_HIMETRIC = 0x0010;
inline constexpr ULONG PU_LOENGLISH = 0x0014;
inline constexpr ULONG PU_HIENGLISH = 0x0018;
inline constexpr ULONG PU_TWIPS = 0x001C;
inline constexpr ULONG GPIF_DEFAULT = 0x0000;
inline constexpr ULONG GPIF_SHORT = 0x0100;
inline constexpr ULONG GPIF_LONG = 0x0200;
inline constexpr ULONG GPIT_NORMAL = 0x0000;
inline constexpr ULONG GPIT_MICRO = 0x1000;
inline constexpr ULONG GPIA_NOASSOC = 0x0000;
inline constexpr ULONG GPIA_ASSOC = 0x4000;

// Errors of the Gpi and Dev calls (WinGetLastError). Our own block of numbers; PMERR_INVALID_HPS
// is in pm_win.h.
inline constexpr ERRORID PMERR_INVALID_HDC = 0x2001;
inline constexpr ERRORID PMERR_INVALID_COLOR_ATTR = 0x2002;
inline constexpr ERRORID PMERR_INVALID_MIX_ATTR = 0x2003;
inline constexpr ERRORID PMERR_INVALID_BACKGROUND_MIX_ATTR = 0x2004;
inline constexpr ERRORID PMERR_INVALID_LINE_TYPE_ATTR = 0x2005;
inline constexpr ERRORID PMERR_INVALID_LINE_WIDTH_ATTR = 0x2006;
inline constexpr ERRORID PMERR_INVALID_PATTERN_ATTR = 0x2007;
inline constexpr ERRORID PMERR_INVALID_PATH_ID = 0x2008;
inline constexpr ERRORID PMERR_PATH_ALREADY_IN_PROGRESS = 0x2009;
inline constexpr ERRORID PMERR_PATH_NOT_IN_PROGRESS = 0x200A;
inline constexpr ERRORID PMERR_PATH_UNKNOWN = 0x200B;
inline constexpr ERRORID PMERR_INVALID_ROP = 0x200C;
inline constexpr ERRORID PMERR_INVALID_BITBLT_POINTS = 0x200D;
inline constexpr ERRORID PMERR_INVALID_COLOR_FORMAT = 0x200E;
inline constexpr ERRORID PMERR_INVALID_COLOR_INDEX = 0x200F;
inline constexpr ERRORID PMERR_INVALID_ID = 0x2010;  // GpiRestorePS: no such saved state
inline constexpr ERRORID PMERR_PS_BUSY = 0x2011;     // GpiDestroyPS of a paint or cached PS
inline constexpr ERRORID PMERR_HDC_BUSY = 0x2012;    // the device context has a PS already
inline constexpr ERRORID PMERR_INVALID_DEVICE_TYPE = 0x2013;
inline constexpr ERRORID PMERR_INVALID_CAPS_RANGE = 0x2014;
inline constexpr ERRORID PMERR_INVALID_SYSCOLOR = 0x2015;

// Common results of Gpi calls.
inline constexpr LONG GPI_ERROR = 0;
inline constexpr LONG GPI_OK = 1;
inline constexpr LONG GPI_ALTERROR = -1;

HPS GpiCreatePS(HAB hab, HDC hdc, PSIZEL psizlSize, ULONG flOptions);
BOOL GpiDestroyPS(HPS hps);
BOOL GpiAssociate(HPS hps, HDC hdc);  // hdc NULLHANDLE dissociates
HDC GpiQueryDevice(HPS hps);
LONG GpiSavePS(HPS hps);                 // returns the saved state's id, GPI_ERROR on failure
BOOL GpiRestorePS(HPS hps, LONG lPSid);  // -1 restores the most recently saved state
BOOL GpiErase(HPS hps);

// Presentation spaces of windows and of the screen.
HPS WinGetPS(HWND hwnd);
HPS WinGetScreenPS(HWND hwndDesktop);
BOOL WinReleasePS(HPS hps);

// ---- Colour ----------------------------------------------------------------------------------------
// Default colour table indexes.
inline constexpr LONG CLR_ERROR = -255;
inline constexpr LONG CLR_FALSE = -5;
inline constexpr LONG CLR_TRUE = -4;
inline constexpr LONG CLR_DEFAULT = -3;
inline constexpr LONG CLR_WHITE = -2;
inline constexpr LONG CLR_BLACK = -1;
inline constexpr LONG CLR_BACKGROUND = 0;
inline constexpr LONG CLR_BLUE = 1;
inline constexpr LONG CLR_RED = 2;
inline constexpr LONG CLR_PINK = 3;
inline constexpr LONG CLR_GREEN = 4;
inline constexpr LONG CLR_CYAN = 5;
inline constexpr LONG CLR_YELLOW = 6;
inline constexpr LONG CLR_NEUTRAL = 7;
inline constexpr LONG CLR_DARKGRAY = 8;
inline constexpr LONG CLR_DARKBLUE = 9;
inline constexpr LONG CLR_DARKRED = 10;
inline constexpr LONG CLR_DARKPINK = 11;
inline constexpr LONG CLR_DARKGREEN = 12;
inline constexpr LONG CLR_DARKCYAN = 13;
inline constexpr LONG CLR_BROWN = 14;
inline constexpr LONG CLR_PALEGRAY = 15;

// RGB values (0x00RRGGBB).
inline constexpr LONG RGB_ERROR = -255;
inline constexpr LONG RGB_BLACK = 0x000000;
inline constexpr LONG RGB_BLUE = 0x0000FF;
inline constexpr LONG RGB_GREEN = 0x00FF00;
inline constexpr LONG RGB_CYAN = 0x00FFFF;
inline constexpr LONG RGB_RED = 0xFF0000;
inline constexpr LONG RGB_PINK = 0xFF00FF;
inline constexpr LONG RGB_YELLOW = 0xFFFF00;
inline constexpr LONG RGB_WHITE = 0xFFFFFF;

// GpiCreateLogColorTable: options and formats.
inline constexpr ULONG LCOL_RESET = 0x0001;
inline constexpr ULONG LCOL_REALIZABLE = 0x0002;
inline constexpr ULONG LCOL_PURECOLOR = 0x0004;
inline constexpr LONG LCOLF_DEFAULT = 0;
inline constexpr LONG LCOLF_INDRGB = 1;
inline constexpr LONG LCOLF_CONSECRGB = 2;
inline constexpr LONG LCOLF_RGB = 3;  // colours are given as RGB values from now on
inline constexpr LONG LCOLF_PALETTE = 4;

// GpiQueryRGBColor options.
inline constexpr ULONG LCOLOPT_REALIZED = 0x0001;
inline constexpr ULONG LCOLOPT_INDEX = 0x0002;

BOOL GpiCreateLogColorTable(HPS hps, ULONG flOptions, LONG lFormat, LONG lStart, LONG lCount, const LONG* alTable);
LONG GpiQueryRGBColor(HPS hps, ULONG flOptions, LONG lColorIndex);  // GPI_ALTERROR on failure
LONG GpiQueryNearestColor(HPS hps, ULONG flOptions, LONG lRgbIn);
BOOL GpiSetColor(HPS hps, LONG lColor);
LONG GpiQueryColor(HPS hps);
BOOL GpiSetBackColor(HPS hps, LONG lColor);
LONG GpiQueryBackColor(HPS hps);

// System colours: indexes from -50 to -10, read with WinQuerySysColor.
inline constexpr LONG SYSCLR_SHADOWHILITEBGND = -50;
inline constexpr LONG SYSCLR_SHADOWHILITEFGND = -49;
inline constexpr LONG SYSCLR_SHADOWTEXT = -48;
inline constexpr LONG SYSCLR_ENTRYFIELD = -47;
inline constexpr LONG SYSCLR_MENUDISABLEDTEXT = -46;
inline constexpr LONG SYSCLR_MENUHILITE = -45;
inline constexpr LONG SYSCLR_MENUHILITEBGND = -44;
inline constexpr LONG SYSCLR_PAGEBACKGROUND = -43;
inline constexpr LONG SYSCLR_FIELDBACKGROUND = -42;
inline constexpr LONG SYSCLR_BUTTONLIGHT = -41;
inline constexpr LONG SYSCLR_BUTTONMIDDLE = -40;
inline constexpr LONG SYSCLR_BUTTONDARK = -39;
inline constexpr LONG SYSCLR_BUTTONDEFAULT = -38;
inline constexpr LONG SYSCLR_TITLEBOTTOM = -37;
inline constexpr LONG SYSCLR_SHADOW = -36;
inline constexpr LONG SYSCLR_ICONTEXT = -35;
inline constexpr LONG SYSCLR_DIALOGBACKGROUND = -34;
inline constexpr LONG SYSCLR_HILITEFOREGROUND = -33;
inline constexpr LONG SYSCLR_HILITEBACKGROUND = -32;
inline constexpr LONG SYSCLR_INACTIVETITLETEXTBGND = -31;
inline constexpr LONG SYSCLR_ACTIVETITLETEXTBGND = -30;
inline constexpr LONG SYSCLR_INACTIVETITLETEXT = -29;
inline constexpr LONG SYSCLR_ACTIVETITLETEXT = -28;
inline constexpr LONG SYSCLR_OUTPUTTEXT = -27;
inline constexpr LONG SYSCLR_WINDOWSTATICTEXT = -26;
inline constexpr LONG SYSCLR_SCROLLBAR = -25;
inline constexpr LONG SYSCLR_BACKGROUND = -24;
inline constexpr LONG SYSCLR_ACTIVETITLE = -23;
inline constexpr LONG SYSCLR_INACTIVETITLE = -22;
inline constexpr LONG SYSCLR_MENU = -21;
inline constexpr LONG SYSCLR_WINDOW = -20;
inline constexpr LONG SYSCLR_WINDOWFRAME = -19;
inline constexpr LONG SYSCLR_MENUTEXT = -18;
inline constexpr LONG SYSCLR_WINDOWTEXT = -17;
inline constexpr LONG SYSCLR_TITLETEXT = -16;
inline constexpr LONG SYSCLR_ACTIVEBORDER = -15;
inline constexpr LONG SYSCLR_INACTIVEBORDER = -14;
inline constexpr LONG SYSCLR_APPWORKSPACE = -13;
inline constexpr LONG SYSCLR_HELPBACKGROUND = -12;
inline constexpr LONG SYSCLR_HELPTEXT = -11;
inline constexpr LONG SYSCLR_HELPHILITE = -10;
inline constexpr LONG SYSCLR_FIRST = SYSCLR_SHADOWHILITEBGND;
inline constexpr LONG SYSCLR_LAST = SYSCLR_HELPHILITE;
inline constexpr LONG SYSCLR_CSYSCOLORS = SYSCLR_LAST - SYSCLR_FIRST + 1;

LONG WinQuerySysColor(HWND hwndDesktop, LONG clr, LONG lReserved);  // RGB value

// ---- Mixes -----------------------------------------------------------------------------------------
// Foreground mixes (GpiSetMix).
inline constexpr LONG FM_ERROR = -1;
inline constexpr LONG FM_DEFAULT = 0;
inline constexpr LONG FM_OR = 1;
inline constexpr LONG FM_OVERPAINT = 2;
inline constexpr LONG FM_XOR = 4;
inline constexpr LONG FM_LEAVEALONE = 5;
inline constexpr LONG FM_AND = 6;
inline constexpr LONG FM_SUBTRACT = 7;
inline constexpr LONG FM_MASKSRCNOT = 8;
inline constexpr LONG FM_ZERO = 9;
inline constexpr LONG FM_NOTMERGESRC = 10;
inline constexpr LONG FM_NOTXORSRC = 11;
inline constexpr LONG FM_INVERT = 12;
inline constexpr LONG FM_MERGESRCNOT = 13;
inline constexpr LONG FM_NOTCOPYSRC = 14;
inline constexpr LONG FM_MERGENOTSRC = 15;
inline constexpr LONG FM_NOTMASKSRC = 16;
inline constexpr LONG FM_ONE = 17;

// Background mixes (GpiSetBackMix). They share the BM_ prefix with the button messages of
// pm_controls.h (BM_CLICK ...); the names never coincide, the values are unrelated.
inline constexpr LONG BM_ERROR = -1;
inline constexpr LONG BM_DEFAULT = 0;
inline constexpr LONG BM_OR = 1;
inline constexpr LONG BM_OVERPAINT = 2;
inline constexpr LONG BM_XOR = 4;
inline constexpr LONG BM_LEAVEALONE = 5;

BOOL GpiSetMix(HPS hps, LONG lMixMode);
LONG GpiQueryMix(HPS hps);
BOOL GpiSetBackMix(HPS hps, LONG lMixMode);
LONG GpiQueryBackMix(HPS hps);

// ---- Lines -----------------------------------------------------------------------------------------
inline constexpr LONG LINETYPE_ERROR = -1;
inline constexpr LONG LINETYPE_DEFAULT = 0;
inline constexpr LONG LINETYPE_DOT = 1;
inline constexpr LONG LINETYPE_SHORTDASH = 2;
inline constexpr LONG LINETYPE_DASHDOT = 3;
inline constexpr LONG LINETYPE_DOUBLEDOT = 4;
inline constexpr LONG LINETYPE_LONGDASH = 5;
inline constexpr LONG LINETYPE_DASHDOUBLEDOT = 6;
inline constexpr LONG LINETYPE_SOLID = 7;
inline constexpr LONG LINETYPE_INVISIBLE = 8;
inline constexpr LONG LINETYPE_ALTERNATE = 9;  // every other pixel

inline constexpr FIXED LINEWIDTH_DEFAULT = 0;
inline constexpr FIXED LINEWIDTH_NORMAL = 0x00010000;
inline constexpr FIXED LINEWIDTH_THICK = 0x00020000;

BOOL GpiSetLineType(HPS hps, LONG lLineType);
LONG GpiQueryLineType(HPS hps);
BOOL GpiSetLineWidth(HPS hps, FIXED fxLineWidth);
BOOL GpiSetCurrentPosition(HPS hps, const POINTL* pptlPoint);
BOOL GpiQueryCurrentPosition(HPS hps, PPOINTL pptlPoint);
BOOL GpiMove(HPS hps, const POINTL* pptlPoint);
LONG GpiLine(HPS hps, const POINTL* pptlEndPoint);  // GPI_OK, GPI_ERROR
LONG GpiPolyLine(HPS hps, LONG lCount, const POINTL* aptlPoints);

// ---- Areas -----------------------------------------------------------------------------------------
inline constexpr LONG PATSYM_ERROR = -1;
inline constexpr LONG PATSYM_DEFAULT = 0;
inline constexpr LONG PATSYM_DENSE1 = 1;
inline constexpr LONG PATSYM_DENSE2 = 2;
inline constexpr LONG PATSYM_DENSE3 = 3;
inline constexpr LONG PATSYM_DENSE4 = 4;
inline constexpr LONG PATSYM_DENSE5 = 5;
inline constexpr LONG PATSYM_DENSE6 = 6;
inline constexpr LONG PATSYM_DENSE7 = 7;
inline constexpr LONG PATSYM_DENSE8 = 8;
inline constexpr LONG PATSYM_VERT = 9;
inline constexpr LONG PATSYM_HORIZ = 10;
inline constexpr LONG PATSYM_DIAG1 = 11;
inline constexpr LONG PATSYM_DIAG2 = 12;
inline constexpr LONG PATSYM_DIAG3 = 13;
inline constexpr LONG PATSYM_DIAG4 = 14;
inline constexpr LONG PATSYM_NOSHADE = 15;
inline constexpr LONG PATSYM_SOLID = 16;
inline constexpr LONG PATSYM_HALFTONE = 17;
inline constexpr LONG PATSYM_HATCH = 18;
inline constexpr LONG PATSYM_DIAGHATCH = 19;
inline constexpr LONG PATSYM_BLANK = 64;

// GpiBox control.
inline constexpr LONG DRO_FILL = 1;
inline constexpr LONG DRO_OUTLINE = 2;
inline constexpr LONG DRO_OUTLINEFILL = 3;

BOOL GpiSetPattern(HPS hps, LONG lPatternSymbol);
LONG GpiQueryPattern(HPS hps);
// Box from the current position to pptlPoint, corners rounded by the two axes (0: square).
LONG GpiBox(HPS hps, LONG lControl, const POINTL* pptlPoint, LONG lHRound, LONG lVRound);
LONG GpiSetPel(HPS hps, const POINTL* pptlPoint);
LONG GpiQueryPel(HPS hps, const POINTL* pptlPoint);  // colour of one pel, CLR_ERROR outside

// ---- Paths and clipping ----------------------------------------------------------------------------
inline constexpr LONG FPATH_ALTERNATE = 0;
inline constexpr LONG FPATH_WINDING = 2;
inline constexpr LONG FPATH_INCL = 0;
inline constexpr LONG FPATH_EXCL = 8;

inline constexpr LONG SCP_ALTERNATE = 0;
inline constexpr LONG SCP_WINDING = 2;
inline constexpr LONG SCP_AND = 4;
inline constexpr LONG SCP_RESET = 0;  // with path id 0: no clip path
inline constexpr LONG SCP_INCL = 0;
inline constexpr LONG SCP_EXCL = 8;

BOOL GpiBeginPath(HPS hps, LONG idPath);  // path id 1
BOOL GpiEndPath(HPS hps);
BOOL GpiCloseFigure(HPS hps);
LONG GpiFillPath(HPS hps, LONG idPath, LONG lOptions);
LONG GpiStrokePath(HPS hps, LONG idPath, ULONG flOptions);
BOOL GpiSetClipPath(HPS hps, LONG idPath, LONG lOptions);

// ---- Block transfer --------------------------------------------------------------------------------
inline constexpr LONG ROP_SRCCOPY = 0x00CC;
inline constexpr LONG ROP_SRCPAINT = 0x00EE;
inline constexpr LONG ROP_SRCAND = 0x0088;
inline constexpr LONG ROP_SRCINVERT = 0x0066;
inline constexpr LONG ROP_SRCERASE = 0x0044;
inline constexpr LONG ROP_NOTSRCCOPY = 0x0033;
inline constexpr LONG ROP_NOTSRCERASE = 0x0011;
inline constexpr LONG ROP_MERGECOPY = 0x00C0;
inline constexpr LONG ROP_MERGEPAINT = 0x00BB;
inline constexpr LONG ROP_PATCOPY = 0x00F0;
inline constexpr LONG ROP_PATPAINT = 0x00FB;
inline constexpr LONG ROP_PATINVERT = 0x005A;
inline constexpr LONG ROP_DSTINVERT = 0x0055;
inline constexpr LONG ROP_ZERO = 0x0000;
inline constexpr LONG ROP_ONE = 0x00FF;

// What to do with eliminated rows and columns when compressing.
inline constexpr ULONG BBO_OR = 0;
inline constexpr ULONG BBO_AND = 1;
inline constexpr ULONG BBO_IGNORE = 2;
inline constexpr ULONG BBO_PAL_COLORS = 4;
inline constexpr ULONG BBO_NO_COLOR_INFO = 8;

// aptlPoints in device pels: target lower-left (inclusive), target upper-right (exclusive), source
// lower-left [, source upper-right (exclusive) when stretching]: lCount 3 or 4.
LONG GpiBitBlt(HPS hpsTarget, HPS hpsSource, LONG lCount, const POINTL* aptlPoints, LONG lRop, ULONG flOptions);

// ---- Window drawing helpers ------------------------------------------------------------------------
// WinDrawBorder commands.
inline constexpr ULONG DB_PATCOPY = 0x0000;
inline constexpr ULONG DB_PATINVERT = 0x0001;
inline constexpr ULONG DB_DESTINVERT = 0x0002;
inline constexpr ULONG DB_AREAMIXMODE = 0x0003;
inline constexpr ULONG DB_ROP = 0x0007;
inline constexpr ULONG DB_INTERIOR = 0x0008;
inline constexpr ULONG DB_AREAATTRS = 0x0010;
inline constexpr ULONG DB_STANDARD = 0x0100;
inline constexpr ULONG DB_DLGBORDER = 0x0200;

BOOL WinFillRect(HPS hps, const RECTL* prcl, LONG lColor);
BOOL WinDrawBorder(HPS hps, const RECTL* prcl, LONG cx, LONG cy, LONG clrFore, LONG clrBack, ULONG flCmd);
BOOL WinInvertRect(HPS hps, const RECTL* prcl);
