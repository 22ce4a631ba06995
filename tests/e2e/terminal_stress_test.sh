#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Drives nivoru-term in tmux under stress: ways out (Ctrl+C, SIGINT, SIGTERM, SIGHUP, two
# signals at once) in the middle of several screens and of a typed reply, each with the
# terminal given back; windows shrunk and enlarged in the middle of a screen; terminals
# without colours or unfit for the screen; replies typed past their limit and erased across
# wrapped rows; long bursts of arrow keys. Every screen is compared whole with what
# nivoru-replay shows for the same keys.
# Usage: terminal_stress_test.sh BUILD_DIR
set -uo pipefail

build=${1:?usage: $0 BUILD_DIR}
build=$(cd "$build" && pwd)
program="$build/nivoru-term"
replay="$build/nivoru-replay"
for tool in "$program" "$replay"; do
  [ -x "$tool" ] || { echo "no $tool" >&2; exit 1; }
done
# shellcheck source=tests/e2e/tmux_helpers.sh
source "$(dirname "${BASH_SOURCE[0]}")/tmux_helpers.sh"
tmux_start
script_start=$(now_us)

# How long a way out or the work of a burst may take, and how long a burst's last screen must
# stay put, with the program idle, to count as its end (each burst cycles through its screens,
# so the expected one also flashes by on the way).
# Generous, so that a loaded CI machine does not fail a program that merely ran slowly.
quit_limit_ms=5000
burst_limit_ms=10000
settle_ms=300

# "KEY" $2 times, as one step.
repeat() { printf "$2%.0s " $(seq "$1"); }

# $1 characters of letters, accented letters (several bytes each in UTF-8) and digits.
text_of() {
  local alphabet="abcdefghijklmnopqrstuvwxyzáéíóúñü0123456789" text=""
  while [ "${#text}" -lt "$1" ]; do text+=$alphabet; done
  echo "${text:0:$1}"
}

# The keys sent so far in the current session, as nivoru-replay takes them.
keys_so_far=()

# Starts following session $1: waits for the first screen, then drives steps $2... as drive.
drive_begin() {
  keys_so_far=()
  mkdir -p "$work/$1"
  "$replay" >"$work/$1/expected"
  expect_screen_file "$1" "$work/$1/expected" "the first screen" && drive "$@"
}

# Types the steps of $2... into session $1, each step (replay keys separated by blanks) in one
# go, and waits after each for the screen nivoru-replay shows for all the keys so far (noting
# when in $shown_at). With settle=1 that screen must also stay put, with the program idle,
# for $settle_ms, within $burst_limit_ms: a screen passed on the way is no end.
drive() {
  local name=$1 step step_keys expected="$work/$1/expected"
  shift
  for step in "$@"; do
    read -ra step_keys <<<"$step"
    keys_so_far+=("${step_keys[@]}")
    send_script "$name" "${step_keys[@]}"
    "$replay" "${keys_so_far[@]}" >"$expected"
    if [ "${settle:-0}" = 1 ]; then
      wait_seconds=$((burst_limit_ms / 1000)) expect_screen_settled "$name" "$expected" \
        "$settle_ms" "the replay after '$(short)'" || return 1
      shown_at=$settled_at
    else
      expect_screen_file "$name" "$expected" "the replay after '$(short)'" || return 1
      shown_at=$(now_us)
    fi
  done
}

# The keys so far for messages: runs of one key counted, long texts cut.
short() {
  local out=() previous="" count=0 key
  for key in "${keys_so_far[@]}" ""; do
    if [ "$key" = "$previous" ]; then
      count=$((count + 1))
      continue
    fi
    if [ "$count" -gt 1 ]; then
      out+=("$previous×$count")
    elif [ "${#previous}" -gt 24 ]; then
      out+=("${previous:0:20}…(${#previous} characters)")
    elif [ -n "$previous" ]; then
      out+=("$previous")
    fi
    previous=$key
    count=1
  done
  echo "${out[*]}"
}

timings=()

