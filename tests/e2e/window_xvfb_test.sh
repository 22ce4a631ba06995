#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The window front end on a virtual X display: build/nivoru opens its window, takes keys from
# the X keyboard (arrows, ENTER, ESC, typed text with accents, Tab, F-keys, the editing keys,
# Ctrl+letters, a character code page 437 lacks), shows exactly the frame that nivoru-replay
# draws for the same keys at the expected scale and place, with an underline cursor of its
# own while a reply is typed, redraws on resize, and ends with status 0 when the window is
# closed, when another program destroys it and after ESC in the main menu, and with 130
# after Ctrl+C.
#
#   bash tests/e2e/window_xvfb_test.sh BUILD-DIR
#
# Needs Xvfb, xdotool, python3 and libX11. Without Xvfb the test is skipped, except under CI,
# where every missing tool is a failure.
set -euo pipefail

build=$(cd "${1:?usage: window_xvfb_test.sh BUILD-DIR}" && pwd)
probe="$(cd "$(dirname "$0")" && pwd)/window_probe.py"

if ! command -v Xvfb >/dev/null && [[ -z ${CI:-} ]]; then
  echo "SKIP: Xvfb is not installed"
  exit 77
fi
for tool in Xvfb xdotool python3 timeout; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
done

work=$(mktemp -d)
xvfb_pids=()
program_pid=
cleanup() {
  [[ -n $program_pid ]] && kill "$program_pid" 2>/dev/null
  for pid in "${xvfb_pids[@]}"; do kill "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  [[ -s $work/nivoru.log ]] && sed 's/^/  nivoru: /' "$work/nivoru.log"
  exit 1
}

# start_xvfb WIDTHxHEIGHT: a virtual screen of that size becomes $DISPLAY. Xvfb picks a free
# display itself and writes its number once it accepts clients: no guessed number, no sleep.
start_xvfb() {
  local number
  rm -f "$work/display"
  mkfifo "$work/display"
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pids+=($!)
  read -r -t 30 number <"$work/display" || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }
  export DISPLAY=":$number"
}
unset WAYLAND_DISPLAY
export SDL_VIDEODRIVER=x11

# A program that hangs instead of ending is stopped after a minute, with status 124. Every
# start is a first one: the size a run leaves behind (in its own state folder, never the
# home of whoever runs the test) is forgotten.
export XDG_STATE_HOME=$work/state
start_program() {
  rm -rf "$XDG_STATE_HOME"
  timeout 60 "$build/nivoru" </dev/null >"$work/nivoru.log" 2>&1 &
  program_pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Nivoru$') ||
    fail "no window named Nivoru appeared"
  xdotool windowfocus --sync "$window"
}

# expect_frame SCALE X Y REPLAY-KEY...: the window shows what nivoru-replay draws for the keys.
expect_frame() {
  local scale=$1 x=$2 y=$3
  shift 3
  "$build/nivoru-replay" --png "$work/expected.png" "$@" >/dev/null
  python3 "$probe" match "$window" "$work/expected.png" "$scale" "$x" "$y" \
    "$build/window_xvfb_failure" || fail "wrong frame after keys: ${*:-none}"
  echo "ok: frame at scale $scale from ($x, $y) after keys: ${*:-none}"
}

# expect_cursor_frame ROW COLUMN REPLAY-KEY...: at scale 2 from (0, 0), the frame of the keys
# with the reply cursor under cell ROW, COLUMN.
expect_cursor_frame() {
  local row=$1 column=$2
  shift 2
  "$build/nivoru-replay" --png "$work/reply.png" "$@" >/dev/null
  python3 "$probe" with-cursor "$work/reply.png" "$row" "$column" "$work/expected.png"
  python3 "$probe" match "$window" "$work/expected.png" 2 0 0 "$build/window_xvfb_failure" ||
    fail "no cursor at row $row, column $column after keys: $*"
  echo "ok: cursor at row $row, column $column after keys: $*"
}

# expect_exit STATUS WHAT
expect_exit() {
  local status=0
  wait "$program_pid" || status=$?
  program_pid=
  [[ $status -ne 124 ]] || fail "the program did not end after $2"
  [[ $status -eq $1 ]] || fail "exit status $status after $2, expected $1"
  echo "ok: exit status $1 after $2"
}

# A 1600 x 1200 screen holds the doubled surface, so the window opens at 1280 x 960, and
# leaves room to enlarge it: a window reaching past the screen's edge cannot be read back.
start_xvfb 1600x1200
python3 "$probe" add-keys aacute ntilde EuroSign
start_program
expect_frame 2 0 0
# The reply to the first question of "Escribir un verbo" starts at row 6, column 59.
xdotool key --delay 20 Down Return
expect_cursor_frame 6 59 DOWN ENTER
xdotool type --delay 20 'añá'
expect_cursor_frame 6 62 DOWN ENTER 'añá'
xdotool key BackSpace
expect_cursor_frame 6 61 DOWN ENTER 'añ'
# The reply ends in a menu: no cursor is left behind.
xdotool key Return
expect_frame 2 0 0 DOWN ENTER 'añ' ENTER
python3 "$probe" close "$window"
expect_exit 0 "closing the window"

# The configuration page (item 4) ends on any key that is not a digit, also on keys that type
# no text or a character code page 437 lacks.
start_program
script=()
for key in Tab F5 Home ctrl+a Delete EuroSign; do
  xdotool key --delay 20 4 "$key"
  # Whichever key leaves the page, the main menu it returns to is the one Tab returns to.
  script+=(4 TAB)
  expect_frame 2 0 0 "${script[@]}" || fail "the configuration page ignored $key"
done
# Destroyed by another program while it waits for a key: it ends as quietly as when closed.
xdotool windowclose "$window"
expect_exit 0 "the window destroyed by another program"
[[ ! -s $work/nivoru.log ]] || fail "messages after the window was destroyed"
echo "ok: nothing printed after the window was destroyed"

start_program
xdotool key --delay 20 Return Return Return Right
expect_frame 2 0 0 ENTER ENTER ENTER RIGHT
xdotool windowsize --sync "$window" 1300 1000
expect_frame 2 10 20 ENTER ENTER ENTER RIGHT
xdotool windowsize --sync "$window" 700 500
expect_frame 1 30 10 ENTER ENTER ENTER RIGHT
xdotool key Return
expect_frame 1 30 10 ENTER ENTER ENTER RIGHT ENTER
xdotool key Escape
expect_exit 0 "ESC in the main menu"

# A screen too small for the doubled surface gets a window at its natural size.
start_xvfb 1024x768
start_program
expect_frame 1 0 0
xdotool key Escape
expect_exit 0 "ESC in the main menu at scale 1"

# Ctrl+C in the window ends the program as it would in a terminal.
start_program
expect_frame 1 0 0
xdotool key ctrl+c
expect_exit 130 "Ctrl+C"

echo "PASS: window front end under Xvfb"
