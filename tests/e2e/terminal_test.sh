#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Drives nivoru-term in tmux panes of 80 x 30: the main menu as the terminal shows it, the
# highlight, the ways out (6, ESC, Ctrl+C, SIGTERM, SIGHUP) each with the terminal given back,
# and a window too small for the screen. Usage: terminal_test.sh BUILD_DIR
set -uo pipefail

build=${1:?usage: $0 BUILD_DIR}
program="$(cd "$build" && pwd)/nivoru-term"
[ -x "$program" ] || { echo "no $program" >&2; exit 1; }
# shellcheck source=tests/e2e/tmux_helpers.sh
source "$(dirname "${BASH_SOURCE[0]}")/tmux_helpers.sh"
tmux_start

items=("Ejemplos" "Escribir un verbo" "Instrucciones" "Configuración" "Paradigmas de presente"
  "Salir")

# The menu with the highlight on row $2: its items, the pointers and the box around them.
menu_triples() {
  local highlight=$1 row i
  local horizontal
  horizontal=$(printf '─%.0s' $(seq 29))
  triples=(1 1 "  Nivoru v.4.37" 11 34 "OPCIONES:"
    12 25 "┌${horizontal}┐" 19 25 "└${horizontal}┘")
  for i in "${!items[@]}"; do
    row=$((13 + i))
    triples+=("$row" 30 "${items[i]}" "$row" 25 "│" "$row" 55 "│")
    if [ "$row" = "$highlight" ]; then
      triples+=("$row" 22 "►" "$row" 57 "◄")
    else
      triples+=("$row" 22 " " "$row" 57 " ")
    fi
  done
}

expect_menu() {
  menu_triples "$2"
  expect_screen "$1" "${triples[@]}"
}

# The main menu, Down, then 6 (Salir).
start_program menu "$program"
expect_menu menu 13
tm send-keys -t menu Down
expect_menu menu 14
tm send-keys -t menu 6
expect_exit menu 0

# ESC leaves from the main menu.
start_program escape "$program"
expect_menu escape 13
tm send-keys -t escape Escape
expect_exit escape 0

# Ctrl+C reaches the program as a key in raw mode and ends it as SIGINT would.
start_program interrupt "$program"
expect_menu interrupt 13
tm send-keys -t interrupt C-c
expect_exit interrupt 130

# SIGTERM and SIGHUP wake the wait for a key; the run ends with 128 + the signal.
for signal in TERM HUP; do
  name="signal-$signal"
  start_program "$name" "$program"
  expect_menu "$name" 13
  pid=$(program_pid "$name")
  if [ -n "$pid" ]; then
    kill "-$signal" "$pid"
    expect_exit "$name" $((128 + $(kill -l "$signal")))
  else
    fail "$name: no process to signal"
  fi
done

# A terminal smaller than 80 x 30 gets a message; keys typed meanwhile do nothing; enlarged
# again, the whole menu comes back.
start_program small "$program"
expect_menu small 13
tm resize-window -t small -x 60 -y 20
expect_contains small \
  "La terminal es demasiado pequeña: Nivoru necesita 80 × 30 caracteres (ahora 60 × 20). Agrándala o pulsa ESC para salir."
tm send-keys -t small Down
poll_until input_drained small || fail "small: the key typed into the small window stays unread"
tm resize-window -t small -x 70 -y 30
expect_contains small "(ahora 70 × 30)."
tm resize-window -t small -x 80 -y 30
expect_menu small 13
tm send-keys -t small Down
expect_menu small 14
tm send-keys -t small Escape
expect_exit small 0

# ESC on the message ends the program, as the message says.
start_program small-esc "$program"
expect_menu small-esc 13
tm resize-window -t small-esc -x 60 -y 20
expect_contains small-esc "Agrándala o pulsa ESC para salir."
tm send-keys -t small-esc Escape
expect_exit small-esc 0

if [ "$failures" -eq 0 ]; then
  echo "terminal front end: ok"
  exit 0
fi
echo "terminal front end: $failures failure(s)" >&2
exit 1
