#include "dos/argument_block.h"

#include <cstring>

namespace pm::dos {
namespace {

void SplitArgumentText(const char* text, std::vector<std::string>& out) {
  std::string current;
  bool inArgument = false;
  bool quoted = false;
  for (const char* p = text; *p; ++p) {
    if (*p == '\\' && p[1] == '"') {
      current.push_back('"');
      inArgument = true;
      ++p;
    } else if (*p == '"') {
      quoted = !quoted;
      inArgument = true;
    } else if ((*p == ' ' || *p == '\t') && !quoted) {
      if (inArgument) out.push_back(std::move(current));
      current.clear();
      inArgument = false;
    } else {
      current.push_back(*p);
      inArgument = true;
    }
  }
  if (inArgument) out.push_back(std::move(current));
}

}  // namespace

std::vector<std::string> SplitArgumentBlock(PCSZ block, PCSZ program) {
  if (!block) return {program ? program : ""};
  std::vector<std::string> argv{*block || !program ? block : program};
  SplitArgumentText(block + std::strlen(block) + 1, argv);
  return argv;
}

std::vector<std::string> SplitEnvironmentBlock(PCSZ block) {
  std::vector<std::string> strings;
  for (const char* p = block; p && *p; p += std::strlen(p) + 1) strings.emplace_back(p);
  return strings;
}

std::vector<char*> NullTerminated(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  pointers.reserve(strings.size() + 1);
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace pm::dos
