// GuiLoadString: a string resource as a GuiString.
#include <algorithm>

#include "gui_application.h"
#include "gui_message_text.h"
#include "gui_string.h"
#include "pm_resource.h"

GuiString* GuiLoadString(GuiString* result, ULONG id, HMODULE module) {
  char buffer[258];
  const LONG length = WinLoadString(GuiApp()->anchorBlock, module, id, sizeof buffer, buffer);
  // Terminated here whatever the platform left in the buffer: empty when nothing was loaded.
  buffer[std::clamp<LONG>(length, 0, sizeof buffer - 1)] = '\0';
  return GuiStrFromText(result, buffer);
}
