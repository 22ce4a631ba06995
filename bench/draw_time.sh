#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Time to draw a page of the present-system table on the headless display.
# Usage: bench/draw_time.sh [BUILD_DIR] [PAGES]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target nivoru-draw-time >/dev/null
"$build/nivoru-draw-time" "${2:-7000}"
