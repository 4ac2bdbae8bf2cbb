// Import and export of a multi-line entry's text. The text is kept with LF line ends; MLFIE_CFTEXT
// and MLFIE_WINFMT exchange CR LF, MLFIE_NOTRANS exchanges the text as it stands.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "pm_types.h"

namespace pm::ctl::edit {

// Imported bytes as the text keeps them.
std::string FromExchangeFormat(std::string_view bytes, ULONG format);

// Appends to `out` the exchange form of `text` from `first`, at most `maxBytes` bytes and never half
// a line end; returns the characters of `text` used.
size_t ToExchangeFormat(std::string_view text, size_t first, ULONG format, size_t maxBytes, std::string& out);

// Bytes of the exchange form of `count` characters from `first`.
size_t ExchangeLength(std::string_view text, size_t first, size_t count, ULONG format);

}  // namespace pm::ctl::edit
