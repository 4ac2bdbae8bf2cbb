#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need (compilers and CMake, the test
# and benchmark libraries, SDL, FreeType, fontconfig, libpng, fonts, Xvfb, xdotool and the jwm window
# manager for the end-to-end tests, xprop, the desktop-metadata and package tools (appstream,
# lintian, dpkg-shlibdeps), clang-format for the style check, remind, hyperfine and time for the start-up
# benchmark), when any is missing.
# Runs apt-get as root or through sudo; otherwise prints the one command to run and fails.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config make
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libfreetype-dev libfontconfig-dev libpng-dev
  fonts-dejavu-core fonts-liberation2
  xvfb xdotool libx11-dev libxrandr-dev libxtst-dev python3 jwm
  desktop-file-utils groff-base appstream x11-utils lintian dpkg-dev clang-format
  remind hyperfine time
)
if [[ "${1:-}" == "--fuzz" ]]; then
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

# Another install holding the package manager's locks is waited for, up to five minutes.
readonly lock_seconds=300
command=(apt-get -o DPkg::Lock::Timeout=$lock_seconds install -y --no-install-recommends "${missing[@]}")
if [[ $(id -u) -eq 0 ]]; then
  runner=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  runner=(sudo)
else
  echo "Missing packages: ${missing[*]}" >&2
  echo "Run as root:  apt-get update && ${command[*]}" >&2
  exit 1
fi
# apt-get waits for dpkg's lock itself, but `apt-get update` gives up at once on the package lists'
# lock: it is tried again while that lock is what stops it.
update_lists() {
  local deadline=$((SECONDS + lock_seconds)) output
  until output=$("${runner[@]}" apt-get update -qq 2>&1); do
    if ! grep -q "Could not get lock" <<<"$output" || ((SECONDS >= deadline)); then
      echo "$output" >&2
      return 1
    fi
    sleep 5
  done
  [[ -z "$output" ]] || echo "$output"
}

echo "Installing the build, program and test packages missing here: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
update_lists
"${runner[@]}" "${command[@]}"
