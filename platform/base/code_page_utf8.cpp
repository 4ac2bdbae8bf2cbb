#include "base/code_page_utf8.h"

#include <array>

#include "base/code_page.h"

namespace pm::base {
namespace {

// The character each byte shows, from the code page's table; a typed character is found by a
// search of its 256 entries.
struct ShownCharacters {
  std::array<char32_t, 256> of{};
  ShownCharacters() {
    for (int byte = 0; byte < 256; ++byte) of[byte] = Cp437ToUnicode(static_cast<unsigned char>(byte));
  }
};

const std::array<char32_t, 256>& Shown() {
  static const ShownCharacters table;
  return table.of;
}

// The next character of `text` from `at`, which moves past it; U+FFFD for a malformed sequence.
char32_t DecodeUtf8(std::string_view text, size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (extra < 0 || lead >= 0xF8) return 0xFFFD;
  char32_t value = lead & (0x3F >> extra);
  for (; extra > 0; --extra) {
    if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) return 0xFFFD;
    value = (value << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
  }
  return value;
}

void EncodeUtf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

}  // namespace

unsigned char UnicodeToCp437(char32_t character) {
  if (character >= 0x20 && character < 0x7F) return static_cast<unsigned char>(character);
  if (character == 0) return 0;
  const auto& table = Shown();
  for (int byte = 1; byte < 256; ++byte)
    if (table[byte] == character) return static_cast<unsigned char>(byte);
  return 0;
}

std::string Utf8ToCp437(std::string_view utf8, size_t* lacking) {
  std::string out;
  for (size_t at = 0; at < utf8.size();) {
    if (const unsigned char byte = UnicodeToCp437(DecodeUtf8(utf8, at)))
      out.push_back(static_cast<char>(byte));
    else if (lacking)
      ++*lacking;
  }
  return out;
}

std::string Cp437ToUtf8(std::string_view cp437) {
  std::string out;
  for (const char c : cp437) {
    const auto byte = static_cast<unsigned char>(c);
    // Control bytes in a title are shown as what they are, not as the code page's graphics.
    EncodeUtf8(byte < 0x20 ? char32_t{byte} : Cp437ToUnicode(byte), out);
  }
  return out;
}

}  // namespace pm::base
