#include "gpi/font_name.h"

#include "pm_font.h"

namespace pm::gpi {

std::optional<FontNameSize> ParseFontNameSize(std::string_view text) {
  FontNameSize result;
  size_t i = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    result.points = result.points * 10 + (text[i] - '0');
    if (result.points > 10000) return std::nullopt;
  }
  if (result.points <= 0 || i == text.size() || text[i] != '.') return std::nullopt;
  std::string_view rest = text.substr(i + 1);
  const size_t faceEnd = rest.find('.');
  result.face = std::string(rest.substr(0, faceEnd));
  if (result.face.empty()) return std::nullopt;

  struct Attribute {
    std::string_view word;
    USHORT flag;
  };
  static constexpr Attribute kAttributes[] = {
      {"Underscore", FATTR_SEL_UNDERSCORE}, {"Strikeout", FATTR_SEL_STRIKEOUT}, {"Outline", FATTR_SEL_OUTLINE}};
  rest = faceEnd == std::string_view::npos ? std::string_view{} : rest.substr(faceEnd + 1);
  while (!rest.empty()) {
    const size_t end = rest.find('.');
    const std::string_view word = rest.substr(0, end);
    for (const Attribute& attribute : kAttributes)
      if (word == attribute.word) result.selection |= attribute.flag;
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
  }
  return result;
}

}  // namespace pm::gpi
