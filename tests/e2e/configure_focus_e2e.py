#!/usr/bin/env python3
"""End-to-end test of the focus and the default button in Kestrova/2's windows.

Runs the real program on Xvfb (with --window-manager under jwm). The main window's animated button,
which has the focus, still shows its dotted focus indicator after its timer has drawn another image
(kept as PREFIX-main-window.png). Then it opens the Configure dialog (Alt+C),
adds an event with Add, tabs from Event Text onto Add and clicks into Day. Then, read from the window
tree: no push button of the dialog (which has no default button) keeps the default emphasis, and on
the screenshot the outer rings of Add and Delete look alike; Enter in Day adds no event; Tab, Tab
reaches Year, whose "0" the typed "27" replaces; a euro sign typed into Event Text (reached by Tab)
leaves it as it was and gives SDL's disk audio driver the warning alarm's two tones. The screenshot
is kept as PREFIX-configure.png.
Exit 77 (a skip) only when Xvfb cannot start.

Usage: configure_focus_e2e.py [--window-manager] KESTROVA2 X_SCREENSHOT PREFIX
"""
import subprocess
import sys
import time

from kestrova2_e2e import Program, heard_tones, region, screenshot, write_data_file, x_rect
from screen_gone_e2e import click, in_configure
from x_display import Failure, XDisplay, run_script, stop, wait_for
from x_keymap import bind_keysym

CONFIGURE_EVENT_LIST, CONFIGURE_DAY, CONFIGURE_MONTH, CONFIGURE_YEAR, CONFIGURE_TEXT = 3001, 3013, 3014, 3015, 3016
CONFIGURE_ADD, CONFIGURE_DELETE, CONFIGURE_ABORT = 3017, 3018, 3020
MAIN_ANIMATED_BUTTON = 3004
FOCUS_COLOUR = "000000"  # SYSCLR_BUTTONDEFAULT
EVENTS_ON_FILE = 2  # write_data_file's
WARNING = [(880, 70), (660, 90)]  # the warning alarm: frequency in Hz and length in ms of each tone
EURO_SIGN = 0x20AC  # its keysym: a character code page 437 lacks


def key(*names):
    subprocess.run(["xdotool", "key", *names], check=True)


def focused(kestrova, control_id):
    """The control once it has the focus."""
    return wait_for(f"control {control_id} to have the focus",
                    lambda: (lambda c: c if c and c["focus"] else None)(in_configure(kestrova, control_id)))


def event_count(kestrova):
    return len(in_configure(kestrova, CONFIGURE_EVENT_LIST)["items"])


def is_warning(heard):
    return len(heard) == len(WARNING) and all(
        abs(f - frequency) <= 0.03 * frequency and abs(ms - length) <= max(10, 0.05 * length)
        for (f, ms), (frequency, length) in zip(heard, WARNING))


def outer_ring(image, window):
    left, top, right, bottom = x_rect(window)
    return (region(image, (left, top, right, top + 1)) + region(image, (left, bottom - 1, right, bottom)) +
            region(image, (left, top, left + 1, bottom)) + region(image, (right - 1, top, right, bottom)))


def check_focus_indicator(kestrova, screenshot_tool, prefix):
    """The main window's animated button, focused, after its timer has drawn another image: the left
    column of its image well (3 pels in: emphasis line, border, edge) is dotted in the focus colour."""
    button = wait_for("the animated button to have the focus",
                      lambda: (lambda b: b if b and b["focus"] else None)(
                          kestrova.control(MAIN_ANIMATED_BUTTON, "GUIPICBUTTON")))
    left, top, right, bottom = x_rect(button)
    before = region(screenshot(screenshot_tool, f"{prefix}-main-window.png"), (left, top, right, bottom))
    image = wait_for("the animated button to show another image",
                     lambda: (lambda shot: shot if region(shot, (left, top, right, bottom)) != before else None)(
                         screenshot(screenshot_tool, f"{prefix}-main-window.png")), seconds=5)
    column = region(image, (left + 3, top + 4, left + 4, bottom - 4))
    dots = column.count(FOCUS_COLOUR)
    if dots < len(column) // 2 - 1:
        raise Failure(f"{prefix}-main-window.png: the animated button's focus indicator shows {dots} dots on "
                      f"the {len(column)} pels of its left side")
    print(f"e2e: {prefix}-main-window.png shows the animated button's focus indicator after a timer step")


