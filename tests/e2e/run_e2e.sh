#!/usr/bin/env bash
# End-to-end test of the platform on a real X server: starts Xvfb on a free display, runs hello with
# the sdl screen and PM_TREE_FILE, clicks its colour child with xdotool and checks that the window
# tree and the pixels on the X screen changed colour, then presses a key and checks that it ended.
# Usage: run_e2e.sh HELLO X_PIXEL. Exit 77 (a skip) only when Xvfb cannot start.
set -uo pipefail
hello=$1
x_pixel=$2
readonly screen_width=1024 screen_height=768

work=$(mktemp -d)
xvfb_pid=""
hello_pid=""
cleanup() {
  [[ -n "$hello_pid" ]] && kill "$hello_pid" 2>/dev/null
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "e2e FAILED: $*" >&2
  [[ -s "$work/tree.json" ]] && { echo "last window tree:" >&2; cat "$work/tree.json" >&2; }
  [[ -s "$work/hello.err" ]] && { echo "hello's standard error:" >&2; cat "$work/hello.err" >&2; }
  exit 1
}

# Polls `condition` (a command) every 20 ms for at most `seconds`.
wait_for() {
  local seconds=$1
  shift
  local tries=$((seconds * 50))
  while ((tries-- > 0)); do
    "$@" && return 0
    sleep 0.02
  done
  return 1
}

command -v xdotool >/dev/null || fail "xdotool is not installed (scripts/install-deps.sh installs it)"
if ! command -v Xvfb >/dev/null; then
  echo "e2e SKIPPED: Xvfb is not installed, no X server can be started"
  exit 77
fi

# -noreset: the server stays up between clients, as x_display.py explains.
screen=(-screen 0 "${screen_width}x${screen_height}x24" -nolisten tcp -noreset)
if [[ -n "${E2E_DISPLAY:-}" ]]; then  # a display number given to the tests of this machine
  DISPLAY=":$E2E_DISPLAY" xdotool getdisplaygeometry >/dev/null 2>&1 && fail "display :$E2E_DISPLAY is already in use"
  Xvfb ":$E2E_DISPLAY" "${screen[@]}" >"$work/xvfb.log" 2>&1 &
  echo "$E2E_DISPLAY" >"$work/display"
else  # Xvfb chooses a free display and writes its number to descriptor 3
  Xvfb -displayfd 3 "${screen[@]}" 3>"$work/display" >"$work/xvfb.log" 2>&1 &
fi
xvfb_pid=$!
display_ready() { [[ -s "$work/display" ]] || ! kill -0 "$xvfb_pid" 2>/dev/null; }
wait_for 30 display_ready
if ! [[ -s "$work/display" ]]; then
  echo "e2e SKIPPED: Xvfb could not start: $(tail -n 3 "$work/xvfb.log")"
  exit 77
fi
export DISPLAY=":$(head -n 1 "$work/display")"
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy PM_TREE_FILE="$work/tree.json"
# The display number comes before the server takes connections: wait until a client gets in.
accepts_clients() { kill -0 "$xvfb_pid" 2>/dev/null && xdotool getdisplaygeometry >/dev/null 2>&1; }
wait_for 30 accepts_clients || fail "Xvfb on $DISPLAY does not accept clients"
echo "e2e: Xvfb on $DISPLAY"

"$hello" 2>"$work/hello.err" &
hello_pid=$!

child_text_is() { grep -q "\"class\":\"HelloColour\",\"id\":10,\"text\":\"$1\"" "$work/tree.json" 2>/dev/null; }
wait_for 30 child_text_is blue || fail "hello's colour child did not appear as blue in the tree file"

# The child's rectangle on the screen (PM: origin lower left) and its centre in X coordinates.
rect=$(grep -o '"class":"HelloColour".*' "$work/tree.json" | grep -o '"screen":\[[-0-9,]*\]' | head -n 1 | grep -o '\[.*\]')
IFS=',' read -r left bottom right top <<<"${rect//[\[\]]/}"
[[ -n "${top:-}" ]] || fail "no screen rectangle for the child in the tree file"
x=$(((left + right) / 2))
y=$((screen_height - 1 - (bottom + top) / 2))

pixel_is() { [[ "$("$x_pixel" "$x" "$y")" == "$1" ]]; }
wait_for 20 pixel_is 0000ff || fail "the X screen shows $("$x_pixel" "$x" "$y") at $x,$y, not blue 0000ff"
echo "e2e: the child is blue on the X screen at $x,$y"

xdotool mousemove "$x" "$y" click 1
wait_for 20 child_text_is red || fail "the click did not turn the child red in the tree file"
wait_for 20 pixel_is ff0000 || fail "the X screen shows $("$x_pixel" "$x" "$y") after the click, not red ff0000"
echo "e2e: the click turned it red"

xdotool key Escape
ended() { ! kill -0 "$hello_pid" 2>/dev/null; }
wait_for 30 ended || fail "hello did not end after a key press"
wait "$hello_pid"
status=$?
hello_pid=""
[[ $status -eq 0 ]] || fail "hello ended with exit code $status"
echo "e2e: a key ended hello with exit code 0"
