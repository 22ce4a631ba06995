#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# nivoru-term started in a terminal smaller than 80 x 30 (bench/pty_run.py plays the terminal,
# with --grows one that takes xterm's resize request as xterm does with its window operations
# allowed):
#  - a terminal that says it can grow (XTERM_VERSION, VTE_VERSION, KONSOLE_VERSION, MLTERM) is
#    asked once to become 80 x 30 (never smaller than it is: 25 x 100 asks for 30 x 100), the
#    screen comes once it has, well within the 200 ms bound, and at exit it is asked back to
#    its own size;
#  - one that ignores the request shows the "demasiado pequeña" message after the bound, is not
#    asked again when the person resizes it by hand, nor asked back at exit;
#  - one that does not say it can grow, or runs inside tmux, or is large enough, is never asked.
# Usage: terminal_grow_test.sh BUILD_DIR
set -uo pipefail

build=${1:?usage: $0 BUILD_DIR}
program="$(cd "$build" && pwd)/nivoru-term"
runner="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../bench" && pwd)/pty_run.py"
[ -x "$program" ] || { echo "no $program" >&2; exit 1; }
# shellcheck source=tests/e2e/checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"

# run NAME ENV [OPTION...]: the values printed go to $work/NAME.values.
run() {
  local name=$1 variables=$2
  shift 2
  env -u XTERM_VERSION -u VTE_VERSION -u KONSOLE_VERSION -u MLTERM -u TMUX -u STY $variables \
    python3 "$runner" "$program" --idle 0 "$@" >"$work/$name.values" ||
    fail "$name: the run failed"
}
value() { sed -n "s/^$2=//p" "$work/$1.values"; }
below() { python3 -c 'import sys; sys.exit(not (sys.argv[1] != "none" and float(sys.argv[1]) < float(sys.argv[2])))' "$@"; }

small=(--rows 25 --columns 70)
run grows XTERM_VERSION=XTerm.379 "${small[@]}" --grows --keys DOWN
run wide VTE_VERSION=7006 --rows 25 --columns 100 --grows
run konsole KONSOLE_VERSION=230804 "${small[@]}" --grows
run mlterm MLTERM=3.9.3 "${small[@]}" --grows
run ignores XTERM_VERSION=XTerm.379 "${small[@]}" --marker "pequeña" --then-size 26x75
run unknown "" "${small[@]}" --grows --marker "pequeña"
run tmux "XTERM_VERSION=XTerm.379 TMUX=/tmp/none,1,0" "${small[@]}" --grows --marker "pequeña"
run large XTERM_VERSION=XTerm.379 --grows

[ "$(value grows resize_requests)" = "30x80,25x70" ] ||
  fail "grows: requests $(value grows resize_requests), want 30x80 then 25x70 at exit"
below "$(value grows first_frame_ms)" 150 ||
  fail "grows: the screen came after $(value grows first_frame_ms) ms"
[ "$(value grows bytes_key_1_DOWN)" -gt 0 ] || fail "grows: Down did nothing"
[ "$(value wide resize_requests)" = "30x100,25x100" ] ||
  fail "wide: requests $(value wide resize_requests), want 30x100 (never narrower) then 25x100"
for name in konsole mlterm; do
  [ "$(value $name resize_requests)" = "30x80,25x70" ] ||
    fail "$name: requests $(value $name resize_requests), want 30x80 then 25x70"
done
[ "$(value ignores resize_requests)" = "30x80" ] ||
  fail "ignores: requests $(value ignores resize_requests), want 30x80 once, nothing at exit"
python3 -c 'import sys; t = float(sys.argv[1]); sys.exit(not 190 <= t < 700)' \
  "$(value ignores first_frame_ms)" ||
  fail "ignores: the message came after $(value ignores first_frame_ms) ms, want the 200 ms bound"
[ "$(value ignores bytes_resized)" -gt 0 ] || fail "ignores: a resize by hand drew nothing"
for name in unknown tmux large; do
  [ "$(value $name resize_requests)" = none ] ||
    fail "$name: asked to resize: $(value $name resize_requests)"
done
below "$(value unknown first_frame_ms)" 150 || fail "unknown: the message waited"
echo "first frame after growing: $(value grows first_frame_ms) ms; the message where the request is ignored: $(value ignores first_frame_ms) ms"

if [ "$failures" -gt 0 ]; then
  echo "terminal grow: $failures failure(s)" >&2
  exit 1
fi
echo "terminal grow: ok"
