#!/usr/bin/env python3
"""Writes a hostile transfer file and the exact output the tool must leave
after OK with the default settings.

  gen_hostile.py KIND SCALE INPUT EXPECTED

Every file starts with the records of a drawing in paper millimetres ("bz")
and its current attributes, and holds 200 full circles at distinct centres
spread through the hostile part, so that the output is known exactly: the
attribute commands, then per circle (x, y, r) the lines
"x-r-1 y x+r+1 y" and "x y+r+1 x y-r-1". SCALE (1 by default in tools/faults,
larger with CL_LARGE=1) multiplies the hostile part:

  longtext  one text record of 64 MB per SCALE (a single line of that size)
  tokens    one line of ten million tokens per SCALE
  records   per SCALE: a million "pl" groups of two lines, a million "msg"
            dimensions, one "pl" group of a million lines, a million
            attribute changes and a million indexed points
  bigtoken  circles whose numbers are tokens of 16 MB per SCALE (leading
            zeros, trailing fractional zeros); the values are still exact
  crowded   after the 200 circles, 250 000 per SCALE more on a grid of
            pitch 1.01e-10, just above the tolerance under which two centres
            are the same: all distinct, all within a few hundred nanometres.
            Their lines are not known exactly here, so EXPECTED is only the
            beginning of the output; it holds side * side more pairs
            (side = 500 * sqrt(SCALE), printed on stdout)
"""
import sys

HEADER = b"bz\r\nlg1\r\nly2\r\nlc2\r\nlt1\r\nlw0\r\n"
OUTPUT_HEADER = HEADER
CIRCLES = 200
MB = 1 << 20


def circle(i):
    return 1000 + 100 * i, 5000 - 7 * i, 10 + i % 5


def circle_record(i):
    x, y, r = circle(i)
    return b"ci %d %d %d\r\n" % (x, y, r)


def expected_output():
    out = [OUTPUT_HEADER]
    for i in range(CIRCLES):
        x, y, r = circle(i)
        out.append(b"%d %d %d %d\r\n" % (x - r - 1, y, x + r + 1, y))
        out.append(b"%d %d %d %d\r\n" % (x, y + r + 1, x, y - r - 1))
    return b"".join(out)


def write_interleaved(f, parts):
    """Writes the hostile parts with the circles spread evenly among them."""
    parts = list(parts)
    for k, part in enumerate(parts):
        first = k * CIRCLES // len(parts)
        last = (k + 1) * CIRCLES // len(parts)
        for i in range(first, last):
            f.write(circle_record(i))
        part(f)


def repeat(f, unit, count, chunk=1 << 16):
    block = unit * chunk
    for _ in range(count // chunk):
        f.write(block)
    f.write(unit * (count % chunk))


def longtext(scale):
    size = 64 * MB * scale
    def text(f):
        f.write(b'ch 0 0 1 0 "')
        # "円" in CP932, then ASCII: both byte widths in one line
        repeat(f, b"\x89\x7e", size // 4)
        repeat(f, b"ab", size // 4)
        f.write(b"\r\n")
    return [text]


def tokens(scale):
    def line(f):
        f.write(b"0 0 1 1")
        repeat(f, b" 7", 10_000_000 * scale - 4)
        f.write(b"\r\n")
    return [line]


def records(scale):
    n = 1_000_000 * scale
    return [
        lambda f: repeat(f, b"pl\r\n0 0 1 1\r\n1 1 2 0\r\n#\r\n", n),
        lambda f: repeat(f, b'msg\r\n0 0 10 0\r\ncs 0 1 2 0 "10\r\n', n),
        lambda f: (f.write(b"pl\r\n"), repeat(f, b"3 4 5 6\r\n", n), f.write(b"#\r\n")),
        lambda f: repeat(f, b"lc3\r\nlt2\r\nlc2\r\nlt1\r\n", n // 4),
        lambda f: repeat(f, b"hp5ln 10 20\r\nhp7ci 1 2\r\n", n // 2),
    ]


def bigtoken(scale):
    size = 16 * MB * scale
    def digits(f):
        # The first circle again, its numbers written with a flood of zeros.
        x, y, r = circle(0)
        f.write(b"ci ")
        repeat(f, b"0", size)
        f.write(b"%d %d." % (x, y))
        repeat(f, b"0", size)
        f.write(b" %d.%s\r\n" % (r, b"0" * 100))
    return [digits, lambda f: None]


CROWDED_PITCH = 1.01e-10


def crowded(scale):
    side = int(500 * scale ** 0.5)
    print(side * side)
    def grid(f):
        for i in range(side):
            f.write(b"".join(b"ci %r %r 1\r\n" % (i * CROWDED_PITCH, j * CROWDED_PITCH)
                             for j in range(side)))
    return [lambda f: None, grid]


def main():
    if len(sys.argv) != 5 or sys.argv[1] not in ("longtext", "tokens", "records", "bigtoken", "crowded"):
        sys.exit(__doc__)
    kind, scale, path, expected = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
    with open(path, "wb") as f:
        f.write(HEADER)
        write_interleaved(f, globals()[kind](scale))
    with open(expected, "wb") as f:
        f.write(expected_output())


if __name__ == "__main__":
    main()
