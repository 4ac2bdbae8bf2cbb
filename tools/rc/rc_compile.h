// Compiling a script: parse it, read the files its resources name, and lay every resource out in bytes.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "rc_lexer.h"

namespace kestrova::rc {

struct CompiledResource {
  uint32_t type = 0;  // RT_* or RT_MESSAGEFILE
  uint32_t id = 0;
  std::vector<uint8_t> bytes;
};

struct Compilation {
  std::vector<CompiledResource> resources;
  std::vector<std::string> dependencies;  // every file read: the script, includes, resource files
};

// Throws CompileError. Pointer files may also be pointer art (docs/pointer-art.md), converted here.
Compilation CompileScript(const std::string& path, std::string text, const FileLoader& loader,
                          const std::vector<std::string>& includeDirs);

}  // namespace kestrova::rc
