#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Whole-process time of one nivoru-forms run beside one word lookup of Debian's
whitakers-words, measured in the same run, alternating the two programs.

Usage: python3 bench/forms_time.py [BUILD_DIR] [RUNS]   (defaults: build, 300)

Each sample starts the program with posix_spawn (output to /dev/null) and waits for it to end;
the figure is the median over RUNS samples of each. The goal is nivoru-forms at most 0.3 times
the time of whitakers-words.
"""
import os
import shutil
import statistics
import subprocess
import sys
import time

GOAL = 0.3


def sample(argv, devnull):
    actions = [(os.POSIX_SPAWN_DUP2, devnull, 0), (os.POSIX_SPAWN_DUP2, devnull, 1),
               (os.POSIX_SPAWN_DUP2, devnull, 2)]
    start = time.perf_counter()
    pid = os.posix_spawn(argv[0], argv, os.environ, file_actions=actions)
    _, status = os.waitpid(pid, 0)
    elapsed = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{argv[0]} failed with status {status}")
    return elapsed * 1000.0


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 300
    subprocess.run(["cmake", "--build", build, "--target", "nivoru-forms"], check=True,
                   stdout=subprocess.DEVNULL)
    words = shutil.which("whitakers-words")
    if words is None:
        sys.exit("whitakers-words is missing: apt-get install whitakers-words")
    programs = {
        "nivoru-forms amo amavi amatum --formato csv":
            [os.path.abspath(os.path.join(build, "nivoru-forms")), "amo", "amavi", "amatum",
             "--formato", "csv"],
        "whitakers-words amo": [words, "amo"],
        # The floor: starting any process at all, for reading the two figures above.
        "true": [shutil.which("true")],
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
    forms, peer, _ = medians.values()
    ratio = forms / peer
    print(f"ratio: {ratio:.2f} (goal <= {GOAL})  {'met' if ratio <= GOAL else 'NOT met'}")


if __name__ == "__main__":
    main()
