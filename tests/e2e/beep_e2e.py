#!/usr/bin/env python3
"""DosBeep reaches an audio device with the asked pitch and length.

Runs beep_probe with SDL's dummy video driver and its "disk" audio driver, which writes what it is
given to play (signed 16-bit mono samples) into a file, and reads the tone back from that file: its
length, its frequency (from the sign changes of the square wave) and the fades at both ends.

Usage: beep_e2e.py BEEP_PROBE
"""
import array
import os
import subprocess
import sys
import tempfile

FREQUENCY, MILLISECONDS, RATE = 880, 200, 48000


def main(probe):
    with tempfile.TemporaryDirectory() as work:
        raw = os.path.join(work, "tone.raw")
        env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=raw)
        result = subprocess.run([probe, str(FREQUENCY), str(MILLISECONDS)], env=env, capture_output=True, text=True)
        if result.returncode != 0:
            print(f"beep FAILED: beep_probe ended with {result.returncode}: {result.stderr.strip()}", file=sys.stderr)
            return 1
        samples = array.array("h")
        with open(raw, "rb") as f:
            samples.frombytes(f.read())
    loud = [i for i, s in enumerate(samples) if abs(s) > 100]
    if not loud:
        print("beep FAILED: the audio device was given only silence", file=sys.stderr)
        return 1
    tone = samples[loud[0]:loud[-1] + 1]
    length_ms = len(tone) * 1000 / RATE
    changes = sum(1 for a, b in zip(tone, tone[1:]) if (a < 0) != (b < 0))
    frequency = changes / 2 / (len(tone) / RATE)
    peak = max(abs(s) for s in tone)
    faded = abs(tone[0]) < peak / 2 and abs(tone[-1]) < peak / 2
    print(f"beep: {length_ms:.1f} ms at {frequency:.1f} Hz, peak {peak}, fades at both ends: {faded}")
    if abs(length_ms - MILLISECONDS) > 5 or abs(frequency - FREQUENCY) > FREQUENCY * 0.02 or not faded:
        print(f"beep FAILED: asked for {MILLISECONDS} ms at {FREQUENCY} Hz with fades", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
