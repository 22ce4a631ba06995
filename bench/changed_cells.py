#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Compares two nivoru-replay --colours dumps: how many cells differ, and how many UTF-8 bytes
their new characters take (the least a terminal must be sent for them).

bench/changed_cells.py BEFORE AFTER
"""
import sys


def cells(path):
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    text, colours = lines[:30], lines[30:60]
    return [(text[r][c], colours[r][c]) for r in range(30) for c in range(80)]


before, after = cells(sys.argv[1]), cells(sys.argv[2])
changed = [new for old, new in zip(before, after) if old != new]
print(f"changed_cells={len(changed)}")
print(f"changed_bytes={sum(len(ch.encode()) for ch, _ in changed)}")
