#!/usr/bin/env python3
"""End-to-end test of Kestrova/2's windows on the desktop: what the window manager may do to them,
and minimizing the main window and bringing it back.

Runs the real program (no arguments, no data file) on Xvfb with the sdl screen and PM_TREE_FILE.

- The main window's X window and that of the About dialog (opened with its accelerator, Alt+A) say that they
  keep their size (WM_NORMAL_HINTS: minimum = maximum = the frame's size) and what may be done to them
  (_MOTIF_WM_HINTS functions: move and close, minimize only for the main window, which has a minimize
  button). With --window-manager (jwm) the manager's _NET_WM_ALLOWED_ACTIONS must offer neither
  resizing nor maximizing, and minimizing only for the main window.
- A click on the main window's minimize button minimizes it. With jwm its X window becomes iconic and
  nothing of it stays on the screen; activating it as the task bar does (xdotool windowactivate)
  restores it whole, with its active title bar on the screen. Without a window manager PM's own icon
  (the system menu button, 32 by 32, at the frame's lower left) shows, and a double click on it
  restores the frame whole.

Screenshots kept: PREFIX-about.png, PREFIX-minimized.png, PREFIX-restored.png. Exit 77 (a skip) only
when Xvfb cannot start.

Usage: minimize_e2e.py [--window-manager] KESTROVA2 X_SCREENSHOT PREFIX
"""
import os
import subprocess
import sys

from png_image import PngImage
from window_tree import all_windows
from x_display import SCREEN_HEIGHT, Failure, XDisplay, desktop_program_environment, run_script, stop, wait_for

FID_SYSMENU, FID_TITLEBAR, FID_MINMAX = 0x8002, 0x8003, 0x8004
ABOUT_PICTURE = 3006  # its picture button ends the dialog
WS_MINIMIZED = 0x01000000
MAIN_TITLE, ABOUT_TITLE = "Kestrova/2", "About Kestrova/2"
MAIN_TASK_NAME = "Kestrova2"  # the main window's switch entry names its X window
ACTIVE_TITLE = "000080"
ICON_SIZE = 32
# _MOTIF_WM_HINTS functions
MOTIF_RESIZE, MOTIF_MOVE, MOTIF_MINIMIZE, MOTIF_MAXIMIZE, MOTIF_CLOSE = 2, 4, 8, 16, 32


def frames(tree_file):
    return [w for w in all_windows(tree_file) if w["visible"] and w["class"] == "#1"]


def frame_titled(tree_file, title):
    for frame in frames(tree_file):
        if any(c["id"] == FID_TITLEBAR and c["text"] == title for c in frame["children"]):
            return frame
    return None


def child(frame, control_id):
    return next(c for c in frame["children"] if c["id"] == control_id)


def centre(window):
    left, bottom, right, top = window["screen"]
    return (left + right) // 2, SCREEN_HEIGHT - (bottom + top) // 2


def click(window, count=1):
    x, y = centre(window)
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "--repeat", str(count), "--delay", "60", "1"],
                   check=True)


def x_window_of(title):
    found = subprocess.run(["xdotool", "search", "--name", f"^{title}$"], capture_output=True, text=True).stdout.split()
    return found[0] if found else None


def xprop(x_window, name):
    return subprocess.run(["xprop", "-id", x_window, name], capture_output=True, text=True).stdout


def expect_desktop_rules(x_window, frame, minimizable, window_manager):
    title = f"X window {x_window}"
    left, bottom, right, top = frame["screen"]
    size = f"{right - left} by {top - bottom}"
    hints = xprop(x_window, "WM_NORMAL_HINTS")
    if f"minimum size: {size}" not in hints or f"maximum size: {size}" not in hints:
        raise Failure(f"{title}: WM_NORMAL_HINTS do not hold it at {size}: {hints.strip()}")
    motif = xprop(x_window, "_MOTIF_WM_HINTS").split("=")[-1].split(",")
    functions = int(motif[1], 16) if len(motif) > 1 else -1
    wanted = MOTIF_MOVE | MOTIF_CLOSE | (MOTIF_MINIMIZE if minimizable else 0)
    if functions != wanted:
        raise Failure(f"{title}: _MOTIF_WM_HINTS functions are {functions:#x}, not {wanted:#x}")
    print(f"e2e: {title} keeps {size}, Motif functions {functions:#x}")
    if not window_manager:
        return
    allowed = xprop(x_window, "_NET_WM_ALLOWED_ACTIONS")
    refused = [a for a in ("RESIZE", "MAXIMIZE_HORZ", "MAXIMIZE_VERT", "FULLSCREEN") if f"_NET_WM_ACTION_{a}" in allowed]
    if refused or ("_NET_WM_ACTION_MINIMIZE" in allowed) != minimizable:
        raise Failure(f"{title}: the window manager allows {allowed.strip()}")
    print(f"e2e: {title}: the window manager allows neither resizing nor maximizing"
          f"{', only minimizing' if minimizable else ' nor minimizing'}")


