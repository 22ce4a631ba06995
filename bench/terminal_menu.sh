#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The terminal front end in the main menu: time to the first complete frame, bytes sent for one
# Down key against the cells it changed, CPU while idle for 10 s, and peak memory.
# Usage: bash bench/terminal_menu.sh [BUILD_DIR]   (default: build)
set -euo pipefail
build=${1:-build}
here=$(dirname "$0")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

"$build/nivoru-replay" --colours >"$out/before.txt"
"$build/nivoru-replay" --colours DOWN >"$out/after.txt"
python3 "$here/changed_cells.py" "$out/before.txt" "$out/after.txt"

start=$(date +%s%N)
"$build/nivoru-replay" >/dev/null
echo "replay_ms=$(( ($(date +%s%N) - start) / 1000000 ))"

python3 "$here/pty_run.py" "$build/nivoru-term" --keys DOWN --idle "${IDLE_SECONDS:-10}"

# The first frame again over 20 starts, beside the same harness starting a program that only
# prints the marker: the difference is the program's own start-up.
printf '#!/bin/sh\necho ENTER.\nexec sleep 5\n' >"$out/marker.sh"
chmod +x "$out/marker.sh"
for program in "$build/nivoru-term" "$out/marker.sh"; do
  for _ in $(seq 20); do
    python3 "$here/pty_run.py" "$program" --idle 0 2>/dev/null | sed -n 's/first_frame_ms=//p'
  done | sort -n | awk -v name="$(basename "$program")" \
    '{a[NR]=$1} END {printf "first_frame_%s_ms: min %s median %s\n", name, a[1], a[int(NR/2)+1]}'
done
