#!/usr/bin/env python3
"""End-to-end test of the controls showcase on a real X server.

Starts Xvfb on a free display, runs the showcase with the sdl screen and PM_TREE_FILE, and drives it
with xdotool as a user would: clicks a push button, types into the entry field, picks a list item,
opens the action bar menu and chooses "Message box...", answers the message box, and ends the program
with its accelerator. Each step is checked in the window tree the program writes (the status line at
the bottom of the dialog echoes what each control reported). A screenshot of the X screen is kept in
the build directory. Exit 77 (a skip) only when Xvfb cannot start.

Usage: showcase_e2e.py SHOWCASE X_SCREENSHOT SCREENSHOT.png
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

SCREEN_WIDTH, SCREEN_HEIGHT = 1024, 768
IDC_PUSH, IDC_ENTRY, IDC_LIST, IDC_STATUS = 202, 211, 220, 240
FID_MENU = 0x8005


class Failure(Exception):
    pass


def wait_for(what, condition, seconds=30.0):
    """Polls `condition` every 20 ms; a real process can only be watched, not stepped."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.02)
    raise Failure(f"timed out waiting for {what}")


class Showcase:
    def __init__(self, program, work):
        self.tree_file = os.path.join(work, "tree.json")
        self.stderr = open(os.path.join(work, "showcase.err"), "w")
        env = dict(os.environ, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy", PM_TREE_FILE=self.tree_file)
        # The desktop's libraries keep allocations past exit that a leak checker cannot attribute.
        env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"), "detect_leaks=0"]))
        self.process = subprocess.Popen([program], env=env, stderr=self.stderr)

    def windows(self):
        try:
            with open(self.tree_file) as f:
                tree = json.load(f)
        except (OSError, ValueError):
            return []
        found = []

        def walk(window):
            found.append(window)
            for child in window["children"]:
                walk(child)

        for window in tree["windows"]:
            walk(window)
        return found

    def find(self, predicate):
        return next((w for w in self.windows() if w["visible"] and predicate(w)), None)

    def top_level(self, predicate):
        """A visible window directly on the desktop (pull-down menus and message boxes stand there)."""
        try:
            with open(self.tree_file) as f:
                windows = json.load(f)["windows"]
        except (OSError, ValueError):
            return None
        return next((w for w in windows if w["visible"] and predicate(w)), None)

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


def click(window, dx=None, dy_from_top=None):
    """Clicks a window: its centre, or a point dx from its left and dy_from_top below its top."""
    left, bottom, right, top = window["screen"]
    x = (left + right) // 2 if dx is None else left + dx
    pm_y = (bottom + top) // 2 if dy_from_top is None else top - 1 - dy_from_top
    subprocess.run(["xdotool", "mousemove", str(x), str(SCREEN_HEIGHT - 1 - pm_y), "click", "1"], check=True)


def run(program, screenshot_tool, screenshot):
    work = tempfile.mkdtemp()
    read_end = None
    xvfb = None
    showcase = None
    try:
        if not shutil.which("Xvfb"):
            print("e2e SKIPPED: Xvfb is not installed, no X server can be started")
            return 77
        if not shutil.which("xdotool"):
            raise Failure("xdotool is not installed (scripts/install-deps.sh installs it)")
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                 f"{SCREEN_WIDTH}x{SCREEN_HEIGHT}x24", "-nolisten", "tcp"],
                                pass_fds=[write_end], stdout=subprocess.DEVNULL,
                                stderr=open(os.path.join(work, "xvfb.log"), "w"))
        os.close(write_end)
        # Read up to the new line and keep the pipe open: Xvfb ends itself when it cannot write all.
        display = b""
        while not display.endswith(b"\n"):
            chunk = os.read(read_end, 64)
            if not chunk:
                break
            display += chunk
        display = display.decode().strip()
        if not display:
            print("e2e SKIPPED: Xvfb could not start")
            return 77
        os.environ["DISPLAY"] = f":{display}"
        # The display number comes before the server takes connections: wait until a client gets in.
        wait_for("Xvfb to accept clients", lambda: subprocess.run(
            ["xdotool", "getdisplaygeometry"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0)
        print(f"e2e: Xvfb on :{display}")

        showcase = Showcase(program, work)
        wait_for("the showcase dialog in the tree file", lambda: showcase.by_id(IDC_STATUS))
        showcase.expect_status("Ready")

        click(showcase.by_id(IDC_PUSH))
        showcase.expect_status("Pushed: Push")

        click(showcase.by_id(IDC_ENTRY))
        subprocess.run(["xdotool", "type", "--delay", "20", "abc"], check=True)
        showcase.expect_status("Typed: abc")

        click(showcase.by_id(IDC_LIST), dy_from_top=6)  # the first (sorted) item
        showcase.expect_status("Selected: Apple")

        menu_bar = wait_for("the action bar", lambda: showcase.by_id(FID_MENU))
        click(menu_bar, dx=12)  # "File"
        pull_down = wait_for("the File pull-down", lambda: showcase.top_level(lambda w: w["class"] == "#4"))
        click(pull_down, dy_from_top=8)  # "Message box..."
        wait_for("the message box", lambda: showcase.top_level(lambda w: w["text"] == "Showcase question"))
        yes = wait_for("its Yes button",
                       lambda: next((c for c in showcase.windows() if c["text"].replace("~", "") == "Yes"), None))
        subprocess.run([screenshot_tool, screenshot], check=False)
        print(f"e2e: screenshot of the X screen with the message box: {screenshot}")
        click(yes)
        wait_for("the message box to close",
                 lambda: not showcase.top_level(lambda w: w["text"] == "Showcase question"))
        showcase.expect_status("Answer: yes")

        subprocess.run(["xdotool", "key", "F3"], check=True)  # the Exit accelerator
        wait_for("the showcase to end", lambda: showcase.process.poll() is not None)
        if showcase.process.returncode != 0:
            raise Failure(f"the showcase ended with exit code {showcase.process.returncode}")
        print("e2e: F3 ended the showcase with exit code 0")
        return 0
    except Failure as failure:
        print(f"e2e FAILED: {failure}", file=sys.stderr)
        try:
            with open(os.path.join(work, "xvfb.log")) as f:
                print("Xvfb said:", f.read()[-2000:], file=sys.stderr)
        except OSError:
            pass
        if showcase:
            try:
                with open(showcase.tree_file) as f:
                    print("last window tree:", f.read(), file=sys.stderr)
            except OSError:
                pass
            with open(showcase.stderr.name) as f:
                print("showcase's standard error:", f.read(), file=sys.stderr)
        return 1
    finally:
        # Ended politely, so that Xvfb removes its lock and socket and the next server can use them.
        for process in (showcase.process if showcase else None, xvfb):
            if process and process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        if read_end is not None:
            os.close(read_end)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(run(*sys.argv[1:4]))
