#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# nivoru-term in real terminal emulators (st, xterm, urxvt; alacritty, kitty and sakura, a VTE
# terminal, with EMULATORS set, as terminal_emulators_more_test.sh does) on a virtual X
# display, their windows compared pixel by pixel:
#  - after each way out (ESC, Ctrl+C, SIGTERM, SIGHUP, a crash) the window shows exactly the
#    picture it showed before the program ran: every one of the 256 colour entries (one of
#    them given a colour of its own beforehand, which has to come back, not the default), and
#    the cursor in its colour (st puts it back elsewhere on leaving the alternate screen, so
#    below the colours only the count of pixels of each colour is compared);
#  - closing the window (WM_DELETE_WINDOW, as a window manager sends it) ends the program
#    (status 129), with SIGHUP ignored, as Eterm and nohup leave it: it notices that the
#    terminal has gone (xterm, which keeps the terminal until its program has gone, with SIGHUP
#    as it comes);
#  - while a reply is typed, the cursor is in the reply's colour (xterm also with
#    TERM=xterm-256color), and after it has gone back;
#  - with TERM=xterm, whose entry knows 8 colours, the screen still shows the program's own
#    colours, since these emulators answer the colour queries;
#  - started at 70 x 25 in xterm with its window operations allowed, the program has the window
#    grow to 80 x 30, shows its screen, and at exit has it back at 70 x 25 (sakura's VTE passes
#    the request on, but sakura does not act on it: there the message shows after 200 ms).
#
#   bash tests/e2e/terminal_emulators_test.sh BUILD-DIR
#
# Needs Xvfb, xdotool, python3, libX11 and the three emulators. Without Xvfb the test is
# skipped, except under CI, where every missing tool is a failure.
set -uo pipefail

build=$(cd "${1:?usage: terminal_emulators_test.sh BUILD-DIR}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
probe="$here/terminal_x11_probe.py"
program="$build/nivoru-term"
[ -x "$program" ] || { echo "no $program" >&2; exit 1; }

if ! command -v Xvfb >/dev/null && [[ -z ${CI:-} ]]; then
  echo "SKIP: Xvfb is not installed"
  exit 77
fi
emulators=${EMULATORS:-st xterm urxvt}
for tool in Xvfb xdotool python3 timeout $emulators; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
done

export LANG=C.UTF-8 LC_ALL=C.UTF-8
work=$(mktemp -d)
xvfb_pid=
emulator_pid=
cleanup() {
  [[ -n $emulator_pid ]] && kill "$emulator_pid" 2>/dev/null
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Xvfb picks a free display itself and writes its number once it accepts clients.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
read -r -t 30 number <"$work/display" || { cat "$work/xvfb.log"; echo "FAIL: no Xvfb"; exit 1; }
export DISPLAY=":$number"
unset WAYLAND_DISPLAY

# The program's colours as the screen shows them (8 bits a channel): the dark blue background,
# the title's and the typed reply's.
navy=000049
title=5d8661
reply=aad29a

# Waits until file $1 exists (5 s).
wait_file() {
  local i
  for ((i = 0; i < 100; i++)); do
    [ -e "$1" ] && return 0
    sleep 0.05
  done
  return 1
}

# open_emulator NAME SCRIPT [TERM]: an 80 x 30 window at the top left running `sh SCRIPT`,
# with TERM set to the emulator's own unless given; sets $window, the window's wx wy ww wh,
# the cell's cw ch and the border around the cells bx by.
open_emulator() {
  local name=$1 script=$2 term=${3:-}
  local run=(sh "$script")
  [ -n "$term" ] && run=(env "TERM=$term" sh "$script")
  case $name in
    st) st -g 80x30+0+0 -e "${run[@]}" 2>/dev/null & ;;
    xterm) xterm -geometry 80x30+0+0 -e "${run[@]}" & ;;
    urxvt) urxvt +sb -geometry 80x30+0+0 -e "${run[@]}" & ;;
    alacritty)
      alacritty -o window.dimensions.columns=80 -o window.dimensions.lines=30 \
        -o window.padding.x=2 -o window.padding.y=2 -e "${run[@]}" 2>/dev/null &
      ;;
    kitty)
      kitty --config NONE -o remember_window_size=no -o initial_window_width=80c \
        -o initial_window_height=30c -o window_padding_width=0 -o cursor_blink_interval=0 \
        -o confirm_os_window_close=0 \
        "${run[@]}" 2>/dev/null &
      ;;
    sakura)
      # Its own configuration, which closes without asking whether to.
      mkdir -p "$work/config/sakura"
      printf '[sakura]\nless_questions=true\n' >"$work/config/sakura/sakura.conf"
      XDG_CONFIG_HOME="$work/config" sakura -c 80 -r 30 -e "${run[*]}" 2>/dev/null &
      ;;
  esac
  emulator_pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$emulator_pid" | head -n 1)
  [ -n "$window" ] || { fail "$name: no window"; return 1; }
  python3 "$probe" focus "$window"
  read -r wx wy ww wh < <(python3 "$probe" geometry "$window")
  # Each keeps a border of a few pixels (st, xterm, urxvt 2) around the cells.
  cw=$((ww / 80))
  ch=$((wh / 30))
  bx=$(((ww - 80 * cw) / 2))
  by=$(((wh - 30 * ch) / 2))
  return 0
}

