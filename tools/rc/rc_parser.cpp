#include "rc_parser.h"

#include <cctype>
#include <limits>

#include "pm_resource.h"
#include "rc_script_parser.h"

namespace kestrova::rc {

bool SameKeyword(std::string_view name, std::string_view keyword) {
  if (name.size() != keyword.size()) return false;
  for (size_t i = 0; i < name.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(name[i])) != keyword[i]) return false;
  return true;
}

namespace {

constexpr std::string_view kLoadOptions[] = {"LOADONCALL",  "PRELOAD", "MOVEABLE", "FIXED",
                                             "DISCARDABLE", "PURE",    "IMPURE",   "SEGALIGN"};

}  // namespace

ScriptParser::ScriptParser(Lexer& lexer, Symbols& symbols)
    : in_([&lexer] { return lexer.Next(); }), symbols_(symbols) {}

bool ScriptParser::PeekKeyword(std::string_view keyword) {
  const Token& t = in_.Peek();
  return t.kind == TokenKind::Name && SameKeyword(t.text, keyword);
}

bool ScriptParser::TakeKeyword(std::string_view keyword) {
  if (!PeekKeyword(keyword)) return false;
  in_.Take();
  return true;
}

void ScriptParser::Expect(char symbol, std::string_view after) {
  if (in_.TakeSymbol(symbol)) return;
  throw CompileError(in_.Peek().where, std::string("'") + symbol + "' expected after " + std::string(after) + ", not " +
                                           DescribeToken(in_.Peek()));
}

void ScriptParser::ExpectBegin(std::string_view statement) {
  if (TakeKeyword("BEGIN") || in_.TakeSymbol('{')) return;
  throw CompileError(in_.Peek().where,
                     "BEGIN expected after " + std::string(statement) + ", not " + DescribeToken(in_.Peek()));
}

bool ScriptParser::TakeEnd() {
  if (TakeKeyword("END") || in_.TakeSymbol('}')) return true;
  if (in_.AtEnd()) throw CompileError(in_.Peek().where, "END expected before the end of the input");
  return false;
}

std::string ScriptParser::ExpectString(std::string_view what) {
  if (in_.Peek().kind != TokenKind::String)
    throw CompileError(in_.Peek().where,
                       std::string(what) + " expected (a string in quotes), not " + DescribeToken(in_.Peek()));
  return in_.Take().text;
}

void ScriptParser::SkipLoadOptions() {
  for (bool skipped = true; skipped;) {
    skipped = false;
    for (std::string_view option : kLoadOptions) skipped = skipped || TakeKeyword(option);
  }
}

ExprValue ScriptParser::Expression(std::string_view what) { return ExpressionParser(in_, symbols_, what).Parse(); }

int64_t ScriptParser::Number(std::string_view what, int64_t min, int64_t max) {
  const SourceLocation where = in_.Peek().where;
  const int64_t value = Expression(what).value;
  if (value < min || value > max)
    throw CompileError(where, std::string(what) + " " + std::to_string(value) + " is out of range (" +
                                  std::to_string(min) + " to " + std::to_string(max) + ")");
  return value;
}

uint16_t ScriptParser::Id(std::string_view what) { return static_cast<uint16_t>(Number(what, -32768, 65535)); }

int16_t ScriptParser::Coordinate(std::string_view what) { return static_cast<int16_t>(Number(what, -32768, 32767)); }

uint32_t ScriptParser::Style(uint32_t defaults, std::string_view what) {
  uint32_t set = 0;
  uint32_t clear = 0;
  do {
    const bool negated = TakeKeyword("NOT");
    const SourceLocation where = in_.Peek().where;
    const int64_t term = ExpressionParser(in_, symbols_, what).ParseOperand().value;
    if (term < std::numeric_limits<int32_t>::min() || term > std::numeric_limits<uint32_t>::max())
      throw CompileError(where, std::string(what) + " " + std::to_string(term) + " does not fit 32 bits");
    (negated ? clear : set) |= static_cast<uint32_t>(term);
  } while (in_.TakeSymbol('|'));
  return (defaults | set) & ~clear;
}

Script ScriptParser::Parse() {
  Script script;
  while (!in_.AtEnd()) {
    const Token t = in_.Take();
    if (t.kind != TokenKind::Name) throw CompileError(t.where, DescribeToken(t) + " does not start a statement");
    if (SameKeyword(t.text, "DLGTEMPLATE"))
      Dialog(script, t.where);
    else if (SameKeyword(t.text, "MENU"))
      Menu(script, t.where);
    else if (SameKeyword(t.text, "ACCELTABLE"))
      AccelTable(script, t.where);
    else if (SameKeyword(t.text, "STRINGTABLE"))
      Strings(script, RT_STRING);
    else if (SameKeyword(t.text, "MESSAGETABLE"))
      Strings(script, RT_MESSAGE);
    else if (SameKeyword(t.text, "POINTER") || SameKeyword(t.text, "ICON"))
      FileResourceStatement(script, RT_POINTER, t.where);
    else if (SameKeyword(t.text, "BITMAP"))
      FileResourceStatement(script, RT_BITMAP, t.where);
    else if (SameKeyword(t.text, "MESSAGEFILE"))
      MessageFile(script, t.where);
    else
      throw CompileError(t.where, "unknown statement " + t.text);
  }
  return script;
}

void ScriptParser::Strings(Script& script, uint32_t type) {
  SkipLoadOptions();
  ExpectBegin(type == RT_STRING ? "STRINGTABLE" : "MESSAGETABLE");
  while (!TakeEnd()) {
    StringResource entry{in_.Peek().where, type, 0, {}};
    entry.id = Id("string id");
    in_.TakeSymbol(',');
    entry.text = ExpectString("the string's text");
    script.strings.push_back(std::move(entry));
  }
}

void ScriptParser::FileResourceStatement(Script& script, uint32_t type, const SourceLocation& where) {
  FileResource file{where, type, 0, {}};
  file.id = Id("resource id");
  SkipLoadOptions();
  file.path = ExpectString("a file name");
  script.files.push_back(std::move(file));
}

void ScriptParser::MessageFile(Script& script, const SourceLocation& where) {
  MessageFileResource file{where, {}, {}};
  file.name = ExpectString("the message file's name");
  in_.TakeSymbol(',');
  file.path = ExpectString("the message text file");
  script.messageFiles.push_back(std::move(file));
}

Script ParseScript(const std::string& path, std::string text, const FileLoader& loader,
                   const std::vector<std::string>& includeDirs) {
  Symbols symbols;
  Lexer lexer(path, std::move(text), loader, includeDirs, symbols);
  Script script = ScriptParser(lexer, symbols).Parse();
  script.dependencies = lexer.Dependencies();
  return script;
}

}  // namespace kestrova::rc
