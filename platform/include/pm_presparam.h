// Presentation parameters: per-window colours and fonts, inherited along the owner chain.
#pragma once
#include "pm_types.h"

// Attribute ids. Colours come in pairs: the RGB form (4 bytes, 0x00RRGGBB) and the index form
// (4 bytes, a colour index or SYSCLR_ value).
inline constexpr ULONG PP_FOREGROUNDCOLOR = 1;
inline constexpr ULONG PP_FOREGROUNDCOLORINDEX = 2;
inline constexpr ULONG PP_BACKGROUNDCOLOR = 3;
inline constexpr ULONG PP_BACKGROUNDCOLORINDEX = 4;
inline constexpr ULONG PP_HILITEFOREGROUNDCOLOR = 5;
inline constexpr ULONG PP_HILITEFOREGROUNDCOLORINDEX = 6;
inline constexpr ULONG PP_HILITEBACKGROUNDCOLOR = 7;
inline constexpr ULONG PP_HILITEBACKGROUNDCOLORINDEX = 8;
inline constexpr ULONG PP_DISABLEDFOREGROUNDCOLOR = 9;
inline constexpr ULONG PP_DISABLEDFOREGROUNDCOLORINDEX = 10;
inline constexpr ULONG PP_DISABLEDBACKGROUNDCOLOR = 11;
inline constexpr ULONG PP_DISABLEDBACKGROUNDCOLORINDEX = 12;
inline constexpr ULONG PP_BORDERCOLOR = 13;
inline constexpr ULONG PP_BORDERCOLORINDEX = 14;
inline constexpr ULONG PP_FONTNAMESIZE = 15;  // text "<points>.<face>", zero included
inline constexpr ULONG PP_FONTHANDLE = 16;
inline constexpr ULONG PP_RESERVED = 17;
inline constexpr ULONG PP_ACTIVECOLOR = 18;
inline constexpr ULONG PP_ACTIVECOLORINDEX = 19;
inline constexpr ULONG PP_INACTIVECOLOR = 20;
inline constexpr ULONG PP_INACTIVECOLORINDEX = 21;
inline constexpr ULONG PP_ACTIVETEXTFGNDCOLOR = 22;
inline constexpr ULONG PP_ACTIVETEXTFGNDCOLORINDEX = 23;
inline constexpr ULONG PP_ACTIVETEXTBGNDCOLOR = 24;
inline constexpr ULONG PP_ACTIVETEXTBGNDCOLORINDEX = 25;
inline constexpr ULONG PP_INACTIVETEXTFGNDCOLOR = 26;
inline constexpr ULONG PP_INACTIVETEXTFGNDCOLORINDEX = 27;
inline constexpr ULONG PP_INACTIVETEXTBGNDCOLOR = 28;
inline constexpr ULONG PP_INACTIVETEXTBGNDCOLORINDEX = 29;
inline constexpr ULONG PP_SHADOW = 30;
inline constexpr ULONG PP_MENUFOREGROUNDCOLOR = 31;
inline constexpr ULONG PP_MENUFOREGROUNDCOLORINDEX = 32;
inline constexpr ULONG PP_MENUBACKGROUNDCOLOR = 33;
inline constexpr ULONG PP_MENUBACKGROUNDCOLORINDEX = 34;
inline constexpr ULONG PP_MENUHILITEFGNDCOLOR = 35;
inline constexpr ULONG PP_MENUHILITEFGNDCOLORINDEX = 36;
inline constexpr ULONG PP_MENUHILITEBGNDCOLOR = 37;
inline constexpr ULONG PP_MENUHILITEBGNDCOLORINDEX = 38;
inline constexpr ULONG PP_MENUDISABLEDFGNDCOLOR = 39;
inline constexpr ULONG PP_MENUDISABLEDFGNDCOLORINDEX = 40;
inline constexpr ULONG PP_MENUDISABLEDBGNDCOLOR = 41;
inline constexpr ULONG PP_MENUDISABLEDBGNDCOLORINDEX = 42;
inline constexpr ULONG PP_USER = 0x8000;  // first id free for applications

// WinQueryPresParam options.
inline constexpr ULONG QPF_NOINHERIT = 0x0001;      // this window only, not its owners
inline constexpr ULONG QPF_ID1COLORINDEX = 0x0002;  // convert an index value of id1 to RGB
inline constexpr ULONG QPF_ID2COLORINDEX = 0x0004;  // the same for id2
inline constexpr ULONG QPF_PURERGBCOLOR = 0x0008;
inline constexpr ULONG QPF_VALIDFLAGS = 0x000F;

// Presentation parameters as a dialog template item and WinCreateWindow carry them: a byte layout,
// packed, each PARAM followed directly by the next.
#pragma pack(push, 1)
struct PARAM {
  ULONG id;
  ULONG cb;  // bytes of ab
  BYTE ab[1];
};
typedef PARAM* PPARAM;

struct PRESPARAMS {
  ULONG cb;  // bytes of aparam
  PARAM aparam[1];
};
typedef PRESPARAMS* PPRESPARAMS;
#pragma pack(pop)

BOOL WinSetPresParam(HWND hwnd, ULONG id, ULONG cbParam, const void* pbParam);
// Looks for id1, then id2 (either may be 0), on the window and, unless QPF_NOINHERIT, its owners.
// Returns the bytes copied to pbBuf (0: not found) and the id found in *pulId.
ULONG WinQueryPresParam(HWND hwnd, ULONG id1, ULONG id2, PULONG pulId, ULONG cbBuf, PVOID pbBuf, ULONG fs);
BOOL WinRemovePresParam(HWND hwnd, ULONG id);
