// Code page 437 <-> UTF-8 at the desktop's edge: window titles go out as UTF-8, typed text comes in
// as UTF-8 and becomes code page 437 bytes.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace pm::screen {

// The code page 437 byte that shows `character`, 0 when the code page has none.
unsigned char UnicodeToCp437(char32_t character);

// Every character of `utf8` that code page 437 has, in order; the others (and malformed bytes) are
// dropped and counted in `*lacking` when given.
std::string Utf8ToCp437(std::string_view utf8, size_t* lacking = nullptr);

std::string Cp437ToUtf8(std::string_view cp437);

}  // namespace pm::screen
