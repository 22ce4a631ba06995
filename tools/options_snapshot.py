#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Writes what every program answers to a matrix of command lines (help, version, an unknown
option, a missing value, a repeated option, "--", and the mixtures of them) into one file:
standard output, standard error and exit status of each. Run it before and after a change to
the option handling and compare the two files.

The interactive programs run without a terminal or a desktop, so a line that would open the
screen ends at once with the "needs a terminal" error instead.

usage: tools/options_snapshot.py BUILD_DIR OUT
       tools/options_snapshot.py --compare BEFORE AFTER   (lists the cells that differ)
"""
import os
import pathlib
import subprocess
import sys
import tempfile

COMMON = [
    ["--help"], ["-h"], ["--version"], ["--bogus"], ["-x"], ["-"], ["--bogus", "--help"],
    ["--help", "--bogus"], ["--version", "--bogus"], ["--bogus", "--version"],
    ["--help", "--version"], ["--version", "--help"], ["--help", "--help"],
    ["--version", "--version"], ["--help=1"], ["--version=x"], ["--hel"], ["-hx"],
    ["--", "--help"], ["--", "--bogus"], ["operand"], ["operand", "--help"], ["--help", "--"],
    ["--", "--version"], [""],
]

SPECIFIC = {
    "nivoru": [[], ["--"]],
    "nivoru-term": [[], ["--"]],
    "nivoru-replay": [
        [], ["--"], ["1", "ENTER"], ["--png"], ["--png="], ["--colours", "1", "ENTER"],
        ["--colores", "1", "ENTER"], ["--colours", "--colours", "1"], ["--colours=1"],
        ["--png", "--help"], ["--png", "/nonexistent/dir/x.png", "1"], ["1", "--colours"],
        ["--", "--colours", "1"], ["1", "--bogus"], ["--colours", "--bogus", "--help"],
    ],
    "nivoru-forms": [
        [], ["--"], ["amo"], ["amo", "amavi", "amatum"], ["--formato"], ["--formato", "xml", "amo"],
        ["--formato=csv", "amo", "amavi", "amatum"], ["--formato", "csv", "--formato", "json", "amo", "amavi", "amatum"],
        ["--re", "--re", "--ejemplo", "1"], ["--re=1", "amo"], ["--ejemplo"], ["--ejemplo", "9"],
        ["--analizar"], ["--analizar", "amas"], ["--analizar=amas", "--ejemplo", "amo"],
        ["--conjugacion", "5", "laudo"], ["--formato", "--help"], ["amo", "--help"],
        ["amo", "--bogus"], ["--", "-o"], ["--ejemplo", "1", "--bogus", "--help"],
        ["amαo"], ["am¤o"], ["amāo"], ["--analizar", "amαo", "amαo"], ["--analizar", "am¤o"],
        ["ÇAPIO"], ["--analizar", "ÇAPIT", "ÇAPIO", "--conjugacion", "3m"],
    ],
}


def cells(path):
    """The snapshot as {command line: {"stdout": ..., "stderr": ..., "status": ...}}."""
    table, line, field = {}, None, None
    for row in pathlib.Path(path).read_bytes().decode(errors="replace").split("\n"):
        if row.startswith("$ "):
            line, field = row[2:], None
            table[line] = {"stdout": "", "stderr": ""}
        elif row in ("--- stdout", "--- stderr"):
            field = row[4:]
        elif row.startswith("--- status "):
            table[line]["status"] = row[11:]
            field = None
        elif field:
            table[line][field] += row + "\n"
    return table


def compare(before, after):
    old, new = cells(before), cells(after)
    for line in old.keys() | new.keys():
        if line not in old or line not in new:
            print(f"{line}: only {'after' if line in new else 'before'}")
            continue
        changed = [f for f in ("stdout", "stderr", "status") if old[line].get(f) != new[line].get(f)]
        if changed:
            detail = ""
            if "status" in changed:
                detail = f" (status {old[line]['status']} -> {new[line]['status']})"
            if "stderr" in changed:
                detail += f"\n    before: {old[line]['stderr'].strip()!r}\n    after:  {new[line]['stderr'].strip()!r}"
            print(f"{line}: {', '.join(changed)}{detail}")


def main():
    if sys.argv[1] == "--compare":
        compare(sys.argv[2], sys.argv[3])
        return
    build, out = pathlib.Path(sys.argv[1]).resolve(), pathlib.Path(sys.argv[2])
    # A PNG a line asks for ("--png --help" names one "--help") is left in a folder of its own.
    work = tempfile.TemporaryDirectory()
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env.update(LANG="C.UTF-8", LC_ALL="C.UTF-8", TERM="dumb")
    with out.open("wb") as sink:
        for program, specific in SPECIFIC.items():
            for args in COMMON + specific:
                result = subprocess.run([str(build / program), *args], capture_output=True,
                                        stdin=subprocess.DEVNULL, env=env, cwd=work.name, timeout=30,
                                        check=False)
                sink.write(("$ %s %s\n" % (program, " ".join(repr(a) for a in args))).encode())
                sink.write(b"--- stdout\n" + result.stdout + b"--- stderr\n" + result.stderr)
                sink.write(b"--- status %d\n" % result.returncode)
    print(f"-> {out}")


if __name__ == "__main__":
    main()