def run(program, screenshot_tool, prefix, work):
    write_data_file(work, time.localtime())
    kestrova = Program(program, work)
    try:
        check_focus_indicator(kestrova, screenshot_tool, prefix)
        key("alt+c")
        wait_for("the Configure dialog's list", lambda: in_configure(kestrova, CONFIGURE_EVENT_LIST))
        click(in_configure(kestrova, CONFIGURE_ADD))
        wait_for("the added event", lambda: event_count(kestrova) == EVENTS_ON_FILE + 1)
        click(in_configure(kestrova, CONFIGURE_TEXT))
        focused(kestrova, CONFIGURE_TEXT)
        key("Tab")
        focused(kestrova, CONFIGURE_ADD)
        click(in_configure(kestrova, CONFIGURE_DAY))
        focused(kestrova, CONFIGURE_DAY)
        print("e2e: Tab from Event Text reached Add, a click put the focus into Day")

        image = screenshot(screenshot_tool, f"{prefix}-configure.png")
        add, delete = in_configure(kestrova, CONFIGURE_ADD), in_configure(kestrova, CONFIGURE_DELETE)
        if outer_ring(image, add) != outer_ring(image, delete):
            raise Failure(f"{prefix}-configure.png: Add's outer ring differs from Delete's: it still shows the "
                          "default emphasis")
        print(f"e2e: {prefix}-configure.png shows Add's outer ring like Delete's: no default emphasis")

        # Enter, then Tab: once Tab has moved the focus on, Enter has been handled.
        key("Return", "Tab")
        focused(kestrova, CONFIGURE_MONTH)
        if event_count(kestrova) != EVENTS_ON_FILE + 1:
            raise Failure(f"Enter in Day changed the list to {event_count(kestrova)} events")
        print("e2e: Enter in Day added no event")

        key("Tab")
        focused(kestrova, CONFIGURE_YEAR)
        subprocess.run(["xdotool", "type", "27"], check=True)
        key("Tab")
        focused(kestrova, CONFIGURE_TEXT)
        year = in_configure(kestrova, CONFIGURE_YEAR)["text"]
        if year != "27":
            raise Failure(f"typing 27 into Year reached by Tab gave {year!r}, not '27'")
        print("e2e: typing 27 into Year reached by Tab gave '27'")

        text = in_configure(kestrova, CONFIGURE_TEXT)["text"]
        subprocess.run(["xdotool", "type", "\u20ac"], check=True)
        # The disk driver writes the samples as they play: wait for both tones whole.
        wait_for(f"the warning alarm {WARNING} in the audio output", lambda: is_warning(heard_tones(kestrova.audio_file)),
                 seconds=10)
        key("Tab")
        focused(kestrova, CONFIGURE_ADD)
        if in_configure(kestrova, CONFIGURE_TEXT)["text"] != text:
            raise Failure(f"typing the euro sign changed Event Text to {in_configure(kestrova, CONFIGURE_TEXT)['text']!r}")
        print("e2e: the euro sign, which code page 437 lacks, sounded the warning alarm and left Event Text as it was")
        click(in_configure(kestrova, CONFIGURE_ABORT))
        wait_for("the Configure dialog to close", lambda: in_configure(kestrova, CONFIGURE_EVENT_LIST) is None)
    finally:
        stop(kestrova.process)


def main(arguments):
    def test(work, window_manager, program, screenshot_tool, prefix):
        with XDisplay(work, window_manager=window_manager):
            bind_keysym(EURO_SIGN)
            run(program, screenshot_tool, prefix, work)
    return run_script(__doc__, arguments, 3, test)

if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
