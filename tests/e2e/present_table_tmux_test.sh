#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Drives nivoru-term in a tmux pane of 80 x 30: Ejemplos, amo, Tema de presente, then one
# step to the right. Usage: present_table_tmux_test.sh BUILD_DIR
set -euo pipefail

build=${1:?usage: $0 BUILD_DIR}
program="$build/nivoru-term"
[ -x "$program" ] || { echo "no $program" >&2; exit 1; }
command -v tmux >/dev/null || { echo "tmux is not installed" >&2; exit 1; }

export LANG=C.UTF-8 LC_ALL=C.UTF-8
server="nivoru-present-$$"
pane=main
tm() { tmux -L "$server" -f /dev/null "$@"; }
trap 'tm kill-server 2>/dev/null || true' EXIT

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Row r (1-based) of the pane.
row() { tm capture-pane -p -t "$pane" | sed -n "${1}p"; }

# Waits up to ten seconds for row r to hold the text at column c.
wait_for() {
  local r=$1 c=$2 text=$3 line=""
  for _ in $(seq 100); do
    line=$(row "$r")
    [ "${line:c-1:${#text}}" = "$text" ] && return 0
    sleep 0.1
  done
  fail "row $r, column $c: want '$text', got '${line:c-1:${#text}}'"
  return 1
}

# Every form of row 8, each at the start of its column.
expect_row8() {
  local columns=(6 21 36 51 66) forms=("$@") i
  for i in "${!forms[@]}"; do
    wait_for 8 "${columns[i]}" "${forms[i]} " || true
  done
}

tm new-session -d -s "$pane" -x 80 -y 30 "env TERM=xterm-256color LANG=C.UTF-8 $program"
wait_for 13 30 "Ejemplos"
tm send-keys -t "$pane" Enter            # Ejemplos
wait_for 12 25 "amo"
tm send-keys -t "$pane" Enter            # amo
wait_for 11 30 "Tema de presente"
tm send-keys -t "$pane" Enter            # Tema de presente
wait_for 29 18 "Otras formas: flechas"
expect_row8 amo amabam amabo amem amarem
wait_for 6 6 "Pres. ind."

tm send-keys -t "$pane" Right
expect_row8 amabam amabo amem amarem -
wait_for 6 6 "Impf. ind."
wait_for 6 66 "Pres. imp."

tm send-keys -t "$pane" Enter            # back to the main menu
wait_for 11 30 "Tema de presente"
tm send-keys -t "$pane" Escape           # ESC leaves the program
for _ in $(seq 100); do
  tm has-session -t "$pane" 2>/dev/null || break
  sleep 0.1
done
tm has-session -t "$pane" 2>/dev/null && fail "the program did not end on ESC"

[ "$failures" -eq 0 ] && echo "present table in the terminal: ok"
exit $((failures > 0))
