#!/usr/bin/env bash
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
