// Code page 437, the single-byte character set of every text in the platform, to Unicode. Text is
// converted only where glyphs are looked up in a face.
#pragma once

namespace pm::base {

// The Unicode character that code page 437 byte `c` shows (0x01-0x1F and 0x7F are the graphic
// characters the code page displays for them; 0x00 stays 0).
char32_t Cp437ToUnicode(unsigned char c);

}  // namespace pm::base
