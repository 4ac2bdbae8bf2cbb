// Fonts and text: font attributes and metrics, font enumeration, logical fonts, character strings,
// text boxes and WinDrawText.
#pragma once
#include "pm_types.h"

inline constexpr ULONG FACESIZE = 32;

typedef CHAR STR8[8];  // logical font name
typedef STR8* PSTR8;
typedef const CHAR* PCCH;  // counted characters, not necessarily zero-terminated

// ---- Font attributes (GpiCreateLogFont, MLM_SETFONT) -----------------------------------------------
struct FATTRS {
  USHORT usRecordLength;  // sizeof(FATTRS) = 56
  USHORT fsSelection;     // FATTR_SEL_*
  LONG lMatch;            // 0, or the lMatch of a FONTMETRICS for that exact font
  CHAR szFacename[FACESIZE];
  USHORT idRegistry;
  USHORT usCodePage;     // 0: the process code page (437)
  LONG lMaxBaselineExt;  // height in pels; 0 with an outline font
  LONG lAveCharWidth;
  USHORT fsType;     // FATTR_TYPE_*
  USHORT fsFontUse;  // FATTR_FONTUSE_*
};
typedef FATTRS* PFATTRS;

inline constexpr USHORT FATTR_SEL_ITALIC = 0x0001;
inline constexpr USHORT FATTR_SEL_UNDERSCORE = 0x0002;
inline constexpr USHORT FATTR_SEL_OUTLINE = 0x0008;
inline constexpr USHORT FATTR_SEL_STRIKEOUT = 0x0010;
inline constexpr USHORT FATTR_SEL_BOLD = 0x0020;

inline constexpr USHORT FATTR_TYPE_KERNING = 0x0004;
inline constexpr USHORT FATTR_TYPE_MBCS = 0x0008;
inline constexpr USHORT FATTR_TYPE_DBCS = 0x0010;
inline constexpr USHORT FATTR_TYPE_ANTIALIASED = 0x0020;

inline constexpr USHORT FATTR_FONTUSE_NOMIX = 0x0002;
inline constexpr USHORT FATTR_FONTUSE_OUTLINE = 0x0004;
inline constexpr USHORT FATTR_FONTUSE_TRANSFORMABLE = 0x0008;

// ---- Font metrics (GpiQueryFonts, GpiQueryFontMetrics): 228 bytes ----------------------------------
struct PANOSE {
  BYTE bFamilyType;
  BYTE bSerifStyle;
  BYTE bWeight;
  BYTE bProportion;
  BYTE bContrast;
  BYTE bStrokeVariation;
  BYTE bArmStyle;
  BYTE bLetterform;
  BYTE bMidline;
  BYTE bXHeight;
  BYTE fbPassedISO;
  BYTE fbFailedISO;
};

struct FONTMETRICS {
  CHAR szFamilyname[FACESIZE];
  CHAR szFacename[FACESIZE];
  USHORT idRegistry;
  USHORT usCodePage;
  LONG lEmHeight;
  LONG lXHeight;
  LONG lMaxAscender;
  LONG lMaxDescender;
  LONG lLowerCaseAscent;
  LONG lLowerCaseDescent;
  LONG lInternalLeading;
  LONG lExternalLeading;
  LONG lAveCharWidth;
  LONG lMaxCharInc;
  LONG lEmInc;
  LONG lMaxBaselineExt;
  SHORT sCharSlope;
  SHORT sInlineDir;
  SHORT sCharRot;
  USHORT usWeightClass;
  USHORT usWidthClass;
  SHORT sXDeviceRes;  // dots per inch the font was made for
  SHORT sYDeviceRes;
  SHORT sFirstChar;
  SHORT sLastChar;
  SHORT sDefaultChar;
  SHORT sBreakChar;
  SHORT sNominalPointSize;  // tenths of a point
  SHORT sMinimumPointSize;
  SHORT sMaximumPointSize;
  USHORT fsType;       // FM_TYPE_*
  USHORT fsDefn;       // FM_DEFN_*
  USHORT fsSelection;  // FM_SEL_*
  USHORT fsCapabilities;
  LONG lSubscriptXSize;
  LONG lSubscriptYSize;
  LONG lSubscriptXOffset;
  LONG lSubscriptYOffset;
  LONG lSuperscriptXSize;
  LONG lSuperscriptYSize;
  LONG lSuperscriptXOffset;
  LONG lSuperscriptYOffset;
  LONG lUnderscoreSize;
  LONG lUnderscorePosition;
  LONG lStrikeoutSize;
  LONG lStrikeoutPosition;
  SHORT sKerningPairs;
  SHORT sFamilyClass;
  LONG lMatch;
  LONG FamilyNameAtom;
  LONG FaceNameAtom;
  PANOSE panose;
};
typedef FONTMETRICS* PFONTMETRICS;

inline constexpr USHORT FM_TYPE_FIXED = 0x0001;
inline constexpr USHORT FM_TYPE_LICENSED = 0x0002;
inline constexpr USHORT FM_TYPE_KERNING = 0x0004;
inline constexpr USHORT FM_TYPE_DBCS = 0x0010;
inline constexpr USHORT FM_TYPE_MBCS = 0x0018;
inline constexpr USHORT FM_TYPE_FACETRUNC = 0x1000;
inline constexpr USHORT FM_TYPE_FAMTRUNC = 0x2000;
inline constexpr USHORT FM_TYPE_ATOMS = 0x4000;
inline constexpr USHORT FM_TYPE_64K = 0x8000;

