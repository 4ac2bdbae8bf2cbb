// Bitmaps: the bitmap information headers, the bitmap file format (bitmap, icon, pointer and bitmap
// array files), and the calls that create, select, query, load and draw bitmaps.
//
// Every structure here is a byte layout shared with files and resources: packed (alignment 1),
// little-endian, the same on every host. Their sizes and field offsets are pinned in the tests.
// A multi-byte field may be misaligned: copy it, never bind a reference or pointer to it.
#pragma once
#include "pm_types.h"

#pragma pack(push, 1)

// Colour table entries.
struct RGB {
  BYTE bBlue;
  BYTE bGreen;
  BYTE bRed;
};
typedef RGB* PRGB;

struct RGB2 {
  BYTE bBlue;
  BYTE bGreen;
  BYTE bRed;
  BYTE fcOptions;  // 0
};
typedef RGB2* PRGB2;

// The 12-byte information header.
struct BITMAPINFOHEADER {
  ULONG cbFix;  // 12
  USHORT cx;
  USHORT cy;
  USHORT cPlanes;
  USHORT cBitCount;
};
typedef BITMAPINFOHEADER* PBITMAPINFOHEADER;

struct BITMAPINFO {
  ULONG cbFix;
  USHORT cx;
  USHORT cy;
  USHORT cPlanes;
  USHORT cBitCount;
  RGB argbColor[1];  // 2^cBitCount entries follow for 1, 4 and 8 bits per pel
};
typedef BITMAPINFO* PBITMAPINFO;

// The 64-byte information header. Shorter forms (cbFix 16 and up) carry the leading fields only.
struct BITMAPINFOHEADER2 {
  ULONG cbFix;  // 64
  ULONG cx;
  ULONG cy;
  USHORT cPlanes;
  USHORT cBitCount;
  ULONG ulCompression;  // BCA_*
  ULONG cbImage;        // bytes of image data, 0 for uncompressed bitmaps
  ULONG cxResolution;
  ULONG cyResolution;
  ULONG cclrUsed;
  ULONG cclrImportant;
  USHORT usUnits;
  USHORT usReserved;
  USHORT usRecording;
  USHORT usRendering;
  ULONG cSize1;
  ULONG cSize2;
  ULONG ulColorEncoding;
  ULONG ulIdentifier;
};
typedef BITMAPINFOHEADER2* PBITMAPINFOHEADER2;

struct BITMAPINFO2 {
  ULONG cbFix;
  ULONG cx;
  ULONG cy;
  USHORT cPlanes;
  USHORT cBitCount;
  ULONG ulCompression;
  ULONG cbImage;
  ULONG cxResolution;
  ULONG cyResolution;
  ULONG cclrUsed;
  ULONG cclrImportant;
  USHORT usUnits;
  USHORT usReserved;
  USHORT usRecording;
  USHORT usRendering;
  ULONG cSize1;
  ULONG cSize2;
  ULONG ulColorEncoding;
  ULONG ulIdentifier;
  RGB2 argbColor[1];  // the colour table follows the header
};
typedef BITMAPINFO2* PBITMAPINFO2;

// File headers. An icon or pointer file holds two in a row: the AND/XOR mask (twice the height),
// then the colour bitmap.
struct BITMAPFILEHEADER {
  USHORT usType;  // BFT_*
  ULONG cbSize;   // size of this header including the information header
  SHORT xHotspot;
  SHORT yHotspot;
  ULONG offBits;  // offset of the bits from the start of the file
  BITMAPINFOHEADER bmp;
};
typedef BITMAPFILEHEADER* PBITMAPFILEHEADER;

struct BITMAPFILEHEADER2 {
  USHORT usType;
  ULONG cbSize;
  SHORT xHotspot;
  SHORT yHotspot;
  ULONG offBits;
  BITMAPINFOHEADER2 bmp2;
};
typedef BITMAPFILEHEADER2* PBITMAPFILEHEADER2;

// One entry of a bitmap array file ("BA"), followed by the entry's file header.
struct BITMAPARRAYFILEHEADER {
  USHORT usType;  // BFT_BITMAPARRAY
  ULONG cbSize;
  ULONG offNext;  // offset of the next entry from the start of the file; 0 for the last
  USHORT cxDisplay;
  USHORT cyDisplay;
  BITMAPFILEHEADER bfh;
};
typedef BITMAPARRAYFILEHEADER* PBITMAPARRAYFILEHEADER;

