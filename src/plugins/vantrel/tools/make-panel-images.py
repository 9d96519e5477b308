#!/usr/bin/env python3
"""Draws the settings panel handle's tabs and the fader's groove and rod (PNG, RGBA) into
src/libs/korvores/darkstyle. Run from anywhere; the output is committed."""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, '..', '..', '..', 'libs', 'korvores', 'darkstyle'))
ORANGE = (230, 112, 7, 255)


def png(path, w, h, pixel):
    raw = b''.join(b'\x00' + b''.join(bytes(pixel(x, y)) for x in range(w)) for y in range(h))

    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xffffffff)

    data = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 6, 0, 0, 0))
    data += chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')
    with open(os.path.join(OUT, path), 'wb') as f:
        f.write(data)


def tab(right, pressed, arrow=None):
    arrow = arrow or ORANGE
    base = (48, 50, 56, 255) if not pressed else (31, 31, 31, 255)

    def pixel(x, y):
        # Rounded left corners, a 1 px border, an arrow in the middle.
        if (x < 4 and (y < 4 - x or y > 115 + x)):
            return (0, 0, 0, 0)
        if x == 0 or y == 0 or y == 119:
            return (99, 103, 115, 255)
        dy = abs(y - 60)
        ax = x - 13
        if 0 <= ax <= 10 and dy <= 10:
            edge = ax if right else 10 - ax
            if dy <= 10 - edge and dy >= 10 - edge - 3:
                return arrow
        return base
    return pixel


for name, right, pressed in (('qzhide_normal', True, False), ('qzhide_pressed', True, True),
                             ('qzShow_normal', False, False), ('qzShow_pressed', False, True)):
    png(name + '.png', 36, 120, tab(right, pressed))
# A handle that cannot be used: the arrow greyed.
for name, right in (('qzhide_disabled', True), ('qzShow_disabled', False)):
    png(name + '.png', 36, 120, tab(right, False, (78, 80, 86, 255)))

png('tbar_groove_normal.png', 40, 200,
    lambda x, y: (20, 21, 24, 255) if 17 <= x <= 22 else (48, 50, 56, 255))
png('tbar_rod_normal.png', 66, 34,
    lambda x, y: ORANGE if 15 <= y <= 18 else (150, 153, 160, 255) if 3 <= y <= 30 else (0, 0, 0, 0))
