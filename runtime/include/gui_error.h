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

// Shows the box for `code` with `subCode` and an optional detail text, waits for it to be closed and
// returns 0, so that the caller can go on with its own failure value.
int32_t GuiRuntimeError(int32_t code, uint32_t subCode, const char* detail);

// The box text: "ErrCode: %08lX\nSubCode: %08lX %s\nCause: %s." (exposed for tests and the box).
const char* GuiFormatRuntimeError(int32_t code, uint32_t subCode, const char* detail);
