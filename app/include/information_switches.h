// The command line's conventional questions, answered before the program joins the window system:
// "--help" (the usage) and "--version", as the first argument.
#pragma once
#include <cstdio>
#include <optional>

// When argv[1] is "--help" or "--version", writes the answer to `out` and gives the exit code: 0, or
// 1 when the answer could not be written (reported on standard error). Otherwise nothing, and the
// arguments mean what start-up mode makes of them.
std::optional<int> AnswerInformationSwitch(int argc, const char* const* argv, std::FILE* out);