def screenshot(tool, path):
    if subprocess.run([tool, path]).returncode != 0:
        raise Failure(f"no screenshot could be written to {path}")
    return PngImage(path)


def pixels(image, window):
    left, bottom, right, top = window["screen"]
    return [image.pixel(x, y) for y in range(SCREEN_HEIGHT - top, SCREEN_HEIGHT - bottom) for x in range(left, right)]


def open_and_check_about(tree_file, tool, prefix, window_manager):
    subprocess.run(["xdotool", "key", "alt+a"], check=True)  # the About command's accelerator
    about = wait_for("the About dialog", lambda: frame_titled(tree_file, ABOUT_TITLE))
    x_window = wait_for("the About dialog's X window", lambda: x_window_of(ABOUT_TITLE))
    wait_for("the window manager to describe the About dialog",
             lambda: not window_manager or "_NET_WM_ACTION_CLOSE" in xprop(x_window, "_NET_WM_ALLOWED_ACTIONS"))
    expect_desktop_rules(x_window, about, minimizable=False, window_manager=window_manager)
    screenshot(tool, f"{prefix}-about.png")
    picture = next(w for w in all_windows(tree_file) if w["visible"] and w["id"] == ABOUT_PICTURE)
    click(picture)
    wait_for("the About dialog to close", lambda: frame_titled(tree_file, ABOUT_TITLE) is None)


def minimize_and_restore(tree_file, tool, prefix, window_manager):
    main = frame_titled(tree_file, MAIN_TITLE)
    whole = main["screen"]
    x_window = x_window_of(MAIN_TASK_NAME)
    click(child(main, FID_MINMAX))
    minimized = wait_for("the main window to be minimized",
                         lambda: next((f for f in frames(tree_file) if f["style"] & WS_MINIMIZED), None))
    if window_manager:
        wait_for("its X window to be iconic", lambda: "Iconic" in xprop(x_window, "WM_STATE"))
        if minimized["screen"] != whole:
            raise Failure(f"the minimized frame moved from {whole} to {minimized['screen']}")
        image = screenshot(tool, f"{prefix}-minimized.png")
        if ACTIVE_TITLE in pixels(image, child(main, FID_TITLEBAR)):
            raise Failure(f"{prefix}-minimized.png: the minimized window's title bar is still on the screen")
        print("e2e: minimized, the X window is iconic and nothing of it is on the screen")
        subprocess.run(["xdotool", "windowactivate", x_window], check=True)  # what its task-bar entry does
    else:
        left, bottom, right, top = minimized["screen"]
        if (left, bottom, right - left, top - bottom) != (whole[0], whole[1], ICON_SIZE, ICON_SIZE):
            raise Failure(f"PM's icon is at {minimized['screen']}, not {ICON_SIZE} square at {whole[:2]}")
        icon = child(minimized, FID_SYSMENU)
        image = screenshot(tool, f"{prefix}-minimized.png")
        if len(set(pixels(image, icon))) < 2:
            raise Failure(f"{prefix}-minimized.png: the icon at {icon['screen']} shows nothing")
        print(f"e2e: minimized to PM's icon at {minimized['screen']}")
        click(icon, count=2)
    restored = wait_for("the main window to be restored",
                        lambda: (lambda f: f if f and not f["style"] & WS_MINIMIZED else None)(
                            frame_titled(tree_file, MAIN_TITLE)))
    if restored["screen"] != whole:
        raise Failure(f"the restored frame is at {restored['screen']}, not {whole}")

    def title_shown():
        title = pixels(screenshot(tool, f"{prefix}-restored.png"), child(restored, FID_TITLEBAR))
        return title.count(ACTIVE_TITLE) > len(title) // 2
    wait_for(f"{prefix}-restored.png to show the active title bar", title_shown)
    print(f"e2e: restored whole at {whole}, its active title bar on the screen")


def main(arguments):
    def test(work, window_manager, program, tool, prefix):
        with XDisplay(work, window_manager=window_manager):
            tree_file = os.path.join(work, "tree.json")
            env = desktop_program_environment(SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy",
                                              PM_TREE_FILE=tree_file)
            kestrova = subprocess.Popen([program], cwd=work, env=env)
            try:
                main_window = wait_for("the main window", lambda: os.path.exists(tree_file) and
                                       frame_titled(tree_file, MAIN_TITLE))
                x_window = wait_for("the main window's X window", lambda: x_window_of(MAIN_TASK_NAME))
                wait_for("the window manager to describe the main window",
                         lambda: not window_manager or
                         "_NET_WM_ACTION_CLOSE" in xprop(x_window, "_NET_WM_ALLOWED_ACTIONS"))
                expect_desktop_rules(x_window, main_window, minimizable=True, window_manager=window_manager)
                open_and_check_about(tree_file, tool, prefix, window_manager)
                minimize_and_restore(tree_file, tool, prefix, window_manager)
            finally:
                stop(kestrova)
    return run_script(__doc__, arguments, 3, test)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
