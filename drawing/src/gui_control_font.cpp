// GuiGetControlFont and GuiSetControlFont: the PP_FONTNAMESIZE presentation parameter of an ordinary
// control, the font attributes of a multi-line entry.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "control_type.h"
#include "gui_font.h"
#include "pm_controls.h"
#include "pm_presparam.h"
#include "pm_win.h"
#include "screen_font_resolution.h"

namespace {

// The font presentation parameter is read into this many bytes at most.
constexpr ULONG kFontParameterSize = 100;

bool IsEmpty(const GuiString* name) {
  const char* text = name ? GuiStrText(name) : nullptr;
  return !text || !*text;
}

// The point size of a font `pels` high at `dotsPerInch`, rounded: the inverse of the height that
// GuiFontAttrsFromName gives, so that a name set is the name read back.
int64_t PointsOfPels(LONG pels, LONG dotsPerInch) {
  if (dotsPerInch <= 0) return pels;
  return (static_cast<int64_t>(pels) * 72 + dotsPerInch / 2) / dotsPerInch;
}

GuiString* MultiLineEntryFont(GuiString* result, HWND mle) {
  FATTRS attrs{};
  if (!LONGFROMMR(WinSendMsg(mle, MLM_QUERYFONT, MPFROMP(&attrs), 0))) return GuiStrInit(result);
  const LONG dotsPerInch = QueryScreenFontResolution().vertical;
  // The face name fills its 32 bytes without a terminator when it is that long.
  char name[24 + FACESIZE];
  std::snprintf(name, sizeof name, "%lld.%.*s", static_cast<long long>(PointsOfPels(attrs.lMaxBaselineExt, dotsPerInch)),
                static_cast<int>(FACESIZE), attrs.szFacename);
  return GuiStrFromText(result, name);
}

GuiString* FontParameter(GuiString* result, HWND window) {
  char value[kFontParameterSize];
  ULONG found = 0;
  const ULONG copied = WinQueryPresParam(window, PP_FONTNAMESIZE, 0, &found, sizeof value, value, QPF_NOINHERIT);
  if (copied == 0) return GuiStrInit(result);
  // A value that filled the buffer has lost its terminator: it ends at the buffer's end.
  return GuiStrFromCounted(result, value, static_cast<int32_t>(strnlen(value, copied)));
}

}  // namespace

GuiString* GuiGetControlFont(GuiString* result, const GuiControl* control) {
  return IsMultiLineEntry(control) ? MultiLineEntryFont(result, control->hwndClient)
                                   : FontParameter(result, control->hwndClient);
}

BOOL GuiSetControlFont(const GuiControl* control, const GuiString* fontName) {
  const HWND window = control->hwndClient;
  if (IsMultiLineEntry(control)) {
    FATTRS attrs;
    const FATTRS* font = IsEmpty(fontName) ? nullptr : GuiFontAttrsFromName(GuiStrText(fontName), &attrs);
    return LONGFROMMR(WinSendMsg(window, MLM_SETFONT, MPFROMP(font), 0)) != 0;
  }
  if (IsEmpty(fontName)) return WinRemovePresParam(window, PP_FONTNAMESIZE);
  const char* text = GuiStrText(fontName);
  return WinSetPresParam(window, PP_FONTNAMESIZE, static_cast<ULONG>(std::strlen(text) + 1), text);
}
