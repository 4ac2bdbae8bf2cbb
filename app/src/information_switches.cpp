/*
 * Answers the help and version switches before the program proper starts. An empty result means no
 * such switch was given and the caller should carry on; otherwise the value is 0 for success or 1
 * when the answer could not be written.
 */
#include "information_switches.h"

#include <cerrno>
#include <cstring>
#include <string_view>

namespace {

constexpr char Usage[] =
    "Usage: kestrova2 [startup]\n"
    "       kestrova2 --help | --version\n"
    "\n"
    "Shows the events due in the coming days, read from the data file Kestrov2.Dat in the current\n"
    "directory (created by the Configure dialog's Save & Exit). The desktop entries start it through\n"
    "kestrova2-session, which runs it in $XDG_DATA_HOME/kestrova2 (by default ~/.local/share/kestrova2).\n"
    "\n"
    "  startup     start-up mode, for the start of a session (any case: Startup, STARTUP): play the\n"
    "              reminder tune when a due event asks for sound, end at once when nothing is due.\n"
    "              Only the first argument counts; any other is ignored.\n"
    "  --help      show this help and exit\n"
    "  --version   show the version and exit\n"
    "\n"
    "Keys: Alt+C opens Configure, Alt+A opens About, Space on the animated button ends the program.\n"
    "See kestrova2(1) for the data file's layout.\n";

constexpr char Version[] = "kestrova2 " KESTROVA_VERSION "\n";

}  // namespace

std::optional<int> AnswerInformationSwitch(int argc, const char* const* argv, std::FILE* out) {
  if (argc < 2 || !argv[1]) return std::nullopt;
  // Only the first argument is compared, exactly and with case, so "--HELP" is not recognised.
  const std::string_view argument = argv[1];
  const char* answer = argument == "--help" ? Usage : argument == "--version" ? Version : nullptr;
  if (!answer) return std::nullopt;
  // Cleared so that a failure that sets no errno is reported as a plain write error, not with a
  // stale reason.
  errno = 0;
  // Output may sit in the stream's buffer, so a full disk might only show when it is flushed.
  if (std::fputs(answer, out) < 0 || std::fflush(out) != 0) {
    std::fprintf(stderr, "kestrova2: cannot write the %s: %s\n", argument == "--help" ? "help" : "version",
                 errno ? std::strerror(errno) : "write error");
    return 1;
  }
  return 0;
}
