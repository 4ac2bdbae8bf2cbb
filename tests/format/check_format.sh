#!/usr/bin/env bash
# Fails, naming each file, when clang-format with the project's .clang-format would change a C++
# source under ROOT (git's tracked *.cpp and *.h where ROOT is a checkout, else every one outside the
# build folders; the unformatted fixture of this folder's own test is left out of a checkout's check).
# Usage: check_format.sh ROOT [STYLE_FILE]; STYLE_FILE defaults to ROOT/.clang-format.
set -euo pipefail
root=$1
style=${2:-$root/.clang-format}
cd "$root"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1 && [[ $(git rev-parse --show-toplevel) == "$(pwd -P)" ]]; then
  mapfile -t sources < <(git ls-files '*.cpp' '*.h' ':!tests/format/fixtures')
else
  mapfile -t sources < <(find . \( -path './build*' -prune \) -o \( -name '*.cpp' -o -name '*.h' \) -print | sort)
fi
unformatted=0
for source in "${sources[@]}"; do
  if ! clang-format --style="file:$style" --dry-run --Werror "$source" >/dev/null 2>&1; then
    echo "not formatted: $source (clang-format -i $source)"
    unformatted=$((unformatted + 1))
  fi
done
echo "${#sources[@]} source(s), $unformatted not formatted"
[[ $unformatted -eq 0 ]]
