"""The scratch installation the install tests share, and desktop entries read as a desktop reads them.

The prefix's name holds blanks and characters that shells and desktop entries give a meaning, so that
every path the installation writes into a file is checked for its quoting.
"""
import os

PREFIX_NAME = "prefix with 'quotes' \"and\" $HOME `x` 100%"
LAUNCHER = "bin/kestrova2-session"
PROGRAM = "bin/kestrova2"
SCREEN_MODULE = "lib/kestrova2/kestrova2-sdl-screen.so"  # loaded by the program when it first shows a window
MANUAL_PAGE = "share/man/man1/kestrova2.1.gz"
SESSION_MANUAL_PAGE = "share/man/man1/kestrova2-session.1.gz"  # a link to the program's
MENU_ENTRY = "share/applications/kestrova2.desktop"
AUTOSTART_ENTRY = "etc/xdg/autostart/kestrova2.desktop"
ICON_SIZES = (16, 32, 48, 64, 128, 256)
ICONS = tuple(f"share/icons/hicolor/{n}x{n}/apps/kestrova2.png" for n in ICON_SIZES)
METAINFO = "share/metainfo/kestrova2.metainfo.xml"
COPYRIGHT = "share/doc/kestrova2/copyright"
CHANGELOG = "share/doc/kestrova2/changelog.gz"
# What the desktop entries name: the icon, and the X class of the program's windows.
ICON_NAME, WM_CLASS = "kestrova2", "Kestrova2"

# Characters that an Exec argument may hold only inside double quotes.
RESERVED = set(" \t\n\"'\\><~|&;$*?#()`")
STRING_ESCAPES = {"s": " ", "n": "\n", "t": "\t", "r": "\r", "\\": "\\"}


def installed_files(root):
    """Every file and link under `root`, as paths relative to it, sorted."""
    return sorted(os.path.relpath(os.path.join(directory, name), root)
                  for directory, directories, names in os.walk(root)
                  for name in names + [d for d in directories if os.path.islink(os.path.join(directory, d))])


def prefix(scratch):
    return os.path.join(scratch, PREFIX_NAME)


def desktop_entry(path):
    """The keys of the file's [Desktop Entry] group, values as written."""
    keys, group = {}, None
    with open(path, encoding="utf-8") as f:
        for line in f.read().splitlines():
            if line.startswith("["):
                group = line
            elif group == "[Desktop Entry]" and "=" in line and not line.startswith("#"):
                key, value = line.split("=", 1)
                keys[key] = value
    return keys


def _undo_string_escapes(value):
    out, chars = [], iter(value)
    for c in chars:
        if c == "\\":
            escaped = next(chars, "")
            out.append(STRING_ESCAPES.get(escaped, "\\" + escaped))
        else:
            out.append(c)
    return "".join(out)


def _undo_percent(argument):
    pieces = argument.split("%%")
    if any("%" in piece for piece in pieces):
        raise ValueError(f"field code in {argument!r}: the entries pass none")
    return "%".join(pieces)


def exec_arguments(value):
    """The program and arguments an Exec value starts: the string escapes are undone first, then the
    quoting, then %% stands for %. A reserved character outside quotes is an error."""
    text = _undo_string_escapes(value)
    arguments, current, in_argument, quoted, i = [], [], False, False, 0
    while i < len(text):
        c = text[i]
        if quoted:
            if c == "\\" and i + 1 < len(text) and text[i + 1] in "\"`$\\":
                current.append(text[i + 1])
                i += 1
            elif c == '"':
                quoted = False
            else:
                current.append(c)
        elif c == '"':
            quoted = in_argument = True
        elif c == " ":
            if in_argument:
                arguments.append("".join(current))
                current, in_argument = [], False
        elif c in RESERVED:
            raise ValueError(f"reserved character {c!r} outside quotes in Exec={value}")
        else:
            current.append(c)
            in_argument = True
        i += 1
    if quoted:
        raise ValueError(f"unterminated quote in Exec={value}")
    if in_argument:
        arguments.append("".join(current))
    if not arguments or "=" in arguments[0]:
        raise ValueError(f"no program, or '=' in the program's path, in Exec={value}")
    return [_undo_percent(a) for a in arguments]
