// The state of a WC_FRAME window. It lives in the window word after QWL_USER, which stays free for
// the application (a dialog procedure keeps its own data there).
#pragma once
#include "pm_win.h"
#include "screen/screen_backend.h"

namespace pm::ctl {

inline constexpr LONG kFrameStateWord = sizeof(void*);

struct FrameState {
  ULONG createFlags = 0;        // FCF_* the frame was made with
  HPOINTER icon = 0;            // WM_SETICON
  bool ownsIcon = false;        // loaded for FCF_ICON: destroyed with the frame
  HACCEL accelTable = 0;        // WM_SETACCELTABLE
  bool ownsAccelTable = false;  // loaded for FCF_ACCELTABLE: destroyed with the frame
  bool active = false;
};

FrameState* FrameStateOf(HWND frame);

// The shape of `window`'s icon when it is a frame that has one (frame_icon.cpp).
bool FrameIconImage(HWND window, screen::PointerImage& icon);

// Positions the frame controls and the client as WM_FORMATFRAME lays them out.
void FormatFrame(HWND frame);

}  // namespace pm::ctl
