#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Drives the headless replay through the two ways of setting a verb and checks the screens
# that follow: an example verb, and a typed deponent. Usage: selection_replay_test.sh BUILD_DIR
set -euo pipefail

build=${1:?usage: $0 BUILD_DIR}
replay="$build/nivoru-replay"
[ -x "$replay" ] || { echo "no $replay" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# Ejemplos is the first item of the start menu; ENTER there takes amo.
"$replay" ENTER ENTER >"$out/amo.txt"
# Escribir un verbo is item 2; utor is a consonant stem (item 2 of the class question).
"$replay" 2 utor ENTER 2 >"$out/utor_prompt.txt"
"$replay" 2 utor ENTER 2 usus ENTER >"$out/utor_menu.txt"

python3 - "$out" <<'PY'
import sys

out = sys.argv[1]
failures = []

def screen(name):
    with open(f"{out}/{name}.txt", encoding="utf-8") as f:
        rows = f.read().split("\n")[:30]
    if len(rows) != 30 or any(len(r) != 80 for r in rows):
        failures.append(f"{name}: not a 30 x 80 screen")
        rows = (rows + [""] * 30)[:30]
    return rows

def expect(name, rows, row, column, text):
    got = rows[row - 1][column - 1:column - 1 + len(text)]
    if got != text:
        failures.append(f"{name}: row {row}, column {column}: want {text!r}, got {got!r}")

ten_items = ["Tema de presente", "Perfecto", "Formas nominales", "Perífrasis", "Ejemplos",
             "Escribir un verbo", "Instrucciones", "Configuración", "Paradigmas de presente",
             "Salir"]

def expect_ten_item_menu(name):
    rows = screen(name)
    expect(name, rows, 9, 34, "OPCIONES:")
    for i, item in enumerate(ten_items):
        expect(name, rows, 11 + i, 30, item)
    expect(name, rows, 11, 22, "►")
    expect(name, rows, 11, 57, "◄")
    expect(name, rows, 28, 20, "Elige con las teclas")

expect_ten_item_menu("amo")
expect_ten_item_menu("utor_menu")

rows = screen("utor_prompt")
expect("utor_prompt", rows, 6, 59, "utor")
expect("utor_prompt", rows, 10, 10, "Participio perfecto   ")
expect("utor_prompt", rows, 10, 57, "? ")
if "perfecto de indic." in "\n".join(rows):
    failures.append("utor_prompt: a deponent was asked for an active perfect")

for failure in failures:
    print("FAIL", failure)
sys.exit(1 if failures else 0)
PY
echo "selection replay: ok"
