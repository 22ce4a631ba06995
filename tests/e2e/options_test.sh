#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The command line of the built programs: --help and --version on standard output with
# status 0, a bad argument as one Spanish line on standard error with status 2, and
# nivoru-replay typing what follows "--". Usage: options_test.sh BUILD_DIR
set -uo pipefail

build=$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || { echo "no project version in $build/CMakeCache.txt" >&2; exit 1; }
# shellcheck source=tests/e2e/checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"

# run PROGRAM ARGS...: leaves the status in $status, the outputs in $work/out and $work/err.
run() {
  "$@" >"$work/out" 2>"$work/err" </dev/null
  status=$?
}

# A build under the sanitizers has only some of the programs; each one there is checked.
programs=()
for program in nivoru nivoru-term nivoru-replay nivoru-forms; do
  [ -x "$build/$program" ] && programs+=("$program")
done
[ -x "$build/nivoru-term" ] && [ -x "$build/nivoru-replay" ] ||
  { echo "nivoru-term and nivoru-replay are not built in $build" >&2; exit 1; }

for program in "${programs[@]}"; do
  for help in --help -h; do
    run "$build/$program" "$help"
    [ "$status" = 0 ] || fail "$program $help: status $status"
    head -n 1 "$work/out" | grep -q "^Uso: $program " || fail "$program $help: $(head -n 1 "$work/out")"
    grep -q "Ejemplos:" "$work/out" || fail "$program $help shows no examples"
    page=$program
    [ "$program" = nivoru-term ] && page=nivoru
    [ "$(tail -n 2 "$work/out")" = "$(printf '\nMás información: man %s' "$page")" ] ||
      fail "$program $help does not end with its man page: $(tail -n 1 "$work/out")"
    [ -s "$work/err" ] && fail "$program $help writes to standard error: $(cat "$work/err")"
  done
  run "$build/$program" --version
  [ "$status" = 0 ] || fail "$program --version: status $status"
  [ "$(cat "$work/out")" = "$program $version" ] || fail "$program --version: $(cat "$work/out")"

  # An unknown option is an error wherever it stands, --help or not.
  # Each case: the arguments, then after "|" the one the message names.
  for case in "--bogus|--bogus" "-x|-x" "--version=2|--version" "--help=|--help" \
    "--help --bogus|--bogus" "--bogus --help|--bogus" "--version -x|-x"; do
    bad=${case%|*}
    # shellcheck disable=SC2086 # a case is a few words
    run "$build/$program" $bad
    [ "$status" = 2 ] || fail "$program $bad: status $status, want 2"
    [ -s "$work/out" ] && fail "$program $bad writes to standard output"
    [ "$(wc -l <"$work/err")" = 1 ] || fail "$program $bad: not one line: $(cat "$work/err")"
    grep -q "^$program: .*${case#*|}.* ($program --help las explica)$" "$work/err" || fail "$program $bad: $(cat "$work/err")"
  done
  # Help that cannot be written is not a success.
  if [ -w /dev/full ]; then
    "$build/$program" --help >/dev/full 2>/dev/null
    status=$?
    [ "$status" = 1 ] || fail "$program --help >/dev/full: status $status, want 1"
  fi
done

# The interactive programs take no operands; nothing is drawn before the refusal.
for program in nivoru nivoru-term; do
  [ -x "$build/$program" ] || continue
  run "$build/$program" amo
  [ "$status" = 2 ] || fail "$program amo: status $status, want 2"
  grep -q "^$program: argumento inesperado «amo»" "$work/err" || fail "$program amo: $(cat "$work/err")"
done

replay="$build/nivoru-replay"
# After "--" a text that starts with a dash is typed: the present form reads "-o".
run "$replay" 2 -- -o
[ "$status" = 0 ] || fail "nivoru-replay 2 -- -o: status $status"
sed -n 6p "$work/out" | grep -q '? -o *$' || fail "nivoru-replay 2 -- -o: row 6 is '$(sed -n 6p "$work/out")'"
# Options may stand between the keys; --png=FILE and --png FILE are the same.
run "$replay" 1 --png="$work/a.png" ENTER --colores
[ "$status" = 0 ] && [ -s "$work/a.png" ] || fail "nivoru-replay --png=FILE: status $status"
[ "$(wc -l <"$work/out")" = 60 ] || fail "nivoru-replay --colores: $(wc -l <"$work/out") lines, want 60"
# The English spelling is the same option.
cp "$work/out" "$work/colores"
run "$replay" 1 ENTER --colours
cmp -s "$work/out" "$work/colores" || fail "nivoru-replay --colours differs from --colores"
run "$replay" 1 ENTER
cp "$work/out" "$work/plain"
run "$replay" --png "$work/b.png" 1 ENTER
cmp -s "$work/out" "$work/plain" || fail "nivoru-replay --png FILE changes the screen text"
cmp -s "$work/a.png" "$work/b.png" || fail "--png=FILE and --png FILE write different pictures"
run "$replay" 1 --png
[ "$status" = 2 ] && grep -q "la opción --png necesita un valor" "$work/err" ||
  fail "nivoru-replay --png without a file: status $status: $(cat "$work/err")"
run "$replay" --png "$work/no/such/folder.png" 1
[ "$status" = 1 ] && grep -q "^nivoru-replay: no se pudo escribir" "$work/err" ||
  fail "nivoru-replay, unwritable PNG: status $status: $(cat "$work/err")"

[ "$failures" -eq 0 ] || { echo "$failures failure(s)" >&2; exit 1; }
echo "options of ${programs[*]}: all checks passed"
