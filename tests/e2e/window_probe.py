# SPDX-License-Identifier: GPL-2.0-or-later
"""Looks at the program's window on an X display, for the window test and the window bench.

  window_probe.py wait-window TITLE
      Prints "ready" once it watches the display, then, when a top-level window named TITLE is
      mapped, its id and the wall-clock time of the mapping in nanoseconds.
  window_probe.py match WINDOW EXPECTED.png SCALE X Y [FAILURE-PREFIX]
      Succeeds when the window shows EXPECTED.png repeated SCALE times in each direction with
      its top-left corner at (X, Y) and black everywhere else. The program may still be
      working through the keys it was sent, so the window is looked at again for a few
      seconds before the answer is no; then the last picture is written to
      FAILURE-PREFIX-actual.png and the expected one to FAILURE-PREFIX-expected.png.
  window_probe.py fit WINDOW EXPECTED.png [FAILURE-PREFIX]
      Succeeds when the window, whatever its size, shows EXPECTED.png as window_fit.py places
      and scales it, and the picture found in it by its colours is centred and fills at least
      90 % of the limiting side; prints what it found. Looked at again for a few seconds, as
      for match.
  window_probe.py with-cursor PICTURE.png ROW COLUMN OUT.png
      Writes PICTURE.png as a reply in progress looks in the window: a steady underline on
      pixel rows 13 and 14 of the cell at ROW, COLUMN (1-based), in the colour of the text
      before it on the row (the reply typed so far, or the "? " before it).
  window_probe.py close WINDOW
      Asks the window to close, as a window manager's close button does.
  window_probe.py add-keys KEYSYM...
      Puts each keysym (aacute, ntilde) on a spare key of the keyboard map. xdotool types a
      character missing from the map by rebinding a key for that one stroke, and a client
      that reads the stroke after the binding is undone sees nothing; a key of its own for
      every character typed avoids that race.

Only the Python standard library and libX11 are needed.
"""

import ctypes
import struct
import sys
import time
import zlib

import window_fit
from libx11 import ALL_PLANES, X, Z_PIXMAP, Image, open_display

X.XInternAtom.restype = ctypes.c_ulong
X.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
X.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
X.XFlush.argtypes = [ctypes.c_void_p]
X.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
X.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
X.XDisplayKeycodes.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                              ctypes.POINTER(ctypes.c_int)]
X.XGetKeyboardMapping.restype = ctypes.POINTER(ctypes.c_ulong)
X.XGetKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int,
                                  ctypes.POINTER(ctypes.c_int)]
X.XChangeKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                     ctypes.POINTER(ctypes.c_ulong), ctypes.c_int]
X.XStringToKeysym.restype = ctypes.c_ulong
X.XStringToKeysym.argtypes = [ctypes.c_char_p]
X.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                         ctypes.c_void_p]

MAP_NOTIFY = 19
CLIENT_MESSAGE = 33
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19


class MapEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", ctypes.c_ulong),
                ("window", ctypes.c_ulong), ("override_redirect", ctypes.c_int)]


class ClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]


class Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xmap", MapEvent), ("xclient", ClientMessageEvent),
                ("pad", ctypes.c_long * 24)]


def window_name(display, window):
    name = ctypes.c_char_p()
    if X.XFetchName(display, window, ctypes.byref(name)) and name.value is not None:
        return name.value.decode("utf-8", "replace")
    return None


def wait_window(title):
    display = open_display("window_probe: ")
    X.XSelectInput(display, X.XDefaultRootWindow(display), SUBSTRUCTURE_NOTIFY_MASK)
    X.XSync(display, 0)
    print("ready", flush=True)
    event = Event()
    while True:
        X.XNextEvent(display, ctypes.byref(event))
        if event.type == MAP_NOTIFY and window_name(display, event.xmap.window) == title:
            print(event.xmap.window, time.time_ns(), flush=True)
            return 0