close_emulator() {
  [[ -n $emulator_pid ]] && kill "$emulator_pid" 2>/dev/null
  wait "$emulator_pid" 2>/dev/null
  emulator_pid=
}

# The rectangle of cell ROW, COLUMN (1-based) on the screen.
cell_rect() { echo "$((wx + bx + ($2 - 1) * cw)) $((wy + by + ($1 - 1) * ch)) $cw $ch"; }

# A script that draws every colour entry as a background, gives entry 17 a colour of its own
# first, runs the program ($1 as the program's launcher) and records what it left:
#   ready  the picture before the program is on screen (the test then creates go)
#   pid    the program's process id; status its exit status
# With $3 = hangup-ignored the program starts with SIGHUP ignored (as under nohup or Eterm), with
# hangup-caught the script alone outlives a SIGHUP; either way the script ends after the
# program instead of keeping the window.
write_session_script() {
  local dir=$1 term_override=$2 hangup=${3:-}
  local ignore="" keep="exec sleep 600"
  case $hangup in
    hangup-ignored) ignore="trap '' HUP"; keep="exit 0" ;;
    hangup-caught) ignore="trap : HUP"; keep="exit 0" ;;
  esac
  cat >"$dir/session.sh" <<EOF
cd $(printf %q "$dir")
printf '\033]4;17;rgb:12/34/56\033\\\\'
printf '\033[H\033[2J'
i=0
while [ \$i -lt 256 ]; do
  printf '\033[48;5;%dm  ' \$i
  i=\$((i + 1))
  [ \$((i % 32)) -eq 0 ] && printf '\033[0m\n'
done
printf '\033[0mcolours\n'
touch ready
while [ ! -e go ]; do sleep 0.05; done
# The shell's own word on a crash would land on the picture.
exec 2>/dev/null
$ignore
# Under AddressSanitizer the crash must reach the program's own handler, not the sanitizer's.
ASAN_OPTIONS="handle_segv=0\${ASAN_OPTIONS:+:\$ASAN_OPTIONS}" ${term_override:+TERM=$term_override }sh -c 'echo \$\$ > pid; exec $(printf %q "$program")'
echo \$? > status
$keep
EOF
}

program_pid() { cat "$1/pid" 2>/dev/null; }

# The colours take the first 9 rows; the cursor waits below them.
save_before() {
  local top=$((by + 9 * ch))
  python3 "$probe" save "$wx" "$wy" "$ww" "$top" "$1/colours.rgb"
  python3 "$probe" save "$wx" $((wy + top)) "$ww" $((wh - top)) "$1/below.rgb"
}

# Prints what differs from the picture before; fails when something does.
compare_before() {
  local top=$((by + 9 * ch)) problem
  problem=$(python3 "$probe" same "$wx" "$wy" "$ww" "$top" "$1/colours.rgb" 5) ||
    { echo "the colours: $problem"; return 1; }
  problem=$(python3 "$probe" same-colours "$wx" $((wy + top)) "$ww" $((wh - top)) \
    "$1/below.rgb" 5) || { echo "the cursor: $problem"; return 1; }
}

# Waits until the program's screen is up: a dark blue fills most of the window.
wait_screen() { python3 "$probe" navy "$wx" "$wy" "$ww" "$wh" 10 >/dev/null; }

