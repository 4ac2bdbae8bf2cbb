// Basic types of the PM-style interface: integer widths, handles, message parameters, points and
// rectangles. Our own declarations, written for a 64-bit host: handles are 32-bit values (index plus
// generation count), while MPARAM, MRESULT and every field that holds an address are pointer-sized.
#pragma once
#include <cstdint>

typedef int32_t BOOL;
typedef int32_t LONG;
typedef uint32_t ULONG;
typedef int16_t SHORT;
typedef uint16_t USHORT;
typedef char CHAR;
typedef unsigned char UCHAR;
typedef unsigned char BYTE;
typedef void VOID;
typedef int32_t INT;
typedef uint32_t UINT;

typedef LONG* PLONG;
typedef ULONG* PULONG;
typedef SHORT* PSHORT;
typedef USHORT* PUSHORT;
typedef BYTE* PBYTE;
typedef CHAR* PCHAR;
typedef UCHAR* PUCHAR;
typedef void* PVOID;
typedef PVOID* PPVOID;
typedef char* PSZ;
typedef const char* PCSZ;
typedef BOOL* PBOOL;

inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

typedef ULONG APIRET;   // base-service return code: 0 (NO_ERROR) or an error number
typedef ULONG ERRORID;  // window-system error: severity in the high 16 bits, error number in the low

// Handles: 32-bit, validated on every call; 0 is never a valid handle.
typedef ULONG LHANDLE;
typedef LHANDLE HAB;
typedef LHANDLE HMQ;
typedef LHANDLE HWND;
typedef LHANDLE HPS;
typedef LHANDLE HDC;
typedef LHANDLE HBITMAP;
typedef LHANDLE HPOINTER;
typedef LHANDLE HACCEL;
typedef LHANDLE HMODULE;
typedef LHANDLE HLIB;
typedef LHANDLE HSWITCH;
typedef LHANDLE HFILE;
typedef LHANDLE HRGN;
typedef LHANDLE HENUM;
typedef LHANDLE HATOMTBL;
typedef ULONG PID;
typedef ULONG TID;
typedef HWND* PHWND;
typedef HFILE* PHFILE;
typedef PID* PPID;

inline constexpr HWND NULLHANDLE = 0;

// Message parameters and results: pointer-sized on this host.
typedef void* MPARAM;
typedef void* MRESULT;
typedef MPARAM* PMPARAM;

typedef MRESULT (*PFNWP)(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// Packing helpers: 16-bit halves live in the low 32 bits, as on PM.
#define MPVOID (static_cast<MPARAM>(nullptr))
inline MPARAM MPFROMP(const void* p) { return const_cast<void*>(p); }
inline MPARAM MPFROMHWND(HWND h) { return reinterpret_cast<MPARAM>(static_cast<uintptr_t>(h)); }
inline MPARAM MPFROMCHAR(UCHAR c) { return reinterpret_cast<MPARAM>(static_cast<uintptr_t>(c)); }
inline MPARAM MPFROMSHORT(USHORT s) { return reinterpret_cast<MPARAM>(static_cast<uintptr_t>(s)); }
inline MPARAM MPFROM2SHORT(USHORT lo, USHORT hi) {
  return reinterpret_cast<MPARAM>(static_cast<uintptr_t>(static_cast<ULONG>(lo) | (static_cast<ULONG>(hi) << 16)));
}
inline MPARAM MPFROMLONG(ULONG l) { return reinterpret_cast<MPARAM>(static_cast<uintptr_t>(l)); }

inline PVOID PVOIDFROMMP(MPARAM mp) { return mp; }
inline HWND HWNDFROMMP(MPARAM mp) { return static_cast<HWND>(reinterpret_cast<uintptr_t>(mp)); }
inline UCHAR CHAR1FROMMP(MPARAM mp) { return static_cast<UCHAR>(reinterpret_cast<uintptr_t>(mp)); }
inline UCHAR CHAR2FROMMP(MPARAM mp) { return static_cast<UCHAR>(reinterpret_cast<uintptr_t>(mp) >> 8); }
inline UCHAR CHAR3FROMMP(MPARAM mp) { return static_cast<UCHAR>(reinterpret_cast<uintptr_t>(mp) >> 16); }
inline UCHAR CHAR4FROMMP(MPARAM mp) { return static_cast<UCHAR>(reinterpret_cast<uintptr_t>(mp) >> 24); }
inline USHORT SHORT1FROMMP(MPARAM mp) { return static_cast<USHORT>(reinterpret_cast<uintptr_t>(mp)); }
inline USHORT SHORT2FROMMP(MPARAM mp) { return static_cast<USHORT>(reinterpret_cast<uintptr_t>(mp) >> 16); }
inline ULONG LONGFROMMP(MPARAM mp) { return static_cast<ULONG>(reinterpret_cast<uintptr_t>(mp)); }

inline MRESULT MRFROMP(const void* p) { return const_cast<void*>(p); }
inline MRESULT MRFROMSHORT(USHORT s) { return reinterpret_cast<MRESULT>(static_cast<uintptr_t>(s)); }
inline MRESULT MRFROM2SHORT(USHORT lo, USHORT hi) { return MPFROM2SHORT(lo, hi); }
inline MRESULT MRFROMLONG(ULONG l) { return reinterpret_cast<MRESULT>(static_cast<uintptr_t>(l)); }
inline PVOID PVOIDFROMMR(MRESULT mr) { return mr; }
inline USHORT SHORT1FROMMR(MRESULT mr) { return static_cast<USHORT>(reinterpret_cast<uintptr_t>(mr)); }
inline USHORT SHORT2FROMMR(MRESULT mr) { return static_cast<USHORT>(reinterpret_cast<uintptr_t>(mr) >> 16); }
inline ULONG LONGFROMMR(MRESULT mr) { return static_cast<ULONG>(reinterpret_cast<uintptr_t>(mr)); }

inline ULONG MAKEULONG(USHORT lo, USHORT hi) { return static_cast<ULONG>(lo) | (static_cast<ULONG>(hi) << 16); }
inline USHORT LOUSHORT(ULONG l) { return static_cast<USHORT>(l); }
inline USHORT HIUSHORT(ULONG l) { return static_cast<USHORT>(l >> 16); }
inline ERRORID ERRORIDERROR(ERRORID e) { return e & 0xFFFF; }
inline ERRORID ERRORIDSEV(ERRORID e) { return e >> 16; }

struct POINTL {
  LONG x;
  LONG y;
};
typedef POINTL* PPOINTL;

struct RECTL {  // inclusive-exclusive: xLeft..xRight-1, yBottom..yTop-1
  LONG xLeft;
  LONG yBottom;
  LONG xRight;
  LONG yTop;
};
typedef RECTL* PRECTL;

struct SIZEL {
  LONG cx;
  LONG cy;
};
typedef SIZEL* PSIZEL;

typedef ULONG COLOR;  // an index of the colour table or, in RGB mode, 0x00RRGGBB
