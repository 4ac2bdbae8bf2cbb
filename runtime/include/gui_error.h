// Runtime error reporting: one uniform "Runtime Error" box for the runtime's own failures. The codes
// and the report's text come from the value types' gui_error_report.h.
#pragma once
#include <cstdint>

#include "gui_error_report.h"

// Shows the modal box for `code` with `subCode` and an optional detail text (the report of
// GuiFormatErrorReport), waits for it to be closed and returns 0, so that the caller can go on with
// its own failure value. Without a window system the text goes to standard error.
int32_t GuiRuntimeError(int32_t code, uint32_t subCode, const char* detail);
