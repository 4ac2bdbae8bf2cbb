#!/usr/bin/env python3
"""End-to-end tests of Kestrova/2's data file with the real program on Xvfb.

1. A link planted in the program's directory: Kestrov2.Dat is a symbolic link that another user owns
   (when this runs as root; otherwise one to a FIFO) to a file of events. The main window lists none
   of them; Configure's Save & Exit shows the file error box with ERC 1 (EPERM) and the link and the
   file behind it stay as they were.
2. Two copies in one directory: copy A opens Configure and adds two events, copy B opens it too, adds
   one and saves.
   A's Save & Exit then asks whether to overwrite the newer file: No keeps A's dialog and B's file,
   Yes writes A's list.
Each copy ends with exit code 0. Exit 77 (a skip) only when Xvfb cannot start.

Usage: data_file_e2e.py KESTROVA2
"""
import os
import subprocess
import sys
import time

from kestrova2_e2e import Program, event_record
from screen_gone_e2e import click, in_configure
from x_display import Failure, XDisplay, run_script, stop, wait_for

CONFIGURE_ADD, CONFIGURE_SAVE = 3017, 3019
MAIN_ANIMATED_BUTTON = 3004
FILE_ERROR, FILE_CHANGED = "Kestrova/2 - File Error", "Kestrova/2 - Data File Changed"
NOBODY = 65534


def visible(kestrova, text):
    return next((w for w in kestrova.windows() if w["visible"] and w["text"] == text), None)


def box_button(kestrova, caption, label):
    """The button `label` of the message box captioned `caption`, while the box is up."""
    box = visible(kestrova, caption)
    if box is None:
        return None
    stack = list(box["children"])
    while stack:
        window = stack.pop()
        if window["text"].replace("~", "") == label and window["visible"]:
            return window
        stack.extend(window["children"])
    return None


def box_text(kestrova, caption):
    box = visible(kestrova, caption)
    return " ".join(w["text"] for w in box["children"] if w["class"] == "#5" and w["text"]) if box else ""


def open_configure(kestrova):
    wait_for("the main window", lambda: visible(kestrova, "Kestrova/2"))
    wait_for("the keyboard at the animated button",
             lambda: (kestrova.control(MAIN_ANIMATED_BUTTON, "GUIPICBUTTON") or {}).get("focus"))
    subprocess.run(["xdotool", "key", "alt+c"], check=True)
    wait_for("the Configure dialog", lambda: in_configure(kestrova, CONFIGURE_SAVE))


def press(kestrova, control_id, then, what):
    click(wait_for(f"button {control_id}", lambda: in_configure(kestrova, control_id)))
    return wait_for(what, then)


def answer(kestrova, caption, label):
    click(wait_for(f'the button {label} of "{caption}"', lambda: box_button(kestrova, caption, label)))
    wait_for(f'"{caption}" to close', lambda: not visible(kestrova, caption))


def end(kestrova, name):
    """A click on the animated button ends the program, which must end with 0."""
    button = wait_for("the animated button", lambda: kestrova.control(MAIN_ANIMATED_BUTTON, "GUIPICBUTTON"))
    wait_for("the Configure dialog to be gone", lambda: not in_configure(kestrova, CONFIGURE_SAVE))
    click(button)
    code = kestrova.process.wait(timeout=30)
    if code != 0:
        with open(kestrova.error_file) as f:
            raise Failure(f"{name} ended with exit code {code}; its standard error: {f.read()[-2000:]}")


def read(path):
    with open(path, "rb") as f:
        return f.read()


