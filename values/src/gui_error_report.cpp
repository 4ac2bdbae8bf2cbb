// The error report's text and the reporter the value types report through.
#include "gui_error_report.h"

#include <cstdio>

namespace {

const char* const errorTexts[] = {
    "No Error",           "Out of memory",        "Divide by zero",         "Window load failed",
    "Window not created", "Recursive event loop", "Thread already started", "Thread not started",
};

const char* ErrorText(int32_t code) {
  constexpr int32_t count = sizeof errorTexts / sizeof errorTexts[0];
  return code >= 0 && code < count ? errorTexts[code] : "Unknown error";
}

// The report as the box gives it without a window system: caption and text on standard error.
int32_t ReportToStandardError(int32_t code, uint32_t subCode, const char* detail) {
  char text[264];
  std::fprintf(stderr, "%s\n%s\n", GUI_ERROR_CAPTION, GuiFormatErrorReport(text, sizeof text, code, subCode, detail));
  return 0;
}

GuiErrorReporter reporter = ReportToStandardError;

}  // namespace

char* GuiFormatErrorReport(char* text, std::size_t size, int32_t code, uint32_t subCode, const char* detail) {
  char detailPart[256] = "";
  if (detail != nullptr && detail[0] != '\0') std::snprintf(detailPart, sizeof detailPart, "(%.194s)", detail);
  std::snprintf(text, size, "ErrCode: %08lX\nSubCode: %08lX %s\nCause: %s.",
                static_cast<unsigned long>(static_cast<uint32_t>(code)), static_cast<unsigned long>(subCode),
                detailPart, ErrorText(code));
  return text;
}

GuiErrorReporter GuiSetErrorReporter(GuiErrorReporter next) {
  const GuiErrorReporter previous = reporter;
  reporter = next != nullptr ? next : ReportToStandardError;
  return previous;
}

void GuiReportError(int32_t code) { reporter(code, 0, nullptr); }