def capture(display, window):
    """The window's pixels as rows of RGB bytes."""
    root = ctypes.c_ulong()
    x, y = ctypes.c_int(), ctypes.c_int()
    width, height, border, depth = (ctypes.c_uint() for _ in range(4))
    if not X.XGetGeometry(display, window, ctypes.byref(root), ctypes.byref(x), ctypes.byref(y),
                          ctypes.byref(width), ctypes.byref(height), ctypes.byref(border),
                          ctypes.byref(depth)):
        sys.exit("window_probe: no such window")
    pointer = X.XGetImage(display, window, 0, 0, width.value, height.value, ALL_PLANES, Z_PIXMAP)
    if not pointer:
        sys.exit("window_probe: cannot read the window's pixels")
    image = Image.from_address(pointer)
    if image.bits_per_pixel != 32 or (image.red_mask, image.green_mask, image.blue_mask) != (
            0xFF0000, 0xFF00, 0xFF):
        sys.exit("window_probe: the display is not 24-bit true colour")
    data = ctypes.string_at(image.data, image.bytes_per_line * image.height)
    # Little-endian pixels are blue, green, red, unused; big-endian ones the other way round.
    blue, green, red = (0, 1, 2) if image.byte_order == 0 else (3, 2, 1)
    rows = []
    for row in range(image.height):
        line = data[row * image.bytes_per_line:row * image.bytes_per_line + 4 * image.width]
        rgb = bytearray(3 * image.width)
        rgb[0::3], rgb[1::3], rgb[2::3] = line[red::4], line[green::4], line[blue::4]
        rows.append(bytes(rgb))
    return image.width, image.height, rows


def read_png(path):
    """An 8-bit RGB PNG, as nivoru-replay writes it, as rows of RGB bytes."""
    with open(path, "rb") as file:
        data = file.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"window_probe: {path} is not a PNG")
    position, compressed = 8, b""
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        body = data[position + 8:position + 8 + length]
        if kind == b"IHDR":
            width, height, bits, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if (bits, colour, interlace) != (8, 2, 0):
                sys.exit(f"window_probe: {path} is not 8-bit RGB without interlacing")
        elif kind == b"IDAT":
            compressed += body
        position += 12 + length
    raw = zlib.decompress(compressed)
    stride, rows, previous = 3 * width, [], bytearray(3 * width)
    for row in range(height):
        start = row * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - 3] if i >= 3 else 0
            up = previous[i]
            upper_left = previous[i - 3] if i >= 3 else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                guess = left + up - upper_left
                near = min((abs(guess - left), 0, left), (abs(guess - up), 1, up),
                           (abs(guess - upper_left), 2, upper_left))
                line[i] = (line[i] + near[2]) & 0xFF
        rows.append(bytes(line))
        previous = line
    return width, height, rows


def write_png(path, width, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(
            ">I", zlib.crc32(kind + body))
    header = struct.pack(">IIBBBBB", width, len(rows), 8, 2, 0, 0, 0)
    pixels = zlib.compress(b"".join(b"\0" + row for row in rows))
    with open(path, "wb") as file:
        file.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", pixels) +
                   chunk(b"IEND", b""))


def placed(expected, scale, left, top, width, height):
    """What a window of width x height shows: the picture scaled and placed on black."""
    picture_width, _, picture_rows = expected
    black = b"\0\0\0"
    rows = []
    for y in range(height):
        source = (y - top) // scale
        if y < top or source >= len(picture_rows):
            rows.append(black * width)
            continue
        line = picture_rows[source]
        scaled = b"".join(line[3 * x:3 * x + 3] * scale for x in range(picture_width))
        full = black * left + scaled
        rows.append((full + black * width)[:3 * width])
    return rows


def describe_difference(actual, wanted, width):
    different = 0
    first = None
    for y, (got, want) in enumerate(zip(actual, wanted)):
        if got == want:
            continue
        for x in range(width):
            if got[3 * x:3 * x + 3] != want[3 * x:3 * x + 3]:
                different += 1
                if first is None:
                    first = (x, y, got[3 * x:3 * x + 3].hex(), want[3 * x:3 * x + 3].hex())
    x, y, got, want = first
    return f"{different} pixels differ; the first at ({x}, {y}) is #{got}, expected #{want}"


def match(window, expected_path, scale, left, top, failure_prefix=None):
    display = open_display("window_probe: ")
    expected = read_png(expected_path)
    deadline = time.monotonic() + 5
    while True:
        width, height, actual = capture(display, window)
        wanted = placed(expected, scale, left, top, width, height)
        if actual == wanted:
            return 0
        if time.monotonic() > deadline:
            break
        time.sleep(0.1)
    print(f"window_probe: the {width} x {height} window does not show {expected_path} at scale "
          f"{scale} from ({left}, {top}): {describe_difference(actual, wanted, width)}",
          file=sys.stderr)
    if failure_prefix:
        write_png(failure_prefix + "-actual.png", width, actual)
        write_png(failure_prefix + "-expected.png", width, wanted)
    return 1