def planted_link(program, work):
    directory = os.path.join(work, "link")
    os.mkdir(directory)
    secret = os.path.join(directory, "secret")
    today = time.localtime()
    with open(secret, "wb") as f:
        f.write(event_record(today.tm_mon, today.tm_mday, 0, 3, 0, "Never listed"))
    before = read(secret)
    data_file = os.path.join(directory, "Kestrov2.Dat")
    if os.geteuid() == 0:
        os.symlink("secret", data_file)
        os.lchown(data_file, NOBODY, NOBODY)
        what = "a link of another user's to a file of events"
    else:
        os.mkfifo(os.path.join(directory, "fifo"))
        os.symlink("fifo", data_file)
        what = "a link to a FIFO"
    kestrova = Program(program, os.path.join(work, "link-run"), data_directory=directory)
    try:
        open_configure(kestrova)
        if kestrova.control(3001, "GUILISTBOX")["items"]:
            raise Failure(f"Configure lists events read through {what}")
        press(kestrova, CONFIGURE_ADD, lambda: kestrova.control(3001, "GUILISTBOX")["items"], "the added event")
        press(kestrova, CONFIGURE_SAVE, lambda: visible(kestrova, FILE_ERROR), "the file error box")
        text = box_text(kestrova, FILE_ERROR)
        if not text.endswith("ERC is:1"):
            raise Failure(f'the file error box says "{text}", not ERC 1 (EPERM)')
        print(f'e2e: saving through {what}: "{text}"')
        answer(kestrova, FILE_ERROR, "OK")
        press(kestrova, 3020, lambda: not in_configure(kestrova, CONFIGURE_SAVE), "Abort Changes to end Configure")
        end(kestrova, "kestrova2")
    finally:
        stop(kestrova.process)
    if not os.path.islink(data_file) or read(secret) != before or sorted(os.listdir(directory)) != sorted(
            ["Kestrov2.Dat", "secret"] + (["fifo"] if os.geteuid() != 0 else [])):
        raise Failure(f"{what} or what it points to changed: {sorted(os.listdir(directory))}")
    print(f"e2e: {what} and the file behind it are as they were")


def two_copies(program, work):
    directory = os.path.join(work, "shared")
    os.mkdir(directory)
    data_file = os.path.join(directory, "Kestrov2.Dat")
    with open(data_file, "wb") as f:
        f.write(event_record(5, 5, 0, 3, 0, "Both copies read this"))
    first = Program(program, os.path.join(work, "copy-a"), data_directory=directory)
    second = None
    try:
        open_configure(first)
        # A adds two events, B one: the lists differ.
        press(first, CONFIGURE_ADD, lambda: len(first.control(3001, "GUILISTBOX")["items"]) == 2, "A's added event")
        press(first, CONFIGURE_ADD, lambda: len(first.control(3001, "GUILISTBOX")["items"]) == 3, "A's second")
        second = Program(program, os.path.join(work, "copy-b"), data_directory=directory)
        open_configure(second)
        press(second, CONFIGURE_ADD, lambda: len(second.control(3001, "GUILISTBOX")["items"]) == 2, "B's event")
        press(second, CONFIGURE_SAVE, lambda: not in_configure(second, CONFIGURE_SAVE), "B's save")
        end(second, "copy B")
        saved_by_b = read(data_file)
        print(f"e2e: copy B saved {len(saved_by_b) // 92} events and ended")

        press(first, CONFIGURE_SAVE, lambda: visible(first, FILE_CHANGED), "A's question")
        print(f'e2e: copy A asks: "{box_text(first, FILE_CHANGED)}"')
        answer(first, FILE_CHANGED, "No")
        if not in_configure(first, CONFIGURE_SAVE) or len(first.control(3001, "GUILISTBOX")["items"]) != 3:
            raise Failure("No did not keep copy A's dialog with its list")
        if read(data_file) != saved_by_b:
            raise Failure("No did not keep copy B's file")
        print("e2e: No kept copy A's dialog and its edit, and copy B's file")
        press(first, CONFIGURE_SAVE, lambda: visible(first, FILE_CHANGED), "A's question again")
        answer(first, FILE_CHANGED, "Yes")
        end(first, "copy A")
        if len(read(data_file)) != 3 * 92:
            raise Failure("Yes did not write copy A's list")
        print("e2e: Yes wrote copy A's list; both copies ended with 0")
    finally:
        stop(first.process)
        if second:
            stop(second.process)


def main(arguments):
    def test(work, _, program):
        for run in ("link-run", "copy-a", "copy-b"):
            os.mkdir(os.path.join(work, run))
        with XDisplay(work):
            planted_link(program, work)
            two_copies(program, work)
    return run_script(__doc__, arguments, 1, test)

if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
