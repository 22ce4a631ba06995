#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# nivoru-term in tmux where the locale's character set is not UTF-8, and tmux's colours:
#  - LANG=C: the box drawn with the terminal's line-drawing set (SO ... SI for tmux-256color),
#    the arrows as > and <, the accents left out ("Configuracion"), and at exit one line that
#    says why;
#  - LANG=es_ES.ISO-8859-1 through luit (which turns Latin-1 and the line-drawing set into
#    UTF-8 for tmux, as a Latin-1 terminal would show them): the box as lines, "Configuración"
#    with its accent, the arrows as > and <, typed "á" echoed, and the line at exit in Latin-1;
#  - inside tmux (which answers no colour query) the background in direct colour where tmux
#    lists RGB among the features of the terminal it runs in, and as entry 17 of the 256-colour
#    cube where it does not, also with TERM=screen.
# The Latin-1 locale is made with localedef in a scratch folder; where that cannot be done, or
# luit is missing (outside CI), that case is skipped and says so.
# Usage: terminal_plain_test.sh BUILD_DIR
set -uo pipefail

build=${1:?usage: $0 BUILD_DIR}
program="$(cd "$build" && pwd)/nivoru-term"
[ -x "$program" ] || { echo "no $program" >&2; exit 1; }
# shellcheck source=tests/e2e/tmux_helpers.sh
source "$(dirname "${BASH_SOURCE[0]}")/tmux_helpers.sh"
tmux_start

# start_env NAME TERM ENV...: the program in an 80 x 30 session with TERM and the variables
# given (the locale ones cleared first), kept alive after it ends.
start_env() {
  local name=$1 term=$2 dir="$work/$1"
  shift 2
  mkdir -p "$dir"
  local wrapper
  wrapper="cd $(printf %q "$dir") && echo \$\$ > shpid; $*; echo \$? > status; stty -a > stty; "
  wrapper+="exec sleep 86400"
  tm new-session -d -x 80 -y 30 -s "$name" \
    "env -u LC_ALL -u LC_CTYPE -u LANG TERM=$term sh -c $(printf %q "$wrapper")"
}

# The pane's row $2 with its escapes (tmux writes the line-drawing set as SO ... SI).
escaped_row() { tm capture-pane -p -e -S $(($2 - 1)) -E $(($2 - 1)) -t "$1"; }

# The plain screen of the main menu in session $1, box lines looked for by `box_check`.
expect_plain_menu() {
  local name=$1 configuration=$2
  expect_screen "$name" 11 34 "OPCIONES:" 13 22 ">" 13 57 "<" 13 30 "Ejemplos" \
    16 30 "$configuration"
}

# --- LANG=C: ASCII with the line-drawing set ---
start_env ascii tmux-256color "LANG=C $(printf %q "$program")"
expect_plain_menu ascii "Configuracion"
row=$(escaped_row ascii 12)
case $row in
  *$'\x0e'"lqqqqqqqqqqqqqqqqqqqqqqqqqqqqqk"*) ;;
  *) fail "LANG=C: the box's top is not drawn with the line-drawing set: $(printf %q "$row")" ;;
esac
send_script ascii ESC
expect_exit ascii 0
expect_contains ascii "Nivoru: la terminal no usa UTF-8 (usa ASCII), asi que las lineas"
[ "$(capture ascii | grep -c 'Nivoru: la terminal no usa UTF-8')" = 1 ] ||
  fail "LANG=C: the line at exit is not there once"

# --- LANG=es_ES.ISO-8859-1 through luit ---
locales=$(mktemp -d)
latin1_case() {
  if ! command -v luit >/dev/null; then
    [ -n "${CI:-}" ] && { fail "luit is not installed"; return; }
    echo "skipped: Latin-1 through luit (luit is not installed)"
    return
  fi
  if ! localedef -i es_ES -f ISO-8859-1 "$locales/es_ES.ISO-8859-1" >/dev/null 2>&1; then
    echo "skipped: Latin-1 through luit (localedef cannot make es_ES.ISO-8859-1 here)"
    return
  fi
  local run
  run="LOCPATH=$(printf %q "$locales") LANG=es_ES.ISO-8859-1 luit -encoding ISO-8859-1 -- "
  run+=$(printf %q "$program")
  start_env latin1 tmux-256color "$run"
  expect_plain_menu latin1 "Configuración"
  expect_screen latin1 12 25 "┌─────────────────────────────┐" 14 25 "│"
  # Salir (luit holds a lone ESC back, waiting for what may follow it).
  send_script latin1 6
  expect_exit latin1 0
  expect_contains latin1 "Nivoru: la terminal no usa UTF-8 (usa ISO-8859-1), así que"
  # Escribir un verbo: the first reply, an accented letter typed in Latin-1 and echoed.
  start_env latin1-typed tmux-256color "$run"
  expect_plain_menu latin1-typed "Configuración"
  send_script latin1-typed DOWN ENTER
  expect_contains latin1-typed "1ª persona"
  tm send-keys -t latin1-typed -l "á"
  expect_contains latin1-typed "? á"
  tm kill-session -t latin1-typed
}
latin1_case
rm -rf "$locales"

# --- tmux's colours: direct where its terminal has RGB, the cube otherwise ---
# A client attached on a pty (script), its TERM given RGB by tmux's terminal-features before
# it attaches, so that #{client_termfeatures} lists RGB; the program then runs in a window of
# that client's session.
colour_case() {
  local name=$1 features=$2 term=$3 want=$4
  tm new-session -d -x 80 -y 30 -s "$name" "sleep 86400"
  tm set-option -t "$name" status off
  tm set-option -s terminal-features "$features"
  TERM=xterm-256color script -qfc "stty rows 30 cols 80; tmux -L $tmux_socket attach -t $name" \
    /dev/null \
    </dev/null >/dev/null 2>&1 &
  local client=$!
  poll_until sh -c "[ -n \"\$(tmux -L $tmux_socket list-clients -t $name)\" ]" ||
    { fail "$name: no client attached"; kill "$client" 2>/dev/null; return; }
  mkdir -p "$work/$name"
  tm new-window -t "$name" \
    "env TERM=$term LANG=C.UTF-8 sh -c 'echo \$\$ > $work/$name/shpid; $(printf %q "$program")'"
  expect_screen "$name" 11 34 "OPCIONES:"
  local row
  row=$(tm capture-pane -p -e -S 2 -E 2 -t "$name")
  case $row in
    *"$want"*) ;;
    *) fail "$name: the background is not $(printf %q "$want"): $(printf %q "$row")" ;;
  esac
  tm send-keys -t "$name" Escape
  kill "$client" 2>/dev/null
  wait "$client" 2>/dev/null
}
colour_case rgb 'xterm*:RGB' tmux-256color '48;2;0;0;73'
colour_case cube 'xterm*:256' tmux-256color '48;5;17'
colour_case screen 'xterm*:256' screen '48;5;17'

if [ "$failures" -gt 0 ]; then
  echo "terminal without UTF-8, tmux's colours: $failures failure(s)" >&2
  exit 1
fi
echo "terminal without UTF-8, tmux's colours: ok"
