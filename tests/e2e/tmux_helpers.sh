# SPDX-License-Identifier: GPL-2.0-or-later
# shellcheck shell=bash
# Helpers for end-to-end tests that drive nivoru-term in tmux. Source this file, then call
# tmux_start once. Every wait polls the pane and gives up after $wait_seconds (default 5).
#
# Each run of the program gets a session of its own, 80 x 30, that outlives the program
# (remain-on-exit) so its last screen, its exit status and the terminal modes it left can
# still be read. The program runs under a wrapper that records, in $work/<session>/:
#   shpid   the wrapper's process id (the program is its child)
#   status  the program's exit status
#   stty    `stty -a` of the pane, taken right after the program ended

export LANG=C.UTF-8 LC_ALL=C.UTF-8 PYTHONIOENCODING=utf-8

wait_seconds=${wait_seconds:-5}
failures=0
tmux_socket=""
socket_path=""
work=""

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

tm() { tmux -L "$tmux_socket" -f /dev/null "$@"; }

tmux_cleanup() {
  [ -n "$tmux_socket" ] && tm kill-server 2>/dev/null
  # tmux leaves its socket file behind.
  [ -n "$socket_path" ] && rm -f "$socket_path"
  [ -n "$work" ] && rm -rf "$work"
  return 0
}

# Starts a private tmux server, kept alive by an idle session, and the scratch folder.
tmux_start() {
  command -v tmux >/dev/null || { echo "tmux is not installed" >&2; exit 1; }
  command -v python3 >/dev/null || { echo "python3 is not installed" >&2; exit 1; }
  tmux_socket="nivoru-e2e-$$"
  work=$(mktemp -d)
  trap tmux_cleanup EXIT
  tm new-session -d -x 80 -y 30 -s idle "sleep 86400"
  tm set-option -g remain-on-exit on
  socket_path=$(tm display-message -p '#{socket_path}')
}

# Calls "$@" every 50 ms until it succeeds; fails after $wait_seconds.
poll_until() {
  local now=${EPOCHREALTIME/[.,]/}
  local deadline=$((now + wait_seconds * 1000000))
  while :; do
    "$@" && return 0
    now=${EPOCHREALTIME/[.,]/}
    [ "$now" -ge "$deadline" ] && return 1
    sleep 0.05
  done
}

# Runs the program in a new 80 x 30 session named $1, TERM=xterm-256color, LANG=C.UTF-8.
start_program() {
  local name=$1 program=$2 dir="$work/$1"
  mkdir -p "$dir"
  local wrapper
  wrapper="cd $(printf %q "$dir") && echo \$\$ > shpid; $(printf %q "$program"); "
  wrapper+="echo \$? > status; stty -a > stty"
  tm new-session -d -x 80 -y 30 -s "$name" \
    "env TERM=xterm-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 sh -c $(printf %q "$wrapper")"
}

# The process id of the program running in session $1.
program_pid() {
  local shpid
  shpid=$(cat "$work/$1/shpid" 2>/dev/null) || return 1
  pgrep -P "$shpid" | head -n 1
}

capture() { tm capture-pane -p -t "$1"; }

# Prints the pane's mismatches against "row column text" triples (1-based; columns counted in
# characters); prints nothing when every text is where it should be.
screen_mismatches() {
  local name=$1
  shift
  capture "$name" | python3 -c '
import sys
rows = sys.stdin.buffer.read().decode("utf-8", "replace").split("\n")
args = sys.argv[1:]
for i in range(0, len(args), 3):
    row, column, text = int(args[i]), int(args[i + 1]), args[i + 2]
    line = rows[row - 1] if row - 1 < len(rows) else ""
    got = line.ljust(column - 1 + len(text))[column - 1:column - 1 + len(text)]
    if got != text:
        print(f"row {row}, column {column}: want {text!r}, got {got!r}")
' "$@"
}

screen_matches() { [ -z "$(screen_mismatches "$@")" ]; }

