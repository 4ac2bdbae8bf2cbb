// The last error of the window manager, kept for WinGetLastError.
#pragma once
#include "pm_win.h"

namespace pm::win {

// Records `error` with severity "error" and returns `failure`, for `return Fail(...)` in API calls.
template <typename T>
T Fail(ERRORID error, T failure);
void RecordError(ERRORID error);

template <typename T>
T Fail(ERRORID error, T failure) {
  RecordError(error);
  return failure;
}

}  // namespace pm::win
