// The C++ source a compiled script becomes: one byte array per resource and a table of them,
// registered with the platform's resource table by a static registrar when the program starts.
#pragma once
#include <string>
#include <vector>

#include "rc_compile.h"

namespace kestrova::rc {

std::string WriteResourceSource(const std::vector<CompiledResource>& resources, uint32_t module,
                                const std::string& scriptName);

// A make-style dependency file: "<target>: <dependencies...>", blanks in names escaped.
std::string WriteDepfile(const std::string& target, const std::vector<std::string>& dependencies);

}  // namespace kestrova::rc
