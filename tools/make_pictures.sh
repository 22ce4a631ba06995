#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Regenerates the screen pictures in docs/pictures/ by replaying key scripts headless.
# Usage: tools/make_pictures.sh [BUILD_DIR]   (default: build; nivoru-replay is built if missing)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
out="$root/docs/pictures"

if [[ ! -x "$build/nivoru-replay" ]]; then
  cmake -S "$root" -B "$build" >/dev/null
  cmake --build "$build" --target nivoru-replay -j2 >/dev/null
fi
mkdir -p "$out"

# picture name, then the keys from start-up; "1 1" picks Ejemplos and then amo.
picture() {
  local name="$1"
  shift
  "$build/nivoru-replay" --png "$out/$name.png" "$@" >/dev/null
  echo "$out/$name.png"
}

picture main_menu 1 1
picture present_table_amo 1 1 1
picture perfect_table_amo 1 1 2
picture nominal_forms_amo 1 1 3
picture present_paradigms 5
