#!/usr/bin/env python3
"""Draws the program's icon: a 32 x 32 picture in 16 colours (a 4-bit indexed PNG).

Two speech bubbles, an English "A" turning into a Japanese "あ". Run it to write remuto.png beside this
script, and remuto-64.png, remuto-128.png and remuto-256.png, the same picture with each pixel grown to a
square, for desktops and software centres that want larger icons. The pictures are committed, so the build
does not need Python.
"""
import pathlib
import struct
import zlib

# Index 0 is transparent; the others are the classic 16-colour display set without olive.
PALETTE = [
    (0, 0, 0), (0, 0, 0), (128, 0, 0), (0, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
    (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
    (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
COLOURS = {".": 0, "k": 1, "m": 2, "n": 4, "g": 8, "s": 7, "r": 9, "b": 12, "y": 11, "w": 15}

SIZE = 32
pixels = [[0] * SIZE for _ in range(SIZE)]


def bubble(left, top, right, bottom, fill, edge, tail):
    """A rounded box with a one-pixel edge and a small tail under it (tail: list of (x, y) cells)."""
    for y in range(top, bottom + 1):
        for x in range(left, right + 1):
            corner = (x in (left, right)) and (y in (top, bottom))
            if corner:
                continue
            border = x in (left, right) or y in (top, bottom)
            pixels[y][x] = COLOURS[edge] if border else COLOURS[fill]
    for x, y, colour in tail:
        pixels[y][x] = COLOURS[colour]


def glyph(left, top, rows, colour):
    for dy, row in enumerate(rows):
        for dx, cell in enumerate(row):
            if cell == "#":
                pixels[top + dy][left + dx] = COLOURS[colour]


# The English bubble, upper left, its tail pointing down-left.
bubble(1, 1, 19, 15, "b", "n", [(3, 16, "n"), (4, 16, "n"), (3, 17, "n"), (4, 15, "b"), (5, 15, "n")])
glyph(6, 3, [
    "...##...",
    "...##...",
    "..#..#..",
    "..#..#..",
    ".#....#.",
    ".######.",
    "#......#",
    "#......#",
    "#......#",
], "w")

# The Japanese bubble, lower right, over the first one, its tail pointing down-right.
bubble(11, 12, 30, 27, "r", "m", [(27, 28, "m"), (28, 28, "m"), (28, 29, "m"), (27, 27, "r"), (26, 27, "m")])
glyph(15, 14, [
    "....#.......",
    "..########..",
    "....#.......",
    "....#.......",
    "...######...",
    "..#.#...#...",
    ".#..#....##.",
    "#...#.....#.",
    "#..#......#.",
    "#.#......#..",
    ".#......#...",
    ".....###....",
], "w")

# A white gleam on each bubble's upper left.
pixels[2][2] = pixels[3][2] = pixels[2][3] = COLOURS["w"]
pixels[13][12] = pixels[14][12] = pixels[13][13] = COLOURS["y"]


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def png(scale=1):
    size = SIZE * scale
    raw = b""
    for row in pixels:
        wide = [cell for cell in row for _ in range(scale)]
        packed = bytes((wide[x] << 4) | wide[x + 1] for x in range(0, size, 2))
        raw += (b"\x00" + packed) * scale
    header = struct.pack(">IIBBBBB", size, size, 4, 3, 0, 0, 0)
    palette = b"".join(struct.pack("BBB", *rgb) for rgb in PALETTE)
    alpha = b"\x00"
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"PLTE", palette) + chunk(b"tRNS", alpha)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


if __name__ == "__main__":
    folder = pathlib.Path(__file__).resolve().parent
    (folder / "remuto.png").write_bytes(png())
    for scale in (2, 4, 8):
        (folder / f"remuto-{SIZE * scale}.png").write_bytes(png(scale))
