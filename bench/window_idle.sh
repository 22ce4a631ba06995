#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# What the window front end costs, measured on a virtual X display:
#   - time from starting build/nivoru to its window being mapped, which happens with the first
#     frame (the window stays hidden until then); each run also checks that the window then
#     shows the main menu exactly;
#   - CPU used by the window while it waits for a key, and how often it woke up;
#   - peak resident memory (VmHWM).
#
#   bash bench/window_idle.sh BUILD-DIR [IDLE-SECONDS [START-RUNS]]
#
# Needs Xvfb, python3 and libX11. SDL's own SDL_RENDER_DRIVER, if set, picks another renderer
# to compare with.
set -euo pipefail

build=$(cd "${1:?usage: window_idle.sh BUILD-DIR [IDLE-SECONDS [START-RUNS]]}" && pwd)
idle_seconds=${2:-10}
start_runs=${3:-5}
probe="$(cd "$(dirname "$0")/.." && pwd)/tests/e2e/window_probe.py"
for tool in Xvfb python3; do
  command -v "$tool" >/dev/null || { echo "window_idle: $tool is not installed" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=
program_pid=
probe_pid=
cleanup() {
  for pid in $program_pid $probe_pid $xvfb_pid; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
read -r -t 30 number <"$work/display" || { cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$number"
unset WAYLAND_DISPLAY
export SDL_VIDEODRIVER=x11
# Each run opens the default window, whatever the person running the bench left behind.
export XDG_STATE_HOME=$work/state
"$build/nivoru-replay" --png "$work/menu.png" >/dev/null

# Starts the program once the probe watches the display; sets program_pid, window, start_ms.
start_program() {
  rm -f "$work/probe"
  mkfifo "$work/probe"
  python3 "$probe" wait-window Nivoru >"$work/probe" &
  probe_pid=$!
  exec 4<"$work/probe"
  local ready=
  read -r -u 4 -t 10 ready || true
  [[ $ready == ready ]] || { echo "window_idle: the probe cannot watch the display" >&2; exit 1; }
  local started mapped
  started=$(date +%s%N)
  "$build/nivoru" </dev/null >"$work/nivoru.log" 2>&1 &
  program_pid=$!
  read -r -u 4 -t 30 window mapped || { cat "$work/nivoru.log" >&2; exit 1; }
  exec 4<&-
  wait "$probe_pid"
  probe_pid=
  start_ms=$(awk -v t="$((mapped - started))" 'BEGIN { printf "%.1f", t / 1e6 }')
  python3 "$probe" match "$window" "$work/menu.png" 2 0 0 ||
    { echo "window_idle: the first frame is not the main menu" >&2; exit 1; }
}

stop_program() {
  python3 "$probe" close "$window"
  local status=0
  wait "$program_pid" || status=$?
  program_pid=
  [[ $status -eq 0 ]] || { echo "window_idle: exit status $status" >&2; exit 1; }
}

# User plus system time in clock ticks. The name in field 2 can hold blanks, so the fields
# are counted from the parenthesis that closes it.
cpu_ticks() { sed 's/.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }
wakeups() { awk '/^(non)?voluntary_ctxt_switches/ { n += $2 } END { print n }' "/proc/$1/status"; }

times=()
for ((run = 1; run <= start_runs; run++)); do
  start_program
  times+=("$start_ms")
  if ((run < start_runs)); then stop_program; fi
done
sorted=$(printf '%s\n' "${times[@]}" | sort -n)
echo "start to first frame: median $(sed -n "$(((start_runs + 1) / 2))p" <<<"$sorted") ms," \
  "min $(head -1 <<<"$sorted") ms, max $(tail -1 <<<"$sorted") ms over $start_runs runs"

ticks_before=$(cpu_ticks "$program_pid")
wakeups_before=$(wakeups "$program_pid")
sleep "$idle_seconds"
ticks=$(($(cpu_ticks "$program_pid") - ticks_before))
woken=$(($(wakeups "$program_pid") - wakeups_before))
echo "idle CPU over $idle_seconds s: $(awk -v t="$ticks" -v s="$idle_seconds" -v hz="$(getconf CLK_TCK)" \
  'BEGIN { printf "%.1f", 100 * t / (hz * s) }') % ($ticks ticks, $woken context switches)"
echo "memory: $(awk '/^VmHWM/ { print "peak RSS " $2 " " $3 } /^VmRSS/ { print "RSS now " $2 " " $3 }' \
  "/proc/$program_pid/status" | paste -sd, | sed 's/,/, /')"
stop_program
