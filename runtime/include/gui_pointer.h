// Mouse pointers of windows: PROP_POINTER of runtime controls (in their GuiWindowWords) and of
// frames and dialogs (in their GuiWindowRecord), and showing one.
#pragma once
#include "pm_win.h"

struct GuiImage;

// Shows `pointer` at once when the top-level window under the mouse is `hwnd`; otherwise the next
// mouse movement shows it.
void GuiApplyPointer(HWND hwnd, HPOINTER pointer);
// The pointer handle of the window's PROP_POINTER, asked with WM_GUIGETPROPERTY; 0 when it has none.
HPOINTER GuiPointerOf(HWND hwnd);

// The pointer image in a window's GuiWindowWords: null when none or when it has no data index.
GuiImage* GuiWindowPointerImage(HWND hwnd);
// Replaces it with a heap copy of `image` (none for a null or empty reference) and shows it when the
// mouse is over the window. Ignored for a window without a data index.
void GuiSetWindowPointerImage(HWND hwnd, const GuiImage* image);
// Replaces a frame's framePointer the same way; ignored for a window without a record.
void GuiSetFramePointer(HWND frame, const GuiImage* image);
// Drops the reference a slot holds and frees its storage (a window's or frame's pointer going away).
void GuiReleasePointerImage(GuiImage*& slot);
