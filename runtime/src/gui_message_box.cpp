// GuiMessageBox and GuiMessageFileBox, and the box style record they take.
#include "gui_message_box.h"

#include "gui_application.h"
#include "gui_message_text.h"
#include "gui_string.h"
#include "pm_msgbox.h"
#include "pm_win.h"

namespace {

const char* DefaultCaption(ULONG boxStyle) {
  switch (boxStyle & MB_ICONMASK) {
    case MB_WARNING: return "Warning";
    case MB_ERROR: return "Error";
    default: return GuiApp()->longName;  // no icon, query, information or a mixture of icon bits
  }
}

}  // namespace

GuiBoxStyle* GuiBoxStyleInit(GuiBoxStyle* style, ULONG helpId, ULONG boxStyle) {
  style->helpId = helpId;
  style->boxStyle = boxStyle;
  return style;
}

const GuiBoxStyle* GuiBoxStyleNone() {
  static const GuiBoxStyle none{0, 0};
  return &none;
}

int16_t GuiMessageBox(const GuiWindowDef* owner, const GuiBoxStyle* style, GuiString* caption, const GuiString* text) {
  if (GuiStrLength(caption) == 0) GuiStrAssignText(caption, DefaultCaption(style->boxStyle));
  const ULONG result = WinMessageBox(HWND_DESKTOP, owner->hwndClient, GuiStrText(text), GuiStrText(caption),
                                     style->helpId, style->boxStyle);
  return static_cast<int16_t>(result);
}

int16_t GuiMessageFileBox(const GuiWindowDef* owner, const GuiBoxStyle* style) {
  GuiString text;
  GuiString caption;
  GuiMessageText(&text, style->helpId);
  GuiStrFromText(&caption, "");
  const int16_t result = GuiMessageBox(owner, style, &caption, &text);
  GuiStrDestroy(&caption, GUI_DESTROY_TEXT);
  GuiStrDestroy(&text, GUI_DESTROY_TEXT);
  return result;
}
