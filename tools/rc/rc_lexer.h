// Tokens of a resource script, with the preprocessing a script needs: #include, #define of numbers,
// #undef, #ifdef / #ifndef / #if / #elif / #else / #endif and #pragma once. Files whose names end in
// .h (or .hpp, .hh) contribute their directives only, so that a C or C++ header of ids can be shared
// with the program.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "rc_diagnostics.h"

namespace kestrova::rc {

enum class TokenKind { End, Name, Number, String, Symbol };

struct Token {
  TokenKind kind = TokenKind::End;
  std::string text;  // a name, a string's bytes (escapes resolved) or a symbol
  int64_t number = 0;
  bool isLong = false;  // a number written with an L suffix
  SourceLocation where;
};

// A token as an error message names it: 'name', a string, the end of the input.
std::string DescribeToken(const Token& t);

// Reads a file's contents; nothing when it cannot be read. The fuzz target passes one that reads nothing.
using FileLoader = std::function<std::optional<std::string>(const std::string& path)>;

// The names #define gave values to, in front of the built-in ones.
class Symbols {
 public:
  void Define(const std::string& name, std::optional<int64_t> value) { defined_[name] = value; }
  void Undefine(const std::string& name) { defined_.erase(name); }
  bool IsDefined(const std::string& name) const;
  // The value of a defined or built-in name; nothing for an unknown name or one defined without a value.
  std::optional<int64_t> Value(const std::string& name) const;
  bool HasNoValue(const std::string& name) const;  // defined, but not as a number

 private:
  std::map<std::string, std::optional<int64_t>> defined_;
};

class Lexer {
 public:
  Lexer(const std::string& path, std::string text, FileLoader loader, std::vector<std::string> includeDirs,
        Symbols& symbols);

  Token Next();  // throws CompileError
  const std::vector<std::string>& Dependencies() const { return dependencies_; }

 private:
  struct File {
    std::string path;
    std::string text;
    size_t pos = 0;
    int line = 1;
    bool directivesOnly = false;
    bool atLineStart = true;
    size_t conditionDepth = 0;  // depth of the condition stack when the file was entered
  };
  struct Condition {
    bool active;  // this branch is being read
    bool taken;   // some branch of this #if has been read
    bool sawElse;
    SourceLocation where;
  };

  bool Active() const;
  void SkipSpaceAndComments(File& f);
  std::string ReadDirectiveLine(File& f);
  void Directive(File& f, const std::string& line, const SourceLocation& where);
  void Include(const std::string& rest, const SourceLocation& where);
  void Define(const std::string& rest, bool directivesOnly, const SourceLocation& where);
  bool EvaluateCondition(const std::vector<Token>& args, const SourceLocation& where);
  void PushFile(std::string path, std::string text, const SourceLocation& where);

  FileLoader loader_;
  std::vector<std::string> includeDirs_;
  Symbols& symbols_;
  std::vector<File> files_;
  std::vector<Condition> conditions_;
  std::set<std::string> onceFiles_;
  std::vector<std::string> dependencies_;
  SourceLocation lastWhere_;
};

// Splits text into tokens on its own (the rest of a directive line). Lenient: characters that are no
// token are skipped instead of failing (used for the directives-only files).
std::vector<Token> Tokenize(const std::string& text, const SourceLocation& where, bool lenient);

}  // namespace kestrova::rc
