// A parsed resource script: every resource it defines, not yet laid out in bytes.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rc_diagnostics.h"

namespace kestrova::rc {

struct PresParamDef {
  uint32_t id = 0;             // PP_*
  std::vector<uint8_t> value;  // numbers as 4 bytes, strings with their terminating zero
};

struct DialogItemDef {
  SourceLocation where;
  std::string className;  // "#n" for a predefined class
  std::string text;
  uint32_t style = 0;
  int16_t x = 0, y = 0, cx = 0, cy = 0;
  uint16_t id = 0;
  std::vector<PresParamDef> presParams;
  std::optional<std::vector<uint8_t>> ctlData;
  std::vector<DialogItemDef> children;
};

struct DialogResource {
  SourceLocation where;
  uint16_t id = 0;
  DialogItemDef root;
};

struct MenuItemDef {
  uint16_t style = 0;      // MIS_*
  uint16_t attribute = 0;  // MIA_*
  uint16_t id = 0;
  std::string text;
  std::vector<MenuItemDef> submenu;
};

struct MenuResource {
  SourceLocation where;
  uint16_t id = 0;
  std::vector<MenuItemDef> items;
};

struct AccelDef {
  uint16_t flags = 0;  // AF_*
  uint16_t key = 0;
  uint16_t command = 0;
};

struct AccelResource {
  SourceLocation where;
  uint16_t id = 0;
  std::vector<AccelDef> entries;
};

// A STRINGTABLE (RT_STRING) or MESSAGETABLE (RT_MESSAGE) entry.
struct StringResource {
  SourceLocation where;
  uint32_t type = 0;
  uint16_t id = 0;
  std::string text;
};

// POINTER, ICON (RT_POINTER) or BITMAP (RT_BITMAP) taken from a file.
struct FileResource {
  SourceLocation where;
  uint32_t type = 0;
  uint16_t id = 0;
  std::string path;  // as written; found beside the script or on the include path
};

// MESSAGEFILE: a message text file compiled for DosGetMessage under the given file name.
struct MessageFileResource {
  SourceLocation where;
  std::string name;
  std::string path;
};

struct Script {
  std::vector<DialogResource> dialogs;
  std::vector<MenuResource> menus;
  std::vector<AccelResource> accelTables;
  std::vector<StringResource> strings;
  std::vector<FileResource> files;
  std::vector<MessageFileResource> messageFiles;
  std::vector<std::string> dependencies;  // the script and every file it included
};

}  // namespace kestrova::rc