struct BITMAPARRAYFILEHEADER2 {
  USHORT usType;
  ULONG cbSize;
  ULONG offNext;
  USHORT cxDisplay;
  USHORT cyDisplay;
  BITMAPFILEHEADER2 bfh2;
};
typedef BITMAPARRAYFILEHEADER2* PBITMAPARRAYFILEHEADER2;

#pragma pack(pop)

// File types: the first two bytes of the header read as a little-endian USHORT.
inline constexpr USHORT BFT_BMAP = 0x4D42;          // "BM"
inline constexpr USHORT BFT_ICON = 0x4349;          // "IC"
inline constexpr USHORT BFT_POINTER = 0x5450;       // "PT"
inline constexpr USHORT BFT_COLORICON = 0x4943;     // "CI"
inline constexpr USHORT BFT_COLORPOINTER = 0x5043;  // "CP"
inline constexpr USHORT BFT_BITMAPARRAY = 0x4142;   // "BA"

// Compression (ulCompression).
inline constexpr ULONG BCA_UNCOMP = 0;
inline constexpr ULONG BCA_RLE8 = 1;
inline constexpr ULONG BCA_RLE4 = 2;
inline constexpr ULONG BCA_HUFFMAN1D = 3;
inline constexpr ULONG BCA_RLE24 = 4;

// Errors of the bitmap calls (WinGetLastError). Our own block of numbers.
inline constexpr ERRORID PMERR_INVALID_HBITMAP = 0x2101;
inline constexpr ERRORID PMERR_INVALID_INFO_TABLE = 0x2102;  // a header or format we cannot use
inline constexpr ERRORID PMERR_BITMAP_IS_SELECTED = 0x2103;  // deleting or selecting it twice
inline constexpr ERRORID PMERR_NOT_MEMORY_PS = 0x2104;       // GpiSetBitmap on a PS without memory DC
inline constexpr ERRORID PMERR_NO_BITMAP_SELECTED = 0x2105;  // GpiQuery/SetBitmapBits

// GpiCreateBitmap options.
inline constexpr ULONG CBM_INIT = 0x0004;  // initialise from pbInitData (not a combo box message)

inline constexpr HBITMAP HBM_ERROR = 0xFFFFFFFF;  // GpiSetBitmap failure

HBITMAP GpiCreateBitmap(HPS hps, const BITMAPINFOHEADER2* pbmpNew, ULONG flOptions, const BYTE* pbInitData,
                        const BITMAPINFO2* pbmiInfoTable);
BOOL GpiDeleteBitmap(HBITMAP hbm);
HBITMAP GpiSetBitmap(HPS hps, HBITMAP hbm);  // selects hbm (0: none) into a memory PS; the previous one
HBITMAP GpiLoadBitmap(HPS hps, HMODULE hmod, ULONG idBitmap, LONG lWidth, LONG lHeight);  // 0,0: own size
BOOL GpiQueryBitmapParameters(HBITMAP hbm, PBITMAPINFOHEADER pbmpData);
BOOL GpiQueryBitmapInfoHeader(HBITMAP hbm, PBITMAPINFOHEADER2 pbmpData);
// Scan lines of the bitmap selected into hps; rows padded to 32 bits; returns the lines copied.
LONG GpiQueryBitmapBits(HPS hps, LONG lScanStart, LONG lScans, PBYTE pbBuffer, PBITMAPINFO2 pbmiInfoTable);
LONG GpiSetBitmapBits(HPS hps, LONG lScanStart, LONG lScans, const BYTE* pbBuffer, const BITMAPINFO2* pbmiInfoTable);
// Pairs of (planes, bits per pel) the device supports, its preferred format first.
BOOL GpiQueryDeviceBitmapFormats(HPS hps, LONG lCount, PLONG alArray);
// Block transfer from a bitmap that need not be selected anywhere; points as for GpiBitBlt.
LONG GpiWCBitBlt(HPS hpsTarget, HBITMAP hbmSource, LONG lCount, const POINTL* aptlPoints, LONG lRop, ULONG flOptions);

