// Number expressions of a script: decimal, hexadecimal and octal numbers and named constants, joined
// with | & + - * / and ~, unary minus and parentheses, with C's precedence.
#pragma once
#include <functional>
#include <string_view>

#include "rc_lexer.h"

namespace kestrova::rc {

// One token of lookahead over a token source.
class TokenCursor {
 public:
  explicit TokenCursor(std::function<Token()> source) : source_(std::move(source)) {}
  const Token& Peek();
  Token Take();
  bool TakeSymbol(char symbol);  // takes the token when it is that symbol
  bool AtEnd() { return Peek().kind == TokenKind::End; }

 private:
  std::function<Token()> source_;
  std::optional<Token> next_;
};

struct ExprValue {
  int64_t value = 0;
  bool isLong = false;  // some number in it was written with an L suffix
};

enum class NameRule {
  Strict,       // an unknown name is an error: "unknown <what> NAME"
  Conditional,  // #if: unknown names are 0 and defined(NAME) is known
};

class ExpressionParser {
 public:
  ExpressionParser(TokenCursor& in, const Symbols& symbols, std::string_view what, NameRule rule = NameRule::Strict)
      : in_(in), symbols_(symbols), what_(what), rule_(rule) {}

  ExprValue Parse();         // a whole expression
  ExprValue ParseOperand();  // one operand of |: everything that binds tighter

 private:
  ExprValue And();
  ExprValue Sum();
  ExprValue Product();
  ExprValue Unary();  // counts the nesting, then UnaryTerm
  ExprValue UnaryTerm();
  ExprValue Primary();

  // Parentheses and unary operators recurse; a bound keeps a hostile script from exhausting the stack.
  static constexpr int kMaxNesting = 256;
  int nesting_ = 0;

  TokenCursor& in_;
  const Symbols& symbols_;
  std::string_view what_;
  NameRule rule_;
};

}  // namespace kestrova::rc
