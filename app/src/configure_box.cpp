#include "configure_box.h"

#include "configure_dialog.h"
#include "gui_application.h"
#include "gui_message_box.h"
#include "gui_string.h"

int16_t ShowConfigureBox(ULONG helpId, ULONG boxStyle, const char* caption, const char* text) {
  GuiAppSetHelpLibrary(nullptr, 0);
  GuiBoxStyle style;
  GuiBoxStyleInit(&style, helpId, boxStyle);
  GuiString captionText, boxText;
  GuiStrFromText(&captionText, caption);
  GuiStrFromText(&boxText, text);
  const int16_t answer = GuiMessageBox(&ConfigureWindowDef, &style, &captionText, &boxText);
  GuiStrDestroy(&captionText, GUI_DESTROY_TEXT);
  GuiStrDestroy(&boxText, GUI_DESTROY_TEXT);
  return answer;
}
