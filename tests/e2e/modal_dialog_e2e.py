#!/usr/bin/env python3
"""End-to-end test of Kestrova/2's main window while its Configure dialog runs, under jwm.

Runs the real program on Xvfb with the window manager, opens Configure (Alt+C), adds an event and
types its text. Then the desktop acts on the main window as a user's taskbar would:
1. it activates the main window (xdotool windowactivate), and the user presses Alt+C and Alt+A, the
   main window's accelerators: no second Configure and no About open, the keys typed next still reach
   Configure's text field, and Configure is in front and drawn active (screenshot PREFIX-activated.png);
2. it asks the main window to close (x_close_request, a _NET_CLOSE_WINDOW message): the main window
   stays, Configure is in front and drawn active, the keys still reach its field (PREFIX-close.png).
Save & Exit then saves the new event with all its text and no "Runtime Error" box is ever shown; a
click on the animated button ends the program with 0. Exit 77 (a skip) only when Xvfb cannot start.

Usage: modal_dialog_e2e.py KESTROVA2 X_SCREENSHOT X_CLOSE_REQUEST PREFIX
"""
import os
import struct
import subprocess
import sys
import tempfile
import time

from kestrova2_e2e import Program, region, screenshot, write_data_file, x_rect
from screen_gone_e2e import click
from x_display import Failure, XDisplay, exit_status, stop, wait_for

MAIN_TITLE, CONFIGURE_TITLE, ABOUT_TITLE = "Kestrova/2", "Configure Kestrova/2", "About Kestrova/2"
CONFIGURE_EVENT_LIST, CONFIGURE_TEXT, CONFIGURE_ADD, CONFIGURE_SAVE = 3001, 3016, 3017, 3019
MAIN_ANIMATED_BUTTON = 3004
FID_TITLEBAR = 0x8003
ACTIVE_TITLE = "000080"


def frames(kestrova, title):
    return [w for w in kestrova.windows() if w["visible"] and w["text"] == title and w["class"] == "#1"]


def child(window, control_id):
    return next((c for c in window["children"] if c["id"] == control_id), None)


def configure_control(kestrova, control_id):
    dialogs = frames(kestrova, CONFIGURE_TITLE)
    return child(dialogs[0], control_id) if dialogs else None


def type_into_text_field(kestrova, keys, expected):
    """Types at the focus and waits until Configure's text field reads `expected`: the keys before it
    have then been handled too."""
    subprocess.run(["xdotool", "type", keys], check=True)
    wait_for(f"Configure's text field to read {expected!r}",
             lambda: (configure_control(kestrova, CONFIGURE_TEXT) or {}).get("text", "").rstrip() == expected)


def expect_configure_alone_in_front(kestrova, tool, path, list_before):
    """One Configure, no About, the main window still shown; Configure's list shows as it did before the
    desktop's act (nothing covers it) and its title bar has the active colour."""
    counts = {title: len(frames(kestrova, title)) for title in (MAIN_TITLE, CONFIGURE_TITLE, ABOUT_TITLE)}
    if counts != {MAIN_TITLE: 1, CONFIGURE_TITLE: 1, ABOUT_TITLE: 0}:
        raise Failure(f"shown windows by title: {counts}")
    dialog = frames(kestrova, CONFIGURE_TITLE)[0]
    if not dialog["enabled"] or frames(kestrova, MAIN_TITLE)[0]["enabled"]:
        raise Failure("Configure should be enabled over a disabled main window")
    image = screenshot(tool, path)
    if region(image, x_rect(child(dialog, CONFIGURE_EVENT_LIST))) != list_before:
        raise Failure(f"{path}: Configure's list does not show as before: something covers the dialog")
    title = region(image, x_rect(child(dialog, FID_TITLEBAR)))
    if title.count(ACTIVE_TITLE) < len(title) // 2:
        raise Failure(f"{path}: Configure's title bar is not drawn active")
    print(f"e2e: {path}: one Configure, in front and active, no About; the main window shown and disabled")


def saved_texts(data_file):
    with open(data_file, "rb") as f:
        data = f.read()
    return [struct.unpack_from("<5h81s", data, at)[5].decode("cp437").rstrip() for at in range(0, len(data), 92)]


def main_window_x_id(kestrova):
    """The X window of the main window: the one whose title is the program's switch-list name."""
    found = subprocess.run(["xdotool", "search", "--name", "^Kestrova2$"], capture_output=True, text=True).stdout.split()
    if len(found) != 1:
        raise Failure(f"{len(found)} X windows are named Kestrova2, not one")
    return found[0]


def run(program, screenshot_tool, close_request, prefix, work):
    write_data_file(work, time.localtime())
    data_file = os.path.join(work, "Kestrov2.Dat")
    kestrova = Program(program, work)
    try:
        wait_for("the main window", lambda: frames(kestrova, MAIN_TITLE))
        main_x_window = main_window_x_id(kestrova)
        subprocess.run(["xdotool", "key", "alt+c"], check=True)
        click(wait_for("Configure's Add button", lambda: configure_control(kestrova, CONFIGURE_ADD)))
        click(wait_for("Configure's text field", lambda: configure_control(kestrova, CONFIGURE_TEXT)))
        subprocess.run(["xdotool", "key", "End", "shift+Home"], check=True)
        type_into_text_field(kestrova, "Plumber", "Plumber")
        list_before = region(screenshot(screenshot_tool, f"{prefix}-before.png"),
                             x_rect(configure_control(kestrova, CONFIGURE_EVENT_LIST)))
        print("e2e: Configure is up with a new event typed")

        subprocess.run(["xdotool", "windowactivate", main_x_window], check=False)
        subprocess.run(["xdotool", "key", "alt+c", "alt+a"], check=True)
        type_into_text_field(kestrova, " at", "Plumber at")
        expect_configure_alone_in_front(kestrova, screenshot_tool, f"{prefix}-activated.png", list_before)

        subprocess.run([close_request, main_x_window], check=True)
        type_into_text_field(kestrova, " ten", "Plumber at ten")
        expect_configure_alone_in_front(kestrova, screenshot_tool, f"{prefix}-close.png", list_before)

        click(configure_control(kestrova, CONFIGURE_SAVE))
        wait_for("Configure to close", lambda: not frames(kestrova, CONFIGURE_TITLE))
        if "Plumber at ten" not in saved_texts(data_file):
            raise Failure(f"the data file holds {saved_texts(data_file)}, not the new event")
        print("e2e: Save & Exit saved the new event 'Plumber at ten'")
        button = wait_for("the main window enabled", lambda: next(
            (child(w, 0x8008) for w in frames(kestrova, MAIN_TITLE) if w["enabled"]), None))
        if kestrova.window_with_text("Runtime Error"):
            raise Failure("a Runtime Error box is shown")
        click(child(button, MAIN_ANIMATED_BUTTON))
        code = kestrova.process.wait(timeout=10)
        if code != 0:
            raise Failure(f"kestrova2 ended with exit code {code}, not 0")
        print("e2e: the animated button ended kestrova2 with exit code 0")
    finally:
        stop(kestrova.process)


def main(arguments):
    if len(arguments) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    with tempfile.TemporaryDirectory() as work:
        def test():
            with XDisplay(work, window_manager=True):
                run(*arguments, work)
        return exit_status(test, failures=(Failure, subprocess.TimeoutExpired))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
