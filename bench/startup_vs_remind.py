#!/usr/bin/env python3
"""Start-up mode against the calendar program remind and against cat, over data files of 1,000,
100,000 and 1,000,000 stored events of which none is due today, and the first frame with three due.

For each size the events are written as Kestrov2.Dat and as a reminders file for `remind`. On one Xvfb
(started with -noreset, as a desktop's server with its other clients never resets between two programs)
hyperfine times, in one run (warm-up runs, then RUNS runs each), `KESTROVA2 startup` in that directory,
`remind -q FILE` and `cat Kestrov2.Dat`, and reports medians and the ratios of kestrova2 to the other
two. Before timing, each command is run once and checked: kestrova2 must end with 0 at once (nothing
due), remind must read the file without a complaint and list nothing; that run also gives the maximum
resident memory of each (measured by GNU time). Then, with three of the events due today (no tune), it starts
kestrova2 in start-up mode FRAME_RUNS times at 100 and at 100,000 events and takes the time from the
start until the main window's title bar and the grey below its list are on the X screen (read with
XGetImage every 100 us), against cat of the same file started the same way.

Targets: 1,000 events at most 3 times cat; 100,000 events at most 0.15 times remind; at most 24 MB
resident at 1,000,000 events; the first frame at 100 events at most 8 times cat.

Usage: startup_vs_remind.py KESTROVA2 [RUNS]
"""
import ctypes
import datetime
import json
import os
import random
import shutil
import statistics
import struct
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from x_display import SKIP, Failure, Skip, XDisplay, desktop_program_environment  # noqa: E402

EVENT_COUNTS = (1_000, 100_000, 1_000_000)
FRAME_EVENT_COUNTS = (100, 100_000)
DUE_FOR_FRAME = 3
FRAME_RUNS = 20
WARMUP_RUNS = 5
TARGET_CAT_RATIO_1000 = 3.0
TARGET_REMIND_RATIO_100000 = 0.15
TARGET_RESIDENT_MB_1000000 = 24.0
TARGET_FRAME_CAT_RATIO_100 = 8.0
# On the 1024 x 768 screen the main window (830 x 306) is centred: its active title bar and the grey
# below its list, left and right of the animated button.
FRAME_PROBES = (((400, 242), 0x000080), ((300, 500), 0xCCCCCC), ((700, 500), 0xCCCCCC))


class Event:
    """A stored event: its date (year None: every year), lead days and text."""

    def __init__(self, date, annual, lead_days, text):
        self.date, self.annual, self.lead_days, self.text = date, annual, lead_days, text

    def record(self):
        """The 92-byte record: lead days, sound, day, month, year (signed 16-bit, little-endian),
        the text blank-padded to 81 bytes, one padding byte."""
        year = 0 if self.annual else self.date.year % 100
        return struct.pack("<5h81sx", self.lead_days, 0, self.date.day, self.date.month, year,
                           self.text.encode("cp437").ljust(81))

    def reminder(self):
        """The same event as a line of remind's language (+N: listed N days ahead)."""
        date = self.date.strftime("%d %b") if self.annual else self.date.strftime("%d %b %Y")
        warn = f" +{self.lead_days}" if self.lead_days else ""
        return f"REM {date}{warn} MSG {self.text}\n"


def events_not_due(today, count, seed=2027):
    """Annual and one-time events whose day lies at least two days beyond its lead window from today
    (so that neither program's calendar, with or without 29 February, makes it due), and one-time
    events of past years. Texts of varying length, without remind's special characters."""
    chooser = random.Random(seed)
    events = []
    for number in range(count):
        lead_days = chooser.choice((0, 0, 1, 3, 7, 14))
        kind = chooser.random()
        if kind < 0.15:  # one-time, one to five years ago
            date = today.replace(month=1, day=1) - datetime.timedelta(days=chooser.randrange(1, 5 * 365))
        else:
            date = today + datetime.timedelta(days=chooser.randrange(lead_days + 2, 363))
        if (date.month, date.day) == (2, 29):
            date = date.replace(day=28)
        words = " ".join(chooser.choice(("call", "pay", "visit", "renew", "book", "send", "the", "car",
                                         "dentist", "rent", "card", "office", "garden", "tickets"))
                         for _ in range(chooser.randrange(1, 12)))
        events.append(Event(date, annual=kind >= 0.55, lead_days=lead_days, text=f"{number}: {words}"[:81]))
    return events


def events_due(today, count):
    """Annual events of today with no lead and no sound: listed, and no tune holds the window back."""
    return [Event(today, annual=True, lead_days=0, text=f"due {number}: dentist") for number in range(count)]


def write_files(work, events):
    os.makedirs(work, exist_ok=True)
    with open(os.path.join(work, "Kestrov2.Dat"), "wb") as f:
        f.write(b"".join(event.record() for event in events))
    reminders = os.path.join(work, "events.rem")
    with open(reminders, "w") as f:
        f.writelines(event.reminder() for event in events)
    return reminders


