// Device contexts: opening the screen, memory and information devices, and their capabilities.
#pragma once
#include "pm_types.h"

typedef LHANDLE HMF;  // metafile, returned by DevCloseDC of a metafile device

// DevOpenDC device types.
inline constexpr LONG OD_QUEUED = 2;
inline constexpr LONG OD_DIRECT = 5;
inline constexpr LONG OD_INFO = 6;
inline constexpr LONG OD_METAFILE = 7;
inline constexpr LONG OD_MEMORY = 8;  // a bitmap device compatible with hdcComp (0: the screen)
inline constexpr LONG OD_METAFILE_NOQUERY = 9;

struct DRIVDATA {
  LONG cb;
  LONG lVersion;
  CHAR szDeviceName[32];
  CHAR abGeneralData[1];
};
typedef DRIVDATA* PDRIVDATA;

// The open data: lCount leading fields are read, the others count as null. Address fields are
// pointer-sized on this host.
struct DEVOPENSTRUC {
  PSZ pszLogAddress;
  PSZ pszDriverName;
  PDRIVDATA pdriv;
  PSZ pszDataType;
  PSZ pszComment;
  PSZ pszQueueProcName;
  PSZ pszQueueProcParams;
  PSZ pszSpoolerParams;
  PSZ pszNetworkParams;
};
typedef DEVOPENSTRUC* PDEVOPENSTRUC;
typedef PSZ* PDEVOPENDATA;  // DevOpenDC takes the open data as an array of text addresses

// DevQueryCaps items.
inline constexpr LONG CAPS_FAMILY = 0;
inline constexpr LONG CAPS_IO_CAPS = 1;
inline constexpr LONG CAPS_TECHNOLOGY = 2;
inline constexpr LONG CAPS_DRIVER_VERSION = 3;
inline constexpr LONG CAPS_WIDTH = 4;  // pels
inline constexpr LONG CAPS_HEIGHT = 5;
inline constexpr LONG CAPS_WIDTH_IN_CHARS = 6;
inline constexpr LONG CAPS_HEIGHT_IN_CHARS = 7;
inline constexpr LONG CAPS_HORIZONTAL_RESOLUTION = 8;  // pels per metre
inline constexpr LONG CAPS_VERTICAL_RESOLUTION = 9;
inline constexpr LONG CAPS_CHAR_WIDTH = 10;
inline constexpr LONG CAPS_CHAR_HEIGHT = 11;
inline constexpr LONG CAPS_SMALL_CHAR_WIDTH = 12;
inline constexpr LONG CAPS_SMALL_CHAR_HEIGHT = 13;
inline constexpr LONG CAPS_COLORS = 14;
inline constexpr LONG CAPS_COLOR_PLANES = 15;
inline constexpr LONG CAPS_COLOR_BITCOUNT = 16;
inline constexpr LONG CAPS_COLOR_TABLE_SUPPORT = 17;
inline constexpr LONG CAPS_MOUSE_BUTTONS = 18;
inline constexpr LONG CAPS_FOREGROUND_MIX_SUPPORT = 19;
inline constexpr LONG CAPS_BACKGROUND_MIX_SUPPORT = 20;
inline constexpr LONG CAPS_VIO_LOADABLE_FONTS = 21;
inline constexpr LONG CAPS_WINDOW_BYTE_ALIGNMENT = 22;
inline constexpr LONG CAPS_BITMAP_FORMATS = 23;
inline constexpr LONG CAPS_RASTER_CAPS = 24;
inline constexpr LONG CAPS_MARKER_HEIGHT = 25;
inline constexpr LONG CAPS_MARKER_WIDTH = 26;
inline constexpr LONG CAPS_DEVICE_FONTS = 27;
inline constexpr LONG CAPS_GRAPHICS_SUBSET = 28;
inline constexpr LONG CAPS_GRAPHICS_VERSION = 29;
inline constexpr LONG CAPS_GRAPHICS_VECTOR_SUBSET = 30;
inline constexpr LONG CAPS_DEVICE_WINDOWING = 31;
inline constexpr LONG CAPS_ADDITIONAL_GRAPHICS = 32;
inline constexpr LONG CAPS_PHYS_COLORS = 33;
inline constexpr LONG CAPS_COLOR_INDEX = 34;
inline constexpr LONG CAPS_GRAPHICS_CHAR_WIDTH = 35;
inline constexpr LONG CAPS_GRAPHICS_CHAR_HEIGHT = 36;
inline constexpr LONG CAPS_HORIZONTAL_FONT_RES = 37;  // dots per inch for text
inline constexpr LONG CAPS_VERTICAL_FONT_RES = 38;
inline constexpr LONG CAPS_DEVICE_FONT_SIM = 39;
inline constexpr LONG CAPS_LINEWIDTH_THICK = 40;
inline constexpr LONG CAPS_DEVICE_POLYSET_POINTS = 41;

// pszToken "*": no initialisation data from elsewhere.
HDC DevOpenDC(HAB hab, LONG lType, PCSZ pszToken, LONG lCount, PDEVOPENDATA pdopData, HDC hdcComp);
// DevCloseDC results besides the metafile handle of a metafile device.
inline constexpr LONG DEV_ERROR = 0;
inline constexpr LONG DEV_OK = 1;

HMF DevCloseDC(HDC hdc);
BOOL DevQueryCaps(HDC hdc, LONG lStart, LONG lCount, PLONG alArray);
