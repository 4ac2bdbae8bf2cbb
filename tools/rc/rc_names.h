// The named constants a script may use without defining them: the values of our platform headers,
// compiled into the tool, and the predefined class names WC_*.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestrova::rc {

std::optional<int64_t> BuiltinValue(std::string_view name);
// "#3" for WC_BUTTON and so on; nothing for other names.
std::optional<std::string> BuiltinClassName(std::string_view name);

}  // namespace kestrova::rc
