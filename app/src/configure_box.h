// The Configure dialog's message boxes.
#pragma once
#include <cstdint>

#include "pm_types.h"

// A modal box owned by the dialog, after the help library request has gone back to the default; the
// button that closed it (MBID_*).
int16_t ShowConfigureBox(ULONG helpId, ULONG boxStyle, const char* caption, const char* text);