# --- 1. Ways out in the middle of a screen -------------------------------------------------
# Each screen as the steps that reach it.
quit_screens=(
  "present|1 1 1"                # the present table of amo
  "perfect|1 1 2 UP RIGHT"       # the perfect table, its panel moved twice
  "help|3 ENTER"                 # the second help page
  "config|4"                     # the configuration page
  "reply|2 ama"                  # a reply half typed at the "? " prompt
)
# Each way out with the exit statuses it may end in. Ctrl+C is a key in raw mode, INT the
# signal itself. HUP+TERM arrive together while the program is stopped, so the second finds
# the first still unhandled and ends the run at once by itself; which one is second is up to
# the kernel.
quit_ways=("C-c|130" "INT|130" "TERM|143" "HUP|129" "HUP+TERM|129 143")

# Ends the program of session $1 the way $2 says, noting when in $sent.
quit_by() {
  local name=$1 way=$2 pid signal
  if [ "$way" = C-c ]; then
    sent=$(now_us)
    tm send-keys -t "$name" C-c
    return
  fi
  pid=$(program_pid "$name")
  [ -n "$pid" ] || { fail "$name: no process to signal"; return 1; }
  sent=$(now_us)
  [[ $way == *+* ]] && kill -STOP "$pid"
  for signal in ${way//+/ }; do kill "-$signal" "$pid"; done
  [[ $way == *+* ]] && kill -CONT "$pid"
  return 0
}

for screen_case in "${quit_screens[@]}"; do
  IFS='|' read -r screen steps <<<"$screen_case"
  read -ra steps <<<"$steps"
  for way_case in "${quit_ways[@]}"; do
    IFS='|' read -r way statuses <<<"$way_case"
    name="quit-$screen-$way"
    start_program_kept "$name" "$program"
    drive_begin "$name" "${steps[@]}" || continue
    quit_by "$name" "$way" || continue
    poll_until program_ended "$name"
    took=$((($(now_us) - sent) / 1000))
    timings+=("$screen/$way ${took}ms")
    [ "$took" -lt "$quit_limit_ms" ] || fail "$name: ending took $took ms"
    # Any of the statuses will do; otherwise the first is the one the failure names.
    status=$(cat "$work/$name/status" 2>/dev/null)
    [[ " $statuses " == *" $status "* ]] || status=${statuses%% *}
    expect_exit "$name" "$status"
    expect_terminal_clean "$name"
  done
done

# --- 2. A window shrunk and enlarged in the middle of a screen -----------------------------
# A key typed while the window is too small does nothing; after the window is whole again the
# screen is exactly the one before, and keys work again. Then a storm of resizes, with no
# waiting between them, must end on the same screen too.
resize_cases=(
  "present2|1 1 1 RIGHT"         # the present table of amo, page 2
  "perfect|1 1 2 UP RIGHT"       # the perfect table's panel after two arrows
  "reply|2 $(text_of 30)"        # a reply wrapped onto row 7
)
storm_sizes=("70 25" "80 30" "60 20" "100 40" "79 30" "80 29" "120 50")

for resize_case in "${resize_cases[@]}"; do
  IFS='|' read -r screen steps <<<"$resize_case"
  read -ra steps <<<"$steps"
  name="resize-$screen"
  start_program_kept "$name" "$program"
  drive_begin "$name" "${steps[@]}" || continue
  before="$work/$name/before"
  capture "$name" >"$before"
  "$replay" "${steps[@]}" >"$work/$name/replayed"

  tm resize-window -t "$name" -x 70 -y 25
  expect_contains "$name" "demasiado pequeña" &&
    expect_contains "$name" "(ahora 70 × 25)."
  # The key must be read while the window is small; the screen after enlarging shows that it
  # did nothing.
  tm send-keys -t "$name" Right
  poll_until input_drained "$name" || fail "$name: the key typed into the small window stays unread"
  tm resize-window -t "$name" -x 80 -y 30
  expect_screen_file "$name" "$before" "the screen before shrinking"
  expect_screen_file "$name" "$work/$name/replayed" "the replay of '${steps[*]}'"

  for size in "${storm_sizes[@]}"; do
    read -r columns rows <<<"$size"
    tm resize-window -t "$name" -x "$columns" -y "$rows"
  done
  tm resize-window -t "$name" -x 80 -y 30
  expect_screen_file "$name" "$before" "the screen before the storm of resizes"

  # Still answering: one more arrow moves the screen on as the replay does.
  drive "$name" RIGHT
  tm send-keys -t "$name" C-c
  expect_exit "$name" 130
  expect_terminal_clean "$name"
done

# --- 3. Terminals of other kinds -----------------------------------------------------------
# The kinds of colour the pane of session $1 shows, on one line: "basic" (the 8 or 16 standard
# ones), "extended" (256 or direct).
colour_kinds() {
  local sgr kinds=()
  sgr=$(tm capture-pane -p -e -t "$1" | grep -oE $'\e\\[[0-9;]*m' |
    sed -E 's/[34]8;5;[0-9]+/E/g; s/[34]8;2;[0-9]+;[0-9]+;[0-9]+/E/g')
  grep -qE '[[;](3[0-7]|4[0-7]|9[0-7]|10[0-7])[;m]' <<<"$sgr" && kinds+=(basic)
  grep -q E <<<"$sgr" && kinds+=(extended)
  echo "${kinds[*]}"
}

# Each usable kind shows the menu, takes arrows (in its own keypad form) and digits, goes
# through the help pages and back, and ends on 6; with the colours it has, or none. vt100 also
# lacks an alternate screen and a way to hide the cursor; tmux-256color cannot redefine its
# colours as xterm-256color can.
usable_terms=("vt100|" "xterm-mono|" "xterm|basic" "linux|basic" "tmux-256color|extended")
for term_case in "${usable_terms[@]}"; do
  IFS='|' read -r term colours <<<"$term_case"
  name="term-$term"
  start_program_kept "$name" "$program" "$term"
  drive_begin "$name" DOWN DOWN UP 3 ENTER ENTER ENTER ENTER || continue
  shown=$(colour_kinds "$name")
  [ "$shown" = "$colours" ] || fail "$name: colours shown: '$shown', want '$colours'"
  tm send-keys -t "$name" 6
  expect_exit "$name" 0
  expect_terminal_clean "$name"
done

# A terminal that cannot place the cursor (dumb) or that terminfo does not know is refused
# with a message, leaving the terminal as it was.
for term in dumb no-such-terminal; do
  name="term-$term"
  start_program_kept "$name" "$program" "$term"
  expect_exit "$name" 1
  expect_contains "$name" "No se puede usar esta terminal (TERM=$term)"
  expect_terminal_clean "$name"
done

# --- 4. Typed replies: the length limit and Backspace across a wrapped row ----------------
# The reply starts at column 59 of row 6, so 22 characters fill that row and the rest wrap
# onto the next rows; 160 is the most it takes.
typing_cases=(
  "long|2|$(text_of 300)"
  "wrapped|2|$(text_of 30)|$(repeat 10 BACKSPACE)|$(text_of 12)"
  "back-over-rows|2|$(text_of 300)|$(repeat 100 BACKSPACE)|xyz"
)
for typing_case in "${typing_cases[@]}"; do
  IFS='|' read -ra steps <<<"$typing_case"
  name="typing-${steps[0]}"
  start_program_kept "$name" "$program"
  drive_begin "$name" "${steps[@]:1}"
  tm send-keys -t "$name" C-c
  expect_exit "$name" 130
done

# --- 5. Bursts of arrow keys ----------------------------------------------------------------
# Sent in one go; the program has to end on the screen the replay predicts, and then still
# take the next key.
burst_cases=(
  "menu|$(repeat 200 DOWN)|ENTER"           # ENTER then opens the item the burst stopped on
  "table|1|1|1|$(repeat 100 RIGHT)|ENTER"
)
for burst_case in "${burst_cases[@]}"; do
  IFS='|' read -ra steps <<<"$burst_case"
  name="burst-${steps[0]}"
  start_program_kept "$name" "$program"
  # The steps before the burst, the burst timed, then the key after it.
  last=$((${#steps[@]} - 1))
  drive_begin "$name" "${steps[@]:1:last-2}" || continue
  sent=$(now_us)
  settle=1 drive "$name" "${steps[last-1]}" || continue
  took=$(((shown_at - sent) / 1000))
  timings+=("burst-${steps[0]} ${took}ms")
  [ "$took" -lt "$burst_limit_ms" ] || fail "$name: the burst took $took ms"
  settle=1 drive "$name" "${steps[last]}"
  tm send-keys -t "$name" C-c
  expect_exit "$name" 130
done

elapsed=$((($(now_us) - script_start) / 1000))
echo "timings: ${timings[*]}"
if [ "$failures" -eq 0 ]; then
  echo "terminal front end under stress: ok (${elapsed} ms)"
  exit 0
fi
echo "terminal front end under stress: $failures failure(s) (${elapsed} ms)" >&2
exit 1