def check_commands(program, reminders, work, env):
    """Each command once: both must run as the timing assumes."""
    kestrova = subprocess.run([program, "startup"], cwd=work, env=env, capture_output=True, text=True, timeout=30)
    if kestrova.returncode != 0 or kestrova.stderr:
        raise Failure(f"kestrova2 startup ended with {kestrova.returncode}: {kestrova.stderr.strip()}")
    remind = subprocess.run(["remind", "-q", reminders], cwd=work, env=env, capture_output=True, text=True,
                            timeout=60)
    listed = [line for line in remind.stdout.splitlines() if line.strip() and line != "No reminders."]
    if remind.returncode != 0 or remind.stderr or listed:
        raise Failure(f"remind ended with {remind.returncode}, said {remind.stderr.strip()[:300]!r}, "
                      f"listed {listed[:3]}")


def max_resident_mb(command, work, env):
    """The maximum resident memory of one run of `command`, in megabytes, as GNU time reports it (a
    child of this script would count the script's own memory from before its exec)."""
    run = subprocess.run(["/usr/bin/time", "-f", "%M", *command], cwd=work, env=env, stdout=subprocess.DEVNULL,
                         stderr=subprocess.PIPE, text=True, check=True)
    return int(run.stderr.strip().splitlines()[-1]) / 1024


def time_all(commands, work, env, runs):
    """Medians in seconds of the named commands, timed by hyperfine in one run."""
    results = os.path.join(work, "hyperfine.json")
    arguments = ["hyperfine", "--shell=none", "--style", "basic", "--warmup", str(WARMUP_RUNS), "--runs", str(runs),
                 "--export-json", results]
    for name, command in commands:
        arguments += ["--command-name", name, " ".join(command)]
    subprocess.run(arguments, cwd=work, env=env, check=True, stdout=subprocess.DEVNULL)
    with open(results) as f:
        return [result["median"] for result in json.load(f)["results"]]


class XScreen:
    """Pixels of the X screen, read with XGetImage through libX11."""

    class _Image(ctypes.Structure):
        _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                    ("format", ctypes.c_int), ("data", ctypes.c_void_p)]

    def __init__(self):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x11.XGetImage.restype = ctypes.POINTER(self._Image)
        self.x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                       ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x11.XGetPixel.restype = ctypes.c_ulong
        self.x11.XGetPixel.argtypes = [ctypes.POINTER(self._Image), ctypes.c_int, ctypes.c_int]
        self.x11.XDestroyImage.argtypes = [ctypes.POINTER(self._Image)]
        self.x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.display = self.x11.XOpenDisplay(None)
        if not self.display:
            raise Failure("cannot connect to the X server")
        self.root = self.x11.XDefaultRootWindow(self.display)

    def close(self):
        self.x11.XCloseDisplay(self.display)

    def pixel(self, x, y):
        image = self.x11.XGetImage(self.display, self.root, x, y, 1, 1, (1 << 64) - 1, 2)  # AllPlanes, ZPixmap
        if not image:
            return None
        pixel = self.x11.XGetPixel(image, 0, 0) & 0xFFFFFF
        self.x11.XDestroyImage(image)
        return pixel

    def shows(self, probes):
        return all(self.pixel(x, y) == colour for (x, y), colour in probes)

    def wait_until(self, condition, seconds=10.0):
        limit = time.monotonic() + seconds
        while time.monotonic() < limit:
            if condition():
                return True
            time.sleep(0.0001)
        return False


def first_frame_ms(screen, program, work, env):
    """Start-up mode until the main window's first frame is on the screen, then the program is ended."""
    start = time.perf_counter()
    process = subprocess.Popen([program, "startup"], cwd=work, env=env, stderr=subprocess.DEVNULL)
    screen.wait_until(lambda: screen.shows(FRAME_PROBES) or process.poll() is not None)
    elapsed = time.perf_counter() - start
    painted = screen.shows(FRAME_PROBES)
    process.terminate()
    process.wait()
    if not painted:
        raise Failure(f"kestrova2 never showed its main window (ended with {process.returncode})")
    screen.wait_until(lambda: not screen.shows(FRAME_PROBES))  # the next start must not see this window
    return elapsed * 1000


def cat_ms(work, env):
    """cat of the data file, started and waited for the same way."""
    start = time.perf_counter()
    subprocess.run(["cat", "Kestrov2.Dat"], cwd=work, env=env, stdout=subprocess.DEVNULL, check=True)
    return (time.perf_counter() - start) * 1000


