// Where in a script something was written, and the error that stops a compilation there.
#pragma once
#include <stdexcept>
#include <string>

namespace kestrova::rc {

struct SourceLocation {
  std::string file;
  int line = 0;
};

// Reported as "<file>:<line>: <message>".
class CompileError : public std::runtime_error {
 public:
  CompileError(SourceLocation where, const std::string& message)
      : std::runtime_error(message), where_(std::move(where)) {}
  const SourceLocation& where() const { return where_; }
  std::string Describe() const { return where_.file + ":" + std::to_string(where_.line) + ": " + what(); }

 private:
  SourceLocation where_;
};

}  // namespace kestrova::rc
