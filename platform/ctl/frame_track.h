// Moving and sizing: the rectangle tracking loop (WinTrackRect) and the frame's use of it
// (WM_TRACKFRAME, WM_QUERYTRACKINFO, dragging the size border).
#pragma once
#include <functional>

#include "pm_frame.h"
#include "pm_win.h"

namespace pm::ctl {

// Tracks info.rclTrack until it is accepted (true; rclTrack holds the result) or cancelled (false;
// rclTrack is as it was). `follow` sees every new rectangle as it is tracked. `window` is the window
// the loop belongs to: the loop ends, cancelled, when it is destroyed. Refused (false) while a
// rectangle or a menu is already being tracked.
bool TrackRectangle(HWND window, TRACKINFO& info, const std::function<void(const RECTL&)>& follow);

// The frame's answer to WM_QUERYTRACKINFO: its rectangle in its parent, the parent as boundary,
// the keyboard step and the smallest size that leaves room for its frame controls.
bool QueryFrameTrackInfo(HWND frame, ULONG trackFlags, TRACKINFO* info);

// WM_TRACKFRAME: tracks the frame with WM_QUERYTRACKINFO's limits, moving it as it goes, and puts
// it back where it was when the tracking is cancelled.
bool TrackFrame(HWND frame, ULONG trackFlags);

// Whether the frame has a size border and is neither minimized nor maximized.
bool FrameCanSize(HWND frame);

// The TF_* edges of the size border under `point` (frame coordinates); 0 off the border or when
// the frame cannot be sized.
ULONG SizeBorderEdgesAt(HWND frame, POINTL point);

}  // namespace pm::ctl
