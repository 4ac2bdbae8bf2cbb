// MENU with MENUITEM and SUBMENU, and ACCELTABLE.
#include "pm.h"
#include "rc_script_parser.h"

namespace kestrova::rc {

namespace {

struct AccelOption {
  std::string_view keyword;
  uint16_t flag;
};

constexpr AccelOption kAccelOptions[] = {
    {"ALT", AF_ALT},
    {"CHAR", AF_CHAR},
    {"CONTROL", AF_CONTROL},
    {"HELP", AF_HELP},
    {"LONEKEY", AF_LONEKEY},
    {"SCANCODE", AF_SCANCODE},
    {"SHIFT", AF_SHIFT},
    {"SYSCOMMAND", AF_SYSCOMMAND},
    {"VIRTUALKEY", AF_VIRTUALKEY},
};

constexpr uint16_t kKeyKinds = AF_CHAR | AF_VIRTUALKEY | AF_SCANCODE;

}  // namespace

void ScriptParser::Menu(Script& script, const SourceLocation& where) {
  MenuResource menu{where, Id("menu id"), {}};
  SkipLoadOptions();
  ExpectBegin("MENU");
  MenuItems(menu.items);
  script.menus.push_back(std::move(menu));
}

void ScriptParser::MenuItems(std::vector<MenuItemDef>& items) {
  while (!TakeEnd()) {
    const Token keyword = in_.Take();
    const bool submenu = SameKeyword(keyword.text, "SUBMENU");
    if (keyword.kind != TokenKind::Name || (!submenu && !SameKeyword(keyword.text, "MENUITEM")))
      throw CompileError(keyword.where, "MENUITEM or SUBMENU expected, not " + DescribeToken(keyword));
    MenuItemDef item;
    if (!submenu && TakeKeyword("SEPARATOR")) {
      item.style = MIS_SEPARATOR;
      items.push_back(std::move(item));
      continue;
    }
    item.text = ExpectString("the item's text");
    Expect(',', "the item's text");
    item.id = Id("item id");
    item.style = MIS_TEXT;
    if (in_.TakeSymbol(',')) {
      item.style = static_cast<uint16_t>(Number("item style", 0, 65535));
      if (in_.TakeSymbol(',')) item.attribute = static_cast<uint16_t>(Number("item attribute", 0, 65535));
    }
    if (submenu) {
      item.style |= MIS_SUBMENU;
      ExpectBegin("SUBMENU");
      MenuItems(item.submenu);
    }
    items.push_back(std::move(item));
  }
}

void ScriptParser::AccelTable(Script& script, const SourceLocation& where) {
  AccelResource table{where, Id("accelerator table id"), {}};
  SkipLoadOptions();
  ExpectBegin("ACCELTABLE");
  while (!TakeEnd()) table.entries.push_back(AccelEntry());
  script.accelTables.push_back(std::move(table));
}

// key, command [, option]...: the key a one-character string or a number (VK_* ...); options the
// words of kAccelOptions or AF_* expressions. Without a key kind the entry is a character (AF_CHAR).
AccelDef ScriptParser::AccelEntry() {
  AccelDef entry;
  const SourceLocation where = in_.Peek().where;
  if (in_.Peek().kind == TokenKind::String) {
    const std::string key = in_.Take().text;
    if (key.size() != 1) throw CompileError(where, "a character key is one character, not \"" + key + "\"");
    entry.key = static_cast<unsigned char>(key[0]);
  } else {
    entry.key = static_cast<uint16_t>(Number("key", 0, 65535));
  }
  Expect(',', "the key");
  entry.command = Id("command id");
  while (in_.TakeSymbol(',')) {
    bool named = false;
    for (const AccelOption& option : kAccelOptions) {
      if (TakeKeyword(option.keyword)) {
        entry.flags |= option.flag;
        named = true;
        break;
      }
    }
    if (!named) entry.flags |= static_cast<uint16_t>(Number("accelerator flag", 0, 65535));
  }
  const uint16_t kinds = entry.flags & kKeyKinds;
  if (kinds == 0)
    entry.flags |= AF_CHAR;
  else if (kinds != AF_CHAR && kinds != AF_VIRTUALKEY && kinds != AF_SCANCODE)
    throw CompileError(where, "an accelerator is a character, a virtual key or a scan code, not more than one");
  return entry;
}

}  // namespace kestrova::rc