def measure_startup(program, work, count, env, runs):
    reminders = write_files(work, events_not_due(datetime.date.today(), count))
    check_commands(program, reminders, work, env)
    commands = (("kestrova2 startup", [program, "startup"]), ("remind -q", ["remind", "-q", reminders]),
                ("cat", ["cat", "Kestrov2.Dat"]))
    medians = time_all(commands, work, env, runs)
    resident = [max_resident_mb(command, work, env) for _, command in commands]
    return dict(zip(("kestrova", "remind", "cat"), medians)), dict(zip(("kestrova", "remind", "cat"), resident))


def measure_first_frame(program, work, count, env):
    today = datetime.date.today()
    events = events_not_due(today, count - DUE_FOR_FRAME)
    write_files(work, events[: len(events) // 2] + events_due(today, DUE_FOR_FRAME) + events[len(events) // 2:])
    screen = XScreen()
    try:
        first_frame_ms(screen, program, work, env)  # warm: the font cache, the page cache
        frames = [first_frame_ms(screen, program, work, env) for _ in range(FRAME_RUNS)]
    finally:
        screen.close()
    cats = [cat_ms(work, env) for _ in range(FRAME_RUNS)]
    return statistics.median(frames), statistics.median(cats)


def verdict(value, target):
    return "met" if value <= target else "missed"


def main(program, runs):
    if not shutil.which("hyperfine") or not shutil.which("remind") or not os.access("/usr/bin/time", os.X_OK):
        raise Failure("hyperfine, remind and time are needed (scripts/install-deps.sh installs them)")
    program = os.path.abspath(program)
    with tempfile.TemporaryDirectory() as work:
        # One program after another on a server with no other client: without -noreset each exit
        # would reset Xvfb, and the next start would wait for that, which no desktop makes it do.
        with XDisplay(work):
            env = desktop_program_environment(SDL_AUDIODRIVER="dummy")
            startup = {count: measure_startup(program, os.path.join(work, f"startup-{count}"), count, env, runs)
                       for count in EVENT_COUNTS}
            frames = {count: measure_first_frame(program, os.path.join(work, f"frame-{count}"), count, env)
                      for count in FRAME_EVENT_COUNTS}
    print(f"start-up mode, nothing due (medians of {runs} runs; resident memory at most, MB):")
    print("| stored events | kestrova2 startup | remind -q | cat | kestrova2 / cat | kestrova2 / remind |")
    print("|---|---|---|---|---|---|")
    for count, (times, resident) in startup.items():
        print(f"| {count:,} | {times['kestrova'] * 1000:.1f} ms, {resident['kestrova']:.1f} MB "
              f"| {times['remind'] * 1000:.1f} ms, {resident['remind']:.1f} MB "
              f"| {times['cat'] * 1000:.1f} ms, {resident['cat']:.1f} MB "
              f"| {times['kestrova'] / times['cat']:.2f} | {times['kestrova'] / times['remind']:.3f} |")
    print(f"first frame, {DUE_FOR_FRAME} due (medians of {FRAME_RUNS} starts):")
    print("| stored events | kestrova2 first frame | cat | kestrova2 / cat |")
    print("|---|---|---|---|")
    for count, (frame, cat) in frames.items():
        print(f"| {count:,} | {frame:.1f} ms | {cat:.1f} ms | {frame / cat:.2f} |")
    times_1k, _ = startup[1_000]
    times_100k, _ = startup[100_000]
    _, resident_1m = startup[1_000_000]
    frame_100, cat_100 = frames[100]
    cat_ratio = times_1k["kestrova"] / times_1k["cat"]
    remind_ratio = times_100k["kestrova"] / times_100k["remind"]
    frame_ratio = frame_100 / cat_100
    print(f"1,000 events: kestrova2 / cat = {cat_ratio:.2f} (target <= {TARGET_CAT_RATIO_1000}: "
          f"{verdict(cat_ratio, TARGET_CAT_RATIO_1000)})")
    print(f"100,000 events: kestrova2 / remind = {remind_ratio:.3f} (target <= {TARGET_REMIND_RATIO_100000}: "
          f"{verdict(remind_ratio, TARGET_REMIND_RATIO_100000)})")
    print(f"1,000,000 events: kestrova2 resident {resident_1m['kestrova']:.1f} MB (target <= "
          f"{TARGET_RESIDENT_MB_1000000} MB: {verdict(resident_1m['kestrova'], TARGET_RESIDENT_MB_1000000)})")
    print(f"first frame at 100 events: kestrova2 / cat = {frame_ratio:.2f} (target <= {TARGET_FRAME_CAT_RATIO_100}: "
          f"{verdict(frame_ratio, TARGET_FRAME_CAT_RATIO_100)})")
    return 0


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    try:
        sys.exit(main(sys.argv[1], int(sys.argv[2]) if len(sys.argv) == 3 else 30))
    except Skip as reason:
        print(f"skipped: {reason}")
        sys.exit(SKIP)
    except Failure as reason:
        sys.exit(f"startup_vs_remind: {reason}")
