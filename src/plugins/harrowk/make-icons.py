#!/usr/bin/env python3
# Draws the plug-in's small flat icons (a document with a folded corner, and the row
# button marks) as PNG files with the standard library only.
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def png(path, size, pixel):
    rows = b"".join(b"\x00" + b"".join(struct.pack("BBBB", *pixel(x, y)) for x in range(size)) for y in range(size))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def document(colour, size=32):
    def pixel(x, y):
        left, right, top, bottom, fold = 7, 24, 4, 27, 7
        if not (left <= x <= right and top <= y <= bottom):
            return (0, 0, 0, 0)
        if x > right - fold and y < top + fold:
            return (0, 0, 0, 0) if (x - (right - fold)) > (y - top) else (*colour, 160)
        border = x in (left, right) or y in (top, bottom)
        line = y in (12, 16, 20) and left + 3 <= x <= right - 3
        return (*colour, 255) if border or line else (*colour, 60)
    return pixel


def mark(colour, shape, size=16):
    def pixel(x, y):
        c = (*colour, 255)
        if shape == "edit" and abs((15 - x) - y) <= 1 and 2 <= x <= 13:
            return c
        if shape == "apply" and ((y == 8 + (x - 3) and 3 <= x <= 6) or (y == 11 - (x - 6) and 6 <= x <= 13)):
            return c
        if shape == "save" and (x in (2, 13) or y in (2, 13)) and 2 <= x <= 13 and 2 <= y <= 13:
            return c
        if shape == "save" and 5 <= x <= 10 and 2 <= y <= 5:
            return c
        if shape == "del" and (abs(x - y) <= 0 or abs(x + y - 15) <= 0) and 3 <= x <= 12:
            return c
        return (0, 0, 0, 0)
    return pixel


png(os.path.join(HERE, "icons/project_normal.png"), 32, document((170, 176, 190)))
png(os.path.join(HERE, "icons/project_hover_normal.png"), 32, document((230, 234, 242)))
png(os.path.join(HERE, "icons/projecte_pressed_normal.png"), 32, document((64, 150, 255)))
png(os.path.join(HERE, "images/icon_project_normal.png"), 32, document((64, 150, 255)))
for name, colour in (("edit", (64, 150, 255)), ("apply", (64, 150, 255)), ("save", (64, 150, 255)), ("del", (230, 70, 70))):
    png(os.path.join(HERE, "images/icon_setting_project_%s.png" % name), 16, mark(colour, name))
