#!/usr/bin/env python3
"""End-to-end test of Kestrova/2 on screens of too few colours and of just enough.

On an 8-bit Xvfb screen (a colour palette) the program must end by itself, within 10 s, with the
line "kestrova2: cannot open the display: ..." on standard error naming the depth it needs (15 or
more bits per pixel), and show no window. On a 16-bit screen it shows its main window with the title
bar painted (the screenshot PREFIX-16-bit.png is kept and checked). Exit 77 (a skip) only when Xvfb
cannot start.

Usage: screen_depth_e2e.py KESTROVA2 X_SCREENSHOT PREFIX
"""
import os
import subprocess
import sys

from png_image import PngImage
from window_tree import all_windows
from x_display import SCREEN_HEIGHT, Failure, XDisplay, desktop_program_environment, run_script, stop, wait_for

FID_TITLEBAR = 0x8003
NEEDED = "a true-colour screen of 15 or more bits per pixel is needed"


def refused_on_8_bits(program, work):
    with XDisplay(work, depth=8):
        env = desktop_program_environment(SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy")
        kestrova = subprocess.Popen([program], cwd=work, env=env, stderr=subprocess.PIPE, text=True)
        try:
            _, error = kestrova.communicate(timeout=10)
        finally:
            stop(kestrova)
        first = error.splitlines()[0] if error else ""
        if not first.startswith("kestrova2: cannot open the display: the screen has 8 bits per pixel") or \
                NEEDED not in first:
            raise Failure(f"on 8 bits per pixel standard error began with {first!r}")
        print(f"e2e: on 8 bits per pixel: {first}")


def shown_on_16_bits(program, tool, prefix, work):
    with XDisplay(work, depth=16):
        tree_file = os.path.join(work, "tree.json")
        env = desktop_program_environment(SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy", PM_TREE_FILE=tree_file)
        kestrova = subprocess.Popen([program], cwd=work, env=env)
        try:
            title = wait_for("the main window's title bar", lambda: os.path.exists(tree_file) and next(
                (w for w in all_windows(tree_file) if w["visible"] and w["id"] == FID_TITLEBAR), None))
            left, bottom, right, top = title["screen"]

            def painted():
                if subprocess.run([tool, f"{prefix}-16-bit.png"]).returncode != 0:
                    raise Failure(f"no screenshot could be written to {prefix}-16-bit.png")
                image = PngImage(f"{prefix}-16-bit.png")
                row = [image.pixel(x, SCREEN_HEIGHT - (bottom + top) // 2) for x in range(left, right)]
                # The active title bar's dark blue, as 16 bits show it: no red or green, some blue.
                return sum(1 for p in row if p[:4] == "0000" and int(p[4:], 16) >= 0x70) > len(row) // 2
            wait_for(f"{prefix}-16-bit.png to show the active title bar", painted)
            print("e2e: on 16 bits per pixel the main window shows its active title bar")
        finally:
            stop(kestrova)


def main(arguments):
    def test(work, _, program, tool, prefix):
        refused_on_8_bits(program, work)
        shown_on_16_bits(program, tool, prefix, work)
    return run_script(__doc__, arguments, 3, test)

if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
