#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# nivoru-term as a person sees it in tmux beyond the 256-colour 80 x 30 case: an 8-colour
# terminal (TERM=xterm) with its colours by role, a 100 x 40 terminal with the screen centred
# in a blue margin and recentred on resize, the cursor standing where a reply is typed, and
# keys without a character (Tab, F5, Home) leaving the configuration page.
# Usage: terminal_looks_test.sh BUILD_DIR
set -uo pipefail

build=${1:?usage: $0 BUILD_DIR}
program="$(cd "$build" && pwd)/nivoru-term"
[ -x "$program" ] || { echo "no $program" >&2; exit 1; }
# shellcheck source=tests/e2e/tmux_helpers.sh
source "$(dirname "${BASH_SOURCE[0]}")/tmux_helpers.sh"
tmux_start

# Runs the program in session $1 of $2 columns x $3 rows with TERM=$4.
start_sized() {
  local name=$1 dir="$work/$1"
  mkdir -p "$dir"
  local wrapper
  wrapper="cd $(printf %q "$dir") && echo \$\$ > shpid; $(printf %q "$program"); "
  wrapper+="echo \$? > status; stty -a > stty"
  tm new-session -d -x "$2" -y "$3" -s "$name" \
    "env TERM=$4 LANG=C.UTF-8 LC_ALL=C.UTF-8 sh -c $(printf %q "$wrapper")"
}

# The style of cells of the pane: for each "row column" pair (1-based) prints
# "foreground background bold" as tmux holds them (colour numbers, "d" for the default).
cell_styles() {
  local name=$1
  shift
  tm capture-pane -p -e -N -t "$name" | python3 -c '
import re, sys
text = sys.stdin.buffer.read().decode("utf-8", "replace")
fg, bg, bold = "d", "d", 0
cells = []
row = []
i = 0
while i < len(text):
    ch = text[i]
    if ch == "\x1b":
        m = re.match(r"\x1b\[([0-9;]*)m", text[i:])
        if m:
            codes = [int(c) if c else 0 for c in m.group(1).split(";")]
            j = 0
            while j < len(codes):
                c = codes[j]
                if c == 0: fg, bg, bold = "d", "d", 0
                elif c == 1: bold = 1
                elif c == 22: bold = 0
                elif 30 <= c <= 37: fg = str(c - 30)
                elif 90 <= c <= 97: fg = str(c - 90 + 8)
                elif c == 39: fg = "d"
                elif 40 <= c <= 47: bg = str(c - 40)
                elif 100 <= c <= 107: bg = str(c - 100 + 8)
                elif c == 49: bg = "d"
                elif c in (38, 48) and j + 2 < len(codes) and codes[j + 1] == 5:
                    if c == 38: fg = str(codes[j + 2])
                    else: bg = str(codes[j + 2])
                    j += 2
                j += 1
            i += len(m.group(0))
            continue
        i += 1
        continue
    if ch == "\n":
        cells.append(row)
        row = []
    else:
        row.append(f"{fg} {bg} {bold}")
    i += 1
cells.append(row)
args = sys.argv[1:]
for k in range(0, len(args), 2):
    r, c = int(args[k]) - 1, int(args[k + 1]) - 1
    line = cells[r] if r < len(cells) else []
    # capture-pane leaves out the blanks at the end of a row: they keep the last style.
    print(line[c] if c < len(line) else (line[-1] if line else "d d 0"))
' "$@"
}

# Waits until cell ($2, $3) of session $1 has style $4 ("fg bg bold").
expect_style() {
  local name=$1 row=$2 column=$3 want=$4 label=$5
  style_is() { [ "$(cell_styles "$1" "$2" "$3")" = "$4" ]; }
  poll_until style_is "$name" "$row" "$column" "$want" && return 0
  fail "$name: $label at row $row, column $column is '$(cell_styles "$name" "$row" "$column")', want '$want'"
}

cursor_state() { tm display-message -p -t "$1" '#{cursor_flag} #{cursor_y} #{cursor_x}'; }

expect_cursor() {
  local name=$1 want=$2 label=$3
  cursor_is() { [ "$(cursor_state "$1")" = "$2" ]; }
  poll_until cursor_is "$name" "$want" && return 0
  fail "$name: $label: cursor (visible row column, 0-based) is '$(cursor_state "$name")', want '$want'"
}

