// Kestrova/2: the reminder of the events due in the coming days.
#include "program_entry.h"

int main(int argc, char** argv) { return RunKestrova2(argc, argv); }
