#!/usr/bin/env python3
"""The steady processor cost of the main window's animated button on a real X server.

Runs build/kestrova2 in normal mode (it stays) on its own Xvfb with the sample data file, waits until
its window is up, then reads the process's processor time (user + system, /proc/PID/stat) over a
window of SECONDS while the button steps through its four images every 100 ms. Prints one line with
the figure; the target is at most 1 % of one core.

Usage: animation_cpu.py KESTROVA2 SAMPLE_DATA_TOOL [SECONDS]
"""
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from x_display import SKIP, Failure, Skip, XDisplay, desktop_program_environment, stop, wait_for  # noqa: E402


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    # After the name: state is field 3, so utime (14) and stime (15) are at 11 and 12 here.
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def window_shown():
    """The main window is on the X screen under its switch-list title."""
    result = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Kestrova2$"],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    return result.returncode == 0 and result.stdout.strip()


def main(program, sample_data_tool, seconds):
    with tempfile.TemporaryDirectory() as work:
        subprocess.run([sample_data_tool, work], check=True, stdout=subprocess.DEVNULL)
        with XDisplay(work):
            process = subprocess.Popen([os.path.abspath(program)], cwd=work, env=desktop_program_environment())
            try:
                wait_for("the main window", window_shown)
                time.sleep(1.0)  # let the start-up work settle: the figure is the steady state
                before, start = cpu_seconds(process.pid), time.monotonic()
                time.sleep(seconds)
                used, elapsed = cpu_seconds(process.pid) - before, time.monotonic() - start
            finally:
                stop(process)
    print(f"animated main window: {used:.3f} s of processor time in {elapsed:.1f} s "
          f"= {100.0 * used / elapsed:.2f} % of one core (target <= 1 %)")
    return 0


if __name__ == "__main__":
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    try:
        sys.exit(main(sys.argv[1], sys.argv[2], float(sys.argv[3]) if len(sys.argv) == 4 else 30.0))
    except Skip as reason:
        print(f"skipped: {reason}")
        sys.exit(SKIP)
    except Failure as reason:
        sys.exit(f"animation_cpu: {reason}")