# --- An 8-colour terminal: blue background, each role its own colour ---
start_sized eight 80 30 xterm
expect_screen eight 1 3 "Nivoru v.4.37" 11 34 "OPCIONES:" 13 30 "Ejemplos" 14 30 "Escribir"
# title cyan, text white, the highlighted item bold white, the box dark yellow, blanks blue
expect_style eight 1 3 "6 4 0" "the title"
expect_style eight 11 34 "7 4 0" "the label"
expect_style eight 13 30 "7 4 1" "the highlighted item"
expect_style eight 14 30 "7 4 0" "an item"
# The box in dark yellow: xterm's red stands out from its blue by 2.4:1 only.
expect_style eight 12 25 "3 4 0" "the box"
expect_style eight 13 27 "3 4 0" "a blank between the box and an item"
send_script eight DOWN
expect_style eight 13 30 "7 4 0" "the item left by the highlight"
expect_style eight 14 30 "7 4 1" "the newly highlighted item"
send_script eight 6
expect_exit eight 0

# --- 100 x 40: the screen centred, the margin blue; recentred on resize ---
# tmux's own TERM has no background colour erase, so the margin is written blank by blank and
# capture-pane shows its colour (a clear with it would leave cells that capture-pane omits).
background_of() { cell_styles "$1" "$2" "$3" | cut -d' ' -f2; }
expect_margin() {
  local name=$1 cell row column
  shift
  for cell in "$@"; do
    read -r row column <<<"$cell"
    # The blue of the screen's background: colour 17 on a 256-colour terminal.
    [ "$(background_of "$name" "$row" "$column")" = 17 ] ||
      fail "$name: the margin at row $row, column $column is '$(cell_styles "$name" "$row" "$column")', want background 17"
  done
}
start_sized large 100 40 tmux-256color
expect_screen large 6 13 "Nivoru v.4.37" 16 44 "OPCIONES:" 18 40 "Ejemplos"
expect_margin large "1 1" "1 100" "5 50" "36 50" "20 10" "20 91" "39 1"
tm resize-window -t large -x 120 -y 50
expect_screen large 11 23 "Nivoru v.4.37" 21 54 "OPCIONES:"
expect_margin large "1 1" "50 1" "10 60" "41 60" "25 20" "25 101"
[ "$(capture large | sed -n 6p | tr -d ' ')" = "" ] || fail "large: the old picture is left at row 6"
send_script large 6
expect_exit large 0

# --- The cursor where the reply is typed, hidden otherwise ---
start_program_kept reply "$program"
expect_screen reply 13 30 "Ejemplos"
[ "$(cursor_state reply | cut -d' ' -f1)" = 0 ] || fail "reply: the cursor shows in the menu"
send_script reply DOWN ENTER
expect_contains reply "1ª persona sing."
prompt=$(capture reply | sed -n 6p)
prompt_column=$(python3 -c 'import sys; print(sys.argv[1].index("?"))' "$prompt")
expect_cursor reply "1 5 $((prompt_column + 2))" "the reply's first character"
send_script reply am
expect_screen reply 6 $((prompt_column + 1)) "? am"
expect_cursor reply "1 5 $((prompt_column + 4))" "after two letters"
send_script reply BACKSPACE
expect_cursor reply "1 5 $((prompt_column + 3))" "after Backspace"
send_script reply mo ENTER
expect_contains reply "Elige con las teclas"
[ "$(cursor_state reply | cut -d' ' -f1)" = 0 ] || fail "reply: the cursor shows in the class menu"
send_script reply ENTER
expect_contains reply "perfecto de indic."
expect_cursor reply "1 9 $((prompt_column + 2))" "the next reply"
tm send-keys -t reply C-c
expect_exit reply 130
expect_terminal_clean reply

# --- Keys without a character leave the configuration page ---
start_program config "$program"
for key in Tab F5 Home; do
  expect_screen config 13 30 "Ejemplos"
  send_script config DOWN DOWN DOWN ENTER
  expect_screen config 5 25 "C O N F I G U R A C I O N"
  tm send-keys -t config "$key"
  if ! poll_until screen_contains config "OPCIONES:"; then
    fail "config: $key does not leave the configuration page"
    send_script config ENTER
  fi
  expect_screen config 11 34 "OPCIONES:"
done
send_script config 6
expect_exit config 0

if [ "$failures" -gt 0 ]; then
  echo "terminal looks: $failures failure(s)" >&2
  exit 1
fi
echo "terminal looks: ok"
