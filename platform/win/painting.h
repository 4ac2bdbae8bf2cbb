// Update regions and paint scheduling. Internal to platform/win.
#pragma once
#include "win/platform_state.h"
#include "win/region.h"

namespace pm::win {

// Adds `area` (window coordinates; nullptr: the whole window) to the update region of a showing
// window, and to its children's when `includeChildren`.
void InvalidateArea(Window& window, const RECTL* area, bool includeChildren);
// The window's rectangle in its parent became visible (the window hid, moved or shrank): the parent
// and the siblings there must redraw. Top-level windows need nothing: the backend composes them.
void ExposeInParent(const Window& window, const RECTL& rectInParent);
// The next window (of any level) waiting for WM_PAINT that passes the filter, or 0. Of a window and
// its ancestors that all wait, the outermost comes first.
HWND NextWindowToPaint(HWND filter);
void ForgetPaint(Window& window);

// Where a window lies on its top-level window's surface, and what of it can be seen there: clipped
// by every ancestor, by the siblings above it (and above each ancestor) that clip, and by its
// children with WS_CLIPCHILDREN. Other top-level windows are the backend's concern.
POINTL OriginInTopLevel(const Window& window, HWND top);
Region VisibleRegion(const Window& window, HWND top);
// Shows `bounds` (surface coordinates) of a top-level window's surface, if it is on the desktop.
void PresentArea(HWND topLevel, const RECTL& bounds);
// Window presentation spaces show what they drew when released. A wait that blocks the thread
// (DosSleep, DosBeep) first shows what every open one, and every open paint, has drawn so far.
void NoteWindowPsOpened(HWND window);
void NoteWindowPsReleased(HWND window);
void PresentOpenDrawing();

}  // namespace pm::win
