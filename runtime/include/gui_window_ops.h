// Operations on whole windows through a reference: focus, client area, restore, minimise, maximise,
// activation, mouse capture; and the screen's size. Each reports GUIERR_NOT_CREATED for a reference
// with an empty handle and returns 0.
#pragma once
#include <cstdint>

#include "gui_window_def.h"

int32_t GuiSetFocus(const GuiControl* control);
// The client area in the window's own coordinates; the answer of WinCalcFrameRect.
int32_t GuiClientRect(const GuiControl* control, int32_t* x, int32_t* y, int32_t* cx, int32_t* cy);
int32_t GuiRestoreWindow(const GuiControl* control);
int32_t GuiMinimizeWindow(const GuiControl* control);
int32_t GuiMaximizeWindow(const GuiControl* control);
// Shows the window when it is hidden, then makes it the active window.
int32_t GuiActivateWindow(const GuiControl* control);
// Captures the mouse for the reference's client window; a null reference does nothing.
int32_t GuiCaptureMouse(const GuiControl* control);
// In pixels.
int32_t GuiScreenWidth();
int32_t GuiScreenHeight();
