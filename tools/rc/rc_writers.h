// Laying parsed resources out in their binary forms: dialog templates in PM's DLGTEMPLATE layout
// (pm_dialog.h), menus in our layout (platform/dlg/resource_menu_template.h), accelerator tables as
// ACCELTABLE (pm_menu.h) and message files in our layout (platform/dlg/resource_message_file.h).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rc_script.h"

namespace kestrova::rc {

std::vector<uint8_t> WriteDialogTemplate(const DialogResource& dialog);  // throws CompileError when too large
std::vector<uint8_t> WriteMenu(const MenuResource& menu);                // throws CompileError when too large
std::vector<uint8_t> WriteAccelTable(const AccelResource& table);

struct MessageDef {
  uint32_t number = 0;
  std::string text;  // as DosGetMessage returns it, ending in CR LF
};

// The message text format (docs/resource-script.md): "<number> <text>" lines, continued by indented
// lines, '#' comment lines. `path` names the file in errors.
std::vector<MessageDef> ParseMessageText(const std::string& path, std::string_view text);
std::vector<uint8_t> WriteMessageFile(std::string_view name, std::vector<MessageDef> messages);

}  // namespace kestrova::rc
