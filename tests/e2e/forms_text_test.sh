#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The built nivoru-forms on real streams: a text and a list of verbs on standard input, and
# output that cannot be written (one Spanish line, status 1). Usage: forms_text_test.sh BUILD_DIR
set -uo pipefail

build=$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)
forms="$build/nivoru-forms"
[ -x "$forms" ] || { echo "no $forms" >&2; exit 77; }
# shellcheck source=tests/e2e/checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"

printf 'Gallia est omnis divisa in partes tres,\nquarum unam incolunt Belgae.\n' |
  "$forms" --analizar - --formato csv >"$work/out" 2>"$work/err"
status=$?
[ "$status" = 0 ] || fail "text on standard input: status $status: $(cat "$work/err")"
grep -q '^divisa,1,"divido, divisi, divisum",,nominal,participio,perfecto,pasiva,,singular,femenino,nominativo,' "$work/out" ||
  fail "divisa not read: $(head -5 "$work/out")"
grep -q '^incolunt,2,"incolo, incolui",,presente,indicativo,presente,activa,3,plural,' "$work/out" ||
  fail "incolunt not read on line 2"

printf 'amo amavi amatum\ncapio cepi captum --conjugacion 3m\n' |
  "$forms" - --formato csv >"$work/out" 2>"$work/err"
status=$?
[ "$status" = 0 ] || fail "verbs on standard input: status $status: $(cat "$work/err")"
[ "$(grep -c '^verbo,' "$work/out")" = 1 ] || fail "not one header"
grep -q '^"capio, cepi, captum",perfecto,indicativo,perfecto,activa,1,singular,.*,cepi,' "$work/out" ||
  fail "no capio records"

if [ -w /dev/full ]; then
  for arguments in "amo amavi amatum" "--analizar amavit" "--help"; do
    # shellcheck disable=SC2086
    "$forms" $arguments >/dev/full 2>"$work/err"
    status=$?
    [ "$status" = 1 ] || fail "$arguments >/dev/full: status $status, want 1"
    [ "$(wc -l <"$work/err")" = 1 ] && grep -q '^nivoru-forms: no se pudo escribir la salida$' "$work/err" ||
      fail "$arguments >/dev/full: $(cat "$work/err")"
  done
fi

# An irregular verb is conjugated; a bad line of a batch is reported and skipped.
"$forms" fero --formato csv >"$work/out" 2>"$work/err"
status=$?
[ "$status" = 0 ] && grep -q '^"fero, tuli, latum",presente,indicativo,presente,activa,3,singular,.*,fert,' "$work/out" ||
  fail "fero: status $status: $(cat "$work/err")"
printf 'sum
x1
eo
' | "$forms" - --formato csv >"$work/out" 2>"$work/err"
status=$?
[ "$status" = 1 ] && grep -q '^nivoru-forms: línea 2: ' "$work/err" && grep -q ',ierunt,' "$work/out" ||
  fail "batch with a bad line: status $status: $(cat "$work/err")"

[ "$failures" = 0 ] && echo "forms text test passed"
exit $((failures > 0))
