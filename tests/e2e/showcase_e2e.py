#!/usr/bin/env python3
"""End-to-end test of the controls showcase on a real X server, with or without a window manager.

Starts Xvfb (and, with --window-manager, jwm on it; see x_display.py), runs the showcase with the
sdl screen and PM_TREE_FILE, and drives it with xdotool as a user would: clicks a push button, types
into the entry field, picks a list item, opens and closes the action bar's pull-down (the dialog must
stay active, and the next click must reach its target), opens the menu's message box, answers it,
and ends the program with its accelerator. Each step is checked in the window tree the program
writes (the status line at the bottom of the dialog echoes what each control reported) and, for the
title bars, in the pixels of the X screen. Screenshots with the message box and after it are kept as
PREFIX-message-box.png and PREFIX-closed.png, and checked. Exit 77 (a skip) only when Xvfb cannot
start.

Usage: showcase_e2e.py [--window-manager] SHOWCASE X_PIXEL X_SCREENSHOT PREFIX
"""
import os
import subprocess
import sys
import tempfile

from png_image import PngImage
from window_tree import all_windows, top_level_windows
from x_display import SCREEN_HEIGHT, SKIP, Failure, Skip, XDisplay, desktop_program_environment, stop, wait_for

IDC_PUSH, IDC_ENTRY, IDC_LIST, IDC_STATUS = 202, 211, 220, 240
FID_TITLEBAR, FID_MENU = 0x8003, 0x8005
# The title bar's background, active and inactive.
ACTIVE, INACTIVE = "000080", "cccccc"
SHOWCASE_TITLE, QUESTION_TITLE = "Platform showcase", "Showcase question"


class Showcase:
    def __init__(self, program, work):
        self.tree_file = os.path.join(work, "tree.json")
        self.stderr = open(os.path.join(work, "showcase.err"), "w")
        env = desktop_program_environment(SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy", PM_TREE_FILE=self.tree_file)
        self.process = subprocess.Popen([program], env=env, stderr=self.stderr)

    def windows(self):
        return all_windows(self.tree_file)

    def find(self, predicate):
        return next((w for w in self.windows() if w["visible"] and predicate(w)), None)

    def top_levels(self):
        """The visible windows directly on the desktop, topmost first (pull-down menus and message boxes
        stand there too)."""
        return [w for w in top_level_windows(self.tree_file) if w["visible"]]

    def top_level(self, predicate):
        return next((w for w in self.top_levels() if predicate(w)), None)

    def by_id(self, control_id, parent_text="Platform showcase"):
        dialog = self.find(lambda w: w["text"] == parent_text)
        if not dialog:
            return None
        stack = list(dialog["children"])
        while stack:
            window = stack.pop()
            if window["id"] == control_id:
                return window
            stack.extend(window["children"])
        return None

    def status(self):
        status = self.by_id(IDC_STATUS)
        return status["text"] if status else None

    def expect_status(self, text):
        wait_for(f'the status line to read "{text}" (it reads "{self.status()}")', lambda: self.status() == text)
        print(f"e2e: status line reads \"{text}\"")


def x_point(window, dx=None, dy_from_top=None):
    """A point of a window in X coordinates: its centre, or dx from its left and dy_from_top below its top."""
    left, bottom, right, top = window["screen"]
    x = (left + right) // 2 if dx is None else left + dx
    pm_y = (bottom + top) // 2 if dy_from_top is None else top - 1 - dy_from_top
    return x, SCREEN_HEIGHT - 1 - pm_y


def click(window, dx=None, dy_from_top=None):
    x, y = x_point(window, dx, dy_from_top)
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)


class Screen:
    """What the X screen shows: live pixels through x_pixel, screenshots through x_screenshot."""

    def __init__(self, showcase, pixel_tool, screenshot_tool):
        self.showcase = showcase
        self.pixel_tool = pixel_tool
        self.screenshot_tool = screenshot_tool

    def pixel(self, x, y):
        return subprocess.run([self.pixel_tool, str(x), str(y)], capture_output=True, text=True).stdout.strip()

    def title_bar(self, frame_title):
        return wait_for(f'the title bar of "{frame_title}"', lambda: self.showcase.by_id(FID_TITLEBAR, frame_title))

    def expect_title_colour(self, frame_title, colour, when):
        """The title bar's background, 3 pels in from its left (clear of the centred text), halfway up."""
        x, y = x_point(self.title_bar(frame_title), dx=3)
        wait_for(f'the title bar of "{frame_title}" {when} to be {colour} (it is {self.pixel(x, y)})',
                 lambda: self.pixel(x, y) == colour, seconds=10)
        print(f'e2e: the title bar of "{frame_title}" is {colour} {when}')

    def keep_and_check(self, path, titles):
        """Saves the screen to `path`; each (frame title, background) must show its title bar in that
        colour and, where no window above covers the bar, the pels of a title text in it."""
        if subprocess.run([self.screenshot_tool, path]).returncode != 0:
            raise Failure(f"no screenshot could be written to {path}")
        image = PngImage(path)
        for frame_title, background in titles:
            bar = self.title_bar(frame_title)
            x, y = x_point(bar, dx=3)
            if image.pixel(x, y) != background:
                raise Failure(f'{path}: the title bar of "{frame_title}" is {image.pixel(x, y)} at {x},{y}, '
                              f"not {background}")
            text_pels = sum(image.pixel(px, py) != background for px, py in self.uncovered_pels(bar, frame_title))
            if text_pels < 20:
                raise Failure(f'{path}: the title bar of "{frame_title}" shows no title text '
                              f"({text_pels} pels differ from its background)")
        print(f"e2e: screenshot {path}: title bars and their texts as expected")

    def uncovered_pels(self, window, frame_title):
        """The pels of `window` (X coordinates) that no top-level window above its frame covers."""
        above = []
        for top in self.showcase.top_levels():
            if top["text"] == frame_title:
                break
            above.append(top["screen"])
        left, bottom, right, top = window["screen"]
        for pm_y in range(bottom, top):
            for x in range(left, right):
                if not any(l <= x < r and b <= pm_y < t for l, b, r, t in above):
                    yield x, SCREEN_HEIGHT - 1 - pm_y


