// Parsing a resource script (docs/resource-script.md) into its resources.
#pragma once
#include <string>
#include <vector>

#include "rc_lexer.h"
#include "rc_script.h"

namespace kestrova::rc {

// Throws CompileError at the first error. Files named by #include are read through `loader`, found
// beside the including file or in one of `includeDirs`; the files that resources name are not read here.
Script ParseScript(const std::string& path, std::string text, const FileLoader& loader,
                   const std::vector<std::string>& includeDirs);

}  // namespace kestrova::rc
