// The images statics and buttons load for themselves from their owner's resource module at
// creation. The handle is kept in the control's GuiWindowWords and destroyed with the control.
#pragma once
#include "pm_win.h"

enum class GuiControlImageKind { Pointer, Bitmap };

// The resource module of the window's description (0, the program, when it gives none).
HMODULE GuiOwnerResourceModule(HWND owner);
// WinLoadPointer, or GpiLoadBitmap at its own size; 0 when there is no such resource.
LHANDLE GuiLoadControlImage(GuiControlImageKind kind, HMODULE module, ULONG id);
// Keeps the handle for GuiReleaseControlImage.
void GuiKeepControlImage(HWND hwnd, LHANDLE image);
// Destroys the image the control loaded, if any.
void GuiReleaseControlImage(HWND hwnd, GuiControlImageKind kind);
