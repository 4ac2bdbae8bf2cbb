// GuiGetControlFont and GuiSetControlFont: the PP_FONTNAMESIZE presentation parameter of an ordinary
// control, the font attributes of a multi-line entry.
#include "gui_control_font.h"

#include <cstring>
#include <string_view>

#include "gui_font.h"
#include "pm_controls.h"
#include "pm_presparam.h"
#include "pm_win.h"

namespace {

// The font presentation parameter is read into this many bytes at most.
constexpr ULONG kFontParameterSize = 100;

// Read within the type name's bytes, which need no terminator.
bool IsMultiLineEntry(const GuiControl* control) {
  const std::string_view typeName(control->typeName, strnlen(control->typeName, sizeof control->typeName));
  return typeName == "Multi-Line Entry";
}

bool IsEmpty(const GuiString* name) {
  const char* text = name ? GuiStrText(name) : nullptr;
  return !text || !*text;
}

GuiString* MultiLineEntryFont(GuiString* result, HWND mle) {
  FATTRS attrs{};
  if (!LONGFROMMR(WinSendMsg(mle, MLM_QUERYFONT, MPFROMP(&attrs), 0))) return GuiStrInit(result);
  return GuiFontNameFromAttrs(result, &attrs);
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