# Waits until every "row column text" triple holds; a failure names what did not.
expect_screen() {
  local name=$1
  shift
  poll_until screen_matches "$name" "$@" && return 0
  local mismatch
  while IFS= read -r mismatch; do fail "$name: $mismatch"; done < <(screen_mismatches "$name" "$@")
  return 1
}

# The whole pane as one line, runs of blanks squeezed: for texts that may wrap.
screen_flat() { capture "$1" | tr '\n' ' ' | tr -s ' '; }

screen_contains() { case "$(screen_flat "$1")" in *"$2"*) return 0 ;; *) return 1 ;; esac; }

expect_contains() {
  poll_until screen_contains "$1" "$2" && return 0
  fail "$1: the screen does not show '$2'; it shows: $(screen_flat "$1")"
  return 1
}

program_ended() { [ -s "$work/$1/stty" ]; }

# Waits for the program of session $1 to end and checks its exit status and that it gave the
# terminal back: echo, canonical input and signals on, alternate screen left.
expect_exit() {
  local name=$1 want=$2
  if ! poll_until program_ended "$name"; then
    fail "$name: the program did not end within $wait_seconds s"
    return 1
  fi
  local status
  status=$(cat "$work/$name/status")
  [ "$status" = "$want" ] || fail "$name: exit status $status, want $want"
  local flag
  for flag in echo icanon isig; do
    tr ' ' '\n' <"$work/$name/stty" | grep -qx "$flag" ||
      fail "$name: $flag is off after the program ended"
  done
  local alternate
  alternate=$(tm display-message -p -t "$name" '#{alternate_on}')
  [ "$alternate" = 0 ] || fail "$name: the alternate screen is still on"
}

# --- Runs whose pane outlives the program, and whole-screen comparisons ---

# What start_program_kept's wrapper prints once the program has ended, in the colours and
# modes the program left behind.
after_exit_text="after-exit-probe"

# Like start_program, with TERM=$3 (default xterm-256color). When the program has ended the
# wrapper prints $after_exit_text and stays alive: tmux hides the cursor of a dead pane, so
# the cursor the program left can only be read from a live one.
start_program_kept() {
  local name=$1 program=$2 term=${3:-xterm-256color} dir="$work/$1"
  mkdir -p "$dir"
  local wrapper
  wrapper="cd $(printf %q "$dir") && echo \$\$ > shpid; $(printf %q "$program"); "
  wrapper+="echo \$? > status; stty -a > stty; printf '%s\\n' $after_exit_text; "
  wrapper+="exec sleep 86400"
  tm new-session -d -x 80 -y 30 -s "$name" \
    "env TERM=$(printf %q "$term") LANG=C.UTF-8 LC_ALL=C.UTF-8 sh -c $(printf %q "$wrapper")"
}

# Microseconds from an arbitrary start, for timings.
now_us() { echo "${EPOCHREALTIME/[.,]/}"; }

# After expect_exit, for a session of start_program_kept: the cursor is visible and the text
# printed after the program carries no colour or attribute left over from it.
expect_terminal_clean() {
  local name=$1
  poll_until screen_contains "$name" "$after_exit_text" ||
    { fail "$name: '$after_exit_text' never appeared after the program ended"; return 1; }
  local cursor
  cursor=$(tm display-message -p -t "$name" '#{cursor_flag}')
  [ "$cursor" = 1 ] || fail "$name: the cursor is still hidden"
  # That row alone: capture-pane -e writes each row's escapes relative to the row above.
  local row line
  row=$(capture "$name" | grep -nF "$after_exit_text" | head -n 1 | cut -d: -f1)
  line=$(tm capture-pane -p -e -S $((row - 1)) -E $((row - 1)) -t "$name")
  [ "$line" = "$after_exit_text" ] ||
    fail "$name: the text after the program is drawn as $(printf %q "$line")"
}

