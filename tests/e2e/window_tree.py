"""The window tree a program writes to PM_TREE_FILE, read by the end-to-end tests.

The program rewrites the file as its windows change, so a read may find it missing or half written;
both read as no windows, and the callers poll until what they wait for appears.
"""
import json


def top_level_windows(tree_file):
    """The windows directly on the desktop, topmost first."""
    try:
        with open(tree_file) as f:
            return json.load(f)["windows"]
    except (OSError, ValueError):
        return []


def all_windows(tree_file):
    """Every window of the tree, each before its children."""
    found = []
    stack = list(reversed(top_level_windows(tree_file)))
    while stack:
        window = stack.pop()
        found.append(window)
        stack.extend(reversed(window["children"]))
    return found
