// Code page 437 <-> UTF-8 where text leaves or enters the platform: window titles and the clipboard go
// out as UTF-8, typed text comes in as UTF-8 and becomes code page 437 bytes; the window tree file of
// the end-to-end tests is UTF-8 too.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace pm::base {

// The code page 437 byte that shows `character`, 0 when the code page has none.
unsigned char UnicodeToCp437(char32_t character);

// Every character of `utf8` that code page 437 has, in order; the others (and malformed bytes) are
// dropped and counted in `*lacking` when given.
std::string Utf8ToCp437(std::string_view utf8, size_t* lacking = nullptr);

std::string Cp437ToUtf8(std::string_view cp437);

}  // namespace pm::base