def found_picture(actual, width, height):
    """What the screenshot shows of the picture, or why it is wrong."""
    box = window_fit.measure(actual, width)
    if box is None:
        return False, "no picture at all"
    left, top, right, bottom = box
    fill = max((right - left) / width, (bottom - top) / height)
    text = (f"picture {right - left} x {bottom - top} at ({left}, {top}) in the {width} x {height}"
            f" window, {100 * fill:.1f} % of the limiting side")
    centred = abs(left - (width - right)) <= 1 and abs(top - (height - bottom)) <= 1
    return fill >= 0.9 and centred, text


def fit(window, expected_path, failure_prefix=None):
    display = open_display("window_probe: ")
    expected = read_png(expected_path)
    deadline = time.monotonic() + 5
    wanted, size = None, None
    while True:
        width, height, actual = capture(display, window)
        if size != (width, height):
            size, wanted = (width, height), window_fit.framed(expected, width, height)
        if actual == wanted:
            good, text = found_picture(actual, width, height)
            print(("ok: " if good else "window_probe: not centred or too small: ") + text)
            return 0 if good else 1
        if time.monotonic() > deadline:
            break
        time.sleep(0.1)
    print(f"window_probe: the {width} x {height} window does not show {expected_path} at "
          f"{window_fit.placement(width, height)}: {describe_difference(actual, wanted, width)}"
          f"; {found_picture(actual, width, height)[1]}", file=sys.stderr)
    if failure_prefix:
        write_png(failure_prefix + "-actual.png", width, actual)
        write_png(failure_prefix + "-expected.png", width, wanted)
    return 1


def with_cursor(picture_path, row, column, out_path):
    width, _, rows = read_png(picture_path)
    rows = [bytearray(line) for line in rows]
    left, top = 8 * (column - 1), 16 * (row - 1)
    # The text colour is whatever differs from the background nearest before the cursor.
    background = bytes(rows[top][3 * left:3 * left + 3])
    ink = None
    for x in range(left - 1, -1, -1):
        for y in range(top, top + 16):
            pixel = bytes(rows[y][3 * x:3 * x + 3])
            if ink is None and pixel != background:
                ink = pixel
    if ink is None:
        sys.exit(f"window_probe: no text before row {row}, column {column}")
    for y in (top + 13, top + 14):
        rows[y][3 * left:3 * left + 24] = ink * 8
    write_png(out_path, width, [bytes(line) for line in rows])
    return 0


def close(window):
    display = open_display("window_probe: ")
    event = Event()
    event.xclient.type = CLIENT_MESSAGE
    event.xclient.window = window
    event.xclient.message_type = X.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.xclient.format = 32
    event.xclient.data[0] = X.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    X.XSendEvent(display, window, 0, 0, ctypes.byref(event))
    X.XSync(display, 0)
    return 0


def add_keys(names):
    display = open_display("window_probe: ")
    first, last = ctypes.c_int(), ctypes.c_int()
    X.XDisplayKeycodes(display, ctypes.byref(first), ctypes.byref(last))
    count = last.value - first.value + 1
    per_key = ctypes.c_int()
    table = X.XGetKeyboardMapping(display, first.value, count, ctypes.byref(per_key))
    spare = [first.value + key for key in range(count)
             if not any(table[key * per_key.value + i] for i in range(per_key.value))]
    if len(spare) < len(names):
        sys.exit("window_probe: not enough spare keys in the keyboard map")
    for keycode, name in zip(spare, names):
        keysym = X.XStringToKeysym(name.encode())
        if not keysym:
            sys.exit(f"window_probe: no keysym named {name}")
        X.XChangeKeyboardMapping(display, keycode, 2, (ctypes.c_ulong * 2)(keysym, keysym), 1)
    X.XSync(display, 0)
    return 0


def main(argv):
    if len(argv) == 3 and argv[1] == "wait-window":
        return wait_window(argv[2])
    if len(argv) in (7, 8) and argv[1] == "match":
        return match(int(argv[2], 0), argv[3], int(argv[4]), int(argv[5]), int(argv[6]),
                     argv[7] if len(argv) == 8 else None)
    if len(argv) in (4, 5) and argv[1] == "fit":
        return fit(int(argv[2], 0), argv[3], argv[4] if len(argv) == 5 else None)
    if len(argv) == 6 and argv[1] == "with-cursor":
        return with_cursor(argv[2], int(argv[3]), int(argv[4]), argv[5])
    if len(argv) == 3 and argv[1] == "close":
        return close(int(argv[2], 0))
    if len(argv) >= 3 and argv[1] == "add-keys":
        return add_keys(argv[2:])
    sys.exit(__doc__)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
