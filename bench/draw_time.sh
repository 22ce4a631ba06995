#!/usr/bin/env bash
# Builds bench/draw_time.cpp against the libraries of a build directory and runs it.
# Usage: bench/draw_time.sh [BUILD_DIR] [PAGES]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
for lib in program screen engine; do
  [ -f "$build/libnivoru_$lib.a" ] || { echo "no $build/libnivoru_$lib.a: build first" >&2; exit 1; }
done
binary="$build/nivoru-draw-time"
if [ ! -x "$binary" ] || [ bench/draw_time.cpp -nt "$binary" ] ||
   [ -n "$(find "$build" -maxdepth 1 -name 'libnivoru_*.a' -newer "$binary")" ]; then
  "${CXX:-c++}" -std=c++20 -O2 -Isrc bench/draw_time.cpp -o "$binary" \
    "$build/libnivoru_program.a" "$build/libnivoru_screen.a" "$build/libnivoru_engine.a"
fi
"$binary" "${2:-7000}"
