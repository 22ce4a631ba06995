#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Writes `nivoru-replay --colours` for a few hundred key scripts into one file, so that a
change meant to keep behaviour can be checked byte for byte: run it before and after and
compare the two files.

usage: tools/replay_snapshot.py BUILD/nivoru-replay OUT [CORPUS_DIR]
"""
import pathlib
import random
import subprocess
import sys

NAMES = ["ENTER", "ESC", "UP", "DOWN", "LEFT", "RIGHT", "BACKSPACE"]


def corpus_script(data):
    """The fuzzer's key bytes as replay arguments (0..6 name keys, printable ASCII is typed)."""
    args, text = [], ""
    for byte in data:
        if byte < len(NAMES):
            if text:
                args.append(text)
                text = ""
            args.append(NAMES[byte])
        elif 0x20 <= byte < 0x7F and byte != ord("-"):
            text += chr(byte)
    if text:
        args.append(text)
    return args


def random_script(rng):
    args = []
    for _ in range(rng.randint(1, 40)):
        if rng.random() < 0.75:
            args.append(rng.choice(NAMES[:6] + ["ENTER"] * 2 + [str(rng.randint(1, 9))]))
        else:
            args.append(rng.choice(["amo", "capio", "sequor", "audio", "gaudeo", "ao",
                                    "ámo", "x" * rng.randint(1, 90), "fero", "utor"]))
    return args


def main():
    replay, out = sys.argv[1], pathlib.Path(sys.argv[2])
    corpus = pathlib.Path(sys.argv[3] if len(sys.argv) > 3 else "tests/fuzz/corpus")
    scripts = [corpus_script(p.read_bytes()) for p in sorted(corpus.glob("*.keys"))]
    rng = random.Random(20261224)
    scripts += [random_script(rng) for _ in range(300)]
    with out.open("wb") as sink:
        for args in scripts:
            sink.write(("$ " + " ".join(args) + "\n").encode())
            result = subprocess.run([replay, "--colours", *args], capture_output=True,
                                    check=False)
            sink.write(result.stdout + b"status %d\n" % result.returncode)
    print(f"{len(scripts)} scripts -> {out}")


if __name__ == "__main__":
    main()
