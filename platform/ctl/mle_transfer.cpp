#include "ctl/mle_transfer.h"

#include <algorithm>

#include "pm_controls.h"

namespace pm::ctl::edit {
namespace {

bool TranslatesLineEnds(ULONG format) { return format == MLFIE_CFTEXT || format == MLFIE_WINFMT; }

}  // namespace

std::string FromExchangeFormat(std::string_view bytes, ULONG format) {
  if (!TranslatesLineEnds(format)) return std::string(bytes);
  std::string text;
  text.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    text.push_back(bytes[i]);
  }
  return text;
}

size_t ToExchangeFormat(std::string_view text, size_t first, ULONG format, size_t maxBytes, std::string& out) {
  first = std::min(first, text.size());
  const bool crlf = TranslatesLineEnds(format);
  size_t used = 0;
  size_t bytes = 0;
  for (size_t i = first; i < text.size(); ++i) {
    const size_t needed = crlf && text[i] == '\n' ? 2 : 1;
    if (bytes + needed > maxBytes) break;
    if (needed == 2) out.push_back('\r');
    out.push_back(text[i]);
    bytes += needed;
    ++used;
  }
  return used;
}

size_t ExchangeLength(std::string_view text, size_t first, size_t count, ULONG format) {
  first = std::min(first, text.size());
  count = std::min(count, text.size() - first);
  const std::string_view part = text.substr(first, count);
  if (!TranslatesLineEnds(format)) return part.size();
  return part.size() + static_cast<size_t>(std::count(part.begin(), part.end(), '\n'));
}

}  // namespace pm::ctl::edit
