#!/usr/bin/env python3
"""An X server of its own for an end-to-end test, with or without a window manager.

Xvfb starts on a free display (the one in $E2E_DISPLAY when that is set, for machines where tests
must keep to given display numbers). With a window manager, jwm runs on it with a configuration of
the test's: focus by click, no tray, nothing else on the screen.

As a program it runs one command on a new server and exits with the command's code:
    x_display.py [--window-manager] -- PROGRAM [ARGUMENTS...]
Exit 77 (a skip) only when Xvfb is missing or cannot start.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

SCREEN_WIDTH, SCREEN_HEIGHT = 1024, 768
SKIP = 77

JWM_CONFIGURATION = """<?xml version="1.0"?>
<JWM>
  <FocusModel>click</FocusModel>
</JWM>
"""


class Failure(Exception):
    pass


class Skip(Exception):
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


def succeeds(*command, env=None):
    return subprocess.run(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0


def stop(process):
    """Ends a process politely, so that Xvfb removes its lock and socket for the next server."""
    if process and process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


class XDisplay:
    """Sets DISPLAY for this process and its children while it is open. The server runs with
    -noreset, as a desktop's server does with its other clients: without it Xvfb resets whenever its
    last client leaves (the check that it accepts clients, a program's probe of the display), and a
    client that connects while the server resets fails to open the display (under load that befell
    the program under test, or jwm). A test that needs more of jwm (a task bar) gives its own
    `jwm_configuration`."""

    def __init__(self, work, window_manager=False, size=(SCREEN_WIDTH, SCREEN_HEIGHT), depth=24, dpi=None,
                 jwm_configuration=JWM_CONFIGURATION):
        self.work = work
        self.size = size
        self.depth = depth
        self.dpi = dpi
        self.window_manager = window_manager
        self.jwm_configuration = jwm_configuration
        self.xvfb = None
        self.manager = None
        self.read_end = None
        self.log = os.path.join(work, "xvfb.log")

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exception):
        stop(self.manager)
        stop(self.xvfb)
        if self.read_end is not None:
            os.close(self.read_end)
            self.read_end = None

    def kill_server(self):
        """The server dies under its clients (SIGKILL); its lock file and socket go too, so that the next
        server finds none of them."""
        self.xvfb.kill()
        self.xvfb.wait()
        number = os.environ["DISPLAY"].lstrip(":")
        for left in (f"/tmp/.X{number}-lock", f"/tmp/.X11-unix/X{number}"):
            try:
                os.unlink(left)
            except FileNotFoundError:
                pass

    def log_tail(self):
        try:
            with open(self.log) as f:
                return f.read()[-2000:]
        except OSError:
            return ""

    def _start(self):
        if not shutil.which("Xvfb"):
            raise Skip("Xvfb is not installed, no X server can be started")
        if not shutil.which("xdotool"):
            raise Failure("xdotool is not installed (scripts/install-deps.sh installs it)")
        if self.window_manager and not shutil.which("jwm"):
            raise Failure("jwm is not installed (scripts/install-deps.sh installs it)")
        display = self._start_xvfb()
        os.environ["DISPLAY"] = f":{display}"
        # The display number comes before the server takes connections: wait until a client gets in.
        wait_for("Xvfb to accept clients",
                 lambda: self.xvfb.poll() is None and succeeds("xdotool", "getdisplaygeometry"))
        print(f"e2e: Xvfb on :{display}")
        if self.window_manager:
            self._start_window_manager()

    def _start_xvfb(self):
        width, height = self.size
        screen = ["-screen", "0", f"{width}x{height}x{self.depth}", "-nolisten", "tcp", "-noreset"]
        if self.dpi:
            screen += ["-dpi", str(self.dpi)]
        log = open(self.log, "w")
        fixed = os.environ.get("E2E_DISPLAY")
        if fixed:
            if succeeds("xdotool", "getdisplaygeometry", env=dict(os.environ, DISPLAY=f":{fixed}")):
                raise Failure(f"display :{fixed} (E2E_DISPLAY) is already in use")
            self.xvfb = subprocess.Popen(["Xvfb", f":{fixed}", *screen], stdout=subprocess.DEVNULL, stderr=log)
            return fixed
        # Xvfb chooses a free display and writes its number to the pipe.
        self.read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), *screen], pass_fds=[write_end],
                                     stdout=subprocess.DEVNULL, stderr=log)
        os.close(write_end)
        # Read up to the new line and keep the pipe open: Xvfb ends itself when it cannot write all.
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(self.read_end, 64)
            if not chunk:
                break
            number += chunk
        number = number.decode().strip()
        if not number:
            raise Skip(f"Xvfb could not start: {self.log_tail()}")
        return number

    def _start_window_manager(self):
        configuration = os.path.join(self.work, "jwmrc")
        with open(configuration, "w") as f:
            f.write(self.jwm_configuration)
        self.manager = subprocess.Popen(["jwm", "-f", configuration], stdout=subprocess.DEVNULL,
                                        stderr=open(os.path.join(self.work, "jwm.log"), "w"))
        # Once it manages the screen, jwm announces what it supports; until then xdotool says that the
        # window manager claims not to support the active window.
        def managing():
            answer = subprocess.run(["xdotool", "getactivewindow"], capture_output=True, text=True)
            return self.manager.poll() is None and "not to support" not in answer.stderr

        wait_for("jwm to manage the screen", managing)
        print("e2e: window manager jwm running")


def desktop_program_environment(**variables):
    """The environment for a program of ours on the display. In a sanitizer build the leak check stays
    on: `make test` suppresses the leaks inside the desktop's libraries (tests/lsan-system-libraries.supp),
    so a program of ours that ends normally must end with 0. The programs keep their caches (the dialog
    font's measures) in a folder of the tests', not in the user's."""
    env = dict(os.environ, **variables)
    env.setdefault("XDG_CACHE_HOME", os.path.join(tempfile.gettempdir(), f"kestrova2-e2e-cache-{os.getuid()}"))
    return env


def exit_status(test, failures=(Failure,)):
    """Runs test() and turns its end into the test's exit status: its own status (0 when it returns
    None), SKIP for a Skip, 1 with the reason on standard error for one of `failures`."""
    try:
        status = test()
    except Skip as skip:
        print(f"e2e SKIPPED: {skip}")
        return SKIP
    except failures as failure:
        print(f"e2e FAILED: {failure}", file=sys.stderr)
        return 1
    return 0 if status is None else status


def run_script(usage, arguments, count, test):
    """The body of an end-to-end script's main: `arguments` are [--window-manager] and `count` more;
    `test(work, window_manager, *those)` runs with a fresh work folder, and its end becomes the exit
    status (a timed-out command fails the test too). Wrong arguments print `usage` and give 2."""
    window_manager = arguments[:1] == ["--window-manager"]
    arguments = arguments[1:] if window_manager else arguments
    if len(arguments) != count:
        print(usage, file=sys.stderr)
        return 2
    with tempfile.TemporaryDirectory() as work:
        return exit_status(lambda: test(work, window_manager, *arguments),
                           failures=(Failure, subprocess.TimeoutExpired))


def main(arguments):
    window_manager = arguments[:1] == ["--window-manager"]
    command = arguments[arguments.index("--") + 1:]
    with tempfile.TemporaryDirectory() as work:
        def run_command():
            with XDisplay(work, window_manager):
                return subprocess.run(command, env=desktop_program_environment()).returncode
        return exit_status(run_command)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
