// The program's mode and the year shown for annual events, both taken once before the main window loads.
#pragma once
#include <cstdint>

extern int16_t startupMode;  // 1 when the first argument is "startup" in any mixture of capitals
extern int16_t currentYear;  // last two digits of the year at start

// argv[0] is the program itself; argv[1], when there is one, decides the mode. Further arguments are ignored.
void ReadCommandLineAndDate(int argc, const char* const* argv);
