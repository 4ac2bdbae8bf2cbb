// Any text as a resource script: parse it and lay out what parses. No file is read (#include and the
// files resources name find nothing) and nothing is written.
#include <cstdint>
#include <string>

#include "rc_compile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const kestrova::rc::FileLoader nothing = [](const std::string&) { return std::optional<std::string>(); };
  try {
    kestrova::rc::CompileScript("fuzz.rc", std::string(reinterpret_cast<const char*>(data), size), nothing, {});
  } catch (const kestrova::rc::CompileError&) {
    // Refusing the text is the expected answer to most inputs.
  }
  return 0;
}
