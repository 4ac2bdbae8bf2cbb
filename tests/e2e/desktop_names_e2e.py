#!/usr/bin/env python3
"""Kestrova/2 as the desktop sees it, under jwm with a task bar: the program's X window carries
WM_CLASS ("kestrova2", "Kestrova2"), _NET_WM_NAME "Kestrova2" (its switch-list title, in UTF-8) and
_NET_WM_ICON, the 32 x 32 picture of the main window's frame icon; the task bar shows that icon (its
bell's yellow is found in the bar of a screenshot, which is kept as PREFIX-taskbar.png).

Usage: desktop_names_e2e.py KESTROVA2 X_SCREENSHOT PREFIX. Exit 77 (a skip) only when Xvfb cannot
start.
"""
import subprocess
import sys
import tempfile

from kestrova2_e2e import screenshot
from x_display import SCREEN_HEIGHT, SCREEN_WIDTH, Failure, XDisplay, desktop_program_environment, exit_status, stop, wait_for

TASK_BAR_HEIGHT = 32
# jwm with a task bar along the bottom of the screen, listing the windows with their icons and titles.
JWM_WITH_TASK_BAR = f"""<?xml version="1.0"?>
<JWM>
  <FocusModel>click</FocusModel>
  <Tray x="0" y="-1" width="{SCREEN_WIDTH}" height="{TASK_BAR_HEIGHT}" autohide="off">
    <TaskList maxwidth="240"/>
  </Tray>
</JWM>
"""
WM_CLASS = '"kestrova2", "Kestrova2"'
TITLE = '"Kestrova2"'
# Pixels of the icon's picture (x, y from the top left) and their ARGB values: a corner that is
# transparent, the calendar's blue and its red day, the bell's shade.
ICON_PIXELS = {(0, 0): 0x00000000, (5, 6): 0xFF2050C0, (10, 13): 0xFFD01818, (23, 29): 0xFFB07800}


def x_property(window, name, format_=None):
    """The value of the property as xprop prints it after '=' (numbers comma-separated with a format)."""
    command = ["xprop", "-id", window, "-notype"]
    if format_:
        command += ["-f", name, format_, "=$0+"]
    answer = subprocess.run([*command, name], capture_output=True, text=True)
    line = answer.stdout.strip()
    return line.split("=", 1)[1].strip() if "=" in line and "not found" not in line else None


def program_window(pid):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], capture_output=True, text=True)
    windows = found.stdout.split()
    return windows[0] if found.returncode == 0 and windows else None


def check_icon(window):
    values = [int(v) for v in (x_property(window, "_NET_WM_ICON", "32c") or "").split(",") if v.strip()]
    if values[:2] != [32, 32] or len(values) != 2 + 32 * 32:
        raise Failure(f"_NET_WM_ICON holds {values[:2]} and {len(values) - 2} pixels, not one 32 x 32 picture")
    for (x, y), argb in ICON_PIXELS.items():
        found = values[2 + y * 32 + x]
        if (found >> 24 == 0 and argb >> 24 == 0) or found == argb:
            continue
        raise Failure(f"_NET_WM_ICON pixel {x},{y} is {found:08X}, not {argb:08X}")


def bell_yellow(pixel):
    r, g, b = (int(pixel[i:i + 2], 16) for i in (0, 2, 4))
    return r >= 0xE0 and 0xB0 <= g <= 0xE8 and b <= 0x50


def run_test(program, x_screenshot, prefix, work):
    process = subprocess.Popen([program], cwd=work, env=desktop_program_environment(SDL_VIDEODRIVER="x11",
                               SDL_AUDIODRIVER="dummy"), stderr=subprocess.DEVNULL)
    try:
        wait_for("the program's X window", lambda: program_window(process.pid) or process.poll() is not None)
        window = program_window(process.pid)
        if not window:
            raise Failure(f"the program ended ({process.returncode}) before its window showed")
        for name, expected in (("WM_CLASS", WM_CLASS), ("_NET_WM_NAME", TITLE)):
            found = x_property(window, name)
            if found != expected:
                raise Failure(f"{name} is {found}, not {expected}")
        check_icon(window)
        print(f"e2e: window {window} carries WM_CLASS {WM_CLASS}, _NET_WM_NAME {TITLE} and a 32 x 32 _NET_WM_ICON")

        path = f"{prefix}-taskbar.png"
        bar = range(SCREEN_HEIGHT - TASK_BAR_HEIGHT, SCREEN_HEIGHT)

        def icon_in_task_bar():
            image = screenshot(x_screenshot, path)
            return any(bell_yellow(image.pixel(x, y)) for y in bar for x in range(0, 240))
        wait_for("the icon in jwm's task bar", icon_in_task_bar)
        print(f"e2e: the task bar shows the icon; screenshot {path}")
    finally:
        stop(process)


def main(program, x_screenshot, prefix):
    def test():
        with tempfile.TemporaryDirectory() as work:
            with XDisplay(work, window_manager=True, jwm_configuration=JWM_WITH_TASK_BAR):
                run_test(program, x_screenshot, prefix, work)
    return exit_status(test)


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
