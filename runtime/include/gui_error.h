// Runtime error reporting: one uniform "Runtime Error" box for the runtime's own failures.
#pragma once
#include <cstdint>

inline constexpr int32_t GUIERR_NONE = 0;
inline constexpr int32_t GUIERR_NO_MEMORY = 1;
inline constexpr int32_t GUIERR_DIVIDE_BY_ZERO = 2;
inline constexpr int32_t GUIERR_LOAD_FAILED = 3;
inline constexpr int32_t GUIERR_NOT_CREATED = 4;
inline constexpr int32_t GUIERR_RECURSION = 5;
inline constexpr int32_t GUIERR_THREAD_STARTED = 6;
inline constexpr int32_t GUIERR_THREAD_NOT_STARTED = 7;

// Shows the modal box for `code` with `subCode` and an optional detail text:
//   ErrCode: <code, 8 hex digits>
//   SubCode: <sub code, 8 hex digits> (<detail>)
//   Cause: <the code's text>.
// waits for it to be closed and returns 0, so that the caller can go on with its own failure value.
// Codes outside 0 to 7 show "Unknown error". Without a window system the text goes to standard error.
int32_t GuiRuntimeError(int32_t code, uint32_t subCode, const char* detail);