# exit_case EMULATOR WAY: the program started from the colour picture, ended by WAY, and the
# picture afterwards.
exit_case() {
  local name=$1 way=$2 dir="$work/$1-$2" before_failures=$failures
  mkdir -p "$dir"
  # xterm, closed, sends SIGHUP and keeps the terminal until the program has gone: there the
  # program is closed with SIGHUP as it comes.
  local hangup=""
  [ "$way" = close ] && hangup=hangup-ignored
  [ "$way" = close ] && [ "$name" = xterm ] && hangup=hangup-caught
  write_session_script "$dir" "" "$hangup"
  open_emulator "$name" "$dir/session.sh" || return
  wait_file "$dir/ready" || { fail "$name $way: the picture before never came"; close_emulator; return; }
  sleep 0.3
  save_before "$dir"
  touch "$dir/go"
  if ! wait_screen; then
    fail "$name $way: the program's screen did not come up"
    close_emulator
    return
  fi
  local want
  case $way in
    ESC) xdotool key --clearmodifiers Escape; want=0 ;;
    Ctrl+C) xdotool key --clearmodifiers ctrl+c; want=130 ;;
    SIGTERM) kill -TERM "$(program_pid "$dir")"; want=143 ;;
    SIGHUP) kill -HUP "$(program_pid "$dir")"; want=129 ;;
    crash) kill -SEGV "$(program_pid "$dir")"; want=139 ;;
    close) python3 "$probe" close "$window"; want=129 ;;
  esac
  if ! wait_file "$dir/status"; then
    fail "$name $way: the program did not end"
    kill -KILL "$(program_pid "$dir")" 2>/dev/null
  elif [ "$way" = close ]; then
    [ "$(cat "$dir/status")" = "$want" ] || fail "$name $way: status $(cat "$dir/status"), want $want"
  else
    [ "$(cat "$dir/status")" = "$want" ] || fail "$name $way: status $(cat "$dir/status"), want $want"
    local diff
    diff=$(compare_before "$dir") ||
      fail "$name $way: the window is not as it was before: $diff"
  fi
  close_emulator
  [ "$failures" -eq "$before_failures" ] && echo "ok: $name after $way"
}

# typing_case EMULATOR [TERM]: the cursor while a reply is typed, and after the program, the
# picture as before.
typing_case() {
  local name=$1 term=${2:-} dir="$work/$1-typing${2:+-$2}"
  mkdir -p "$dir"
  write_session_script "$dir" "$term"
  open_emulator "$name" "$dir/session.sh" || return
  wait_file "$dir/ready" || { fail "$name typing: the picture before never came"; close_emulator; return; }
  sleep 0.3
  save_before "$dir"
  touch "$dir/go"
  wait_screen || { fail "$name typing: the program's screen did not come up"; close_emulator; return; }
  # "Escribir un verbo": the first question waits on row 6 after "? ".
  xdotool key --clearmodifiers Down Return
  local row=6 column
  column=$("$build/nivoru-replay" DOWN ENTER | sed -n 6p | python3 -c \
    'import sys; print(sys.stdin.read().index("?") + 3)')
  local before_failures=$failures problem
  read -r x y w h < <(cell_rect "$row" "$column")
  # st and xterm colour their own cursor, a block over the whole cell; urxvt cannot give its
  # cursor's colour back, so the program draws an underline there instead.
  local least=$((w * h / 2))
  [ "$name" = urxvt ] && least=$((w - 2))
  problem=$(python3 "$probe" has "$x" "$y" "$w" "$h" "$reply" "$least" 5) ||
    fail "$name typing: the cursor at row $row, column $column is not in the reply's colour: $problem"
  xdotool type --delay 50 am
  read -r x y w h < <(cell_rect "$row" $((column + 2)))
  problem=$(python3 "$probe" has "$x" "$y" "$w" "$h" "$reply" "$least" 5) ||
    fail "$name typing: after two letters the cursor is not in the reply's colour: $problem"
  kill -TERM "$(program_pid "$dir")"
  if wait_file "$dir/status"; then
    problem=$(compare_before "$dir") ||
      fail "$name typing: the window (its cursor too) is not as it was before: $problem"
  else
    fail "$name typing: the program did not end"
  fi
  close_emulator
  [ "$failures" -eq "$before_failures" ] && echo "ok: $name cursor while typing${term:+ (TERM=$term)}"
}

