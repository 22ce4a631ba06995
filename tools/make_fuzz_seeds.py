#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Writes the fuzzer's seed corpus: key scripts that walk every menu path of the program.

Each byte of a seed is one key: 0x00 ENTER, 0x01 ESC, 0x02 UP, 0x03 DOWN, 0x04 LEFT, 0x05 RIGHT,
0x06 BACKSPACE, 0x07 a function key, 0x08 Delete, 0x09 Tab; any other byte is typed as
itself (the map of tests/fuzz/program_fuzzer.cpp).
Run: python3 tools/make_fuzz_seeds.py tests/fuzz/corpus
"""
import os
import sys

ENTER, ESC, UP, DOWN, LEFT, RIGHT, BACKSPACE, FKEY = (bytes([b]) for b in range(8))


def typed(text, end=ENTER):
    return text.encode("cp437") + end


# The screens of a verb with all three parts, by their main-menu digit, and keys for each.
VIEWS = {
    "present": b"1" + RIGHT * 3 + LEFT * 4 + b"x" + ENTER,
    "perfect": b"2" + RIGHT + RIGHT + UP + DOWN * 7 + LEFT + b"K" + ENTER,
    "nominal": b"3" + b"z",
    "periphrastics": b"4" + DOWN,
}


def seeds():
    yield "menu_arrows", DOWN * 7 + UP * 3 + LEFT + RIGHT + b"0" + b"9" + ESC
    yield "help_pages", b"3" + ENTER + ESC + FKEY + b"q" + b"6"
    yield "settings", b"4" + b"1" + b"2" + b"5" + b"1" + ENTER + b"5" + RIGHT * 8 + LEFT + ENTER
    yield "paradigms", b"5" + RIGHT * 8 + LEFT * 2 + UP + DOWN + ENTER + ESC
    for row in range(1, 9):
        script = b"1" + str(row).encode()
        for name, keys in VIEWS.items():
            yield f"example{row}_{name}", script + keys + ESC
    yield "examples_escape", b"1" + ESC + b"1" + ENTER + ESC
    typed_verbs = {
        "amo": typed("amo") + ENTER + typed("amavi") + typed("amatum"),
        "capio": typed("capio") + b"1" + typed("cepi") + typed("captum"),
        "utor": typed("utor") + b"2" + typed("usus"),
        "empty": ENTER + ENTER + ENTER,
        "single_letters": typed("r") + ESC + typed("u"),
        "one_letter_supine": typed("o") + b"1" + typed("") + typed("u"),
        "long": typed("a" * 70 + "o") + ENTER + typed("b" * 60 + "i") + typed("c" * 60 + "um"),
        "quotes_and_commas": typed("amo, amavi") + typed('"am,o"') + ENTER + typed('"x" y') +
        typed('"amavi') + typed("amatum"),
        "backspace": typed("amox", BACKSPACE) + ENTER + ENTER + typed("abc", BACKSPACE * 5) +
        ENTER + typed("amatum"),
    }
    for name, answers in typed_verbs.items():
        for view, keys in VIEWS.items():
            yield f"typed_{name}_{view}", b"2" + answers + keys + ESC


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "tests/fuzz/corpus"
    os.makedirs(folder, exist_ok=True)
    for name, script in seeds():
        with open(os.path.join(folder, name + ".keys"), "wb") as f:
            f.write(script)


if __name__ == "__main__":
    main()
