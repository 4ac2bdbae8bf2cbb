// Kestrova/2: the reminder of the events due in the coming days.
#include <cstdio>

#include "information_switches.h"
#include "program_entry.h"

int main(int argc, char** argv) {
  // --help and --version open no window: answered before the window system is joined.
  if (const std::optional<int> exitCode = AnswerInformationSwitch(argc, argv, stdout)) return *exitCode;
  return RunKestrova2(argc, argv);
}
