"""What the layering checks share: the includes of a source file, and running checks over a tree."""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCE_SUFFIXES = {".cpp", ".h"}


def includes(path):
    """(line number, '<' or '"', name) of every include of `path`."""
    for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
        match = INCLUDE.match(line)
        if match:
            yield number, match.group(1), match.group(2)


def run(usage, checks, count_line, clean_line):
    """Runs each check(root, problems) over the tree named by the only argument, prints what they
    found and then `count_line` with the number found, or `clean_line`; exits 1 when they found any."""
    if len(sys.argv) != 2:
        sys.exit(usage)
    root = pathlib.Path(sys.argv[1])
    problems = []
    for check in checks:
        check(root, problems)
    for problem in problems:
        print(problem)
    print(count_line.format(len(problems)) if problems else clean_line)
    sys.exit(1 if problems else 0)
