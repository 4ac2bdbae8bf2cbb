#!/usr/bin/env python3
"""Fails when a source file includes a folder that its own folder may not include.

Inside platform/, each folder may include its own headers, include/ and the folders listed for it
below (docs/layering.md explains the order). Outside it, the application, the runtime, the examples
and their tests see only the platform's public headers: no platform folder and no header of the
libraries behind the platform.

Usage: check_includes.py SOURCE_ROOT
"""
import re

from layering_check import SOURCE_SUFFIXES, includes, run

# Lowest first: a folder may include only folders above it in this table.
PLATFORM_FOLDERS = {
    "include": [],
    "base": [],
    "screen": ["base"],
    "win": ["base", "screen"],
    "gpi": ["base", "screen", "win"],
    "ctl": ["base", "screen", "win", "gpi"],
    "dlg": ["base", "screen", "win", "gpi", "ctl"],
    "dos": ["base", "screen", "win"],
    "introspect": ["base"],
    "start": ["base", "screen", "win", "gpi", "ctl", "dlg", "dos", "introspect"],
}

# Trees that see only include/ of the platform.
PUBLIC_ONLY = ["app", "runtime", "values", "drawing", "picbutton", "examples",
               "tests/app", "tests/runtime", "tests/values"]

LIBRARY_HEADER = re.compile(r"^(SDL|SDL2/|ft2build\.h|freetype/|fontconfig/|png\.h|pngconf\.h|X11/)")
def platform_folder_of(name):
    first = name.split("/", 1)[0]
    return first if "/" in name and first in PLATFORM_FOLDERS else None


def check_platform(root, problems):
    platform = root / "platform"
    for path in sorted(platform.rglob("*")):
        if path.suffix not in SOURCE_SUFFIXES:
            continue
        folder = path.relative_to(platform).parts[0]
        if folder not in PLATFORM_FOLDERS:
            problems.append(f"{path.relative_to(root)}: platform/{folder}/ has no place in the folder order")
            continue
        allowed = PLATFORM_FOLDERS[folder]
        for number, _, name in includes(path):
            target = platform_folder_of(name)
            if target and target != folder and target not in allowed:
                problems.append(f"{path.relative_to(root)}:{number}: {folder}/ may not include {name} "
                                f"({folder}/ may include: {', '.join(allowed) or 'no other folder'})")
            elif folder == "include" and (target or LIBRARY_HEADER.match(name)):
                problems.append(f"{path.relative_to(root)}:{number}: the public headers may not include {name}")


def check_public_only(root, problems):
    for tree in PUBLIC_ONLY:
        for path in sorted((root / tree).rglob("*")):
            if path.suffix not in SOURCE_SUFFIXES:
                continue
            for number, _, name in includes(path):
                if platform_folder_of(name) or LIBRARY_HEADER.match(name):
                    problems.append(f"{path.relative_to(root)}:{number}: {tree}/ sees only the platform's "
                                    f"public headers, not {name}")


if __name__ == "__main__":
    run(__doc__, [check_platform, check_public_only], "{} forbidden include(s)", "includes follow the folder order")
