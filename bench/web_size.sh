#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Bytes of the web site, raw and gzip-compressed (gzip -9, as a static host would send them),
# file by file and in all: the page, its scripts and WebAssembly, manifest, icons and worker.
# The peer is the terminal program, stripped, for scale.
#
#   bash bench/web_size.sh [SITE-DIR [NATIVE-BUILD-DIR]]   (default build-web/site, build)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
site="${1:-$root/build-web/site}"
native="${2:-$root/build}"
[ -f "$site/index.html" ] || { echo "web_size: no site in $site (./nivoru.sh web builds it)" >&2; exit 1; }

total_raw=0
total_gzip=0
printf '%-24s %10s %10s\n' file bytes gzip
for file in "$site"/*; do
  raw=$(stat -c %s "$file")
  packed=$(gzip -9 -c "$file" | wc -c)
  total_raw=$((total_raw + raw))
  total_gzip=$((total_gzip + packed))
  printf '%-24s %10d %10d\n' "$(basename "$file")" "$raw" "$packed"
done
printf '%-24s %10d %10d   (goal: gzip <= 81920)\n' 'site in all' "$total_raw" "$total_gzip"
if [ -x "$native/nivoru-term" ] && command -v strip >/dev/null; then
  stripped=$(mktemp)
  trap 'rm -f "$stripped"' EXIT
  strip -o "$stripped" "$native/nivoru-term"
  printf '%-24s %10d %10d\n' 'peer: nivoru-term' "$(stat -c %s "$stripped")" \
    "$(gzip -9 -c "$stripped" | wc -c)"
fi
