# SPDX-License-Identifier: GPL-2.0-or-later
"""The window's picture as the window test expects it, worked out apart from the program.

placement() is the size rule: the largest 4:3 picture that fits, at a whole scale where that
fills at least 90 % of the limiting side, else the frame repeated by the next whole number
and smoothed down to the fit (below 1 x, smoothed down as it is). scaled() draws the frame
that way: each output pixel samples the repeated frame at its centre and blends the two
nearest repeated pixels in each direction, in 1/256 steps, rounding once at the end.
measure() finds the picture in a screenshot by its colours: every screen of the program has
a coloured edge, and the borders are black.
"""

WIDTH, HEIGHT = 640, 480


def placement(width, height):
    """(x, y, picture width, picture height, prescale) in a drawable of width x height."""
    width, height = max(0, width), max(0, height)
    if width * HEIGHT > height * WIDTH:
        fit = (height * WIDTH // HEIGHT, height)
    else:
        fit = (width, width * HEIGHT // WIDTH)
    whole = min(width // WIDTH, height // HEIGHT)
    if whole >= 1 and 10 * whole * WIDTH >= 9 * fit[0]:
        size, prescale = (whole * WIDTH, whole * HEIGHT), whole
    else:
        size, prescale = fit, whole + 1
    return (width - size[0]) // 2, (height - size[1]) // 2, size[0], size[1], prescale


def taps(surface_size, prescale, size):
    repeated = prescale * surface_size
    result = []
    for i in range(size):
        position = max(0, ((2 * i + 1) * repeated - size) * 256 // (2 * size))
        left = min(position >> 8, repeated - 1)
        right = min(left + 1, repeated - 1)
        first, second = left // prescale, right // prescale
        result.append((first, second, 0 if first == second else position & 255))
    return result


def scaled(picture, place):
    """The picture (width, height, RGB rows) drawn at place: a list of RGB rows."""
    _, _, rows = picture
    _, _, width, height, prescale = place
    columns = taps(WIDTH, prescale, width)
    pixels = [[tuple(row[3 * x:3 * x + 3]) for x in range(WIDTH)] for row in rows]
    cache = {}
    out = []
    for first, second, down in taps(HEIGHT, prescale, height):
        key = (first, second, down)
        if key not in cache:
            top, bottom = pixels[first], pixels[second]
            line = bytearray(3 * width)
            for x, (left, right, across) in enumerate(columns):
                a, b, c, d = top[left], top[right], bottom[left], bottom[right]
                if a == b == c == d:
                    line[3 * x:3 * x + 3] = bytes(a)
                    continue
                for k in range(3):
                    upper = a[k] * (256 - across) + b[k] * across
                    lower = c[k] * (256 - across) + d[k] * across
                    line[3 * x + k] = (upper * (256 - down) + lower * down + 32768) >> 16
            cache[key] = bytes(line)
        out.append(cache[key])
    return out


def framed(picture, width, height):
    """A whole window of width x height: the picture placed on black."""
    place = placement(width, height)
    x, y, picture_width, picture_height, _ = place
    black = b"\0\0\0"
    inner = scaled(picture, place) if picture_width and picture_height else []
    rows = [black * width] * y
    rows += [black * x + line + black * (width - x - picture_width) for line in inner]
    rows += [black * width] * (height - len(rows))
    return rows


def measure(rows, width):
    """(left, top, right, bottom) of the pixels that are not black, right and bottom exclusive."""
    black = b"\0\0\0" * width
    lit = [y for y, line in enumerate(rows) if line != black]
    if not lit:
        return None
    left, right = width, 0
    for y in lit:
        line = rows[y]
        first = next(x for x in range(width) if line[3 * x:3 * x + 3] != b"\0\0\0")
        last = next(x for x in range(width - 1, -1, -1) if line[3 * x:3 * x + 3] != b"\0\0\0")
        left, right = min(left, first), max(right, last + 1)
    return left, lit[0], right, lit[-1] + 1
