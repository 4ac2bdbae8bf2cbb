#!/usr/bin/env python3
"""Start-up mode with nothing due on a real X server loads only what it uses.

Runs the real program twice in a directory whose data file holds one event that is not due, with the
dynamic loader reporting every library it loads (LD_DEBUG=libs into a file). Both runs must end with
0 and nothing on standard error, and neither may load the screen module or SDL: the program shows no
window, plays no tone and uses no clipboard. The second, with the font-metrics cache the first wrote,
may not load FreeType, fontconfig or libpng either: it measures no text and reads no picture. Exit 77
(a skip) only when Xvfb cannot start.

Usage: startup_loads_e2e.py KESTROVA2
"""
import datetime
import glob
import os
import subprocess
import sys
import tempfile

from kestrova2_e2e import event_record
from x_display import Failure, XDisplay, desktop_program_environment, exit_status

NOT_LOADED = ("kestrova2-sdl-screen.so", "libSDL2")
NOT_LOADED_WITH_CACHE = NOT_LOADED + ("libfreetype", "libfontconfig", "libpng")


def loaded_libraries(program, work, run):
    log = os.path.join(work, f"loader-{run}")
    env = desktop_program_environment(LD_DEBUG="libs", LD_DEBUG_OUTPUT=log)
    ended = subprocess.run([program, "startup"], cwd=work, env=env, capture_output=True, text=True, timeout=30)
    if ended.returncode != 0 or ended.stderr:
        raise Failure(f"start-up mode with nothing due ended with {ended.returncode}: {ended.stderr.strip()}")
    lines = []
    for path in glob.glob(log + ".*"):
        with open(path) as f:
            lines += [line for line in f if "calling init:" in line]
    if not lines:
        raise Failure("the loader reported no library at all")
    return lines


def run(program, work):
    yesterday = datetime.date.today() - datetime.timedelta(days=1)
    with open(os.path.join(work, "Kestrov2.Dat"), "wb") as f:
        f.write(event_record(yesterday.month, yesterday.day, 0, 0, 0, "Went by yesterday"))
    with XDisplay(work):
        for run_number in (1, 2):  # the second with the font cache the first one wrote
            lines = loaded_libraries(program, work, run_number)
            not_loaded = NOT_LOADED if run_number == 1 else NOT_LOADED_WITH_CACHE
            unwanted = [line.strip() for line in lines if any(name in line for name in not_loaded)]
            if unwanted:
                raise Failure(f"run {run_number} loaded what it does not use: {unwanted[:3]}")
            print(f"e2e: run {run_number} of start-up mode with nothing due loaded {len(lines)} libraries, none of "
                  f"{', '.join(not_loaded)}")


def main(arguments):
    if len(arguments) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    with tempfile.TemporaryDirectory() as work:
        return exit_status(lambda: run(os.path.abspath(arguments[0]), work))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
