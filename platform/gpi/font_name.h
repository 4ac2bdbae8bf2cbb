// Font names as presentation parameters give them: "<points>.<face>[.Underscore][.Strikeout]
// [.Outline]", e.g. "8.Helv" or "18.Times New Roman Italic".
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "pm_types.h"

namespace pm::gpi {

struct FontNameSize {
  LONG points = 0;
  std::string face;
  USHORT selection = 0;  // FATTR_SEL_UNDERSCORE, FATTR_SEL_STRIKEOUT, FATTR_SEL_OUTLINE
};

// nullopt when the text has no positive point size or no face name.
std::optional<FontNameSize> ParseFontNameSize(std::string_view text);

}  // namespace pm::gpi
