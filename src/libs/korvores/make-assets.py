#!/usr/bin/env python3
"""Draws the desktop's small pictures (PNG, RGBA; SVG for the mask shapes; one ICO) with a
tiny supersampling rasteriser, so no image tool is needed. Run from this folder; the
output is committed. Pictures of the core, settings and configuration plug-ins are
written into their folders too, so that all pictures share one look."""
import math
import os
import struct
import zlib

SS = 3
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..', '..'))

ORANGE = (230, 112, 7)
GREY = (160, 160, 166)
LIGHT = (220, 220, 220)
WHITE = (255, 255, 255)
GREEN = (6, 175, 46)
RED = (214, 52, 52)
YELLOW = (230, 190, 30)


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[(0, 0, 0, 0)] * w for _ in range(h)]

    def shape(self, inside, rgb, alpha=255):
        for y in range(self.h):
            for x in range(self.w):
                hits = 0
                for sy in range(SS):
                    for sx in range(SS):
                        if inside(x + (sx + 0.5) / SS, y + (sy + 0.5) / SS):
                            hits += 1
                if hits:
                    a = alpha * hits // (SS * SS)
                    r, g, b, old = self.px[y][x]
                    if a >= old:
                        self.px[y][x] = (rgb[0], rgb[1], rgb[2], a)
                    else:
                        self.px[y][x] = (r, g, b, old)

    def rect(self, x0, y0, x1, y1, rgb, alpha=255):
        self.shape(lambda x, y: x0 <= x < x1 and y0 <= y < y1, rgb, alpha)

    def disc(self, cx, cy, r, rgb, alpha=255):
        self.shape(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, rgb, alpha)

    def ring(self, cx, cy, r, t, rgb):
        self.shape(lambda x, y: (r - t) ** 2 <= (x - cx) ** 2 + (y - cy) ** 2 <= r * r, rgb)

    def poly(self, pts, rgb, alpha=255):
        def inside(x, y):
            c = False
            j = len(pts) - 1
            for i in range(len(pts)):
                xi, yi = pts[i]
                xj, yj = pts[j]
                if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    c = not c
                j = i
            return c
        self.shape(inside, rgb, alpha)

    def png(self):
        raw = b''.join(b'\x00' + b''.join(bytes(p) for p in row) for row in self.px)
        def chunk(kind, data):
            c = kind + data
            return struct.pack('>I', len(data)) + c + struct.pack('>I', zlib.crc32(c) & 0xffffffff)
        return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', self.w, self.h, 8, 6, 0, 0, 0))
                + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))

    def ico(self):
        # One 32-bit BMP entry with an empty AND mask.
        rows = b''.join(b''.join(bytes((p[2], p[1], p[0], p[3])) for p in row) for row in reversed(self.px))
        mask = b'\x00' * (((self.w + 31) // 32) * 4 * self.h)
        bmp = struct.pack('<IiiHHIIiiII', 40, self.w, self.h * 2, 1, 32, 0, len(rows) + len(mask), 0, 0, 0, 0) + rows + mask
        return struct.pack('<HHH', 0, 1, 1) + struct.pack('<BBBBHHII', self.w, self.h, 0, 0, 1, 32, len(bmp), 22) + bmp


def write(path, data):
    path = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(data)


def star_points(cx, cy, r, inner, n=5):
    pts = []
    for i in range(2 * n):
        a = math.pi * i / n - math.pi / 2
        rr = r if i % 2 == 0 else inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def heart_inside(s):
    def inside(x, y):
        u = (x / s - 0.5) * 2.6
        v = (0.45 - y / s) * 2.6
        return (u * u + v * v - 1) ** 3 - u * u * v ** 3 <= 0
    return inside


# The layer-mask shapes, each as SVG and as PNG (white on transparent, 64 x 64).
SHAPES = {
    'diamond': ('<polygon points="32,2 62,32 32,62 2,32"/>', lambda c: c.poly([(32, 2), (62, 32), (32, 62), (2, 32)], WHITE)),
    'ellipse': ('<ellipse cx="32" cy="32" rx="30" ry="20"/>',
                lambda c: c.shape(lambda x, y: ((x - 32) / 30) ** 2 + ((y - 32) / 20) ** 2 <= 1, WHITE)),
    'heart': ('<path d="M32,58 C10,42 2,30 2,19 C2,9 10,3 18,3 C25,3 30,8 32,13 C34,8 39,3 46,3 C54,3 62,9 62,19 C62,30 54,42 32,58 Z"/>',
              lambda c: c.shape(heart_inside(64), WHITE)),
    'moon': ('<path d="M40,4 A28,28 0 1 0 60,44 A22,22 0 1 1 40,4 Z"/>',
             lambda c: c.shape(lambda x, y: (x - 32) ** 2 + (y - 32) ** 2 <= 28 ** 2 and (x - 44) ** 2 + (y - 24) ** 2 > 22 ** 2, WHITE)),
    'round': ('<circle cx="32" cy="32" r="30"/>', lambda c: c.disc(32, 32, 30, WHITE)),
    'star': ('<polygon points="%s"/>' % ' '.join('%.1f,%.1f' % p for p in star_points(32, 34, 30, 12)),
             lambda c: c.poly(star_points(32, 34, 30, 12), WHITE)),
}
for name, (svg, draw) in SHAPES.items():
    write('src/libs/korvores/shape/%s.svg' % name,
          ('<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64" fill="#ffffff">%s</svg>\n' % svg).encode())
    c = Canvas(64, 64)
    draw(c)
    write('src/libs/korvores/shape/%s.png' % name, c.png())

# Language flags (24 x 16), drawn as stripes in each language's colours.
FLAGS = {
    'zh_cn': [('h', [(222, 41, 16)])],
    'de': [('h', [(0, 0, 0), (221, 0, 0), (255, 206, 0)])],
    'en': [('h', [(178, 34, 52), WHITE, (178, 34, 52), WHITE, (178, 34, 52)])],
    'es': [('h', [(170, 21, 27), (241, 191, 0), (241, 191, 0), (170, 21, 27)])],
    'fr': [('v', [(0, 35, 149), WHITE, (237, 41, 57)])],
    'ru': [('h', [WHITE, (0, 57, 166), (213, 43, 30)])],
}
for name, parts in FLAGS.items():
    c = Canvas(24, 16)
    for kind, colours in parts:
        n = len(colours)
        for i, col in enumerate(colours):
            if kind == 'h':
                c.rect(0, 16 * i / n, 24, 16 * (i + 1) / n, col)
            else:
                c.rect(24 * i / n, 0, 24 * (i + 1) / n, 16, col)
    if name == 'zh_cn':
        c.poly(star_points(5, 5, 3.5, 1.4), (255, 222, 0))
    if name == 'en':
        c.rect(0, 0, 11, 9, (60, 59, 110))
    write('src/libs/korvores/languageicon/%s.png' % name, c.png())

# Window shadow pieces (10 px), fading from the panel outwards.
def shadow(w, h, fx, fy):
    c = Canvas(w, h)
    for y in range(h):
        for x in range(w):
            d = max(fx(x), fy(y))
            c.px[y][x] = (0, 0, 0, int(120 * (1 - d / 10.0)) if d < 10 else 0)
    return c
edge = lambda v: v
inv = lambda v: 9 - v
none = lambda v: 0
for name, (w, h, fx, fy) in {
    'left': (10, 10, inv, none), 'right': (10, 10, edge, none), 'top': (10, 10, none, inv), 'bottom': (10, 10, none, edge),
    'left_top': (10, 10, inv, inv), 'right_top': (10, 10, edge, inv),
    'left_bottom': (10, 10, inv, edge), 'right_bottom': (10, 10, edge, edge)}.items():
    write('src/libs/korvores/darkstyle/shadow_%s.png' % name, shadow(w, h, fx, fy).png())


def server_icon(colour, size=24):
    c = Canvas(size, size)
    s = size / 24.0
    for i in range(3):
        c.rect(4 * s, (3 + 6.5 * i) * s, 20 * s, (8 + 6.5 * i) * s, GREY)
        c.disc(16.5 * s, (5.5 + 6.5 * i) * s, 1.4 * s, colour)
    return c


def device_icon(colour):
    c = Canvas(20, 20)
    c.rect(2, 5, 18, 15, GREY)
    c.disc(14.5, 10, 2.2, colour)
    return c


for name, col in {'pemoserver_connected_normal': GREEN, 'pemoserver_disconnected_normal': RED,
                  'pemoserver_hover': ORANGE}.items():
    write('src/libs/korvores/darkstyle/%s.png' % name, server_icon(col).png())
for name, col in {'device_connected': GREEN, 'device_warn': YELLOW, 'device_error': RED}.items():
    write('src/libs/korvores/darkstyle/%s.png' % name, device_icon(col).png())

# Core plug-in: window icon, menu-bar logo and the theme icons of its actions.
logo = Canvas(79, 24)
logo.poly([(2, 3), (20, 3), (20, 7), (13, 7), (13, 21), (9, 21), (9, 7), (2, 7)], ORANGE)
for i, x in enumerate((26, 42, 58)):
    logo.rect(x, 8, x + 12, 11, LIGHT)
    logo.rect(x, 14, x + 12 - 3 * i, 17, LIGHT)
write('src/plugins/coreplugin/images/tiven_logo_menubar.png', logo.png())
icon = Canvas(32, 32)
icon.disc(16, 16, 15, (35, 36, 41))
icon.poly([(7, 8), (25, 8), (25, 12), (18, 12), (18, 26), (14, 26), (14, 12), (7, 12)], ORANGE)
write('src/plugins/coreplugin/images/tiven.ico', icon.ico())

write('src/plugins/coreplugin/icons/pemoserver_disconnected_normal.png', server_icon(RED, 20).png())
write('src/plugins/coreplugin/icons/pemoserver_connected_normal.png', server_icon(GREEN, 20).png())
refresh = Canvas(20, 20)
refresh.shape(lambda x, y: 36 <= (x - 10) ** 2 + (y - 10) ** 2 <= 64 and not (x > 10 and y < 10), LIGHT)
refresh.poly([(10, 0), (15, 3.5), (10, 7)], LIGHT)
write('src/plugins/coreplugin/icons/backboard_refurbish.png', refresh.png())
more = Canvas(20, 20)
for x in (4, 10, 16):
    more.disc(x, 10, 2, LIGHT)
write('src/plugins/coreplugin/icons/ico_moresetting_normal.png', more.png())
globe = Canvas(18, 18)
globe.ring(9, 9, 8, 1.4, LIGHT)
globe.shape(lambda x, y: abs(x - 9) < 0.8 or abs(y - 9) < 0.8 or abs(((x - 9) / 4) ** 2 + ((y - 9) / 8) ** 2 - 1) < 0.2, LIGHT)
write('src/plugins/coreplugin/icons/languageBtn.png', globe.png())


def tab_icon(draw, colour):
    c = Canvas(25, 25)
    draw(c, colour)
    return c


def gear(c, col):
    c.poly(star_points(12.5, 12.5, 11.5, 8.5, 8), col)
    c.shape(lambda x, y: (x - 12.5) ** 2 + (y - 12.5) ** 2 <= 16, (0, 0, 0), 0)
    c.px = [[(p[0], p[1], p[2], 0) if (x + 0.5 - 12.5) ** 2 + (y + 0.5 - 12.5) ** 2 <= 12 else p
             for x, p in enumerate(row)] for y, row in enumerate(c.px)]


def grid(c, col):
    for i in range(2):
        for j in range(2):
            c.rect(3 + 10 * i, 3 + 10 * j, 11 + 10 * i, 11 + 10 * j, col)


for state, col in (('normal', GREY), ('hover', WHITE), ('pressed', ORANGE)):
    write('src/plugins/custel/icons/toolbutton_settings_%s.png' % state, tab_icon(gear, col).png())
    write('platform/configuration/icons/toolbutton_configuration_%s.png' % state, tab_icon(grid, col).png())
