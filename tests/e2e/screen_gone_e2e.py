#!/usr/bin/env python3
"""End-to-end test of Kestrova/2 losing its X server.

Runs the real program on Xvfb in a directory holding only its data file, opens the Configure dialog
(Alt+C), selects the first event and types into its text, then kills Xvfb. The program must end
within a bounded wait (not hang, not die of a signal) with a line saying that it lost the display,
and leave its directory as it was: the data file byte for byte, and no other file. Exit 77 (a skip)
only when Xvfb cannot start.

Usage: screen_gone_e2e.py KESTROVA2
"""
import os
import subprocess
import sys
import tempfile
import time

from kestrova2_e2e import Program, write_data_file, x_rect
from x_display import Failure, XDisplay, exit_status, stop, wait_for

CONFIGURE_TITLE = "Configure Kestrova/2"
CONFIGURE_EVENT_LIST, CONFIGURE_TEXT = 3001, 3016
EDIT = " moved"
SECONDS_TO_END = 10


def in_configure(kestrova, control_id):
    """The control of the Configure dialog with that id, or None while the dialog is not up."""
    windows = kestrova.windows()
    dialog = next((w for w in windows if w["visible"] and w["text"] == CONFIGURE_TITLE and w["class"] == "#1"), None)
    if dialog is None:
        return None
    return next((c for c in dialog["children"] if c["visible"] and c["id"] == control_id), None)


def click(window, x_offset=None, y_offset=None):
    left, top, right, bottom = x_rect(window)
    x = left + (x_offset if x_offset is not None else (right - left) // 2)
    y = top + (y_offset if y_offset is not None else (bottom - top) // 2)
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)


def edit_first_event(kestrova):
    """Alt+C, a click on the list's first row, and text typed at the end of the event's text field (which
    comes blank-padded to its full length: blanks go first to make room)."""
    wait_for("the main window", lambda: any(w["text"] == "Kestrova/2" and w["visible"] for w in kestrova.windows()))
    subprocess.run(["xdotool", "key", "alt+c"], check=True)
    event_list = wait_for("the Configure dialog's list", lambda: in_configure(kestrova, CONFIGURE_EVENT_LIST))
    print("e2e: the Configure dialog is up")
    click(event_list, y_offset=8)
    text_field = wait_for("the first event's text in its field",
                          lambda: (lambda f: f if f and f["text"].strip() else None)(
                              in_configure(kestrova, CONFIGURE_TEXT)))
    click(text_field)
    subprocess.run(["xdotool", "key", "End", *["BackSpace"] * len(EDIT)], check=True)
    subprocess.run(["xdotool", "type", EDIT], check=True)
    wait_for("the edit in the text field",
             lambda: (in_configure(kestrova, CONFIGURE_TEXT) or {}).get("text", "").rstrip().endswith(EDIT))
    print(f"e2e: the first event's text reads {in_configure(kestrova, CONFIGURE_TEXT)['text'].rstrip()!r}")


def run(program, work):
    data_directory = os.path.join(work, "data")
    os.mkdir(data_directory)
    write_data_file(data_directory, time.localtime())
    data_file = os.path.join(data_directory, "Kestrov2.Dat")
    with open(data_file, "rb") as f:
        before = f.read()
    with XDisplay(work) as display:
        kestrova = Program(program, work, data_directory=data_directory)
        try:
            edit_first_event(kestrova)
            display.kill_server()
            print("e2e: Xvfb killed")
            try:
                code = kestrova.process.wait(timeout=SECONDS_TO_END)
            except subprocess.TimeoutExpired:
                raise Failure(f"kestrova2 still runs {SECONDS_TO_END} s after its X server died")
        finally:
            stop(kestrova.process)
    with open(kestrova.error_file) as f:
        errors = f.read()
    if code <= 0:
        raise Failure(f"kestrova2 ended with {code} (a signal when negative), not an error status; "
                      f"its standard error: {errors[-2000:]}")
    if "lost the connection to the display" not in errors:
        raise Failure(f"kestrova2 did not say that it lost its display; its standard error: {errors[-2000:]}")
    print(f"e2e: kestrova2 ended with exit code {code}: {errors.strip().splitlines()[-1]}")
    with open(data_file, "rb") as f:
        if f.read() != before:
            raise Failure("the data file changed")
    left = sorted(os.listdir(data_directory))
    if left != ["Kestrov2.Dat"]:
        raise Failure(f"the data directory holds {left}, not the data file alone")
    print("e2e: the data file is byte for byte as it was, and alone in its directory")


def main(arguments):
    if len(arguments) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    with tempfile.TemporaryDirectory() as work:
        return exit_status(lambda: run(arguments[0], work))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
