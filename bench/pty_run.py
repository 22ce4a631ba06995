#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Runs a terminal program on a pseudo-terminal of a given size and measures it.

bench/pty_run.py PROGRAM [--arg ARG]... [--keys KEYS...] prints, as key=value lines:
  first_frame_ms  time from exec until the output holds the whole first screen (MARKER)
  bytes_first     bytes written for that first screen
  bytes_key_N     bytes written in answer to each key of --keys
  idle_cpu_pct    CPU used while idling 10 s after the last key (utime+stime)
  peak_rss_kb     VmHWM of the process
"""
import argparse
import fcntl
import os
import pty
import select
import struct
import termios
import time

# Arrows as a terminal sends them in keypad-transmit mode, which curses programs switch on.
KEYS = {"DOWN": b"\x1bOB", "UP": b"\x1bOA", "RIGHT": b"\x1bOC", "LEFT": b"\x1bOD",
        "ENTER": b"\r", "ESC": b"\x1b"}


def read_until_quiet(fd, quiet=0.3, limit=5.0, marker=None, start=None):
    data = b""
    seen_at = None
    deadline = time.monotonic() + limit
    while time.monotonic() < deadline:
        ready, _, _ = select.select([fd], [], [], quiet)
        if not ready:
            if marker is None or seen_at is not None:
                break
            continue
        try:
            chunk = os.read(fd, 65536)
        except OSError:
            break
        if not chunk:
            break
        data += chunk
        if marker is not None and seen_at is None and marker in data:
            seen_at = time.monotonic()
    return data, seen_at


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def peak_rss(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return -1


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--arg", action="append", default=[], help="an argument for PROGRAM")
    parser.add_argument("--keys", nargs="*", default=[])
    parser.add_argument("--marker", default="ENTER.")
    parser.add_argument("--idle", type=float, default=10.0)
    parser.add_argument("--rows", type=int, default=30)
    parser.add_argument("--columns", type=int, default=80)
    args = parser.parse_args()

    env = dict(os.environ, TERM=os.environ.get("TERM_FOR_BENCH", "xterm-256color"),
               LANG="C.UTF-8", LC_ALL="C.UTF-8")
    start = time.monotonic()
    pid, fd = pty.fork()
    if pid == 0:
        fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", args.rows, args.columns, 0, 0))
        os.execve(args.program, [args.program] + args.arg, env)
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", args.rows, args.columns, 0, 0))
    first, seen_at = read_until_quiet(fd, marker=args.marker.encode(), start=start)
    print(f"first_frame_ms={(seen_at - start) * 1000:.2f}" if seen_at else "first_frame_ms=none")
    print(f"bytes_first={len(first)}")
    for n, name in enumerate(args.keys, 1):
        os.write(fd, KEYS.get(name, name.encode()))
        answer, _ = read_until_quiet(fd)
        print(f"bytes_key_{n}_{name}={len(answer)}")
    if args.idle > 0:
        before = cpu_ticks(pid)
        time.sleep(args.idle)
        after = cpu_ticks(pid)
        ticks = os.sysconf("SC_CLK_TCK")
        print(f"idle_cpu_pct={100.0 * (after - before) / ticks / args.idle:.2f}")
    print(f"peak_rss_kb={peak_rss(pid)}", flush=True)
    os.kill(pid, 15)
    os.waitpid(pid, 0)


if __name__ == "__main__":
    main()
