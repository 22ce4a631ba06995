#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Puts an SPDX-License-Identifier line at the top of every source file of the project, after a
shebang, a coding line, an HTML doctype or a manual page's preprocessor line, in the file's own
comment syntax. A file that already has the right line is left alone, so the tool can be run
again at any time; a file with another identifier than its own gets its line replaced.

With --check it changes nothing: it lists the files whose line is missing or wrong and exits
with 1 if there is any.

The files are those git knows in ROOT (tracked, and new ones not ignored), or, outside a git
checkout (an unpacked source package), every file under ROOT; build trees are left out either
way, whatever their name (a folder with a CMakeCache.txt is one).

Usage: tools/add_spdx.py [--check] [ROOT]
"""
import fnmatch
import os
import re
import subprocess
import sys

DEFAULT_LICENCE = "GPL-2.0-or-later"
# Files under another licence than the project's own code, or none of ours (None: data, no
# line). debian/copyright says the same for each of them.
LICENCES = [
    # Console-data's glyphs, which are GPL version 2 only.
    ("src/screen/glyph_data.cpp", "GPL-2.0-only"),
    # The lexicon generated from Whitaker's Words is that program's data, under its terms
    # (debian/copyright's "words-license").
    ("src/lexicon/lexicon_data.cpp", "LicenseRef-words-license"),
    ("tests/golden/*", None),
    ("tests/fuzz/corpus/*", None),
]

HASH = ("# ", "")
SLASHES = ("// ", "")
STAR = ("/* ", " */")
MARKUP = ("<!-- ", " -->")
ROFF = ('.\\" ', "")
COMMENTS_BY_SUFFIX = {
    ".cpp": SLASHES,
    ".h": SLASHES,
    ".js": SLASHES,
    ".css": STAR,
    ".html": MARKUP,
    ".py": HASH,
    ".sh": HASH,
    ".cmake": HASH,
    ".1": ROFF,
}
COMMENTS_BY_NAME = {"CMakeLists.txt": HASH}
# Lines that must stay first: a shebang, a coding declaration, a doctype, a manual page's list
# of preprocessors.
LEADING = re.compile(rb"^(#!|.*coding[:=]|<!DOCTYPE|<\?xml|'\\\" )", re.IGNORECASE)
SPDX = re.compile(rb"SPDX-License-Identifier:(.*?)(?:\*/|-->)?\s*$")
# Build trees and packaging output, when there is no git to say what is source.
SKIPPED_DIRS = re.compile(r"^(\.git|build.*|obj-.*|__pycache__|node_modules)$")
SKIPPED_PATHS = ("debian/.debhelper", "debian/nivoru", "debian/tmp")


def source_files(root):
    try:
        listed = subprocess.run(
            ["git", "-C", root, "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
            check=True, capture_output=True).stdout
        if subprocess.run(["git", "-C", root, "rev-parse", "--show-prefix"], check=True,
                          capture_output=True).stdout.strip():
            raise subprocess.CalledProcessError(1, "git")  # ROOT is inside another checkout
        paths = [p.decode() for p in listed.split(b"\0") if p]
    except (OSError, subprocess.CalledProcessError):
        paths = []
        for folder, dirs, files in os.walk(root):
            relative = os.path.relpath(folder, root)
            relative = "" if relative == "." else relative + "/"
            dirs[:] = [d for d in dirs if not SKIPPED_DIRS.match(d)
                       and not (relative + d).startswith(SKIPPED_PATHS)]
            paths.extend(relative + f for f in files)
    return sorted(p for p in paths if os.path.isfile(os.path.join(root, p))
                  and not in_build_tree(root, p))


def in_build_tree(root, path):
    """Whether a folder above PATH is a CMake build tree (cmake -B NAME, in the checkout)."""
    folder = os.path.dirname(path)
    while folder:
        if os.path.isfile(os.path.join(root, folder, "CMakeCache.txt")):
            return True
        folder = os.path.dirname(folder)
    return False


def licence_of(path):
    for pattern, licence in LICENCES:
        if fnmatch.fnmatchcase(path, pattern):
            return licence
    return DEFAULT_LICENCE


def comment_of(path, first_line):
    name = os.path.basename(path)
    if name in COMMENTS_BY_NAME:
        return COMMENTS_BY_NAME[name]
    comment = COMMENTS_BY_SUFFIX.get(os.path.splitext(name)[1])
    if comment is None and first_line.startswith(b"#!"):
        return HASH  # a script without a suffix: nivoru.sh's kin, .ci/run, debian/rules
    return comment


def fixed(data, comment, licence):
    """The file's bytes with its licence line right, or None if they already are."""
    lines = data.splitlines(keepends=True)
    head = 0
    while head < len(lines) and head < 2 and LEADING.match(lines[head]):
        head += 1
    newline = b"\r\n" if lines and lines[0].endswith(b"\r\n") else b"\n"
    wanted = f"{comment[0]}SPDX-License-Identifier: {licence}{comment[1]}".encode() + newline
    for index, line in enumerate(lines[:head + 3]):
        found = SPDX.search(line)
        if found:
            if found.group(1).strip().decode(errors="replace") == licence:
                return None
            lines[index] = wanted
            return b"".join(lines)
    if head and not lines[head - 1].endswith((b"\n", b"\r")):
        lines[head - 1] += newline
    lines.insert(head, wanted)
    return b"".join(lines)


def main(argv):
    check = "--check" in argv
    rest = [a for a in argv if a != "--check"]
    if len(rest) > 1 or any(a.startswith("-") for a in rest):
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    root = rest[0] if rest else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    wrong = []
    for path in source_files(root):
        licence = licence_of(path)
        if licence is None:
            continue
        full = os.path.join(root, path)
        with open(full, "rb") as f:
            data = f.read()
        comment = comment_of(path, data.split(b"\n", 1)[0])
        if comment is None:
            continue
        new = fixed(data, comment, licence)
        if new is None:
            continue
        wrong.append(path)
        if not check:
            mode = os.stat(full).st_mode
            with open(full, "wb") as f:
                f.write(new)
            os.chmod(full, mode)
    for path in wrong:
        if check:
            print(f"{path}: no 'SPDX-License-Identifier: {licence_of(path)}' line at the top",
                  file=sys.stderr)
        else:
            print(f"licence line set: {path}")
    if check and wrong:
        print(f"{len(wrong)} file(s) to fix; tools/add_spdx.py sets their lines", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
