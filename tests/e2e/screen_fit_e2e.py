#!/usr/bin/env python3
"""End-to-end test of Kestrova/2's main window on a small screen and on a dense one.

On Xvfb of 640 by 480 pixels (96 dpi) the main window lies wholly on the screen. On 3840 by 2160 at
192 dpi (Xvfb -dpi, which gives the screen its physical size) the program takes that resolution: the
main window is about twice as wide as the 830 pixels it has at 96 dpi, its title bar twice as high, and
it lies on the screen. Screenshots kept: PREFIX-640x480.png, PREFIX-3840x2160.png. Exit 77 (a skip)
only when Xvfb cannot start.

Usage: screen_fit_e2e.py KESTROVA2 X_SCREENSHOT PREFIX
"""
import os
import subprocess
import sys
import tempfile

from window_tree import all_windows
from x_display import Failure, XDisplay, desktop_program_environment, exit_status, stop, wait_for

FID_TITLEBAR = 0x8003


def main_window_on(program, tool, prefix, work, size, dpi):
    with XDisplay(work, size=size, dpi=dpi):
        tree_file = os.path.join(work, "tree.json")
        env = desktop_program_environment(SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy", PM_TREE_FILE=tree_file)
        kestrova = subprocess.Popen([program], cwd=work, env=env)
        try:
            frame = wait_for("the main window", lambda: os.path.exists(tree_file) and next(
                (w for w in all_windows(tree_file) if w["visible"] and w["class"] == "#1"), None))
            shot = f"{prefix}-{size[0]}x{size[1]}.png"
            if subprocess.run([tool, shot]).returncode != 0:
                raise Failure(f"no screenshot could be written to {shot}")
            left, bottom, right, top = frame["screen"]
            if left < 0 or bottom < 0 or right > size[0] or top > size[1]:
                raise Failure(f"on {size[0]}x{size[1]} the main window at {frame['screen']} leaves the screen")
            title = next(c for c in frame["children"] if c["id"] == FID_TITLEBAR)
            return right - left, title["screen"][3] - title["screen"][1]
        finally:
            stop(kestrova)
            os.remove(os.path.join(work, "tree.json"))


def main(arguments):
    if len(arguments) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    program, tool, prefix = arguments
    with tempfile.TemporaryDirectory() as work:
        def test():
            width, _ = main_window_on(program, tool, prefix, work, (640, 480), 96)
            print(f"e2e: on 640x480 the main window is {width} pixels wide, on the screen")
            width, title = main_window_on(program, tool, prefix, work, (3840, 2160), 192)
            if not 1600 <= width <= 1700 or title < 36:
                raise Failure(f"at 192 dpi the main window is {width} pixels wide with a title bar {title} high")
            print(f"e2e: on 3840x2160 at 192 dpi the main window is {width} pixels wide, its title bar {title} high")
        return exit_status(test)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