def exercise(showcase, screen, prefix):
    wait_for("the showcase dialog in the tree file", lambda: showcase.by_id(IDC_STATUS))
    showcase.expect_status("Ready")
    screen.expect_title_colour(SHOWCASE_TITLE, ACTIVE, "at the start")

    click(showcase.by_id(IDC_PUSH))
    showcase.expect_status("Pushed: Push")

    click(showcase.by_id(IDC_ENTRY))
    subprocess.run(["xdotool", "type", "--delay", "20", "abc"], check=True)
    showcase.expect_status("Typed: abc")

    click(showcase.by_id(IDC_LIST), dy_from_top=6)  # the first (sorted) item
    showcase.expect_status("Selected: Apple")

    # The pull-down is a window of its own on the desktop: the dialog it drops from stays active.
    menu_bar = wait_for("the action bar", lambda: showcase.by_id(FID_MENU))
    click(menu_bar, dx=12)  # "File"
    wait_for("the File pull-down", lambda: showcase.top_level(lambda w: w["class"] == "#4"))
    screen.expect_title_colour(SHOWCASE_TITLE, ACTIVE, "while its pull-down is open")
    subprocess.run(["xdotool", "key", "Escape", "Escape"], check=True)  # closes the pull-down, leaves the menu
    wait_for("the pull-down to close", lambda: not showcase.top_level(lambda w: w["class"] == "#4"))
    screen.expect_title_colour(SHOWCASE_TITLE, ACTIVE, "after its pull-down closed")
    click(showcase.by_id(IDC_PUSH))
    showcase.expect_status("Pushed: Push")
    print("e2e: the first click after the pull-down closed reached its button")

    click(menu_bar, dx=12)
    pull_down = wait_for("the File pull-down", lambda: showcase.top_level(lambda w: w["class"] == "#4"))
    click(pull_down, dy_from_top=8)  # "Message box..."
    wait_for("the message box", lambda: showcase.top_level(lambda w: w["text"] == QUESTION_TITLE))
    yes = wait_for("its Yes button",
                   lambda: next((c for c in showcase.windows() if c["text"].replace("~", "") == "Yes"), None))
    screen.expect_title_colour(QUESTION_TITLE, ACTIVE, "while it is open")
    screen.keep_and_check(f"{prefix}-message-box.png", [(QUESTION_TITLE, ACTIVE), (SHOWCASE_TITLE, INACTIVE)])
    click(yes)
    wait_for("the message box to close", lambda: not showcase.top_level(lambda w: w["text"] == QUESTION_TITLE))
    showcase.expect_status("Answer: yes")
    screen.expect_title_colour(SHOWCASE_TITLE, ACTIVE, "after the message box closed")
    screen.keep_and_check(f"{prefix}-closed.png", [(SHOWCASE_TITLE, ACTIVE)])

    subprocess.run(["xdotool", "key", "F3"], check=True)  # the Exit accelerator
    wait_for("the showcase to end", lambda: showcase.process.poll() is not None)
    if showcase.process.returncode != 0:
        raise Failure(f"the showcase ended with exit code {showcase.process.returncode}")
    print("e2e: F3 ended the showcase with exit code 0")


def report(failure, display, showcase):
    print(f"e2e FAILED: {failure}", file=sys.stderr)
    print("Xvfb said:", display.log_tail(), file=sys.stderr)
    if showcase:
        try:
            with open(showcase.tree_file) as f:
                print("last window tree:", f.read(), file=sys.stderr)
        except OSError:
            pass
        with open(showcase.stderr.name) as f:
            print("showcase's standard error:", f.read(), file=sys.stderr)


def main(arguments):
    window_manager = arguments[:1] == ["--window-manager"]
    program, pixel_tool, screenshot_tool, prefix = arguments[1:] if window_manager else arguments
    with tempfile.TemporaryDirectory() as work:
        display = XDisplay(work, window_manager)
        showcase = None
        try:
            with display:
                showcase = Showcase(program, work)
                try:
                    exercise(showcase, Screen(showcase, pixel_tool, screenshot_tool), prefix)
                finally:
                    stop(showcase.process)
            return 0
        except Skip as skip:
            print(f"e2e SKIPPED: {skip}")
            return SKIP
        except Failure as failure:
            report(failure, display, showcase)
            return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
