#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Bytes nivoru-term writes to the terminal for each Right key in the present-system table,
# against the cells that the key really changes. Usage: bench/terminal_bytes.sh [BUILD_DIR]
#
# The bytes are taken from the program's own output in a tmux pane of 80 x 30 (pipe-pane),
# between a mark before the key and one after the pane has gone quiet; the changed cells
# from two nivoru-replay dumps (character and colour of every cell) before and after it.
set -euo pipefail

build=${1:-build}
term="$build/nivoru-term"
replay="$build/nivoru-replay"
for tool in "$term" "$replay"; do
  [ -x "$tool" ] || { echo "no $tool: build it first" >&2; exit 1; }
done

export LANG=C.UTF-8 LC_ALL=C.UTF-8
out=$(mktemp -d)
server="nivoru-bytes-$$"
tm() { tmux -L "$server" -f /dev/null "$@"; }
trap 'tm kill-server 2>/dev/null || true; rm -rf "$out"' EXIT

size() { stat -c %s "$out/pane.bytes"; }

# Waits until the output has not grown for 0.3 s (at most 5 s), then prints its size.
quiet_size() {
  local last=-1 now
  for _ in $(seq 50); do
    now=$(size)
    [ "$now" = "$last" ] && break
    last=$now
    sleep 0.3
  done
  size
}

wait_for() {  # row column text
  local line
  for _ in $(seq 100); do
    line=$(tm capture-pane -p -t main | sed -n "${1}p")
    [ "${line:$2-1:${#3}}" = "$3" ] && return 0
    sleep 0.1
  done
  echo "timed out waiting for '$3' at row $1, column $2" >&2
  exit 1
}

changed_cells() {  # replay keys before, then the key
  "$replay" --colours "${@:1:$#-1}" >"$out/before.txt"
  "$replay" --colours "$@" >"$out/after.txt"
  python3 - "$out/before.txt" "$out/after.txt" <<'PY'
import sys
a, b = (open(p, encoding="utf-8").read().split("\n") for p in sys.argv[1:3])
# 30 rows of characters, then 30 of colours: a cell changed if either did.
print(sum(1 for r in range(30) for c in range(80)
          if a[r][c] != b[r][c] or a[30 + r][c] != b[30 + r][c]))
PY
}

: >"$out/pane.bytes"
tm new-session -d -s main -x 80 -y 30 "env TERM=xterm-256color LANG=C.UTF-8 $term"
tm pipe-pane -o -t main "cat >>'$out/pane.bytes'"
wait_for 13 30 "Ejemplos"
tm send-keys -t main Enter
wait_for 12 25 "amo"
tm send-keys -t main Enter
wait_for 11 30 "Tema de presente"
before=$(quiet_size)
tm send-keys -t main Enter
wait_for 29 18 "Otras formas"
mark=$(quiet_size)
echo "first table page: $((mark - before)) bytes, $(changed_cells ENTER ENTER ENTER) cells changed"

captions=("Impf. ind." "Fut. ind." "Pres. subj." "Impf. subj" "Pres. imp." "Fut. imp." "Pres. ind.")
script=(ENTER ENTER ENTER)
total_bytes=0
total_cells=0
printf '%-8s %8s %8s %10s\n' page bytes cells bytes/cell
for page in 2 3 4 5 6 7 1; do
  tm send-keys -t main Right
  wait_for 6 6 "${captions[page == 1 ? 6 : page - 2]}"
  now=$(quiet_size)
  bytes=$((now - mark))
  mark=$now
  script+=(RIGHT)
  cells=$(changed_cells "${script[@]}")
  total_bytes=$((total_bytes + bytes))
  total_cells=$((total_cells + cells))
  printf '%-8s %8d %8d %10s\n' "$page" "$bytes" "$cells" \
    "$(awk -v b="$bytes" -v c="$cells" 'BEGIN { printf c ? "%.2f" : "-", b / c }')"
done
printf '%-8s %8d %8d %10s\n' all "$total_bytes" "$total_cells" \
  "$(awk -v b="$total_bytes" -v c="$total_cells" 'BEGIN { printf "%.2f", b / c }')"
