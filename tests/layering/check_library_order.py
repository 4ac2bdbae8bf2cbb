#!/usr/bin/env python3
"""Fails when a library includes or links a library above it.

Above the platform the libraries form a line, each using only those below it:
values < drawing < runtime < picbutton < app. A library's headers are those of its include/ and src/
folders; a source of one library may include the headers of its own and of the libraries below it,
and its CMakeLists.txt may link only those (docs/layering.md).

Usage: check_library_order.py SOURCE_ROOT
"""
import pathlib
import re

from layering_check import SOURCE_SUFFIXES, includes, run

# Lowest first.
LIBRARIES = ["values", "drawing", "runtime", "picbutton", "app"]

LINK_COMMAND = re.compile(r"target_link_libraries\s*\(([^)]*)\)", re.S)
LIBRARY_TARGET = re.compile(r"^kestrova_(\w+)$")


def sources_of(root, library):
    return sorted(p for p in (root / library).rglob("*") if p.suffix in SOURCE_SUFFIXES)


def header_owners(root):
    """Header file name -> the library whose include/ or src/ holds it."""
    owners = {}
    for library in LIBRARIES:
        for folder in ("include", "src"):
            for header in (root / library / folder).glob("*.h"):
                owners[header.name] = library
    return owners


def check_includes(root, problems):
    owners = header_owners(root)
    for library in LIBRARIES:
        level = LIBRARIES.index(library)
        for path in sources_of(root, library):
            for number, delimiter, name in includes(path):
                owner = owners.get(pathlib.PurePosixPath(name).name) if delimiter == '"' else None
                if owner and LIBRARIES.index(owner) > level:
                    problems.append(f"{path.relative_to(root)}:{number}: {library}/ may not include "
                                    f"{name} of {owner}/, which lies above it")


def check_links(root, problems):
    for library in LIBRARIES:
        level = LIBRARIES.index(library)
        build_file = root / library / "CMakeLists.txt"
        if not build_file.exists():
            continue
        for command in LINK_COMMAND.findall(build_file.read_text()):
            for word in command.split()[1:]:
                match = LIBRARY_TARGET.match(word)
                if match and match.group(1) in LIBRARIES and LIBRARIES.index(match.group(1)) > level:
                    problems.append(f"{build_file.relative_to(root)}: {library}/ may not link {word}, "
                                    f"which lies above it")


if __name__ == "__main__":
    run(__doc__, [check_includes, check_links], "{} upward use(s)", "the libraries form a line: " + " < ".join(LIBRARIES))