inline constexpr USHORT FM_DEFN_OUTLINE = 0x0001;  // scalable: usable at any size and resolution
inline constexpr USHORT FM_DEFN_IFI = 0x0002;
inline constexpr USHORT FM_DEFN_WIN = 0x0004;
inline constexpr USHORT FM_DEFN_GENERIC = 0x8000;

inline constexpr USHORT FM_SEL_ITALIC = 0x0001;
inline constexpr USHORT FM_SEL_UNDERSCORE = 0x0002;
inline constexpr USHORT FM_SEL_NEGATIVE = 0x0004;
inline constexpr USHORT FM_SEL_OUTLINE = 0x0008;
inline constexpr USHORT FM_SEL_STRIKEOUT = 0x0010;
inline constexpr USHORT FM_SEL_BOLD = 0x0020;

inline constexpr USHORT FM_CAP_NOMIX = 0x0001;

// GpiQueryFonts options.
inline constexpr ULONG QF_PUBLIC = 0x0001;
inline constexpr ULONG QF_PRIVATE = 0x0002;
inline constexpr ULONG QF_NO_GENERIC = 0x0004;
inline constexpr ULONG QF_NO_DEVICE = 0x0008;

// pszFacename null: every face. *plReqFonts in: records wanted (0: just count), out: records returned.
// Result: the fonts not returned, GPI_ALTERROR on failure.
LONG GpiQueryFonts(HPS hps, ULONG flOptions, PCSZ pszFacename, PLONG plReqFonts, LONG lMetricsLength,
                   PFONTMETRICS afmMetrics);
BOOL GpiQueryFontMetrics(HPS hps, LONG lMetricsLength, PFONTMETRICS pfmMetrics);

// ---- Logical fonts ---------------------------------------------------------------------------------
inline constexpr LONG LCID_DEFAULT = 0;
inline constexpr LONG FONT_DEFAULT = 1;  // GpiCreateLogFont: a default font was substituted
inline constexpr LONG FONT_MATCH = 2;    // the font asked for was found

// Binds logical font id lLcid (1 to 254) to the font best matching the attributes; GPI_ERROR on failure.
LONG GpiCreateLogFont(HPS hps, const STR8* pName, LONG lLcid, const FATTRS* pfatAttrs);
BOOL GpiDeleteSetId(HPS hps, LONG lLcid);
BOOL GpiSetCharSet(HPS hps, LONG llcid);
LONG GpiQueryCharSet(HPS hps);

// ---- Character strings -----------------------------------------------------------------------------
LONG GpiCharString(HPS hps, LONG lCount, PCCH pchString);
LONG GpiCharStringAt(HPS hps, const POINTL* pptlPoint, LONG lCount, PCCH pchString);  // baseline start

// GpiQueryTextBox corners, relative to the start point on the baseline.
inline constexpr LONG TXTBOX_TOPLEFT = 0;
inline constexpr LONG TXTBOX_BOTTOMLEFT = 1;
inline constexpr LONG TXTBOX_TOPRIGHT = 2;
inline constexpr LONG TXTBOX_BOTTOMRIGHT = 3;
inline constexpr LONG TXTBOX_CONCAT = 4;  // where the next string would start
inline constexpr LONG TXTBOX_COUNT = 5;

BOOL GpiQueryTextBox(HPS hps, LONG lCount1, PCCH pchString, LONG lCount2, PPOINTL aptlPoints);

// ---- WinDrawText -----------------------------------------------------------------------------------
inline constexpr ULONG DT_LEFT = 0x0000;
inline constexpr ULONG DT_QUERYEXTENT = 0x0002;  // measure only: prcl becomes the text's bounds
inline constexpr ULONG DT_UNDERSCORE = 0x0010;
inline constexpr ULONG DT_STRIKEOUT = 0x0020;
inline constexpr ULONG DT_TEXTATTRS = 0x0040;  // use the PS's colours instead of clrFore/clrBack
inline constexpr ULONG DT_EXTERNALLEADING = 0x0080;
inline constexpr ULONG DT_CENTER = 0x0100;
inline constexpr ULONG DT_RIGHT = 0x0200;
inline constexpr ULONG DT_TOP = 0x0000;
inline constexpr ULONG DT_VCENTER = 0x0400;
inline constexpr ULONG DT_BOTTOM = 0x0800;
inline constexpr ULONG DT_HALFTONE = 0x1000;
inline constexpr ULONG DT_MNEMONIC = 0x2000;  // "~" underlines the next character
inline constexpr ULONG DT_WORDBREAK = 0x4000;
inline constexpr ULONG DT_ERASERECT = 0x8000;

// cchText -1: up to the terminating zero. Returns the characters drawn (with DT_WORDBREAK: that fit).
LONG WinDrawText(HPS hps, LONG cchText, PCCH lpchText, PRECTL prcl, LONG clrFore, LONG clrBack, ULONG flCmd);
