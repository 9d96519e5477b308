#!/usr/bin/env python3
"""Draws the project's small theme images (PNG, RGBA) with a tiny supersampling
rasteriser, so no image tool is needed. Run from this folder; the output is committed."""
import math
import os
import struct
import sys
import zlib

SS = 4  # supersampling factor


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.cov = [[(0, 0, 0, 0.0)] * (w * SS) for _ in range(h * SS)]

    def plot(self, x, y, rgb, a):
        if 0 <= x < self.w * SS and 0 <= y < self.h * SS:
            r, g, b, old = self.cov[y][x]
            if a >= old:
                self.cov[y][x] = (rgb[0], rgb[1], rgb[2], a)

    def disc(self, cx, cy, rad, rgb, a=1.0):
        cx, cy, rad = cx * SS, cy * SS, rad * SS
        for y in range(int(cy - rad) - 1, int(cy + rad) + 2):
            for x in range(int(cx - rad) - 1, int(cx + rad) + 2):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= rad * rad:
                    self.plot(x, y, rgb, a)

    def line(self, x0, y0, x1, y1, width, rgb, a=1.0):
        steps = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
        for i in range(steps + 1):
            t = i / steps
            self.disc(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, width / 2.0, rgb, a)

    def rect(self, x, y, w, h, rgb, a=1.0):
        for yy in range(int(y * SS), int((y + h) * SS)):
            for xx in range(int(x * SS), int((x + w) * SS)):
                self.plot(xx, yy, rgb, a)

    def frame(self, x, y, w, h, width, rgb, a=1.0):
        self.rect(x, y, w, width, rgb, a)
        self.rect(x, y + h - width, w, width, rgb, a)
        self.rect(x, y, width, h, rgb, a)
        self.rect(x + w - width, y, width, h, rgb, a)

    def save(self, path):
        rows = []
        for y in range(self.h):
            row = bytearray([0])
            for x in range(self.w):
                rs = gs = bs = al = 0.0
                for sy in range(SS):
                    for sx in range(SS):
                        r, g, b, a = self.cov[y * SS + sy][x * SS + sx]
                        rs += r * a
                        gs += g * a
                        bs += b * a
                        al += a
                n = SS * SS
                if al > 0:
                    row += bytes([int(rs / al), int(gs / al), int(bs / al), int(255 * al / n)])
                else:
                    row += bytes([0, 0, 0, 0])
            rows.append(bytes(row))
        raw = b"".join(rows)

        def chunk(tag, data):
            c = struct.pack(">I", len(data)) + tag + data
            return c + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
        with open(path, "wb") as f:
            f.write(png)


WHITE = (255, 255, 255)
GREY = (173, 173, 173)
GREEN = (6, 175, 46)


def indicator(size, path):
    c = Canvas(size, size)
    dots = 12
    for i in range(dots):
        ang = 2 * math.pi * i / dots
        r = size * 0.36
        c.disc(size / 2 + r * math.cos(ang), size / 2 + r * math.sin(ang), size * 0.08, WHITE, 0.15 + 0.85 * i / dots)
    c.save(path)


def null_input(path):  # a monitor with a slash, 90x120 (shown at 45x60)
    c = Canvas(90, 120)
    c.frame(10, 30, 70, 48, 4, GREY)
    c.rect(41, 78, 8, 12, GREY)
    c.rect(28, 90, 34, 4, GREY)
    c.line(20, 84, 70, 24, 4, GREY)
    c.save(path)


def arrow(path, direction, rgb):  # 24x24 chevron, bold enough to read on a large strip button
    c = Canvas(24, 24)
    pts = {"left": [(15, 5), (8, 12), (15, 19)], "right": [(9, 5), (16, 12), (9, 19)],
           "up": [(5, 15), (12, 8), (19, 15)], "down": [(5, 9), (12, 16), (19, 9)]}[direction]
    for (a, b) in zip(pts, pts[1:]):
        c.line(a[0], a[1], b[0], b[1], 3, rgb)
    c.save(path)


def check(path, on):  # 20x20 check box
    c = Canvas(20, 20)
    c.frame(2, 2, 16, 16, 2, GREY)
    if on:
        c.rect(2, 2, 16, 16, GREEN)
        c.line(5, 10, 8.5, 13.5, 2.2, WHITE)
        c.line(8.5, 13.5, 15, 6, 2.2, WHITE)
    c.save(path)


def loading(path):  # device loading background, 200x120
    c = Canvas(200, 120)
    c.rect(0, 0, 200, 120, (40, 42, 48), 0.85)
    c.frame(60, 30, 80, 50, 3, GREY)
    for i in range(4):
        c.rect(70 + i * 16, 45, 10, 20, GREEN, 0.4 + 0.15 * i)
    c.save(path)


def date_arrow(path):  # 12x12 down triangle
    c = Canvas(12, 12)
    for y in range(4, 9):
        half = (8 - y) * 0.9
        c.rect(6 - half - 0.5, y, 2 * half + 1, 1, GREY)
    c.save(path)


if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else "."
    res = sys.argv[2] if len(sys.argv) > 2 else out
    indicator(16, os.path.join(out, "progressindicator_small.png"))
    indicator(32, os.path.join(out, "progressindicator_medium.png"))
    indicator(48, os.path.join(out, "progressindicator_big.png"))
    null_input(os.path.join(out, "icon_null_input_2x.png"))
    for d in ("left", "right", "up", "down"):
        arrow(os.path.join(out, "icon_arrow_%s_normal.png" % d), d, GREY)
        arrow(os.path.join(out, "icon_arrow_%s_hover.png" % d), d, WHITE)
        arrow(os.path.join(out, "icon_arrow_%s_disabled.png" % d), d, (80, 80, 80))
    check(os.path.join(out, "icon_checkbox_off.png"), False)
    check(os.path.join(out, "icon_checkbox_on.png"), True)
    loading(os.path.join(res, "bg_device_loading.png"))
    date_arrow(os.path.join(res, "icon_date_arrow_down_normal.png"))
