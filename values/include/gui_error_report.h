// The runtime's error codes, the text of an error report, and the reporter through which the value
// types report their failures. The values sit below the runtime: the runtime installs its "Runtime
// Error" box as the reporter when it starts (GuiAppInitialize). Until then a report goes to standard
// error, as the box shows itself where there is no window system.
#pragma once
#include <cstddef>
#include <cstdint>

inline constexpr int32_t GUIERR_NONE = 0;
inline constexpr int32_t GUIERR_NO_MEMORY = 1;
inline constexpr int32_t GUIERR_DIVIDE_BY_ZERO = 2;
inline constexpr int32_t GUIERR_LOAD_FAILED = 3;
inline constexpr int32_t GUIERR_NOT_CREATED = 4;
inline constexpr int32_t GUIERR_RECURSION = 5;
inline constexpr int32_t GUIERR_THREAD_STARTED = 6;
inline constexpr int32_t GUIERR_THREAD_NOT_STARTED = 7;

// The caption of every report.
inline constexpr const char* GUI_ERROR_CAPTION = "Runtime Error";

// The report of `code` with `subCode` and an optional detail text, cut to `size` bytes:
//   ErrCode: <code, 8 hex digits>
//   SubCode: <sub code, 8 hex digits> (<detail>)
//   Cause: <the code's text>.
// A detail over 194 characters is cut; codes outside 0 to 7 give "Unknown error". Returns `text`.
char* GuiFormatErrorReport(char* text, std::size_t size, int32_t code, uint32_t subCode, const char* detail);

// A reporter has GuiRuntimeError's form and answer.
using GuiErrorReporter = int32_t (*)(int32_t code, uint32_t subCode, const char* detail);

// Installs `reporter` (null: the standard-error one) and returns the reporter it replaces.
GuiErrorReporter GuiSetErrorReporter(GuiErrorReporter reporter);
// Reports `code` with sub code 0 and no detail through the installed reporter.
void GuiReportError(int32_t code);
