// The script parser's shared state and helpers; the statements are split over rc_parser.cpp (the
// top level, strings and files), rc_parse_dialog.cpp and rc_parse_menu.cpp.
#pragma once
#include <string_view>

#include "rc_expression.h"
#include "rc_script.h"

namespace kestrova::rc {

// A keyword matches a name without regard to case; keywords are written in capitals.
bool SameKeyword(std::string_view name, std::string_view keyword);

class ScriptParser {
 public:
  ScriptParser(Lexer& lexer, Symbols& symbols);
  Script Parse();

 private:
  // Tokens.
  bool PeekKeyword(std::string_view keyword);  // a name, compared without regard to case
  bool TakeKeyword(std::string_view keyword);
  void Expect(char symbol, std::string_view after);
  void ExpectBegin(std::string_view statement);
  bool TakeEnd();
  std::string ExpectString(std::string_view what);
  void SkipLoadOptions();

  // Values, range-checked.
  ExprValue Expression(std::string_view what);
  int64_t Number(std::string_view what, int64_t min, int64_t max);
  uint16_t Id(std::string_view what);
  int16_t Coordinate(std::string_view what);
  // | joined terms; "NOT term" clears the term's bits from `defaults`.
  uint32_t Style(uint32_t defaults, std::string_view what);

  // Statements.
  void Dialog(Script& script, const SourceLocation& where);
  DialogItemDef Item(const Token& keyword);
  void ItemOptions(DialogItemDef& item);
  void PresParam(DialogItemDef& item);
  void CtlData(DialogItemDef& item, const SourceLocation& where);
  std::string ClassName();
  void Menu(Script& script, const SourceLocation& where);
  void MenuItems(std::vector<MenuItemDef>& items);
  void AccelTable(Script& script, const SourceLocation& where);
  AccelDef AccelEntry();
  void Strings(Script& script, uint32_t type);
  void FileResourceStatement(Script& script, uint32_t type, const SourceLocation& where);
  void MessageFile(Script& script, const SourceLocation& where);

  TokenCursor in_;
  Symbols& symbols_;
};

}  // namespace kestrova::rc
