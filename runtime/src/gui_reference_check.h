// The check every operation on a control reference makes before it sends anything.
#pragma once
#include "gui_window_def.h"

// True when the reference names a window; otherwise reports GUIERR_NOT_CREATED.
bool GuiReferenceLive(const GuiControl* control);
