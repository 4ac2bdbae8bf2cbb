// The lines a multi-line entry shows: paragraphs end at LF; with word wrap a paragraph is broken
// after the last blank that fits the width (a word wider than the width is cut, at least one
// character per line).
#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

#include "pm_gpi.h"

namespace pm::ctl::edit {

struct MleLine {
  size_t start;   // first character
  size_t length;  // characters shown (without the LF)
  size_t next;    // where the next line starts
};

std::vector<MleLine> LayoutLines(HPS hps, std::string_view text, LONG width, bool wrap);

// The line holding the character offset (an offset at a wrap point belongs to the line it starts).
size_t LineOfOffset(const std::vector<MleLine>& lines, size_t offset);

}  // namespace pm::ctl::edit
