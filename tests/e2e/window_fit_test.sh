#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The window at any size, on a virtual X display: at 1000 x 750, 1366 x 768, 800 x 600,
# 500 x 400 and 2560 x 1440 the picture found in a screenshot is centred and fills at least
# 90 % of the limiting side, and its pixels are nivoru-replay's frame placed and scaled as
# tests/e2e/window_fit.py works it out apart from the program. F11 and Alt+Enter take it into
# full screen and out again under a window manager (openbox) without reaching the screens;
# the size and the full screen are there again at the next start; a damaged or oversized
# state file gives a window that fits the desktop.
#
#   bash tests/e2e/window_fit_test.sh BUILD-DIR
#
# Needs Xvfb, openbox, xdotool, python3 and libX11. Without Xvfb the test is skipped, except
# under CI, where every missing tool is a failure.
set -euo pipefail

build=$(cd "${1:?usage: window_fit_test.sh BUILD-DIR}" && pwd)
probe="$(cd "$(dirname "$0")" && pwd)/window_probe.py"

if ! command -v Xvfb >/dev/null && [[ -z ${CI:-} ]]; then
  echo "SKIP: Xvfb is not installed"
  exit 77
fi
for tool in Xvfb openbox xdotool python3 timeout; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
done

work=$(mktemp -d)
background_pids=()
program_pid=
cleanup() {
  [[ -n $program_pid ]] && kill "$program_pid" 2>/dev/null
  for pid in "${background_pids[@]}"; do kill "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  [[ -s $work/nivoru.log ]] && sed 's/^/  nivoru: /' "$work/nivoru.log"
  exit 1
}

# The window's state lives here, never in the home of whoever runs the test.
export XDG_STATE_HOME=$work/state
state=$XDG_STATE_HOME/nivoru/ventana
unset WAYLAND_DISPLAY
export SDL_VIDEODRIVER=x11

# start_xvfb WIDTHxHEIGHT: a virtual screen of that size becomes $DISPLAY.
start_xvfb() {
  local number
  rm -f "$work/display"
  mkfifo "$work/display"
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  background_pids+=($!)
  read -r -t 30 number <"$work/display" || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }
  export DISPLAY=":$number"
}

# Openbox with no key bindings of its own, so that every key reaches the window; it runs its
# start-up command once it manages the screen.
start_window_manager() {
  cat >"$work/rc.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc"><keyboard/><mouse/></openbox_config>
XML
  rm -f "$work/wm"
  mkfifo "$work/wm"
  openbox --sm-disable --config-file "$work/rc.xml" --startup "sh -c 'echo up >$work/wm'" \
    >"$work/openbox.log" 2>&1 &
  background_pids+=($!)
  local up
  read -r -t 30 up <"$work/wm" || { cat "$work/openbox.log"; fail "openbox did not start"; }
}

start_program() {
  timeout 90 "$build/nivoru" </dev/null >"$work/nivoru.log" 2>&1 &
  program_pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Nivoru$') ||
    fail "no window named Nivoru appeared"
  xdotool windowfocus --sync "$window"
}

expect_exit() {
  local status=0
  wait "$program_pid" || status=$?
  program_pid=
  [[ $status -eq 0 ]] || fail "exit status $status after $1"
  echo "ok: exit status 0 after $1"
}

# expect_fit WHAT REPLAY-KEY...: the window shows the keys' frame as large as it fits.
expect_fit() {
  local what=$1
  shift
  "$build/nivoru-replay" --png "$work/expected.png" "$@" >/dev/null
  python3 "$probe" fit "$window" "$work/expected.png" "$build/window_fit_failure" ||
    fail "wrong picture $what after keys: ${*:-none}"
}

# expect_size WIDTH HEIGHT WHAT: the window's own area is that size, within a few seconds
# (a key is taken, and the window manager answers, while the test goes on).
expect_size() {
  local geometry tries
  for ((tries = 0; tries < 50; tries++)); do
    geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/^ *Geometry: //p')
    [[ $geometry == "$1x$2" ]] && break
    sleep 0.1
  done
  [[ $geometry == "$1x$2" ]] || fail "the window is $geometry $3, expected $1x$2"
  echo "ok: the window is $1 x $2 $3"
}

expect_state() {
  local expected
  expected=$(printf 'ancho %s\nalto %s\npantalla-completa %s' "$1" "$2" "$3")
  [[ -f $state && $(cat "$state") == "$expected" ]] ||
    fail "the state file holds '$(cat "$state" 2>/dev/null)', expected '$expected'"
  echo "ok: the state file keeps $1 x $2, full screen $3"
}

# Sizes, with nothing remembered yet: the window opens at 1280 x 960 and is moved to the
# corner so that the largest size stays on the screen, where it can be read back.
start_xvfb 2560x1440
start_program
expect_size 1280 960 "at the first start"
xdotool windowmove --sync "$window" 0 0
for size in 1000x750 1366x768 800x600 500x400 2560x1440; do
  xdotool windowsize --sync "$window" "${size%x*}" "${size#*x}"
  expect_fit "at $size"
done
# Another screen, sharp and below 1 x: a table page, the densest text.
xdotool key --delay 20 Return Return Return Right
for size in 1366x768 500x400 1000x750; do
  xdotool windowsize --sync "$window" "${size%x*}" "${size#*x}"
  expect_fit "at $size" ENTER ENTER ENTER RIGHT
done
xdotool key --delay 20 Return Escape
expect_exit "ESC in the main menu"
expect_state 1000 750 0

# The next start opens at the size the last one ended at.
start_program
expect_size 1000 750 "at the next start"
expect_fit "at the remembered size"
python3 "$probe" close "$window"
expect_exit "closing the window"

# A damaged file is no state: the default window, and a good file after it.
printf 'ancho 1000\nalto 7' >"$state"
start_program
expect_size 1280 960 "after a damaged state file"
expect_fit "after a damaged state file"
python3 "$probe" close "$window"
expect_exit "closing the window"
expect_state 1280 960 0

# A size from a larger monitor: never larger than the desktop.
printf 'ancho 5000\nalto 4000\npantalla-completa 0\n' >"$state"
start_program
expect_size 2560 1440 "after a state larger than the desktop"
expect_fit "after a state larger than the desktop"
python3 "$probe" close "$window"
expect_exit "closing the window"

# Full screen, under a window manager: F11 and Alt+Enter in and out, on the configuration
# page, which any key but a digit would leave.
rm -f "$state"
start_xvfb 1600x1200
start_window_manager
start_program
expect_size 1280 960 "under the window manager"
xdotool key --delay 20 4
for toggle in F11 alt+Return; do
  xdotool key "$toggle"
  expect_size 1600 1200 "after $toggle"
  expect_fit "in full screen after $toggle" 4
  xdotool key "$toggle"
  expect_size 1280 960 "after $toggle again"
  expect_fit "out of full screen after $toggle" 4
done
# ESC still means what it does on the screens, also in full screen.
xdotool key --delay 20 Tab F11
expect_size 1600 1200 "in full screen again"
expect_fit "in the main menu in full screen" 4 TAB
xdotool key Escape
expect_exit "ESC in the main menu in full screen"
expect_state 1280 960 1

# It opens in full screen, and comes out of it to the size it had.
start_program
expect_size 1600 1200 "at the start after full screen"
expect_fit "in full screen at the start"
xdotool key F11
expect_size 1280 960 "out of the remembered full screen"
expect_fit "out of the remembered full screen"
python3 "$probe" close "$window"
expect_exit "closing the window"
expect_state 1280 960 0

echo "PASS: the window fills any size and goes to full screen and back"
