#!/usr/bin/env python3
"""The installation: `cmake --install` into a fresh scratch prefix puts exactly the program, its
screen module, the launcher, the manual page, the icons, the software-centre data, the copyright and change log and the
two desktop entries where they belong; both entries pass desktop-file-validate, name the icon and the
program's X class, and start the installed launcher (the log-in one in start-up mode); each icon is a
PNG of its size; the metainfo passes `appstreamcli validate --no-net` and names the menu entry; the
manual page renders without warnings; the launcher creates the user's data directory and starts the
program (that it runs there is seen by install_startup_window_test.py), and copies the log-in entry
into the user's autostart folder.

Usage: install_files_test.py BUILD_DIR SCRATCH_DIR. The prefix it leaves behind under SCRATCH_DIR is
the one install_startup_window_test.py runs.
"""
import filecmp
import gzip
import os
import shutil
import stat
import struct
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

from installed_tree import (AUTOSTART_ENTRY, CHANGELOG, COPYRIGHT, ICON_NAME, ICON_SIZES, ICONS, LAUNCHER,
                            MANUAL_PAGE, MENU_ENTRY, METAINFO, PROGRAM, SCREEN_MODULE, SESSION_MANUAL_PAGE, WM_CLASS, desktop_entry,
                            exec_arguments, installed_files, prefix)
from x_display import desktop_program_environment

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
    return condition


def run(command, **options):
    return subprocess.run(command, capture_output=True, text=True, **options)


def check_layout(root):
    expected = sorted([PROGRAM, SCREEN_MODULE, LAUNCHER, MANUAL_PAGE, SESSION_MANUAL_PAGE, MENU_ENTRY, AUTOSTART_ENTRY, METAINFO, COPYRIGHT, CHANGELOG,
                       *ICONS])
    check(installed_files(root) == expected, f"installed {installed_files(root)}, expected {expected}")
    for program in (PROGRAM, LAUNCHER):
        mode = os.stat(os.path.join(root, program)).st_mode
        check(mode & stat.S_IXOTH and not mode & stat.S_IWOTH, f"{program} has mode {stat.filemode(mode)}")


def check_desktop_entries(root):
    launcher = os.path.join(root, LAUNCHER)
    for entry, arguments in ((MENU_ENTRY, []), (AUTOSTART_ENTRY, ["startup"])):
        path = os.path.join(root, entry)
        validation = run(["desktop-file-validate", path])
        check(validation.returncode == 0 and not (validation.stdout + validation.stderr).strip(),
              f"desktop-file-validate {entry}: {validation.stdout}{validation.stderr}")
        keys = desktop_entry(path)
        for key, value in (("Type", "Application"), ("Icon", ICON_NAME), ("StartupWMClass", WM_CLASS)):
            check(keys.get(key) == value, f"{entry}: {key}={keys.get(key)}, not {value}")
        try:
            command = exec_arguments(keys.get("Exec", ""))
        except ValueError as error:
            check(False, f"{entry}: {error}")
            continue
        check(command == [launcher, *arguments], f"{entry} starts {command}, not {[launcher, *arguments]}")


def png_size_and_colour_type(path):
    """Width, height and colour type from the PNG's header chunk; None for a file that is no PNG."""
    with open(path, "rb") as f:
        head = f.read(26)
    if len(head) < 26 or head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    width, height = struct.unpack(">II", head[16:24])
    return width, height, head[25]


def check_desktop_data(root):
    for size, icon in zip(ICON_SIZES, ICONS):
        found = png_size_and_colour_type(os.path.join(root, icon))
        check(found == (size, size, 6), f"{icon}: (width, height, colour type) {found}, not ({size}, {size}, 6: RGBA)")
    metainfo = os.path.join(root, METAINFO)
    validation = run(["appstreamcli", "validate", "--no-net", metainfo])
    check(validation.returncode == 0, f"appstreamcli validate {METAINFO}: {validation.stdout}{validation.stderr}")
    launchable = ElementTree.parse(metainfo).getroot().findtext("launchable")
    check(launchable == os.path.basename(MENU_ENTRY), f"{METAINFO} launches {launchable}")