# Sends keys written as nivoru-replay takes them (ENTER ESC UP DOWN LEFT RIGHT BACKSPACE, or
# text typed as it is); runs of named keys go out in one send-keys.
send_script() {
  local name=$1 arg named=()
  shift
  for arg in "$@"; do
    case $arg in
      ENTER) named+=(Enter) ;;
      ESC) named+=(Escape) ;;
      UP) named+=(Up) ;;
      DOWN) named+=(Down) ;;
      LEFT) named+=(Left) ;;
      RIGHT) named+=(Right) ;;
      BACKSPACE) named+=(BSpace) ;;
      *)
        [ "${#named[@]}" -gt 0 ] && tm send-keys -t "$name" "${named[@]}"
        named=()
        tm send-keys -t "$name" -l "$arg"
        ;;
    esac
  done
  [ "${#named[@]}" -gt 0 ] && tm send-keys -t "$name" "${named[@]}"
  return 0
}

# Prints file $1 with blanks at the ends of lines dropped, as capture-pane leaves them.
trim_lines() { sed 's/[[:space:]]*$//' "$1"; }

screen_equals_file() { [ "$(capture "$1" | sed 's/[[:space:]]*$//')" = "$(trim_lines "$2")" ]; }

# Waits until the pane shows exactly the 30 rows of file $2 (blanks at line ends aside); a
# failure shows the rows that differ, labelled $3.
expect_screen_file() {
  local name=$1 file=$2 label=${3:-$2}
  poll_until screen_equals_file "$name" "$file" && return 0
  fail "$name: the screen is not $label:"$'\n'"$(diff <(trim_lines "$file") \
    <(capture "$name" | sed 's/[[:space:]]*$//') | sed 's/^/    /')"
  return 1
}

# True once the program of session $1 has read everything typed into its terminal so far.
input_drained() {
  local tty
  tty=$(tm display-message -p -t "$1" '#{pane_tty}') || return 1
  python3 - "$tty" <<'PY'
import fcntl, os, struct, sys, termios
# O_NOCTTY: a test run without a controlling terminal must not adopt the pane's.
fd = os.open(sys.argv[1], os.O_RDONLY | os.O_NOCTTY | os.O_NONBLOCK)
waiting = struct.unpack("i", fcntl.ioctl(fd, termios.FIONREAD, b"\0\0\0\0"))[0]
sys.exit(0 if waiting == 0 else 1)
PY
}

# True while the program of session $1 does nothing: it has read everything typed into its
# terminal and is asleep (waiting for a key), neither running nor waiting for a processor.
program_idle() {
  local pid state
  pid=$(program_pid "$1") && [ -n "$pid" ] || return 1
  # The state follows the command name, which is in parentheses.
  state=$(sed 's/^.*) //' "/proc/$pid/stat" 2>/dev/null) || return 1
  [ "${state%% *}" = S ] && input_drained "$1"
}

# Waits until the pane of session $1 has shown exactly the rows of file $2 for $3 ms on end
# while its program was idle, so that a screen that only flashes by on the way to another (a
# burst of keys that cycles through a menu) does not count, however slowly the machine runs;
# gives up after $wait_seconds. Notes in $settled_at when that stretch began. A failure shows
# the rows that differ, labelled $4.
expect_screen_settled() {
  local name=$1 file=$2 settle_us=$(($3 * 1000)) label=${4:-$2}
  local now since="" deadline
  now=$(now_us)
  deadline=$((now + wait_seconds * 1000000))
  while :; do
    if screen_equals_file "$name" "$file" && program_idle "$name"; then
      since=${since:-$now}
      if [ $((now - since)) -ge "$settle_us" ]; then
        # shellcheck disable=SC2034  # the caller's
        settled_at=$since
        return 0
      fi
    else
      since=""
    fi
    [ "$now" -ge "$deadline" ] && break
    sleep 0.05
    now=$(now_us)
  done
  fail "$name: the screen did not settle on $label within $wait_seconds s:"$'\n'"$(diff \
    <(trim_lines "$file") <(capture "$name" | sed 's/[[:space:]]*$//') | sed 's/^/    /')"
  return 1
}
