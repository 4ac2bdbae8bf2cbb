#!/usr/bin/env python3
"""The Debian package: CPack builds it from the build directory; lintian reports no error on it; its
dependencies are dpkg-shlibdeps' (the libraries the program links) and the font packages; unpacked
with `dpkg -x` into a scratch root it holds the files of the installation under /usr, the log-in
entry under /etc (a conffile), the manual pages compressed. Then its log-in entry is run on Xvfb as
install_startup_window_test.py runs the installed one: the unpacked /usr is laid over the system's
in a mount namespace of the test's own (no root needed), so that the paths the package's files name
are the unpacked files.

Usage: package_test.py BUILD_DIR SCRATCH_DIR. Exit 77 (a skip) only when Xvfb cannot start or this
system allows no user namespace to mount in; the checks of the package itself have run by then.
"""
import gzip
import os
import shutil
import subprocess
import sys

from install_startup_window_test import run_login_entry
from installed_tree import (AUTOSTART_ENTRY, CHANGELOG, COPYRIGHT, ICONS, LAUNCHER, MANUAL_PAGE, MENU_ENTRY,
                            METAINFO, PROGRAM, SCREEN_MODULE, SESSION_MANUAL_PAGE, installed_files)
from x_display import Failure, Skip, exit_status

# Libraries the program links or opens, by the package that dpkg-shlibdeps must find for each, and the fonts.
EXPECTED_DEPENDENCIES = ("libsdl2-2.0-0", "libfreetype6", "libfontconfig1", "libpng16-16", "libx11-6", "libxrandr2",
                         "fonts-dejavu-core", "fonts-liberation2")


def run(command, **options):
    return subprocess.run(command, capture_output=True, text=True, **options)


def build_package(build_dir, out):
    made = run(["cpack", "--config", os.path.join(build_dir, "CPackConfig.cmake"), "-G", "DEB", "-B", out])
    packages = [name for name in os.listdir(out) if name.endswith(".deb")] if os.path.isdir(out) else []
    if made.returncode != 0 or len(packages) != 1:
        raise Failure(f"cpack made {packages}: {made.stdout}{made.stderr}")
    return os.path.join(out, packages[0])


def check_package(package, root):
    failures = []
    linted = run(["lintian", "--fail-on", "error", package])
    if linted.returncode != 0:
        failures.append(f"lintian: {linted.stdout}{linted.stderr}")
    depends = run(["dpkg-deb", "-f", package, "Depends"]).stdout
    names = {item.split()[0] for item in depends.replace("|", ",").split(",") if item.strip()}
    missing = [name for name in EXPECTED_DEPENDENCIES if name not in names]
    if missing:
        failures.append(f"Depends: {depends.strip()} lacks {missing}")
    conffiles = run(["dpkg-deb", "--info", package, "conffiles"]).stdout.split()
    if conffiles != ["/" + AUTOSTART_ENTRY]:
        failures.append(f"conffiles {conffiles}")

    unpacked = run(["dpkg", "-x", package, root])
    if unpacked.returncode != 0:
        raise Failure(f"dpkg -x: {unpacked.stderr}")
    under_usr = [PROGRAM, SCREEN_MODULE, LAUNCHER, MANUAL_PAGE, SESSION_MANUAL_PAGE, MENU_ENTRY, METAINFO, COPYRIGHT, CHANGELOG, *ICONS]
    expected = sorted([AUTOSTART_ENTRY, *(os.path.join("usr", path) for path in under_usr)])
    if installed_files(root) != expected:
        failures.append(f"the package holds {installed_files(root)}, expected {expected}")
    for page in (MANUAL_PAGE, SESSION_MANUAL_PAGE):
        try:
            with gzip.open(os.path.join(root, "usr", page)) as f:
                f.read()
        except OSError as error:
            failures.append(f"{page} is not gzip-compressed: {error}")
    if failures:
        raise Failure("\n".join(failures))
    print(f"package: {os.path.basename(package)} is lintian-clean, depends on {depends.strip()}")


def namespace_wrapper(root):
    """A command prefix that runs its command with ROOT/usr laid over /usr, in a user and mount
    namespace; a Skip when this system allows none."""
    mount = 'mount -t overlay overlay -o "lowerdir=$0/usr:/usr" /usr && exec "$@"'
    wrapper = ["unshare", "--user", "--map-root-user", "--mount", "sh", "-c", mount, root]
    probe = run([*wrapper, "test", "-x", "/" + LAUNCHER])
    if probe.returncode != 0:
        raise Skip(f"no user namespace to lay the package over /usr: {probe.stderr.strip()}")
    return wrapper


def main(build_dir, scratch):
    shutil.rmtree(scratch, ignore_errors=True)
    os.makedirs(scratch)
    root = os.path.join(scratch, "root")  # no ':' or ',' in it: it is an overlay's lower directory

    def test():
        package = build_package(build_dir, os.path.join(scratch, "out"))
        check_package(package, root)
        run_login_entry(os.path.join(root, AUTOSTART_ENTRY), "/usr/" + SCREEN_MODULE, namespace_wrapper(root))
    return exit_status(test)


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
