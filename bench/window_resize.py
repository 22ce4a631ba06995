#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Resize to redrawn frame in the window, on a virtual X display (Xvfb).

For each size the window tests check (and 1280 x 960, a whole scale), in turn for ROUNDS
rounds: the time from asking X to resize the window (XResizeWindow, as a window manager does)
to the first full frame the window then draws (XDamage: its whole area painted), and how many
full frames it drew for the one resize (counted until 300 ms pass without another). The first
round checks every picture against nivoru-replay's frame scaled as tests/e2e/window_fit.py
does. The peer, in the same run and the same way, is xterm showing a text: what a plain X
client takes to redraw after a resize (its first and its last paint; it draws in pieces).

    python3 bench/window_resize.py [--before OLD-BUILD-DIR] [BUILD-DIR [ROUNDS]]
                                                              (default build, 10)

--before measures another build's nivoru as well (its pictures are not checked), to compare
a change with what came before it.

Needs Xvfb, xterm, python3, libX11 and libXdamage.
"""
import ctypes
import os
import select
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
import window_fit  # noqa: E402
import window_probe  # noqa: E402
from libx11 import X  # noqa: E402

SIZES = [(1000, 750), (1366, 768), (800, 600), (500, 400), (2560, 1440), (1280, 960)]
QUIET_NS = 300_000_000
STRUCTURE_NOTIFY_MASK = 1 << 17
CONFIGURE_NOTIFY = 22

D = ctypes.CDLL("libXdamage.so.1")
D.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                    ctypes.POINTER(ctypes.c_int)]
D.XDamageCreate.restype = ctypes.c_ulong
D.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]
X.XPending.argtypes = [ctypes.c_void_p]
X.XConnectionNumber.argtypes = [ctypes.c_void_p]
X.XResizeWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_uint, ctypes.c_uint]
X.XMoveWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int]
X.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
X.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
X.XFlush.argtypes = [ctypes.c_void_p]


class Rectangle(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short), ("width", ctypes.c_ushort),
                ("height", ctypes.c_ushort)]


class DamageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("drawable", ctypes.c_ulong),
                ("damage", ctypes.c_ulong), ("level", ctypes.c_int), ("more", ctypes.c_int),
                ("timestamp", ctypes.c_ulong), ("area", Rectangle), ("geometry", Rectangle)]


class ConfigureEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", ctypes.c_ulong),
                ("window", ctypes.c_ulong), ("x", ctypes.c_int), ("y", ctypes.c_int),
                ("width", ctypes.c_int), ("height", ctypes.c_int)]


class Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("damage", DamageEvent), ("configure", ConfigureEvent),
                ("pad", ctypes.c_long * 24)]


def next_event(display, deadline_ns):
    """The next event, or None once the deadline passes: waits in select, never spins."""
    event = Event()
    while not X.XPending(display):
        left = (deadline_ns - time.perf_counter_ns()) / 1e9
        if left <= 0:
            return None
        select.select([X.XConnectionNumber(display)], [], [], left)
    X.XNextEvent(display, ctypes.byref(event))
    return event


def resize(display, window, damage_base, size):
    """(ns to the first full paint, ns to the last paint, full paints) after one resize."""
    started = time.perf_counter_ns()
    X.XResizeWindow(display, window, size[0], size[1])
    X.XFlush(display)
    first = last = None
    full = 0
    deadline = started + 10_000_000_000
    while True:
        event = next_event(display, deadline)
        if event is None:
            break
        if event.type != damage_base:
            continue
        now = time.perf_counter_ns()
        area = event.damage.area
        last = now - started
        if (area.x, area.y, area.width, area.height) == (0, 0, size[0], size[1]):
            full += 1
        if first is None and (full or event.damage.geometry.width == size[0]):
            first = now - started
        deadline = now + QUIET_NS
    return first, last, full


def start_client(command, title):
    display = window_probe.open_display("window_resize: ")
    process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    window = int(subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                                 title], capture_output=True, text=True, timeout=30,
                                check=True).stdout.split()[0])
    X.XMoveWindow(display, window, 0, 0)
    X.XSelectInput(display, window, STRUCTURE_NOTIFY_MASK)
    event_base, error_base = ctypes.c_int(), ctypes.c_int()
    if not D.XDamageQueryExtension(display, ctypes.byref(event_base), ctypes.byref(error_base)):
        sys.exit("window_resize: the display has no DAMAGE extension")
    D.XDamageCreate(display, window, 0)  # every rectangle drawn, as drawn
    X.XSync(display, 0)
    return process, display, window, event_base.value


def measure(name, command, title, rounds, check=None):
    process, display, window, damage_base = start_client(command, title)
    results = {size: [] for size in SIZES}
    try:
        for round_number in range(rounds):
            for size in SIZES:
                results[size].append(resize(display, window, damage_base, size))
                if check and round_number == 0:
                    check(window, size)
    finally:
        process.terminate()
        process.wait()
    print(f"{name}:")
    for size, runs in results.items():
        firsts = [r[0] / 1e6 for r in runs if r[0] is not None]
        lasts = [r[1] / 1e6 for r in runs if r[1] is not None]
        frames = sorted({r[2] for r in runs})
        if not firsts:
            print(f"  {size[0]} x {size[1]}: no full paint seen")
            continue
        print(f"  {size[0]:4} x {size[1]:<4}  first full paint median {statistics.median(firsts):6.2f}"
              f" ms (max {max(firsts):6.2f}), last paint median {statistics.median(lasts):6.2f} ms,"
              f" full frames per resize {'/'.join(map(str, frames))}")


def main(argv):
    before = None
    if len(argv) > 2 and argv[1] == "--before":
        before = os.path.abspath(argv[2])
        argv = argv[:1] + argv[3:]
    build = os.path.abspath(argv[1] if len(argv) > 1 else "build")
    rounds = int(argv[2]) if len(argv) > 2 else 10
    with tempfile.TemporaryDirectory() as work:
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                 "2560x1440x24", "-nolisten", "tcp"], pass_fds=[write_end],
                                stderr=subprocess.DEVNULL)
        os.close(write_end)
        try:
            number = os.read(read_end, 64).decode().strip()
            os.environ.update(DISPLAY=f":{number}", SDL_VIDEODRIVER="x11",
                              XDG_STATE_HOME=os.path.join(work, "state"))
            os.environ.pop("WAYLAND_DISPLAY", None)
            menu = os.path.join(work, "menu.png")
            subprocess.run([os.path.join(build, "nivoru-replay"), "--png", menu], check=True,
                           stdout=subprocess.DEVNULL)

            def check(window, size):
                if window_probe.fit(window, menu) != 0:
                    sys.exit(f"window_resize: wrong picture at {size[0]} x {size[1]}")

            print(f"resize to redrawn frame, {rounds} rounds over {len(SIZES)} sizes:")
            measure("nivoru", [os.path.join(build, "nivoru")], "^Nivoru$", rounds, check)
            if before:
                measure("nivoru before", [os.path.join(before, "nivoru")], "^Nivoru$", rounds)
            text = os.path.join(HERE, "..", "README.md")
            measure("xterm (peer)", ["xterm", "-T", "peer", "-e", "sh", "-c",
                                     f"cat '{text}'; exec sleep 1000"], "^peer$", rounds)
        finally:
            xvfb.terminate()
            xvfb.wait()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
