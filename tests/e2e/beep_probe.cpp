// Sounds one DosBeep through the sdl backend, as the program does. With SDL's "disk" audio driver the
// tone lands in a file that beep_e2e.py reads back.
// Usage: beep_probe FREQUENCY MILLISECONDS   Exit 2 when the backend cannot start, 1 when DosBeep fails.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "pm_dos.h"
#include "screen/sdl_backend.h"
#include "win/platform_instance.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: beep_probe FREQUENCY MILLISECONDS\n");
    return 2;
  }
  std::string error;
  auto backend = pm::screen::CreateDefaultBackend(error);
  if (!backend) {
    std::fprintf(stderr, "beep_probe: no screen: %s\n", error.c_str());
    return 2;
  }
  pm::PlatformStart(*backend);
  const APIRET rc = DosBeep(static_cast<ULONG>(std::atol(argv[1])), static_cast<ULONG>(std::atol(argv[2])));
  pm::PlatformStop();
  return rc == NO_ERROR ? 0 : 1;
}
