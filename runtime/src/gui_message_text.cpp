// GuiMessageText: one message of the program's message file.
#include "gui_message_text.h"

#include "gui_application.h"
#include "gui_string.h"
#include "pm_dos.h"

GuiString* GuiMessageText(GuiString* result, ULONG number) {
  char buffer[1024];
  ULONG length = 0;
  // One byte is kept back for the terminator.
  if (DosGetMessage(nullptr, 0, buffer, sizeof buffer - 1, number, GuiApp()->messageFile, &length) != NO_ERROR)
    return GuiStrInit(result);
  if (length > sizeof buffer - 1) length = sizeof buffer - 1;
  while (length > 0 && (buffer[length - 1] == '\r' || buffer[length - 1] == '\n')) --length;
  buffer[length] = '\0';
  return GuiStrFromText(result, buffer);
}