// WinDrawBitmap flags.
inline constexpr ULONG DBM_NORMAL = 0x0000;
inline constexpr ULONG DBM_INVERT = 0x0001;
inline constexpr ULONG DBM_HALFTONE = 0x0002;
inline constexpr ULONG DBM_STRETCH = 0x0004;     // pptlDst is then a RECTL
inline constexpr ULONG DBM_IMAGEATTRS = 0x0008;  // take the PS's image colours for one-bit bitmaps
inline constexpr ULONG DBM_XOR = 0x0010;

// pwrcSrc: the part of the bitmap (null: all); pptlDst: the lower-left target point.
BOOL WinDrawBitmap(HPS hpsDst, HBITMAP hbm, const RECTL* pwrcSrc, const POINTL* pptlDst, LONG clrFore, LONG clrBack,
                   ULONG fl);

// System bitmaps (WinGetSysBitmap returns a copy the caller deletes).
inline constexpr ULONG SBMP_OLD_SYSMENU = 1;
inline constexpr ULONG SBMP_OLD_SBUPARROW = 2;
inline constexpr ULONG SBMP_OLD_SBDNARROW = 3;
inline constexpr ULONG SBMP_OLD_SBRGARROW = 4;
inline constexpr ULONG SBMP_OLD_SBLFARROW = 5;
inline constexpr ULONG SBMP_MENUCHECK = 6;
inline constexpr ULONG SBMP_OLD_CHECKBOXES = 7;
inline constexpr ULONG SBMP_BTNCORNERS = 8;
inline constexpr ULONG SBMP_OLD_MINBUTTON = 9;
inline constexpr ULONG SBMP_OLD_MAXBUTTON = 10;
inline constexpr ULONG SBMP_OLD_RESTOREBUTTON = 11;
inline constexpr ULONG SBMP_OLD_CHILDSYSMENU = 12;
inline constexpr ULONG SBMP_DRIVE = 15;
inline constexpr ULONG SBMP_FILE = 16;
inline constexpr ULONG SBMP_FOLDER = 17;
inline constexpr ULONG SBMP_TREEPLUS = 18;
inline constexpr ULONG SBMP_TREEMINUS = 19;
inline constexpr ULONG SBMP_PROGRAM = 22;
inline constexpr ULONG SBMP_MENUATTACHED = 23;
inline constexpr ULONG SBMP_SIZEBOX = 24;
inline constexpr ULONG SBMP_SYSMENU = 25;
inline constexpr ULONG SBMP_MINBUTTON = 26;
inline constexpr ULONG SBMP_MAXBUTTON = 27;
inline constexpr ULONG SBMP_RESTOREBUTTON = 28;
inline constexpr ULONG SBMP_CHILDSYSMENU = 29;
inline constexpr ULONG SBMP_SYSMENUDEP = 30;
inline constexpr ULONG SBMP_MINBUTTONDEP = 31;
inline constexpr ULONG SBMP_MAXBUTTONDEP = 32;
inline constexpr ULONG SBMP_RESTOREBUTTONDEP = 33;
inline constexpr ULONG SBMP_CHILDSYSMENUDEP = 34;
inline constexpr ULONG SBMP_SBUPARROW = 35;
inline constexpr ULONG SBMP_SBDNARROW = 36;
inline constexpr ULONG SBMP_SBLFARROW = 37;
inline constexpr ULONG SBMP_SBRGARROW = 38;
inline constexpr ULONG SBMP_SBUPARROWDEP = 39;
inline constexpr ULONG SBMP_SBDNARROWDEP = 40;
inline constexpr ULONG SBMP_SBLFARROWDEP = 41;
inline constexpr ULONG SBMP_SBRGARROWDEP = 42;
inline constexpr ULONG SBMP_SBUPARROWDIS = 43;
inline constexpr ULONG SBMP_SBDNARROWDIS = 44;
inline constexpr ULONG SBMP_SBLFARROWDIS = 45;
inline constexpr ULONG SBMP_SBRGARROWDIS = 46;
inline constexpr ULONG SBMP_COMBODOWN = 47;
inline constexpr ULONG SBMP_CHECKBOXES = 48;

HBITMAP WinGetSysBitmap(HWND hwndDesktop, ULONG ibm);
