// The last error of the window manager, kept for WinGetLastError.
#pragma once
#include "pm_win.h"

namespace pm::win {

// Records `error` with severity "error" and returns `failure`, for `return Fail(...)` in API calls.
template <typename T>
T Fail(ERRORID error, T failure);
void RecordError(ERRORID error);
// For a call that must report its own failure only: forget whatever earlier calls left behind.
void ClearError();
// The error recorded so far, unread, and putting it back after clean-up calls that may record others.
ERRORID PendingError();
void RestoreError(ERRORID recorded);

template <typename T>
T Fail(ERRORID error, T failure) {
  RecordError(error);
  return failure;
}

}  // namespace pm::win
