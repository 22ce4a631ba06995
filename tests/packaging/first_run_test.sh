#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# A newcomer's first command: `./nivoru.sh` in a fresh copy of the files git tracks (as a clone
# has them) builds every program the README then uses and the manual pages it names. Run with
# no terminal and no display, the program it starts says that it needs a terminal and ends
# with 1, so the test never waits. Then the README's first examples work from that build.
# Usage: first_run_test.sh [SOURCE_DIR]
set -uo pipefail

source_dir=$(cd "${1:-$(dirname "${BASH_SOURCE[0]}")/../..}" && pwd)
# shellcheck source=tests/e2e/checks.sh
source "$source_dir/tests/e2e/checks.sh"
tree="$work/nivoru"
mkdir -p "$tree"
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$source_dir" && git ls-files -z --cached | tar --null -T - -cf -) | tar -xf - -C "$tree"
else
  tar -C "$source_dir" --exclude=./.git --exclude=./build --exclude='./build-*' \
    --exclude='./obj-*' -cf - . | tar -xf - -C "$tree"
fi

(cd "$tree" && env -u DISPLAY -u WAYLAND_DISPLAY ./nivoru.sh </dev/null >"$work/run.log" 2>&1)
status=$?
[ "$status" -eq 1 ] && grep -q 'necesita una terminal' "$work/run.log" ||
  { tail -n 20 "$work/run.log" >&2; fail "./nivoru.sh ended with $status, not the message for no terminal"; }

for program in nivoru nivoru-term nivoru-replay nivoru-forms; do
  [ -x "$tree/build/$program" ] || fail "./nivoru.sh left no build/$program"
done
# The README's examples, as written there.
(cd "$tree" && build/nivoru-forms amo amavi amatum) | grep -q '^AMO   AMAVI   AMATUM' ||
  fail "build/nivoru-forms amo amavi amatum does not print amo's forms"
(cd "$tree" && build/nivoru-forms --analizar amaveris) | grep -q 'amo, amavi, amatum' ||
  fail "build/nivoru-forms --analizar amaveris does not find amo"
# The pages every --help points at, from the build, in both languages, as the README says
# to read them.
for page in nivoru nivoru-forms nivoru-replay nivoru-term; do
  shown=$(cd "$tree" && LC_ALL=C.UTF-8 MANWIDTH=80 MANPATH=build/man man "$page" 2>&1)
  grep -q '^EXIT STATUS' <<<"$shown" || fail "MANPATH=build/man man $page: no EXIT STATUS"
  shown=$(cd "$tree" && LC_ALL=C.UTF-8 MANWIDTH=80 MANPATH=build/man man -L es "$page" 2>&1)
  grep -q '^ESTADO DE SALIDA' <<<"$shown" ||
    fail "MANPATH=build/man man -L es $page: no ESTADO DE SALIDA"
done
shown=$(cd "$tree" && LC_ALL=C.UTF-8 MANWIDTH=80 man -l build/man/es/man1/nivoru-forms.1 2>&1)
grep -q '^ESTADO DE SALIDA' <<<"$shown" || fail "man -l build/man/es/man1/nivoru-forms.1: $shown"

[ "$failures" -eq 0 ] || { echo "$failures first-run check(s) failed" >&2; exit 1; }
echo "./nivoru.sh in a fresh copy built every program and page the README uses"
