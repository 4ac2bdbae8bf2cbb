// Program entry. Until the window runtime is in place the program prints today's due events, as the
// main window will list them, to standard output.
#include <cstdio>

#include "due_events.h"
#include "startup_mode.h"

int main(int argc, char** argv) {
  ReadCommandLineAndDate(argc, argv);
  std::printf("Upcoming events:\n");
  BuildDueList([](const GuiString& line) { std::printf("%s\n", GuiStrText(&line)); });
  if (startupMode == 1 && soundPending == 1) std::printf("(the reminder tune would play now)\n");
  return 0;
}
