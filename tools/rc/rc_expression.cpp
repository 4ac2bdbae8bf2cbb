#include "rc_expression.h"

namespace kestrova::rc {

const Token& TokenCursor::Peek() {
  if (!next_) next_ = source_();
  return *next_;
}

Token TokenCursor::Take() {
  Peek();
  Token t = std::move(*next_);
  next_.reset();
  return t;
}

bool TokenCursor::TakeSymbol(char symbol) {
  const Token& t = Peek();
  if (t.kind != TokenKind::Symbol || t.text[0] != symbol) return false;
  Take();
  return true;
}

namespace {

ExprValue Combine(ExprValue a, ExprValue b, int64_t value) { return {value, a.isLong || b.isLong}; }

// Values stay within 64 bits: the uses check their own ranges, and wrapping here keeps the
// arithmetic defined whatever a script (or the fuzzer) writes.
int64_t Wrap(uint64_t v) { return static_cast<int64_t>(v); }

}  // namespace

ExprValue ExpressionParser::Parse() {
  ExprValue v = ParseOperand();
  while (in_.TakeSymbol('|')) {
    const ExprValue r = ParseOperand();
    v = Combine(v, r, v.value | r.value);
  }
  return v;
}

ExprValue ExpressionParser::ParseOperand() { return And(); }

ExprValue ExpressionParser::And() {
  ExprValue v = Sum();
  while (in_.TakeSymbol('&')) {
    const ExprValue r = Sum();
    v = Combine(v, r, v.value & r.value);
  }
  return v;
}

ExprValue ExpressionParser::Sum() {
  ExprValue v = Product();
  for (;;) {
    if (in_.TakeSymbol('+')) {
      const ExprValue r = Product();
      v = Combine(v, r, Wrap(static_cast<uint64_t>(v.value) + static_cast<uint64_t>(r.value)));
    } else if (in_.TakeSymbol('-')) {
      const ExprValue r = Product();
      v = Combine(v, r, Wrap(static_cast<uint64_t>(v.value) - static_cast<uint64_t>(r.value)));
    } else {
      return v;
    }
  }
}

ExprValue ExpressionParser::Product() {
  ExprValue v = Unary();
  for (;;) {
    const SourceLocation where = in_.Peek().where;
    if (in_.TakeSymbol('*')) {
      const ExprValue r = Unary();
      v = Combine(v, r, Wrap(static_cast<uint64_t>(v.value) * static_cast<uint64_t>(r.value)));
    } else if (in_.TakeSymbol('/')) {
      const ExprValue r = Unary();
      if (r.value == 0) throw CompileError(where, "division by zero");
      if (r.value == -1)
        v = Combine(v, r, Wrap(0 - static_cast<uint64_t>(v.value)));
      else
        v = Combine(v, r, v.value / r.value);
    } else {
      return v;
    }
  }
}

ExprValue ExpressionParser::Unary() {
  if (nesting_ == kMaxNesting) throw CompileError(in_.Peek().where, "expression nested too deeply");
  ++nesting_;
  const ExprValue v = UnaryTerm();
  --nesting_;
  return v;
}

ExprValue ExpressionParser::UnaryTerm() {
  if (in_.TakeSymbol('-')) {
    const ExprValue v = Unary();
    return {Wrap(0 - static_cast<uint64_t>(v.value)), v.isLong};
  }
  if (in_.TakeSymbol('~')) {
    const ExprValue v = Unary();
    return {~v.value, v.isLong};
  }
  if (in_.TakeSymbol('+')) return Unary();
  return Primary();
}

ExprValue ExpressionParser::Primary() {
  Token t = in_.Take();
  if (t.kind == TokenKind::Symbol && t.text == "(") {
    const ExprValue v = Parse();
    if (!in_.TakeSymbol(')')) throw CompileError(in_.Peek().where, "')' expected");
    return v;
  }
  if (t.kind == TokenKind::Number) return {t.number, t.isLong};
  if (t.kind == TokenKind::Name) {
    if (rule_ == NameRule::Conditional && t.text == "defined") {
      const bool parenthesised = in_.TakeSymbol('(');
      const Token name = in_.Take();
      if (name.kind != TokenKind::Name) throw CompileError(name.where, "a name must follow 'defined'");
      if (parenthesised && !in_.TakeSymbol(')')) throw CompileError(in_.Peek().where, "')' expected");
      return {symbols_.IsDefined(name.text) ? 1 : 0, false};
    }
    if (const auto value = symbols_.Value(t.text)) return {*value, false};
    if (rule_ == NameRule::Conditional) return {0, false};
    if (symbols_.HasNoValue(t.text)) throw CompileError(t.where, t.text + " has no number value");
    throw CompileError(t.where, "unknown " + std::string(what_) + " " + t.text);
  }
  throw CompileError(t.where, std::string(what_) + " expected, not " + DescribeToken(t));
}

}  // namespace kestrova::rc
