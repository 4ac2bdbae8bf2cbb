#!/usr/bin/env python3
"""The installed log-in entry on a real X server: its Exec line, run as a desktop session would run
it, with a scratch XDG_DATA_HOME whose kestrova2 directory holds a data file with one event due today
and one that is not. The main window must appear on the X screen listing just the due event, drawn
by the installed screen module (not the build's), stay
(start-up mode ends by itself only when nothing is due), and a click on its animated button must end
the program with exit code 0.

Usage: install_startup_window_test.py SCRATCH_DIR (the prefix install_files_test.py installed there).
Exit 77 (a skip) only when Xvfb cannot start.
"""
import datetime
import os
import subprocess
import sys
import tempfile

from installed_tree import AUTOSTART_ENTRY, SCREEN_MODULE, desktop_entry, exec_arguments, prefix
from kestrova2_e2e import event_record
from window_tree import top_level_windows
from x_display import SCREEN_HEIGHT, Failure, XDisplay, desktop_program_environment, exit_status, stop, wait_for

MAIN_TITLE = "Kestrova/2"
MAIN_DUE_LIST, MAIN_ANIMATED_BUTTON = 3001, 3004


def write_events(directory):
    """An annual event dated tomorrow with two lead days is due today and still tomorrow, and one
    dated yesterday on its day only is due on neither, so midnight during the test changes nothing.
    Returns the due event's list line as the program writes it."""
    today = datetime.date.today()
    tomorrow, yesterday = today + datetime.timedelta(days=1), today - datetime.timedelta(days=1)
    due_text, past_text = "Installed reminder is due", "Installed reminder went by"
    os.makedirs(directory)
    with open(os.path.join(directory, "Kestrov2.Dat"), "wb") as f:
        f.write(event_record(tomorrow.month, tomorrow.day, 0, 2, 0, due_text))
        f.write(event_record(yesterday.month, yesterday.day, 0, 0, 0, past_text))
    return f"{tomorrow.month:02d}/{tomorrow.day:02d}/{today.year % 100} - {due_text}"


class InstalledProgram:
    """The command of the installed log-in entry, started with the window tree file."""

    def __init__(self, command, data_home, work):
        self.tree_file = os.path.join(work, "tree.json")
        self.stderr_path = os.path.join(work, "kestrova2.err")
        env = desktop_program_environment(SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy",
                                          PM_TREE_FILE=self.tree_file, XDG_DATA_HOME=data_home)
        self.process = subprocess.Popen(command, env=env, cwd=work, stderr=open(self.stderr_path, "w"))

    def main_window(self):
        return next((w for w in top_level_windows(self.tree_file) if w["visible"] and w["text"] == MAIN_TITLE), None)

    def control(self, control_id):
        main_window = self.main_window()
        stack = [main_window] if main_window else []
        while stack:
            window = stack.pop()
            if window["id"] == control_id and window["visible"]:
                return window
            stack.extend(window["children"])
        return None

    def diagnostics(self):
        with open(self.stderr_path) as f:
            err = f.read()
        return f"\nthe program's standard error:\n{err}" if err else ""


def x_window_shown(pid):
    """A visible X window of the process (the native window of the main window's frame)."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], capture_output=True, text=True)
    return found.returncode == 0 and found.stdout.strip()


def loaded_screen_modules(pid):
    """The paths of the screen modules mapped into the process."""
    with open(f"/proc/{pid}/maps") as f:
        return {line.split(None, 5)[5].strip() for line in f
                if len(line.split(None, 5)) == 6 and line.rstrip().endswith(os.path.basename(SCREEN_MODULE))}


def run_test(command, data_home, due_line, work, installed_module):
    program = InstalledProgram(command, data_home, work)
    try:
        # Start-up mode ends by itself when nothing is due: the data file was not found where it is.
        wait_for("the main window's animated button in the window tree",
                 lambda: program.control(MAIN_ANIMATED_BUTTON) or program.process.poll() is not None)
        button = program.control(MAIN_ANIMATED_BUTTON)
        if not button:
            raise Failure(f"the program ended ({program.process.returncode}) before its main window showed")
        wait_for("a visible X window of the program", lambda: x_window_shown(program.process.pid))
        modules = loaded_screen_modules(program.process.pid)
        if modules != {installed_module}:
            raise Failure(f"the program shows its window with the screen modules {sorted(modules)}, "
                          f"not the installed {installed_module}")
        due_list = program.control(MAIN_DUE_LIST)
        items = [item.rstrip(" ") for item in due_list["items"]] if due_list else None
        if items != [due_line]:
            raise Failure(f"the due list holds {items}, not [{due_line!r}]")
        if program.process.poll() is not None:
            raise Failure(f"start-up mode with an event due ended by itself ({program.process.returncode})")
        print(f"e2e: the installed log-in entry shows {MAIN_TITLE} with {items}")

        left, bottom, right, top = button["screen"]
        x, y = (left + right) // 2, SCREEN_HEIGHT - 1 - (bottom + top) // 2
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)
        wait_for("the program to end after the click on its animated button",
                 lambda: program.process.poll() is not None)
        if program.process.returncode != 0:
            raise Failure(f"the program ended with exit code {program.process.returncode}")
        print(f"e2e: a click at {x},{y} on the animated button ended it with exit code 0")
    except Failure as failure:
        raise Failure(f"{failure}{program.diagnostics()}") from None
    finally:
        stop(program.process)


def run_login_entry(entry, installed_module, wrapper=()):
    """Runs the log-in entry's command, behind `wrapper` when given, on its own X server; the program
    must draw with the screen module at `installed_module` (a path as the program sees it)."""
    command = [*wrapper, *exec_arguments(desktop_entry(entry)["Exec"])]
    with tempfile.TemporaryDirectory() as work:
        data_home = os.path.join(work, "data home $HOME 'x'")
        due_line = write_events(os.path.join(data_home, "kestrova2"))
        with XDisplay(work):
            run_test(command, data_home, due_line, work, installed_module)


def main(scratch):
    installed = prefix(scratch)
    return exit_status(lambda: run_login_entry(os.path.join(installed, AUTOSTART_ENTRY),
                                               os.path.realpath(os.path.join(installed, SCREEN_MODULE))))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
