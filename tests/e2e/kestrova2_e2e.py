#!/usr/bin/env python3
"""End-to-end test of Kestrova/2 itself on a real X server.

Writes a data file with one event due today that asks for the reminder tune and one that is not due,
runs the real program in start-up mode with the sdl screen, SDL's "disk" audio driver (which writes
the samples it is given to play into a file) and PM_TREE_FILE, and checks: the main window shows the
due event's line in list 3001 (read from the window tree) and no other; the heading "Upcoming events:"
lies inside the client and shows dark text; the animated button changes its image between two
screenshots; a click on it (xdotool) ends the program with exit code 0; the audio device was given
the seven tones of the reminder tune, in order, each of its pitch and length. The screenshot of the
main window and the two of the button are kept as PREFIX-main-window.png, PREFIX-animation-1.png and PREFIX-animation-2.png. Exit 77 (a skip)
only when Xvfb cannot start.

Usage: kestrova2_e2e.py KESTROVA2 X_SCREENSHOT PREFIX
"""
import array
import os
import struct
import subprocess
import sys
import time

from png_image import PngImage
from window_tree import all_windows
from x_display import SCREEN_HEIGHT, Failure, XDisplay, desktop_program_environment, run_script, stop, wait_for

MAIN_DUE_LIST, MAIN_ANIMATED_BUTTON = 3001, 3004
FID_CLIENT = 0x8008
HEADING = "Upcoming events:"
LIST_BACKGROUND = "000000"
# The reminder tune: frequency in Hz and length in ms of each tone.
REMINDER_TUNE = [(400, 100), (500, 100), (600, 100), (700, 100), (800, 100), (600, 100), (800, 1000)]
AUDIO_RATE = 48000  # the disk driver's signed 16-bit mono samples per second


def light(pixel):
    """The list's white text, smoothed at its edges."""
    return all(int(pixel[i:i + 2], 16) >= 0xC0 for i in (0, 2, 4))


def dark(pixel):
    """The heading's black text, smoothed at its edges."""
    return all(int(pixel[i:i + 2], 16) <= 0x40 for i in (0, 2, 4))


def inside(inner, outer):
    return outer[0] <= inner[0] and outer[1] <= inner[1] and inner[2] <= outer[2] and inner[3] <= outer[3]


def event_record(month, day, year, lead_days, sound, text):
    """One 92-byte record: lead days, sound, day, month, year (signed 16-bit, little-endian), the text
    blank-padded to 81 bytes, one padding byte."""
    return struct.pack("<5h81sx", lead_days, sound, day, month, year, text.encode("cp437").ljust(81))


def write_data_file(directory, today):
    events = [event_record(today.tm_mon, today.tm_mday, today.tm_year % 100, 0, 1, "Dentist at half past ten"),
              # An event of last year's date, which is never due again.
              event_record(today.tm_mon, today.tm_mday, (today.tm_year - 1) % 100, 0, 1, "Not due")]
    with open(os.path.join(directory, "Kestrov2.Dat"), "wb") as f:
        f.write(b"".join(events))
    return f"{today.tm_mon:02d}/{today.tm_mday:02d}/{today.tm_year % 100} - Dentist at half past ten".ljust(92)


class Program:
    """kestrova2 with its window tree, sound and standard error in files under `work`, run in
    `data_directory` (default `work`), where it keeps its data file."""

    def __init__(self, program, work, *arguments, data_directory=None):
        self.tree_file = os.path.join(work, "tree.json")
        self.audio_file = os.path.join(work, "audio.raw")
        self.error_file = os.path.join(work, "kestrova2.err")
        env = desktop_program_environment(SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="disk",
                                          SDL_DISKAUDIOFILE=self.audio_file, PM_TREE_FILE=self.tree_file)
        self.process = subprocess.Popen([program, *arguments], cwd=data_directory or work, env=env,
                                        stderr=open(self.error_file, "w"))

    def windows(self):
        return all_windows(self.tree_file)

    def control(self, control_id, class_name):
        return next((w for w in self.windows() if w["visible"] and w["id"] == control_id and w["class"] == class_name),
                    None)

    def window_with_text(self, text):
        return next((w for w in self.windows() if w["visible"] and w["text"] == text), None)


def x_rect(window):
    """A window's screen rectangle in X coordinates: left, top, right, bottom (exclusive)."""
    left, bottom, right, top = window["screen"]
    return left, SCREEN_HEIGHT - top, right, SCREEN_HEIGHT - bottom


def screenshot(tool, path):
    if subprocess.run([tool, path]).returncode != 0:
        raise Failure(f"no screenshot could be written to {path}")
    return PngImage(path)


def region(image, rect):
    left, top, right, bottom = rect
    return [image.pixel(x, y) for y in range(top, bottom) for x in range(left, right)]


