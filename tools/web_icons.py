#!/usr/bin/python3
"""Writes the web page's icons into a folder: icon.svg (the tab's icon) and PNG files
of 192 and 512 pixels for the installed app, all one arrow pointer of our own, drawn on
the UNCHANGED colour as the editor's grid shows it.

Usage: tools/web_icons.py FOLDER"""
import os
import struct
import sys
import zlib

# The pointer, one text row per pixel row: X its black edge, 1 its white inside.
POINTER = ["X...............", "XX..............", "X1X.............", "X11X............",
           "X111X...........", "X1111X..........", "X11111X.........", "X111111X........",
           "X1111111X.......", "X11111XXXX......", "X11X11X.........", "X1X.X11X........",
           "XX..X11X........", "X....X11X.......", ".....X11X.......", "......XX........"]
COLOURS = {".": (0x55, 0xFF, 0xFF), "X": (0, 0, 0), "1": (0xFF, 0xFF, 0xFF)}
# The icon is the 16 x 16 pointer on an 18 x 18 field, a pixel of margin on each side.
FIELD = 18


def svg():
    paths = []
    for colour, mark in (("#000", "X"), ("#fff", "1")):
        runs = []
        for y, row in enumerate(POINTER):
            x = 0
            while x < 16:
                if row[x] != mark:
                    x += 1
                    continue
                start = x
                while x < 16 and row[x] == mark:
                    x += 1
                runs.append("M%d %dh%dv1h-%dz" % (start, y, x - start, x - start))
        paths.append('<path fill="%s" d="%s"/>' % (colour, "".join(runs)))
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="-1 -1 18 18" '
            'shape-rendering="crispEdges">\n<rect x="-1" y="-1" width="18" height="18" '
            'fill="#55ffff"/>\n%s\n</svg>\n' % "\n".join(paths))


def png(size):
    """The icon at size x size pixels, each pointer pixel a square of whole pixels."""
    scale = size // FIELD
    margin = (size - FIELD * scale) // 2 + scale
    lines = []
    for y in range(size):
        line = bytearray([0])  # no filter
        row = (y - margin) // scale
        for x in range(size):
            column = (x - margin) // scale
            mark = POINTER[row][column] if 0 <= row < 16 and 0 <= column < 16 else "."
            line += bytes(COLOURS[mark])
        lines.append(bytes(line))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(b"".join(lines), 9)) + chunk(b"IEND", b""))


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    folder = sys.argv[1]
    with open(os.path.join(folder, "icon.svg"), "w") as file:
        file.write(svg())
    for size in (192, 512):
        with open(os.path.join(folder, "icon-%d.png" % size), "wb") as file:
            file.write(png(size))
    return 0


if __name__ == "__main__":
    sys.exit(main())
