#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# nivoru-term on a pty whose "terminal" answers the start-up queries in three ways
# (bench/pty_run.py plays the terminal): nothing at all, the device attributes only (as tmux),
# and the colours too (as xterm). With TERM=xterm, whose entry knows 8 colours:
#  - answering nothing, the program starts within the 100 ms bound and falls back to its
#    colours by role (blue background, SGR 44), as without the queries;
#  - answering the device attributes, it starts without waiting out the bound;
#  - answering the colours, it redefines entries with the palette's own colours and the keys
#    still work, the replies never taken for keys;
#  - answering the colours late (400 ms, a slow link), it has fallen back by then, and the late
#    replies are not taken for keys either (their ESC would end the program).
# With TERM=alacritty, on a "terminal" that answers as alacritty does (each query with the value
# an entry has when the reply goes, after the whole write), the person's own colour of entry 17
# and every other entry come back after SIGTERM; answering 400 ms late (so with the program's
# colours by then), every entry but that one comes back, the keys still work and the first
# frame does not wait.
# Usage: terminal_answers_test.sh BUILD_DIR
set -uo pipefail

build=${1:?usage: $0 BUILD_DIR}
program="$(cd "$build" && pwd)/nivoru-term"
runner="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../bench" && pwd)/pty_run.py"
[ -x "$program" ] || { echo "no $program" >&2; exit 1; }
# shellcheck source=tests/e2e/checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"

# run NAME ANSWERS [OPTION...]: prints first_frame_ms; the bytes written go to $work/NAME.
run() {
  local name=$1 answers=$2
  shift 2
  TERM_FOR_BENCH=xterm python3 "$runner" "$program" --idle 0 --answers "$answers" "$@" \
    --keys DOWN DOWN --dump "$work/$name" >"$work/$name.values" || fail "$name: the run failed"
  sed -n 's/^first_frame_ms=//p' "$work/$name.values"
}
contains() { python3 -c 'import sys; sys.exit(sys.argv[2].encode().decode("unicode_escape").encode("latin-1") not in open(sys.argv[1], "rb").read())' "$@"; }
down_bytes() { sed -n "s/^bytes_key_${2:-1}_DOWN=//p" "$work/$1.values"; }

# alacritty NAME [OPTION...]: like run, with TERM=alacritty and the alacritty-like answers.
alacritty() {
  local name=$1
  shift
  TERM_FOR_BENCH=alacritty python3 "$runner" "$program" --idle 0 --answers alacritty "$@" \
    --keys DOWN DOWN --dump "$work/$name" >"$work/$name.values" || fail "$name: the run failed"
  sed -n 's/^first_frame_ms=//p' "$work/$name.values"
}
value() { sed -n "s/^$2=//p" "$work/$1.values"; }

silent=$(run none none)
attributes=$(run attributes attributes)
colours=$(run colours colours)
late=$(run late colours --answer-delay 0.4)
echo "first frame: answering nothing ${silent} ms, the attributes ${attributes} ms, the colours ${colours} ms"

python3 -c 'import sys; sys.exit(not float(sys.argv[1]) < 600)' "$silent" ||
  fail "answering nothing: the first frame took $silent ms"
python3 -c 'import sys; sys.exit(not float(sys.argv[1]) + 50 < float(sys.argv[2]))' \
  "$attributes" "$silent" ||
  fail "answering the attributes: $attributes ms, not clearly less than the bound ($silent ms)"
for name in none attributes late; do
  contains "$work/$name" '\x1b[44m' || fail "$name: no blue background by role"
  contains "$work/$name" '\x1b]4;17;rgb' && fail "$name: colours redefined"
  [ "$(down_bytes "$name")" -gt 0 ] || fail "$name: Down did nothing"
  [ "$(down_bytes "$name" 2)" -gt 0 ] || fail "$name: the second Down did nothing"
done
python3 -c 'import sys; sys.exit(not float(sys.argv[1]) < 600)' "$late" ||
  fail "answering late: the first frame took $late ms"
contains "$work/colours" '\x1b]4;17;rgb:00/00/49\x07' ||
  fail "answering the colours: the background entry is not redefined"
contains "$work/colours" '\x1b[48;5;17m' || fail "answering the colours: the background is not entry 17"
[ "$(down_bytes colours)" -gt 0 ] || fail "answering the colours: Down did nothing"

at_once=$(alacritty alacritty)
slow=$(alacritty alacritty-late --answer-delay 0.4)
echo "first frame, answering as alacritty: at once ${at_once} ms, 400 ms late ${slow} ms"
[ "$(value alacritty restored_entries_wrong)" = none ] ||
  fail "alacritty: entries not put back: $(value alacritty restored_entries_wrong)"
[ "$(value alacritty-late restored_entries_wrong)" = none ] ||
  [ "$(value alacritty-late restored_entries_wrong)" = 17 ] ||
  fail "alacritty, late: entries not put back: $(value alacritty-late restored_entries_wrong)"
for name in alacritty alacritty-late; do
  [ "$(value "$name" restored_cursor)" = yes ] || fail "$name: the cursor's colour not put back"
  contains "$work/$name" '\x1b]4;17;rgb:00/00/49' || fail "$name: the background entry is not redefined"
  [ "$(down_bytes "$name")" -gt 0 ] || fail "$name: Down did nothing"
  [ "$(down_bytes "$name" 2)" -gt 0 ] || fail "$name: the second Down did nothing"
done
python3 -c 'import sys; sys.exit(not float(sys.argv[1]) < 95)' "$slow" ||
  fail "alacritty, late: the first frame waited for the answers ($slow ms)"

if [ "$failures" -gt 0 ]; then
  echo "terminal answers: $failures failure(s)" >&2
  exit 1
fi
echo "terminal answers: ok"
