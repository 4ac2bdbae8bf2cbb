#include "ctl/mle_layout.h"

#include <algorithm>

#include "ctl/entry_field_look.h"

namespace pm::ctl::edit {
namespace {

// Breaks one paragraph (no LF inside) into lines.
void WrapParagraph(HPS hps, std::string_view text, size_t start, size_t end, LONG width, bool wrap,
                   size_t next, std::vector<MleLine>& lines) {
  if (!wrap || start == end) {
    lines.push_back({start, end - start, next});
    return;
  }
  const std::vector<LONG> offsets = CharacterOffsets(hps, text.substr(start, end - start));
  size_t from = 0;
  const size_t length = end - start;
  while (from < length) {
    size_t fit = from + 1;  // at least one character
    while (fit < length && offsets[fit + 1] - offsets[from] <= width) ++fit;
    if (fit == length) {
      lines.push_back({start + from, length - from, next});
      return;
    }
    size_t cut = fit;
    while (cut > from && text[start + cut] != ' ') --cut;  // a blank after the fitting part breaks there
    size_t resume = cut;
    if (cut == from) {
      resume = cut = fit;  // one word wider than the line
    } else {
      while (resume < length && text[start + resume] == ' ') ++resume;  // blanks stay at the line's end
    }
    lines.push_back({start + from, cut - from, start + resume});
    from = resume;
  }
  lines.back().next = next;
}

}  // namespace

std::vector<MleLine> LayoutLines(HPS hps, std::string_view text, LONG width, bool wrap) {
  std::vector<MleLine> lines;
  size_t start = 0;
  for (;;) {
    const size_t lf = text.find('\n', start);
    const size_t end = lf == std::string_view::npos ? text.size() : lf;
    const size_t next = lf == std::string_view::npos ? text.size() : lf + 1;
    WrapParagraph(hps, text, start, end, std::max<LONG>(1, width), wrap, next, lines);
    if (lf == std::string_view::npos) break;
    start = next;
  }
  return lines;
}

size_t LineOfOffset(const std::vector<MleLine>& lines, size_t offset) {
  const auto after = std::upper_bound(lines.begin(), lines.end(), offset,
                                      [](size_t value, const MleLine& line) { return value < line.start; });
  return after == lines.begin() ? 0 : static_cast<size_t>(after - lines.begin()) - 1;
}

}  // namespace pm::ctl::edit
