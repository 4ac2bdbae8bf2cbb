// The desktop shell's switch list: the list of running programs the user can switch between.
#pragma once
#include "pm_types.h"

typedef LHANDLE HPROGRAM;

inline constexpr ULONG MAXNAMEL = 60;

// Visibility and jump flags of an entry.
inline constexpr ULONG SWL_INVISIBLE = 0x01;
inline constexpr ULONG SWL_GRAYED = 0x02;
inline constexpr ULONG SWL_VISIBLE = 0x04;
inline constexpr ULONG SWL_NOTJUMPABLE = 0x01;
inline constexpr ULONG SWL_JUMPABLE = 0x02;

struct SWCNTRL {
  HWND hwnd;
  HWND hwndIcon;
  HPROGRAM hprog;
  PID idProcess;
  ULONG idSession;
  ULONG uchVisibility;  // SWL_INVISIBLE, SWL_GRAYED, SWL_VISIBLE
  ULONG fbJump;         // SWL_NOTJUMPABLE, SWL_JUMPABLE
  CHAR szSwtitle[MAXNAMEL + 4];
  ULONG bProgType;
};
typedef SWCNTRL* PSWCNTRL;

HSWITCH WinAddSwitchEntry(const SWCNTRL* pswctl);  // 0 on failure
ULONG WinRemoveSwitchEntry(HSWITCH hsw);           // 0 on success
ULONG WinChangeSwitchEntry(HSWITCH hsw, const SWCNTRL* pswctl);
ULONG WinQuerySwitchEntry(HSWITCH hsw, PSWCNTRL pswctl);
HSWITCH WinQuerySwitchHandle(HWND hwnd, PID pid);
