#!/usr/bin/env python3
"""kestrova2 --help and --version, run with no display at all: each prints its answer, exits 0 and
says nothing on standard error, so it never tried to join the window system (that fails here with
"cannot open the display"). Any other argument keeps its start-up meaning and reaches the window
system; an answer that cannot be written ends with exit code 1 and the reason.

Usage: information_switches_test.py KESTROVA2 VERSION
"""
import os
import subprocess
import sys


def run(program, *arguments, stdout=subprocess.PIPE):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
    env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"), "detect_leaks=0"]))
    return subprocess.run([program, *arguments], stdout=stdout, stderr=subprocess.PIPE, text=True, env=env,
                          timeout=60)


def main(program, version):
    failures = []
    help_words = ("Usage: kestrova2 [startup]", "Kestrov2.Dat", "$XDG_DATA_HOME/kestrova2", "--version", "Alt+C")
    answers = {"--help": lambda out: all(word in out for word in help_words),
               "--version": lambda out: out == f"kestrova2 {version}\n"}
    for argument, good in answers.items():
        result = run(program, argument)
        if result.returncode != 0 or result.stderr or not good(result.stdout):
            failures.append(f"{argument}: exit {result.returncode}, stdout {result.stdout!r}, stderr {result.stderr!r}")
    # Not the switches: a second argument, a look-alike, the mode word itself.
    for arguments in (["startup", "--help"], ["--helpme"], ["-h"], ["startup"]):
        result = run(program, *arguments)
        if "cannot open the display" not in result.stderr or result.stdout:
            failures.append(f"{arguments} did not go on to the window system: {result.stdout!r} {result.stderr!r}")
    with open("/dev/full", "w") as full:
        result = run(program, "--help", stdout=full)
    if result.returncode != 1 or "cannot write the help" not in result.stderr:
        failures.append(f"--help into a full device: exit {result.returncode}, stderr {result.stderr!r}")
    for failure in failures:
        print(f"FAILED: {failure}", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
