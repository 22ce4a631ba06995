#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""`nivoru-forms --analizar -` on a long text through a pipe: the peak memory of the process
and the time to its first line of output, for two builds (before and after a change) and
Debian's whitakers-words, in the same run.

Rerun from the repository root:

    python3 bench/forms_stream.py [--after build/nivoru-forms] [--before OTHER/nivoru-forms]
                                  [--megabytes 5,50] [--peer-megabytes 0.2] [--formato texto]

The text is bench/texts/*.txt one after another, repeated until it is at least the size
asked (in MB, 10^6 bytes; several sizes show whether memory grows with the text), written to
a temporary file and fed to the program through a pipe by cat, as `cat text | nivoru-forms
--analizar -` would. For each program and size:

- peak RSS: the process's maximum resident set (ru_maxrss from wait4, what /usr/bin/time -v
  calls "Maximum resident set size" and /proc's VmHWM);
- first line: from the start of the process to the first line of its output, read from the
  pipe, that holds the text's first word (its analysis; for whitakers-words, see below);
- total: to the end of its output;
- output: its size and whether it is byte for byte the first build's.

whitakers-words (`apt-get install whitakers-words`; skipped when missing) parses some
10 KB of text a second, so it gets a shorter text of the same kind (--peer-megabytes), which
the builds analyse as well. It reads the text from a file (its `@FILE` command, line by line);
its first line with that word is its echo of the text's first line, after its banner.
"""
import argparse
import hashlib
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time

TEXTS = pathlib.Path(__file__).resolve().parent / "texts"


def make_text(path, megabytes):
    """bench/texts repeated to at least the size; returns the text's first word."""
    one = b"".join(p.read_bytes() for p in sorted(TEXTS.glob("*.txt")))
    if not one:
        sys.exit(f"no texts in {TEXTS}")
    wanted = int(megabytes * 1_000_000)
    with open(path, "wb") as out:
        written = 0
        while written < wanted:
            out.write(one)
            written += len(one)
    return one.split()[0], written


def measure(argv, stdin_file, first_mark, cwd=None, feed=None):
    """Runs argv with the text piped in by cat (or `feed` written to its standard input);
    returns peak RSS in KiB, seconds to the first line holding first_mark, total seconds,
    output bytes and the output's SHA-256."""
    cat = None
    if feed is None:
        cat = subprocess.Popen(["cat", stdin_file], stdout=subprocess.PIPE)
        stdin = cat.stdout
    else:
        stdin = subprocess.PIPE
    start = time.perf_counter()
    proc = subprocess.Popen(argv, stdin=stdin, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, cwd=cwd)
    if cat is not None:
        cat.stdout.close()  # the program holds the pipe now
    else:
        proc.stdin.write(feed)
        proc.stdin.close()
    digest = hashlib.sha256()
    size = 0
    first = None
    pending = b""
    fd = proc.stdout.fileno()
    while True:
        chunk = os.read(fd, 1 << 20)
        if not chunk:
            break
        digest.update(chunk)
        size += len(chunk)
        if first is None:
            pending += chunk
            lines = pending.split(b"\n")
            if any(first_mark in line for line in lines[:-1]):
                first = time.perf_counter() - start
            pending = lines[-1]
    total = time.perf_counter() - start
    proc.stdout.close()
    _, status, usage = os.wait4(proc.pid, 0)
    proc.returncode = os.waitstatus_to_exitcode(status)
    if cat is not None:
        cat.wait()
    if proc.returncode not in (0, 1):
        sys.exit(f"{' '.join(argv)} ended with status {proc.returncode}")
    return {"rss": usage.ru_maxrss, "first": first, "total": total, "bytes": size,
            "sha": digest.hexdigest()}


def show(label, result, reference):
    first = "none" if result["first"] is None else f"{result['first'] * 1000:9.1f} ms"
    same = ""
    if reference is not None:
        same = "  same output" if result["sha"] == reference["sha"] else "  OUTPUT DIFFERS"
    print(f"  {label:<16} peak RSS {result['rss'] / 1024:8.1f} MiB   first line {first}   "
          f"total {result['total']:7.2f} s   output {result['bytes'] / 1e6:8.1f} MB{same}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--after", default="build/nivoru-forms")
    parser.add_argument("--before", help="the other build's nivoru-forms, measured first")
    parser.add_argument("--megabytes", default="5,50",
                        help="text sizes for the builds, comma-separated (default 5,50)")
    parser.add_argument("--peer-megabytes", type=float, default=0.2,
                        help="text size for whitakers-words and the builds beside it (0: none)")
    parser.add_argument("--formato", default="texto", choices=["texto", "csv", "json"])
    args = parser.parse_args()

    builds = []
    if args.before:
        builds.append(("before", args.before))
    builds.append(("after", args.after))
    for _, binary in builds:
        if not os.access(binary, os.X_OK):
            sys.exit(f"no program {binary} (build it: cmake --build build --target nivoru-forms)")
    peer = shutil.which("whitakers-words")

    with tempfile.TemporaryDirectory() as work:
        text = os.path.join(work, "text.txt")
        sizes = [float(size) for size in args.megabytes.split(",") if size]
        for megabytes in sizes:
            mark, written = make_text(text, megabytes)
            print(f"text of {written / 1e6:.1f} MB through a pipe, --formato {args.formato}:")
            reference = None
            for label, binary in builds:
                result = measure([binary, "--analizar", "-", "--formato", args.formato], text,
                                 mark)
                show(label, result, reference)
                reference = reference or result
        if args.peer_megabytes <= 0:
            return
        if peer is None:
            print("whitakers-words is missing (apt-get install whitakers-words): no peer")
            return
        mark, written = make_text(text, args.peer_megabytes)
        print(f"text of {written / 1e6:.2f} MB, beside whitakers-words:")
        reference = None
        for label, binary in builds:
            result = measure([binary, "--analizar", "-", "--formato", args.formato], text, mark)
            show(label, result, reference)
            reference = reference or result
        result = measure([peer], text, mark, cwd=work, feed=b"@text.txt\n")
        show("whitakers-words", result, None)


if __name__ == "__main__":
    main()
