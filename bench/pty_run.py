#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Runs a terminal program on a pseudo-terminal of a given size and measures it.

bench/pty_run.py PROGRAM [--arg ARG]... [--keys KEYS...] prints, as key=value lines:
  first_frame_ms  time from exec until the output holds the whole first screen (MARKER)
  bytes_first     bytes written for that first screen
  bytes_key_N     bytes written in answer to each key of --keys
  idle_cpu_pct    CPU used while idling 10 s after the last key (utime+stime)
  peak_rss_kb     VmHWM of the process
  colours_set_ms  time from exec until the first palette entry is set (OSC 4), where one is

Like a terminal, the harness answers what the program asks (--answers): "attributes" (the
default) answers the device-attributes request ESC [ c, as every terminal does, tmux among them;
"colours" also reports palette entries and the cursor's colour (OSC 4 and OSC 12 queries) as
xterm does; "none" answers nothing, as a serial line or a pipe-like pty; "alacritty" keeps a
palette (entry 17 given #123456 of its own beforehand, as a person may have), takes the
program's colour changes (OSC 4, 104, 12, 112) and answers each query after the whole read,
with the value current then, as alacritty does. It then also prints, once the program has
ended (SIGTERM), restored_entries_wrong and restored_cursor=yes|no. --answer-delay holds every
answer back that many seconds, as a slow link does. --grows makes the "terminal" take xterm's
request to resize (CSI 8 ; rows ; columns t) by resizing the pty, as xterm does with its window
operations allowed; every request is printed, once the program has ended, as
resize_requests=ROWSxCOLUMNS,... (or none). --then-size ROWSxCOLUMNS resizes the pty once the
first screen is there, as a person would.
"""
import argparse
import fcntl
import os
import pty
import re
import select
import struct
import termios
import time

# Arrows as a terminal sends them in keypad-transmit mode, which curses programs switch on.
KEYS = {"DOWN": b"\x1bOB", "UP": b"\x1bOA", "RIGHT": b"\x1bOC", "LEFT": b"\x1bOD",
        "ENTER": b"\r", "ESC": b"\x1b"}


QUERY = re.compile(rb"\x1b\[c|\x1b\]4;(\d+);\?(?:\x07|\x1b\\)|\x1b\]12;\?(?:\x07|\x1b\\)")
RESIZE = re.compile(rb"\x1b\[8;(\d+);(\d+)t")
# Every OSC that changes a colour, and the queries, in the order written.
OSC = re.compile(rb"\x1b\[c|\x1b\](\d+)((?:;[^\x07\x1b]*)?)(?:\x07|\x1b\\)")


def parse_spec(spec):
    """rgb:R/G/B with 1 to 4 hex digits a channel, as 8-bit levels."""
    m = re.fullmatch(rb"rgb:([0-9a-fA-F]{1,4})/([0-9a-fA-F]{1,4})/([0-9a-fA-F]{1,4})", spec)
    if not m:
        return None
    return tuple(int(c, 16) * 255 // ((1 << (4 * len(c))) - 1) for c in m.groups())


class Answerer:
    """Answers the queries found in the program's output, each once, in the order sent."""

    def __init__(self, fd, answers, delay=0.0, grows=False):
        self.fd = fd
        self.grows = grows
        self.resizes = []
        self.resize_seen = b""
        self.colours_seen = b""
        self.colours_set_at = None
        self.answers = answers
        self.delay = delay
        self.seen = b""
        self.pending = []  # (time due, bytes)
        self.initial = {i: self.xterm_colour(i) for i in range(256)}
        self.initial[17] = (0x12, 0x34, 0x56)
        self.palette = dict(self.initial)
        self.cursor = (0xcc, 0xcc, 0xcc)

    def send_due(self):
        now = time.monotonic()
        while self.pending and self.pending[0][0] <= now:
            reply = self.pending.pop(0)[1]
            os.write(self.fd, reply() if callable(reply) else reply)

    def wait(self):
        """Seconds until the next held answer is due, or None."""
        return max(0.0, self.pending[0][0] - time.monotonic()) if self.pending else None

    def xterm_colour(self, index):
        if index < 16:
            table = [(0, 0, 0), (205, 0, 0), (0, 205, 0), (205, 205, 0), (0, 0, 238),
                     (205, 0, 205), (0, 205, 205), (229, 229, 229), (127, 127, 127),
                     (255, 0, 0), (0, 255, 0), (255, 255, 0), (92, 92, 255), (255, 0, 255),
                     (0, 255, 255), (255, 255, 255)]
            return table[index]
        if index < 232:
            levels = [0, 95, 135, 175, 215, 255]
            cube = index - 16
            return levels[cube // 36], levels[cube // 6 % 6], levels[cube % 6]
        grey = 8 + 10 * (index - 232)
        return grey, grey, grey

    def rgb(self, colour):
        return b"rgb:%02x%02x/%02x%02x/%02x%02x" % (
            colour[0], colour[0], colour[1], colour[1], colour[2], colour[2])

    def feed_alacritty(self, chunk):
        """The colour changes of the whole read first, then the answers, with those values."""
        self.seen += chunk
        queries = []
        end = 0
        for match in OSC.finditer(self.seen):
            end = match.end()
            if match.group(0) == b"\x1b[c":
                queries.append(b"\x1b[?6c")
                continue
            command, args = int(match.group(1)), match.group(2)[1:].split(b";")
            if command == 4:
                for entry, spec in zip(args[0::2], args[1::2]):
                    if spec == b"?":
                        queries.append(("entry", int(entry)))
                    elif parse_spec(spec) is not None:
                        self.palette[int(entry)] = parse_spec(spec)
            elif command == 104:
                for entry in [int(a) for a in args if a] or range(256):
                    self.palette[entry] = self.xterm_colour(entry)
            elif command == 12:
                if args == [b"?"]:
                    queries.append(("cursor",))
                elif parse_spec(args[0]) is not None:
                    self.cursor = parse_spec(args[0])
            elif command == 112:
                self.cursor = (0xcc, 0xcc, 0xcc)
        self.seen = self.seen[end:][-256:]

        def reply():
            """The values when the reply goes: a slow terminal reports the colours by then."""
            out = b""
            for query in queries:
                if isinstance(query, bytes):
                    out += query
                elif query[0] == "entry":
                    out += b"\x1b]4;%d;%s\x07" % (query[1], self.rgb(self.palette[query[1]]))
                else:
                    out += b"\x1b]12;%s\x07" % self.rgb(self.cursor)
            return out
        if queries:
            self.pending.append((time.monotonic() + self.delay, reply))
            self.send_due()

    def wrong_entries(self):
        return [i for i in range(256) if self.palette[i] != self.initial[i]]

    def resize(self, chunk):
        self.resize_seen += chunk
        end = 0
        for match in RESIZE.finditer(self.resize_seen):
            end = match.end()
            rows, columns = int(match.group(1)), int(match.group(2))
            self.resizes.append(f"{rows}x{columns}")
            if self.grows:
                fcntl.ioctl(self.fd, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))
        self.resize_seen = self.resize_seen[end:][-32:]

    def feed(self, chunk):
        self.resize(chunk)
        if self.colours_set_at is None:
            self.colours_seen = self.colours_seen[-16:] + chunk
            if re.search(rb"\x1b\]4;\d+;rgb:", self.colours_seen):
                self.colours_set_at = time.monotonic()
        if self.answers == "none":
            return
        if self.answers == "alacritty":
            self.feed_alacritty(chunk)
            return
        # A query may be cut between two reads: keep the tail that could begin one.
        self.seen += chunk
        reply = b""
        end = 0
        for match in QUERY.finditer(self.seen):
            end = match.end()
            text = match.group(0)
            if text == b"\x1b[c":
                reply += b"\x1b[?62;22c"
            elif self.answers == "colours" and match.group(1) is not None:
                r, g, b = self.xterm_colour(int(match.group(1)))
                reply += b"\x1b]4;%s;rgb:%02x%02x/%02x%02x/%02x%02x\x07" % (
                    match.group(1), r, r, g, g, b, b)
            elif self.answers == "colours" and text.startswith(b"\x1b]12"):
                reply += b"\x1b]12;rgb:0000/0000/0000\x07"
        self.seen = self.seen[end:][-32:]
        if reply:
            self.pending.append((time.monotonic() + self.delay, reply))
            self.send_due()


def read_until_quiet(fd, quiet=0.3, limit=5.0, marker=None, start=None, answerer=None):
    data = b""
    seen_at = None
    deadline = time.monotonic() + limit
    while time.monotonic() < deadline:
        due = answerer.wait() if answerer is not None else None
        ready, _, _ = select.select([fd], [], [], quiet if due is None else min(quiet, due))
        if answerer is not None:
            answerer.send_due()
        if not ready:
            if due is not None:
                continue
            if marker is None or seen_at is not None:
                break
            continue
        try:
            chunk = os.read(fd, 65536)
        except OSError:
            break
        if not chunk:
            break
        if answerer is not None:
            answerer.feed(chunk)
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
    parser.add_argument("--answer-delay", type=float, default=0.0)
    parser.add_argument("--dump", help="a file for every byte the program wrote")
    parser.add_argument("--grows", action="store_true")
    parser.add_argument("--then-size", help="ROWSxCOLUMNS: the pty resized after the first screen")
    parser.add_argument("--answers", choices=["none", "attributes", "colours", "alacritty"],
                        default="attributes")
    args = parser.parse_args()

    env = dict(os.environ, TERM=os.environ.get("TERM_FOR_BENCH", "xterm-256color"),
               LANG="C.UTF-8", LC_ALL="C.UTF-8")
    start = time.monotonic()
    pid, fd = pty.fork()
    if pid == 0:
        fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", args.rows, args.columns, 0, 0))
        os.execve(args.program, [args.program] + args.arg, env)
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", args.rows, args.columns, 0, 0))
    answerer = Answerer(fd, args.answers, args.answer_delay, args.grows)
    first, seen_at = read_until_quiet(fd, marker=args.marker.encode(), start=start,
                                      answerer=answerer)
    print(f"first_frame_ms={(seen_at - start) * 1000:.2f}" if seen_at else "first_frame_ms=none")
    print(f"bytes_first={len(first)}")
    if answerer.colours_set_at is not None:
        print(f"colours_set_ms={(answerer.colours_set_at - start) * 1000:.2f}")
    written = first
    if args.then_size:
        rows, columns = map(int, args.then_size.split("x"))
        fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))
        resized, _ = read_until_quiet(fd, answerer=answerer)
        written += resized
        print(f"bytes_resized={len(resized)}")
    for n, name in enumerate(args.keys, 1):
        os.write(fd, KEYS.get(name, name.encode()))
        answer, _ = read_until_quiet(fd, answerer=answerer)
        written += answer
        print(f"bytes_key_{n}_{name}={len(answer)}")
    if args.idle > 0:
        before = cpu_ticks(pid)
        time.sleep(args.idle)
        after = cpu_ticks(pid)
        ticks = os.sysconf("SC_CLK_TCK")
        print(f"idle_cpu_pct={100.0 * (after - before) / ticks / args.idle:.2f}")
    print(f"peak_rss_kb={peak_rss(pid)}", flush=True)
    if args.dump:
        with open(args.dump, "wb") as f:
            f.write(written)
    os.kill(pid, 15)
    rest, _ = read_until_quiet(fd, answerer=answerer)
    print(f"resize_requests={','.join(answerer.resizes) or 'none'}")
    if args.answers == "alacritty":
        wrong = answerer.wrong_entries()
        print(f"restored_entries_wrong={','.join(map(str, wrong)) or 'none'}")
        print(f"restored_cursor={'yes' if answerer.cursor == (0xcc, 0xcc, 0xcc) else 'no'}")
    os.waitpid(pid, 0)


if __name__ == "__main__":
    main()
