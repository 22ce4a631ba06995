#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Looks at terminal emulators' windows on an X display, for the terminal emulator test.

  terminal_x11_probe.py geometry WINDOW
      Prints the window's x, y, width and height on the root window.
  terminal_x11_probe.py colours X Y WIDTH HEIGHT
      Prints the colours of that part of the root window, most frequent first, as
      "count rrggbb" lines.
  terminal_x11_probe.py save X Y WIDTH HEIGHT FILE
      Writes that part of the root window to FILE as raw RGB bytes.
  terminal_x11_probe.py same X Y WIDTH HEIGHT FILE [SECONDS]
      Succeeds once that part of the root window is, pixel for pixel, the picture saved in
      FILE; looks again for SECONDS (default 5) before it prints where they differ and fails.
  terminal_x11_probe.py same-colours X Y WIDTH HEIGHT FILE [SECONDS]
      Like same, but only the number of pixels of each colour has to match: what moved (a
      cursor in another cell) does not count, what changed colour does.
  terminal_x11_probe.py has X Y WIDTH HEIGHT RRGGBB MINIMUM [SECONDS]
      Succeeds once at least MINIMUM pixels of that part have the colour RRGGBB; looks again
      for SECONDS (default 5), then prints the colours there and fails.
  terminal_x11_probe.py navy X Y WIDTH HEIGHT [SECONDS]
      Succeeds once most of that part is one dark blue (no red or green above 16, blue 40 to
      120): a screen of Nivoru's, whichever way the terminal rounds its colour.
  terminal_x11_probe.py focus WINDOW
      Gives the window the keyboard focus (there is no window manager to do it).
  terminal_x11_probe.py close WINDOW
      Asks the window to close, as a window manager's close button does (WM_DELETE_WINDOW).