# own_colours_case EMULATOR: TERM=xterm (8 colours in its entry), yet the program's colours.
own_colours_case() {
  local name=$1 dir="$work/$1-xterm"
  mkdir -p "$dir"
  write_session_script "$dir" xterm
  open_emulator "$name" "$dir/session.sh" || return
  wait_file "$dir/ready" || { fail "$name TERM=xterm: the picture before never came"; close_emulator; return; }
  sleep 0.3
  save_before "$dir"
  touch "$dir/go"
  local problem before_failures=$failures
  problem=$(python3 "$probe" has "$wx" "$wy" "$ww" "$wh" "$navy" $((ww * wh / 2)) 10) ||
    fail "$name TERM=xterm: the background is not the program's: $problem"
  # The title on row 1, columns 3 to 15.
  read -r x y w h < <(cell_rect 1 3)
  # Exactly that colour, in the glyphs' cores at least (st smooths their edges).
  problem=$(python3 "$probe" has "$x" "$y" $((w * 13)) "$h" "$title" 3 5) ||
    fail "$name TERM=xterm: the title is not in the program's colour: $problem"
  xdotool key --clearmodifiers Escape
  if wait_file "$dir/status"; then
    problem=$(compare_before "$dir") ||
      fail "$name TERM=xterm: the window is not as it was before: $problem"
  else
    fail "$name TERM=xterm: the program did not end"
  fi
  close_emulator
  [ "$failures" -eq "$before_failures" ] && echo "ok: $name with TERM=xterm"
}

# grow_case xterm: a 70 x 25 window that the program asks to grow.
grow_case() {
  local name=$1 dir="$work/$1-grow" before_failures=$failures
  mkdir -p "$dir"
  cat >"$dir/session.sh" <<EOF
cd $(printf %q "$dir")
touch ready
while [ ! -e go ]; do sleep 0.05; done
sh -c 'echo \$\$ > pid; exec $(printf %q "$program")'
echo \$? > status
exec sleep 600
EOF
  xterm -xrm 'XTerm*allowWindowOps: true' -geometry 70x25+0+0 -e sh "$dir/session.sh" &
  emulator_pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$emulator_pid" | head -n 1)
  [ -n "$window" ] || { fail "$name grow: no window"; close_emulator; return; }
  python3 "$probe" focus "$window"
  # The size before the program: the text area is 70 x 25 cells of it.
  local x0 y0 w0 h0
  wait_file "$dir/ready" || { fail "$name grow: the shell never started"; close_emulator; return; }
  read -r x0 y0 w0 h0 < <(python3 "$probe" geometry "$window")
  touch "$dir/go"
  wait_file "$dir/pid" || { fail "$name grow: the program never started"; close_emulator; return; }
  local cell_w=$((w0 / 70)) grown="" back=""
  for _ in $(seq 100); do
    read -r wx wy ww wh < <(python3 "$probe" geometry "$window")
    [ $((ww / cell_w)) -ge 80 ] && { grown=yes; break; }
    sleep 0.05
  done
  if [ -z "$grown" ]; then
    fail "$name grow: the window stayed ${ww} x ${wh} pixels (from ${w0} x ${h0})"
  else
    wait_screen || fail "$name grow: the program's screen did not come up once grown"
  fi
  xdotool key --clearmodifiers Escape
  wait_file "$dir/status" || fail "$name grow: the program did not end"
  for _ in $(seq 100); do
    read -r wx wy ww wh < <(python3 "$probe" geometry "$window")
    [ "$ww" = "$w0" ] && [ "$wh" = "$h0" ] && { back=yes; break; }
    sleep 0.05
  done
  [ -n "$back" ] ||
    fail "$name grow: after the program the window is ${ww} x ${wh}, want ${w0} x ${h0}"
  close_emulator
  [ "$failures" -eq "$before_failures" ] && echo "ok: $name grown to 80 x 30 and back"
}

for emulator in $emulators; do
  for way in ${WAYS:-ESC Ctrl+C SIGTERM SIGHUP crash close}; do
    exit_case "$emulator" "$way"
  done
  typing_case "$emulator"
  own_colours_case "$emulator"
done
# xterm's own TERM=xterm goes by its answers; with TERM=xterm-256color the entry already
# promises the colours, and the cursor's colour comes from the answer all the same.
[ -z "${EMULATORS:-}" ] && typing_case xterm xterm-256color
case " $emulators " in *" xterm "*) grow_case xterm ;; esac

if [ "$failures" -gt 0 ]; then
  echo "terminal emulators: $failures failure(s)" >&2
  exit 1
fi
echo "terminal emulators: ok"
