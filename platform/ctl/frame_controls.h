// The frame controls a frame makes for its creation flags: title bar, system menu, minimize and
// maximize buttons, action bar and accelerator table from the resources.
#pragma once
#include "ctl/frame_state.h"

namespace pm::ctl {

void CreateFrameControls(HWND frame, FrameState& state, PCSZ title, HMODULE resources, ULONG resourceId);

}  // namespace pm::ctl
