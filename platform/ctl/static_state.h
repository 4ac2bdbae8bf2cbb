// The state a WC_STATIC window keeps behind QWL_USER, and its painting (static_paint.cpp).
#pragma once
#include <string>

#include "pm_controls.h"
#include "pm_win.h"

namespace pm::ctl {

struct StaticState {
  std::string text;
  LHANDLE handle = 0;  // SS_ICON / SS_SYSICON pointer, SS_BITMAP bitmap
  bool owned = false;  // loaded by the static from its text: destroyed with it
};

// The kind of static (SS_TEXT ... SS_SYSICON) in the low four bits of the style.
inline ULONG StaticKind(ULONG style) { return style & 0x000F; }

void PaintStatic(HWND hwnd, const StaticState& state);

}  // namespace pm::ctl