def heard_tones(raw_file):
    """The tones in the samples, as (frequency, milliseconds): runs of half-periods of one length
    between the square wave's sign changes (quiet samples at the fades do not count). None before the
    program has written the file: it opens its audio device at its first tone, which may come late."""
    samples = array.array("h")
    try:
        with open(raw_file, "rb") as f:
            samples.frombytes(f.read())
    except FileNotFoundError:
        return []
    crossings = [i for i in range(len(samples) - 1)
                 if (samples[i] < 0) != (samples[i + 1] < 0) and max(abs(samples[i]), abs(samples[i + 1])) > 100]
    runs = []  # [start, end, half-periods, their total length]
    for at, following in zip(crossings, crossings[1:]):
        half = following - at
        if runs and abs(half - runs[-1][3] / runs[-1][2]) <= 0.1 * runs[-1][3] / runs[-1][2] \
                and at - runs[-1][1] < AUDIO_RATE // 100:
            runs[-1][1], runs[-1][2], runs[-1][3] = following, runs[-1][2] + 1, runs[-1][3] + half
        else:
            runs.append([at, following, 1, half])
    return [(AUDIO_RATE * count / (2 * total), (end - start) * 1000 / AUDIO_RATE)
            for start, end, count, total in runs if count > 4]


def expect_reminder_tune(raw_file):
    heard = heard_tones(raw_file)
    described = ", ".join(f"{f:.0f} Hz {ms:.0f} ms" for f, ms in heard)
    if len(heard) != len(REMINDER_TUNE) or any(
            abs(f - frequency) > 0.03 * frequency or abs(ms - length) > max(10, 0.05 * length)
            for (f, ms), (frequency, length) in zip(heard, REMINDER_TUNE)):
        raise Failure(f"the audio device was given {described or 'silence'}, not the reminder tune")
    print(f"e2e: the audio device played the reminder tune: {described}")


def run(program, screenshot_tool, prefix, work):
    expected_line = write_data_file(work, time.localtime())
    kestrova = Program(program, work, "startup")
    try:
        wait_for("the main window's list 3001 with its line",
                 lambda: (kestrova.control(MAIN_DUE_LIST, "GUILISTBOX") or {}).get("items") == [expected_line])
        print(f"e2e: list 3001 holds {expected_line.rstrip()!r}")
        button = wait_for("the animated button to have the focus",
                          lambda: (lambda b: b if b and b["focus"] else None)(
                              kestrova.control(MAIN_ANIMATED_BUTTON, "GUIPICBUTTON")))

        image = screenshot(screenshot_tool, f"{prefix}-main-window.png")
        left, top, right, bottom = x_rect(kestrova.control(MAIN_DUE_LIST, "GUILISTBOX"))
        first_row = region(image, (left + 4, top + 3, right - 24, top + 14))
        if sum(map(light, first_row)) < 50 or first_row.count(LIST_BACKGROUND) < len(first_row) // 2:
            raise Failure(f"{prefix}-main-window.png: the list's first row shows no white text on black")
        print(f"e2e: {prefix}-main-window.png shows the line on the list's black")

        # The heading lies inside the client, below the menu, and shows its text.
        heading = x_rect(kestrova.window_with_text(HEADING))
        client = x_rect(kestrova.control(FID_CLIENT, "Frame1"))
        if not inside(heading, client):
            raise Failure(f"the heading {HEADING!r} at {heading} is not inside the client at {client}")
        if sum(map(dark, region(image, heading))) < 30:
            raise Failure(f"{prefix}-main-window.png: the heading {HEADING!r} shows no dark text")
        print(f"e2e: {prefix}-main-window.png shows the heading inside the client")

        button_rect = x_rect(button)
        before = region(screenshot(screenshot_tool, f"{prefix}-animation-1.png"), button_rect)
        wait_for("the animated button to show another image",
                 lambda: region(screenshot(screenshot_tool, f"{prefix}-animation-2.png"), button_rect) != before,
                 seconds=5)
        print("e2e: the animated button changed its image between two screenshots")

        x, y = (button_rect[0] + button_rect[2]) // 2, (button_rect[1] + button_rect[3]) // 2
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)
        code = kestrova.process.wait(timeout=10)
        if code != 0:
            with open(kestrova.error_file) as f:
                raise Failure(f"kestrova2 ended with exit code {code}, not 0; its standard error: {f.read()[-2000:]}")
        print("e2e: a click on the animated button ended kestrova2 with exit code 0")
        expect_reminder_tune(kestrova.audio_file)
    finally:
        stop(kestrova.process)


def main(arguments):
    def test(work, _, program, screenshot_tool, prefix):
        with XDisplay(work):
            run(program, screenshot_tool, prefix, work)
    return run_script(__doc__, arguments, 3, test)

if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