def check_manual_page(root):
    with gzip.open(os.path.join(root, MANUAL_PAGE), "rt") as f:
        source = f.read()
    rendered = run(["groff", "-man", "-Tutf8", "-ww", "-P-cbou"], input=source)
    check(rendered.returncode == 0 and not rendered.stderr, f"groff warns: {rendered.stderr}")
    for section in ("SYNOPSIS", "FILES", "ENVIRONMENT", "EXIT STATUS", "Kestrov2.Dat", "92-byte", "Alt+C"):
        check(section in rendered.stdout, f"the manual page does not mention {section}")


def check_launcher(root, scratch):
    """Run with no display, the program reports that at once and ends: what the launcher did before it
    is what is checked. Each case: XDG_DATA_HOME (None: unset) and the data directory it must give."""
    home = os.path.join(scratch, "home")
    data_home = os.path.join(scratch, "data home $HOME 'it''s' \"x\"", "nested")
    elsewhere = os.path.join(scratch, "elsewhere")
    os.makedirs(elsewhere)
    cases = [
        (data_home, os.path.join(data_home, "kestrova2")),
        (None, os.path.join(home, ".local/share/kestrova2")),
        ("", os.path.join(home, ".local/share/kestrova2")),
        ("relative/data", os.path.join(home, ".local/share/kestrova2")),
        (data_home, os.path.join(data_home, "kestrova2")),  # again: the directory is there already
    ]
    bare = {k: v for k, v in desktop_program_environment().items()
            if k not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
    for value, directory in cases:
        env = dict(bare, HOME=home)
        env.pop("XDG_DATA_HOME", None)
        if value is not None:
            env["XDG_DATA_HOME"] = value
        result = run([os.path.join(root, LAUNCHER), "startup"], env=env, cwd=elsewhere, timeout=30)
        case = f"XDG_DATA_HOME={value!r}"
        check(result.returncode == 0, f"{case}: launcher exit {result.returncode}: {result.stderr}")
        check("kestrova2: cannot open the display" in result.stderr,
              f"{case}: the program did not run: {result.stderr}")
        if check(os.path.isdir(directory), f"{case}: {directory} was not created"):
            mode = stat.S_IMODE(os.stat(directory).st_mode)
            check(mode == 0o700, f"{case}: {directory} has mode {mode:o}, not 700")
    check(os.listdir(elsewhere) == [], f"the launcher left {os.listdir(elsewhere)} in the current directory")

    config_home = os.path.join(scratch, "config $HOME 'x'")
    result = run([os.path.join(root, LAUNCHER), "--enable-autostart"], env=dict(bare, HOME=home,
                 XDG_CONFIG_HOME=config_home), cwd=elsewhere, timeout=30)
    copy = os.path.join(config_home, "autostart", "kestrova2.desktop")
    check(result.returncode == 0, f"--enable-autostart exit {result.returncode}: {result.stderr}")
    check(os.path.isfile(copy) and filecmp.cmp(copy, os.path.join(root, AUTOSTART_ENTRY), shallow=False),
          f"--enable-autostart did not copy the log-in entry to {copy}")


def main(build_dir, scratch):
    shutil.rmtree(scratch, ignore_errors=True)
    os.makedirs(scratch)
    root = prefix(scratch)
    install = run(["cmake", "--install", build_dir, "--prefix", root])
    if install.returncode != 0:
        print(f"install FAILED: cmake --install: {install.stdout}{install.stderr}", file=sys.stderr)
        return 1
    check_layout(root)
    check_desktop_entries(root)
    check_desktop_data(root)
    check_manual_page(root)
    check_launcher(root, scratch)
    for failure in failures:
        print(f"install FAILED: {failure}", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
