// How a WC_FRAME looks: its background around the frame controls, and the border in the colours of
// its activation.
#pragma once
#include "pm_win.h"

namespace pm::ctl {

// Answers WM_PAINT.
void PaintFrame(HWND frame, bool active);
// The border is all of the frame that shows the activation: only it repaints when that changes.
void InvalidateFrameBorder(HWND frame);

}  // namespace pm::ctl
