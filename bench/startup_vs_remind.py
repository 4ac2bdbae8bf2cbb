#!/usr/bin/env python3
"""Start-up mode over a large data file with nothing due, against the calendar program remind.

Writes 100,000 stored events of which none is due today as Kestrov2.Dat, and the same events as a
reminders file for `remind`. Starts one Xvfb and times, with hyperfine in one run (warm-up runs, then
RUNS runs each), `KESTROVA2 startup` in that directory against `remind -q FILE`. Before timing, each
command is run once and checked: kestrova2 must end with 0 at once (nothing due), remind must read the
file without a complaint and list nothing. Prints both mean times and the ratio; the target is
kestrova2 at most a quarter of remind's time. The server runs with -noreset, as a desktop's server
with its other clients never resets between two programs.

Usage: startup_vs_remind.py KESTROVA2 [RUNS]
"""
import datetime
import json
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from x_display import SKIP, Failure, Skip, XDisplay, desktop_program_environment  # noqa: E402

EVENT_COUNT = 100_000
TARGET_RATIO = 0.25
WARMUP_RUNS = 5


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


def write_files(work, events):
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


def time_both(program, reminders, work, env, runs):
    results = os.path.join(work, "hyperfine.json")
    subprocess.run(["hyperfine", "--shell=none", "--style", "basic", "--warmup", str(WARMUP_RUNS),
                    "--runs", str(runs), "--export-json", results,
                    "--command-name", "kestrova2 startup", f"{program} startup",
                    "--command-name", "remind -q", f"remind -q {reminders}"],
                   cwd=work, env=env, check=True)
    with open(results) as f:
        kestrova, remind = (result["mean"] for result in json.load(f)["results"])
    return kestrova, remind


def main(program, runs):
    if not shutil.which("hyperfine") or not shutil.which("remind"):
        raise Failure("hyperfine and remind are needed (scripts/install-deps.sh installs them)")
    program = os.path.abspath(program)
    with tempfile.TemporaryDirectory() as work:
        reminders = write_files(work, events_not_due(datetime.date.today(), EVENT_COUNT))
        # One program after another on a server with no other client: without -noreset each exit
        # would reset Xvfb, and the next start would wait for that, which no desktop makes it do.
        with XDisplay(work):
            env = desktop_program_environment()
            check_commands(program, reminders, work, env)
            kestrova, remind = time_both(program, reminders, work, env, runs)
    ratio = kestrova / remind
    verdict = "met" if ratio <= TARGET_RATIO else "missed"
    print(f"{EVENT_COUNT} events, none due: kestrova2 startup {kestrova * 1000:.1f} ms, "
          f"remind -q {remind * 1000:.1f} ms (means of {runs} runs)")
    print(f"ratio kestrova2 / remind = {ratio:.3f} (target <= {TARGET_RATIO}: {verdict})")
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