Only the Python standard library and libX11 are needed.
"""

import collections
import ctypes
import sys
import time

from libx11 import ALL_PLANES, X, Z_PIXMAP, Image, open_display

X.XTranslateCoordinates.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                    ctypes.c_int, ctypes.c_int, ctypes.POINTER(ctypes.c_int),
                                    ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong)]
X.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
X.XRaiseWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]

X.XInternAtom.restype = ctypes.c_ulong
X.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
X.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                         ctypes.c_void_p]

REVERT_TO_PARENT = 2
CLIENT_MESSAGE = 33


class ClientMessage(ctypes.Structure):
    """XClientMessageEvent, padded to the size of an XEvent."""
    _fields_ = [
        ("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
        ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 12),
    ]


def grab(display, x, y, width, height):
    """The region as RGB bytes, 3 a pixel, row after row."""
    X.XSync(display, 0)
    pointer = X.XGetImage(display, X.XDefaultRootWindow(display), x, y, width, height,
                          ALL_PLANES, Z_PIXMAP)
    if not pointer:
        sys.exit(f"cannot read the screen at {x},{y} {width}x{height}")
    image = ctypes.cast(pointer, ctypes.POINTER(Image)).contents
    if image.bits_per_pixel != 32:
        sys.exit(f"a screen of {image.bits_per_pixel} bits a pixel; 24-bit colour is needed")
    raw = ctypes.string_at(image.data, image.bytes_per_line * height)
    out = bytearray(width * height * 3)
    little = image.byte_order == 0
    for row in range(height):
        line = raw[row * image.bytes_per_line:row * image.bytes_per_line + width * 4]
        target = row * width * 3
        for column in range(width):
            b = line[column * 4:column * 4 + 4]
            red, green, blue = (b[2], b[1], b[0]) if little else (b[1], b[2], b[3])
            out[target:target + 3] = bytes((red, green, blue))
            target += 3
    image.destroy_image(pointer)
    return bytes(out)


def colour_counts(pixels):
    return collections.Counter(pixels[i:i + 3].hex() for i in range(0, len(pixels), 3))


def region(args):
    return tuple(int(v) for v in args[:4])


def until(seconds, check):
    deadline = time.monotonic() + seconds
    while True:
        result = check()
        if result is None or time.monotonic() >= deadline:
            return result
        time.sleep(0.1)


def main():
    command, args = sys.argv[1], sys.argv[2:]
    display = open_display()
    if command == "geometry":
        window = int(args[0], 0)
        root = ctypes.c_ulong()
        x, y = ctypes.c_int(), ctypes.c_int()
        width, height, border, depth = (ctypes.c_uint() for _ in range(4))
        X.XGetGeometry(display, window, ctypes.byref(root), ctypes.byref(x), ctypes.byref(y),
                       ctypes.byref(width), ctypes.byref(height), ctypes.byref(border),
                       ctypes.byref(depth))
        child = ctypes.c_ulong()
        X.XTranslateCoordinates(display, window, root.value, 0, 0, ctypes.byref(x),
                                ctypes.byref(y), ctypes.byref(child))
        print(x.value, y.value, width.value, height.value)
    elif command == "colours":
        x, y, width, height = region(args)
        for colour, count in colour_counts(grab(display, x, y, width, height)).most_common():
            print(count, colour)
    elif command == "save":
        x, y, width, height = region(args)
        with open(args[4], "wb") as f:
            f.write(grab(display, x, y, width, height))
    elif command == "same":
        x, y, width, height = region(args)
        with open(args[4], "rb") as f:
            want = f.read()
        seconds = float(args[5]) if len(args) > 5 else 5.0

        def differs():
            got = grab(display, x, y, width, height)
            wrong = [i // 3 for i in range(0, len(want), 3) if got[i:i + 3] != want[i:i + 3]]
            if not wrong:
                return None
            first = wrong[0]
            return (f"{len(wrong)} of {width * height} pixels differ; the first at "
                    f"({x + first % width}, {y + first // width}): "
                    f"{got[first * 3:first * 3 + 3].hex()}, want "
                    f"{want[first * 3:first * 3 + 3].hex()}")

        problem = until(seconds, differs)
        if problem is not None:
            print(problem)
            sys.exit(1)
    elif command == "same-colours":
        x, y, width, height = region(args)
        with open(args[4], "rb") as f:
            want = colour_counts(f.read())
        seconds = float(args[5]) if len(args) > 5 else 5.0

        def differs():
            got = colour_counts(grab(display, x, y, width, height))
            if got == want:
                return None
            changed = sorted(set(got) | set(want), key=lambda c: -abs(got[c] - want[c]))
            return "; ".join(f"{c}: {got[c]} pixels, want {want[c]}"
                             for c in changed[:4] if got[c] != want[c])

        problem = until(seconds, differs)
        if problem is not None:
            print(problem)
            sys.exit(1)
    elif command == "has":
        x, y, width, height = region(args)
        colour, minimum = args[4].lower(), int(args[5])
        seconds = float(args[6]) if len(args) > 6 else 5.0
        counts = {}

        def missing():
            counts.clear()
            counts.update(colour_counts(grab(display, x, y, width, height)))
            return None if counts.get(colour, 0) >= minimum else True

        if until(seconds, missing) is not None:
            shown = ", ".join(f"{c} x{n}" for c, n in
                              collections.Counter(counts).most_common(6))
            print(f"{counts.get(colour, 0)} pixels of {colour}, want {minimum}; "
                  f"the region shows {shown}")
            sys.exit(1)
    elif command == "navy":
        x, y, width, height = region(args)
        seconds = float(args[4]) if len(args) > 4 else 5.0
        shown = []

        def not_navy():
            counts = colour_counts(grab(display, x, y, width, height))
            colour, count = counts.most_common(1)[0]
            shown[:] = [colour, count]
            r, g, b = bytes.fromhex(colour)
            return None if count * 2 > width * height and r <= 16 and g <= 16 and 40 <= b <= 120 \
                else True

        if until(seconds, not_navy) is not None:
            print(f"the most frequent colour is {shown[0]} ({shown[1]} pixels)")
            sys.exit(1)
    elif command == "focus":
        window = int(args[0], 0)
        X.XRaiseWindow(display, window)
        X.XSetInputFocus(display, window, REVERT_TO_PARENT, 0)
        X.XSync(display, 0)
    elif command == "close":
        window = int(args[0], 0)
        event = ClientMessage()
        event.type = CLIENT_MESSAGE
        event.window = window
        event.message_type = X.XInternAtom(display, b"WM_PROTOCOLS", 0)
        event.format = 32
        event.data[0] = X.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
        event.data[1] = 0  # CurrentTime
        X.XSendEvent(display, window, 0, 0, ctypes.byref(event))
        X.XSync(display, 0)
    else:
        sys.exit(f"unknown command {command}")


if __name__ == "__main__":
    main()
