#include "rc_lexer.h"

#include <cctype>

#include "rc_expression.h"
#include "rc_names.h"
#include "rc_paths.h"

namespace kestrova::rc {

namespace {

constexpr size_t kMaxIncludeDepth = 32;
constexpr std::string_view kSymbols = ",|&()+-~*/{}";

bool IsNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

Token ScanNumber(std::string_view text, size_t& pos, const SourceLocation& where) {
  const size_t start = pos;
  int base = 10;
  if (text[pos] == '0' && pos + 1 < text.size() && (text[pos + 1] == 'x' || text[pos + 1] == 'X')) {
    base = 16;
    pos += 2;
  } else if (text[pos] == '0') {
    base = 8;
  }
  const size_t digitsStart = pos;
  uint64_t value = 0;
  while (pos < text.size() && IsNameChar(text[pos]) && DigitValue(text[pos]) < base) {
    const uint64_t digit = DigitValue(text[pos]);
    if (value > (UINT64_MAX - digit) / base) throw CompileError(where, "number too large");
    value = value * base + digit;
    ++pos;
  }
  bool isLong = false;
  while (pos < text.size() && (text[pos] == 'l' || text[pos] == 'L' || text[pos] == 'u' || text[pos] == 'U')) {
    isLong = isLong || text[pos] == 'l' || text[pos] == 'L';
    ++pos;
  }
  if ((base == 16 && pos == digitsStart) || (pos < text.size() && IsNameChar(text[pos]))) {
    while (pos < text.size() && IsNameChar(text[pos])) ++pos;
    throw CompileError(where, "bad number " + std::string(text.substr(start, pos - start)));
  }
  if (value > static_cast<uint64_t>(INT64_MAX)) throw CompileError(where, "number too large");
  Token t{TokenKind::Number, std::string(text.substr(start, pos - start)), static_cast<int64_t>(value), isLong, where};
  return t;
}

// A string: "" stands for one quote; \\ \" \n \r \t \xHH and \ooo escapes. Zero bytes are refused:
// every text of a resource is zero-terminated.
Token ScanString(std::string_view text, size_t& pos, const SourceLocation& where) {
  std::string value;
  ++pos;
  for (;;) {
    if (pos >= text.size() || text[pos] == '\n') throw CompileError(where, "unterminated string");
    char c = text[pos++];
    if (c == '"') {
      if (pos < text.size() && text[pos] == '"') {
        value += '"';
        ++pos;
        continue;
      }
      break;
    }
    if (c == '\\') {
      if (pos >= text.size()) throw CompileError(where, "unterminated string");
      const char e = text[pos++];
      int code = -1;
      switch (e) {
        case '\\': code = '\\'; break;
        case '"': code = '"'; break;
        case 'n': code = '\n'; break;
        case 'r': code = '\r'; break;
        case 't': code = '\t'; break;
        case 'x': {
          code = 0;
          int digits = 0;
          for (; digits < 2 && pos < text.size() && DigitValue(text[pos]) < 16; ++digits)
            code = code * 16 + DigitValue(text[pos++]);
          if (digits == 0) throw CompileError(where, "\\x needs hexadecimal digits");
          break;
        }
        default:
          if (e >= '0' && e <= '7') {
            code = e - '0';
            for (int digits = 1; digits < 3 && pos < text.size() && text[pos] >= '0' && text[pos] <= '7'; ++digits)
              code = code * 8 + (text[pos++] - '0');
          } else {
            throw CompileError(where, std::string("unknown escape \\") + e);
          }
      }
      if (code == 0 || code > 255) throw CompileError(where, "a string may not hold a zero byte");
      c = static_cast<char>(code);
    }
    value += c;
  }
  return Token{TokenKind::String, value, 0, false, where};
}

// One token from pos, which is at neither space nor comment. Lenient: nothing for a character that
// starts no token (it is skipped), and strings that do not scan are skipped too.
std::optional<Token> ScanToken(std::string_view text, size_t& pos, const SourceLocation& where, bool lenient) {
  const char c = text[pos];
  if (IsNameStart(c)) {
    const size_t start = pos;
    while (pos < text.size() && IsNameChar(text[pos])) ++pos;
    return Token{TokenKind::Name, std::string(text.substr(start, pos - start)), 0, false, where};
  }
  if (std::isdigit(static_cast<unsigned char>(c))) {
    if (!lenient) return ScanNumber(text, pos, where);
    const size_t start = pos;
    try {
      return ScanNumber(text, pos, where);
    } catch (const CompileError&) {
      pos = start + 1;
      while (pos < text.size() && IsNameChar(text[pos])) ++pos;
      return std::nullopt;
    }
  }
  if (c == '"') {
    if (!lenient) return ScanString(text, pos, where);
    const size_t start = pos;
    try {
      return ScanString(text, pos, where);
    } catch (const CompileError&) {
      pos = start + 1;
      return std::nullopt;
    }
  }
  if (kSymbols.find(c) != std::string_view::npos) {
    ++pos;
    return Token{TokenKind::Symbol, std::string(1, c), 0, false, where};
  }
  if (!lenient) {
    const bool printable = std::isprint(static_cast<unsigned char>(c));
    throw CompileError(where, printable ? std::string("unexpected character '") + c + "'"
                                        : "unexpected byte " + std::to_string(static_cast<unsigned char>(c)));
  }
  ++pos;
  return std::nullopt;
}

bool IsHeaderName(const std::string& path) {
  return path.ends_with(".h") || path.ends_with(".hpp") || path.ends_with(".hh");
}

std::string TrimSpaces(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return std::string(s);
}

// The first word of a directive and the rest of its line.
std::pair<std::string, std::string> SplitDirective(const std::string& line) {
  size_t pos = 0;
  while (pos < line.size() && std::isspace(static_cast<unsigned char>(line[pos]))) ++pos;
  const size_t start = pos;
  while (pos < line.size() && IsNameChar(line[pos])) ++pos;
  return {line.substr(start, pos - start), line.substr(pos)};
}

TokenCursor CursorOver(const std::vector<Token>& tokens, const SourceLocation& where) {
  return TokenCursor([&tokens, where, i = size_t{0}]() mutable {
    return i < tokens.size() ? tokens[i++] : Token{TokenKind::End, "", 0, false, where};
  });
}

}  // namespace

std::string DescribeToken(const Token& t) {
  switch (t.kind) {
    case TokenKind::End: return "the end of the input";
    case TokenKind::String: return "a string";
    default: return "'" + t.text + "'";
  }
}

bool Symbols::IsDefined(const std::string& name) const {
  return defined_.contains(name) || BuiltinValue(name).has_value();
}

std::optional<int64_t> Symbols::Value(const std::string& name) const {
  if (const auto it = defined_.find(name); it != defined_.end()) return it->second;
  return BuiltinValue(name);
}

bool Symbols::HasNoValue(const std::string& name) const {
  const auto it = defined_.find(name);
  return it != defined_.end() && !it->second;
}

std::vector<Token> Tokenize(const std::string& text, const SourceLocation& where, bool lenient) {
  std::vector<Token> tokens;
  size_t pos = 0;
  while (pos < text.size()) {
    if (std::isspace(static_cast<unsigned char>(text[pos]))) {
      ++pos;
      continue;
    }
    if (auto t = ScanToken(text, pos, where, lenient)) tokens.push_back(std::move(*t));
  }
  return tokens;
}

Lexer::Lexer(const std::string& path, std::string text, FileLoader loader, std::vector<std::string> includeDirs,
             Symbols& symbols)
    : loader_(std::move(loader)), includeDirs_(std::move(includeDirs)), symbols_(symbols), lastWhere_{path, 1} {
  dependencies_.push_back(path);
  files_.push_back(File{path, std::move(text), 0, 1, IsHeaderName(path), true, 0});
}

bool Lexer::Active() const {
  for (const Condition& c : conditions_)
    if (!c.active) return false;
  return true;
}

void Lexer::SkipSpaceAndComments(File& f) {
  const std::string& t = f.text;
  while (f.pos < t.size()) {
    const char c = t[f.pos];
    if (c == '\n') {
      ++f.line;
      ++f.pos;
      f.atLineStart = true;
    } else if (std::isspace(static_cast<unsigned char>(c))) {
      ++f.pos;
    } else if (c == '/' && f.pos + 1 < t.size() && t[f.pos + 1] == '/') {
      while (f.pos < t.size() && t[f.pos] != '\n') ++f.pos;
    } else if (c == '/' && f.pos + 1 < t.size() && t[f.pos + 1] == '*') {
      const SourceLocation where{f.path, f.line};
      const size_t end = t.find("*/", f.pos + 2);
      if (end == std::string::npos) throw CompileError(where, "unterminated comment");
      for (size_t i = f.pos; i < end; ++i) f.line += t[i] == '\n';
      f.pos = end + 2;
    } else {
      return;
    }
  }
}

std::string Lexer::ReadDirectiveLine(File& f) {
  const std::string& t = f.text;
  std::string line;
  ++f.pos;  // '#'
  while (f.pos < t.size() && t[f.pos] != '\n') {
    if (t[f.pos] == '\\' && f.pos + 1 < t.size() && t[f.pos + 1] == '\n') {  // continued line
      f.pos += 2;
      ++f.line;
    } else if (t[f.pos] == '/' && f.pos + 1 < t.size() && t[f.pos + 1] == '/') {
      while (f.pos < t.size() && t[f.pos] != '\n') ++f.pos;
    } else if (t[f.pos] == '/' && f.pos + 1 < t.size() && t[f.pos + 1] == '*') {
      const size_t end = t.find("*/", f.pos + 2);
      if (end == std::string::npos) throw CompileError({f.path, f.line}, "unterminated comment");
      for (size_t i = f.pos; i < end; ++i) f.line += t[i] == '\n';
      f.pos = end + 2;
      line += ' ';
    } else {
      line += t[f.pos++];
    }
  }
  return line;
}

Token Lexer::Next() {
  for (;;) {
    if (files_.empty()) return Token{TokenKind::End, "", 0, false, lastWhere_};
    File& f = files_.back();
    SkipSpaceAndComments(f);
    if (f.pos >= f.text.size()) {
      if (conditions_.size() > f.conditionDepth) throw CompileError(conditions_.back().where, "#if without #endif");
      files_.pop_back();
      continue;
    }
    const SourceLocation where{f.path, f.line};
    if (f.atLineStart && f.text[f.pos] == '#') {
      const std::string line = ReadDirectiveLine(f);
      Directive(f, line, where);  // may push a file: `f` is not used after this
      continue;
    }
    f.atLineStart = false;
    if (!Active()) {
      while (f.pos < f.text.size() && f.text[f.pos] != '\n') ++f.pos;
      continue;
    }
    std::optional<Token> t = ScanToken(f.text, f.pos, where, f.directivesOnly);
    if (f.directivesOnly || !t) continue;
    lastWhere_ = where;
    return std::move(*t);
  }
}

void Lexer::Directive(File& f, const std::string& line, const SourceLocation& where) {
  const auto [name, rest] = SplitDirective(line);
  const bool lenient = f.directivesOnly;

  if (name == "ifdef" || name == "ifndef" || name == "if") {
    bool value = false;
    if (Active()) {
      const std::vector<Token> args = Tokenize(rest, where, lenient);
      if (name == "if") {
        value = EvaluateCondition(args, where);
      } else {
        if (args.size() != 1 || args[0].kind != TokenKind::Name)
          throw CompileError(where, "#" + name + " needs a name");
        value = symbols_.IsDefined(args[0].text) == (name == "ifdef");
      }
    }
    conditions_.push_back({value, value, false, where});
    return;
  }
  if (name == "elif" || name == "else" || name == "endif") {
    if (conditions_.size() <= f.conditionDepth) throw CompileError(where, "#" + name + " without #if");
    Condition& c = conditions_.back();
    if (name == "endif") {
      conditions_.pop_back();
      return;
    }
    if (c.sawElse) throw CompileError(where, "#" + name + " after #else");
    c.sawElse = name == "else";
    // Whether the enclosing conditions are active decides whether this branch can be.
    conditions_.pop_back();
    const bool outerActive = Active();
    bool value = false;
    if (outerActive && !c.taken) value = name == "else" || EvaluateCondition(Tokenize(rest, where, lenient), where);
    c.active = value;
    c.taken = c.taken || value;
    conditions_.push_back(c);
    return;
  }
  if (!Active()) return;

  if (name == "include") {
    Include(rest, where);
  } else if (name == "define") {
    Define(rest, lenient, where);
  } else if (name == "undef") {
    const std::vector<Token> args = Tokenize(rest, where, lenient);
    if (args.empty() || args[0].kind != TokenKind::Name) throw CompileError(where, "#undef needs a name");
    symbols_.Undefine(args[0].text);
  } else if (name == "pragma") {
    if (TrimSpaces(rest) == "once") onceFiles_.insert(f.path);
  } else if (name == "error") {
    throw CompileError(where, "#error" + rest);
  } else if (!lenient) {
    throw CompileError(where, "unknown directive #" + name);
  }
}

void Lexer::Include(const std::string& rest, const SourceLocation& where) {
  const std::string r = TrimSpaces(rest);
  const char close = r.starts_with("\"") ? '"' : r.starts_with("<") ? '>' : '\0';
  const size_t end = close ? r.find(close, 1) : std::string::npos;
  if (end == std::string::npos || end == 1) throw CompileError(where, "#include needs \"file\" or <file>");
  const std::string name = r.substr(1, end - 1);
  const std::string* namingFile = close == '"' ? &files_.back().path : nullptr;
  for (const std::string& path : CandidatePaths(name, namingFile, includeDirs_)) {
    if (onceFiles_.contains(path)) return;
    if (std::optional<std::string> text = loader_(path)) {
      PushFile(path, std::move(*text), where);
      return;
    }
  }
  // A system header that is not on the include path: the built-in names stand for it.
  if (close == '>') return;
  throw CompileError(where, "cannot open include file " + name);
}

void Lexer::PushFile(std::string path, std::string text, const SourceLocation& where) {
  if (files_.size() >= kMaxIncludeDepth) throw CompileError(where, "includes nest too deep");
  dependencies_.push_back(path);
  const bool directivesOnly = IsHeaderName(path);
  files_.push_back(File{std::move(path), std::move(text), 0, 1, directivesOnly, true, conditions_.size()});
}

void Lexer::Define(const std::string& rest, bool directivesOnly, const SourceLocation& where) {
  const std::string trimmed = TrimSpaces(rest);
  size_t end = 0;
  while (end < trimmed.size() && IsNameChar(trimmed[end])) ++end;
  if (end == 0 || !IsNameStart(trimmed[0])) throw CompileError(where, "#define needs a name");
  const std::string name = trimmed.substr(0, end);
  if (end < trimmed.size() && trimmed[end] == '(') {
    // A macro with parameters: refused in scripts, known only by name in headers.
    if (!directivesOnly) throw CompileError(where, "#define with parameters is not supported");
    symbols_.Define(name, std::nullopt);
    return;
  }
  const std::vector<Token> tokens = Tokenize(trimmed.substr(end), where, directivesOnly);
  if (tokens.empty()) {
    symbols_.Define(name, std::nullopt);
    return;
  }
  try {
    TokenCursor cursor = CursorOver(tokens, where);
    const ExprValue value = ExpressionParser(cursor, symbols_, "value").Parse();
    if (!cursor.AtEnd()) throw CompileError(where, "#define takes a number expression");
    symbols_.Define(name, value.value);
  } catch (const CompileError&) {
    if (!directivesOnly) throw;
    symbols_.Define(name, std::nullopt);  // a header's non-number macro
  }
}

bool Lexer::EvaluateCondition(const std::vector<Token>& args, const SourceLocation& where) {
  const bool directivesOnly = files_.back().directivesOnly;
  try {
    TokenCursor cursor = CursorOver(args, where);
    const ExprValue value = ExpressionParser(cursor, symbols_, "condition", NameRule::Conditional).Parse();
    if (!cursor.AtEnd()) throw CompileError(where, "unsupported #if expression");
    return value.value != 0;
  } catch (const CompileError&) {
    if (!directivesOnly) throw;
    return false;  // a header's condition beyond our expressions: its branch is skipped
  }
}

}  // namespace kestrova::rc
