#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Whole-process time of nivoru-forms beside Debian's whitakers-words and beside a C program
that only prints a line, measured in the same run, the programs taking turns.

Rerun from the repository root (needs `apt-get install whitakers-words` and a C compiler):

    python3 bench/forms_time.py [BUILD_DIR] [--runs N] [--nivoru PATH] [--build]

Two figures:

- `nivoru-forms amo amavi amatum --formato csv` (every form of a verb, as CSV) against one
  lookup `whitakers-words amabis`: the ratio of the medians, goal <= 0.25;
- start-up: `nivoru-forms --version` against a program that prints one line and ends,
  compiled here with cc into a temporary directory: the difference of the medians, goal at
  most 1 ms more.

Each sample starts the program with posix_spawn (all output to /dev/null) and waits for it;
each figure is the median over --runs samples (300 unless told). BUILD_DIR (default build)
holds nivoru-forms; --build first runs `cmake --build BUILD_DIR --target nivoru-forms`.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

GOAL_RATIO = 0.25
GOAL_START_MS = 1.0

HELLO = r"""#include <stdio.h>
int main(void) { puts("nivoru-forms 0.0"); return 0; }
"""


def sample(argv, devnull):
    actions = [(os.POSIX_SPAWN_DUP2, devnull, 0), (os.POSIX_SPAWN_DUP2, devnull, 1),
               (os.POSIX_SPAWN_DUP2, devnull, 2)]
    start = time.perf_counter()
    pid = os.posix_spawn(argv[0], argv, os.environ, file_actions=actions)
    _, status = os.waitpid(pid, 0)
    elapsed = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{' '.join(argv)} failed with status {status}")
    return elapsed * 1000.0


def compile_hello(workdir):
    cc = shutil.which("cc") or shutil.which("gcc") or shutil.which("clang")
    if cc is None:
        sys.exit("no C compiler (cc) to build the one-line program")
    source = os.path.join(workdir, "hello.c")
    binary = os.path.join(workdir, "hello")
    with open(source, "w") as out:
        out.write(HELLO)
    subprocess.run([cc, "-O2", "-o", binary, source], check=True)
    return binary


def main():
    parser = argparse.ArgumentParser(
        description=__doc__.split("\n\n")[0],
        epilog="Rerun: python3 bench/forms_time.py build",
        formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build_dir", nargs="?", default="build", metavar="BUILD_DIR",
                        help="the build directory holding nivoru-forms (default: build)")
    parser.add_argument("legacy_runs", nargs="?", type=int, metavar="RUNS",
                        help=argparse.SUPPRESS)  # the older `forms_time.py BUILD_DIR RUNS`
    parser.add_argument("--runs", type=int, default=300, help="samples of each (default 300)")
    parser.add_argument("--nivoru", help="the nivoru-forms binary (default BUILD_DIR/nivoru-forms)")
    parser.add_argument("--build", action="store_true",
                        help="build nivoru-forms in BUILD_DIR with cmake first")
    args = parser.parse_args()
    runs = args.legacy_runs or args.runs
    if args.build:
        subprocess.run(["cmake", "--build", args.build_dir, "--target", "nivoru-forms"],
                       check=True, stdout=subprocess.DEVNULL)
    nivoru = os.path.abspath(args.nivoru or os.path.join(args.build_dir, "nivoru-forms"))
    if not os.access(nivoru, os.X_OK):
        sys.exit(f"{nivoru}: no such program (build it, or give --nivoru)")
    words = shutil.which("whitakers-words")
    if words is None:
        sys.exit("whitakers-words is missing: apt-get install whitakers-words")

    with tempfile.TemporaryDirectory() as workdir:
        hello = compile_hello(workdir)
        programs = {
            "nivoru-forms amo amavi amatum --formato csv":
                [nivoru, "amo", "amavi", "amatum", "--formato", "csv"],
            "whitakers-words amabis": [words, "amabis"],
            "nivoru-forms --version": [nivoru, "--version"],
            "one-line C program": [hello],
        }
        times = {name: [] for name in programs}
        with open(os.devnull, "r+b") as null:
            devnull = null.fileno()
            for argv in programs.values():  # warm the page cache once
                sample(argv, devnull)
            for _ in range(runs):
                for name, argv in programs.items():
                    times[name].append(sample(argv, devnull))

    medians = {name: statistics.median(values) for name, values in times.items()}
    for name, values in times.items():
        print(f"{name}: median {medians[name]:.2f} ms, min {min(values):.2f} ms "
              f"({len(values)} runs)")
    ratio = (medians["nivoru-forms amo amavi amatum --formato csv"]
             / medians["whitakers-words amabis"])
    print(f"forms / whitakers-words: {ratio:.3f} x (goal <= {GOAL_RATIO}) "
          f"{'met' if ratio <= GOAL_RATIO else 'NOT met'}")
    extra = medians["nivoru-forms --version"] - medians["one-line C program"]
    print(f"start-up above the one-line C program: {extra:+.2f} ms (goal <= {GOAL_START_MS:g} ms) "
          f"{'met' if extra <= GOAL_START_MS else 'NOT met'}")


if __name__ == "__main__":
    main()
