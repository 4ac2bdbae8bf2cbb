// Reading a modal message box while it is up: the script driver finds it by its caption, reads its
// parts and closes it with one of its buttons.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "pm.h"
#include "script_driver.h"

namespace kestrova::test {

struct ShownBox {
  bool shown = false;
  std::string caption;
  std::string text;
  std::vector<std::string> buttons;  // left to right
  HPOINTER icon = 0;                 // the icon's pointer, 0 without one
  bool systemMenu = false;           // MB_MOVEABLE gives the box a system menu
  HWND owner = 0;
  USHORT id = 0;
};

// Runs `code`, which shows a box captioned `caption`; the script reads it, then clicks `button`.
ShownBox RunAndReadBox(pm::harness::ScriptDriver& driver, const std::string& caption, const std::string& button,
                       const std::function<void()>& code);

}  // namespace kestrova::test
