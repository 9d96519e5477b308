#!/usr/bin/env python3
"""Draws the pictures that the shipped style sheets name through the theme
("tivenTheme.image.NAME"): tool-button pictures in every state (normal, hover, pressed or
checked, disabled), the console's key caps and status pictures, and small marks. Every
picture is drawn on one grid with one line weight (2 px at 1x) and written at 1x and at
2x ("NAME@2x.png", picked on screens of device-pixel ratio 1.5 and more).

Writes, relative to the repository root:
  src/libs/korvores/theme/*.png       the pictures
  src/libs/korvores/theme.qrc         their resource file (prefix "/darkstyle/theme")
  platform/korvoutils/themes/dark.tiventheme   the [Images] entries after the marker line
  src/libs/korvores/darkstyle/global.css       the picture rules between the marker lines
Run from any folder; the output is committed."""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..', '..'))
SS = 4  # subsamples per pixel and axis at shape edges


class Canvas:
    """RGBA picture; each shape is blended over what is there with its coverage."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(w * h)]

    def blend(self, x, y, rgb, a):
        if a <= 0 or not (0 <= x < self.w and 0 <= y < self.h):
            return
        p = self.px[y * self.w + x]
        out = a + p[3] * (1 - a)
        for k in range(3):
            p[k] = (rgb[k] * a + p[k] * p[3] * (1 - a)) / out
        p[3] = out

    def shape(self, inside, box, rgb, a):
        x0, y0, x1, y1 = box
        for y in range(max(0, int(y0) - 1), min(self.h, int(y1) + 2)):
            for x in range(max(0, int(x0) - 1), min(self.w, int(x1) + 2)):
                hits = 0
                for sy in range(SS):
                    for sx in range(SS):
                        if inside(x + (sx + 0.5) / SS, y + (sy + 0.5) / SS):
                            hits += 1
                self.blend(x, y, rgb, a * hits / (SS * SS))

    def rect(self, x, y, w, h, rgb, a=1.0):
        for py in range(max(0, int(y)), min(self.h, int(math.ceil(y + h)))):
            cy = min(py + 1, y + h) - max(py, y)
            for px in range(max(0, int(x)), min(self.w, int(math.ceil(x + w)))):
                cx = min(px + 1, x + w) - max(px, x)
                self.blend(px, py, rgb, a * cx * cy)

    def frame(self, x, y, w, h, width, rgb, a=1.0):
        self.rect(x, y, w, width, rgb, a)
        self.rect(x, y + h - width, w, width, rgb, a)
        self.rect(x, y + width, width, h - 2 * width, rgb, a)
        self.rect(x + w - width, y + width, width, h - 2 * width, rgb, a)

    def disc(self, cx, cy, r, rgb, a=1.0):
        self.shape(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, (cx - r, cy - r, cx + r, cy + r), rgb, a)

    def line(self, x0, y0, x1, y1, width, rgb, a=1.0):
        dx, dy = x1 - x0, y1 - y0
        length2 = dx * dx + dy * dy or 1e-9
        half = width / 2.0

        def inside(x, y):
            t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
            ex, ey = x0 + t * dx - x, y0 + t * dy - y
            return ex * ex + ey * ey <= half * half
        self.shape(inside, (min(x0, x1) - half, min(y0, y1) - half, max(x0, x1) + half, max(y0, y1) + half), rgb, a)

    def save(self, path):
        rows = []
        for y in range(self.h):
            row = bytearray([0])
            for x in range(self.w):
                r, g, b, a = self.px[y * self.w + x]
                row += bytes((int(r + 0.5), int(g + 0.5), int(b + 0.5), int(a * 255 + 0.5)))
            rows.append(bytes(row))

        def chunk(tag, data):
            return struct.pack('>I', len(data)) + tag + data + struct.pack('>I', zlib.crc32(tag + data) & 0xFFFFFFFF)
        png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', self.w, self.h, 8, 6, 0, 0, 0))
        png += chunk(b'IDAT', zlib.compress(b''.join(rows), 9)) + chunk(b'IEND', b'')
        with open(path, 'wb') as f:
            f.write(png)

OUT = os.path.join(HERE, "theme")
os.makedirs(OUT, exist_ok=True)

NORMAL = (168, 170, 176)
HOVER = (255, 255, 255)
ACTIVE = (230, 112, 7)
DISABLED = (78, 80, 86)
CHECKED_DISABLED = (122, 74, 34)
STATES = (('normal', NORMAL), ('hover', HOVER), ('checked', ACTIVE), ('disabled', DISABLED),
          ('checked_disabled', CHECKED_DISABLED))

written = []


class Pen:
    """Draws on a canvas in the picture's own unit grid, scaled to the output size."""

    def __init__(self, canvas, scale):
        self.c = canvas
        self.s = scale

    def line(self, x0, y0, x1, y1, rgb, w=2.0, a=1.0):
        s = self.s
        self.c.line(x0 * s, y0 * s, x1 * s, y1 * s, w * s, rgb, a)

    def poly(self, pts, rgb, w=2.0, closed=False):
        seq = list(pts) + ([pts[0]] if closed else [])
        for p, q in zip(seq, seq[1:]):
            self.line(p[0], p[1], q[0], q[1], rgb, w)

    def rect(self, x, y, w, h, rgb, a=1.0):
        s = self.s
        self.c.rect(x * s, y * s, w * s, h * s, rgb, a)

    def frame(self, x, y, w, h, rgb, width=2.0, a=1.0):
        s = self.s
        self.c.frame(x * s, y * s, w * s, h * s, width * s, rgb, a)

    def disc(self, x, y, r, rgb, a=1.0):
        s = self.s
        self.c.disc(x * s, y * s, r * s, rgb, a)

    def ring(self, x, y, r, rgb, w=2.0, start=0.0, end=360.0):
        steps = max(12, int(abs(end - start) / 6))
        pts = [(x + r * math.cos(math.radians(start + (end - start) * i / steps)),
                y + r * math.sin(math.radians(start + (end - start) * i / steps))) for i in range(steps + 1)]
        self.poly(pts, rgb, w)

    def rounded(self, x, y, w, h, r, rgb, a=1.0):
        self.rect(x + r, y, w - 2 * r, h, rgb, a)
        self.rect(x, y + r, w, h - 2 * r, rgb, a)
        for cx, cy in ((x + r, y + r), (x + w - r, y + r), (x + r, y + h - r), (x + w - r, y + h - r)):
            self.disc(cx, cy, r, rgb, a)


def save(name, w, h, draw):
    """Writes NAME.png (w x h) and, for pictures up to 64 px, NAME@2x.png, both drawn by
    draw(pen); larger pictures are backgrounds that scale well enough."""
    scales = ((1, ''), (2, '@2x')) if max(w, h) <= 64 else ((1, ''),)
    for scale, suffix in scales:
        c = Canvas(w * scale, h * scale)
        draw(Pen(c, scale))
        c.save(os.path.join(OUT, '%s%s.png' % (name, suffix)))
    written.append((name, len(scales) > 1))


def states(name, w, h, draw):
    """One picture per state; draw(pen, colour)."""
    for state, rgb in STATES:
        save('%s_%s' % (name, state), w, h, lambda p, rgb=rgb: draw(p, rgb))


# ---- Layer tool bar of the programming page (32 x 32) -------------------------------

def layers(p, rgb, boxes):
    for x, y, w, h in boxes:
        p.rect(x, y, w, h, rgb, 0.45)
        p.frame(x, y, w, h, rgb)


def align(side):
    def draw(p, rgb):
        if side == 'left':
            p.line(6, 5, 6, 27, rgb)
            layers(p, rgb, [(9, 8, 16, 6), (9, 18, 10, 6)])
        elif side == 'right':
            p.line(26, 5, 26, 27, rgb)
            layers(p, rgb, [(7, 8, 16, 6), (13, 18, 10, 6)])
        elif side == 'top':
            p.line(5, 6, 27, 6, rgb)
            layers(p, rgb, [(8, 9, 6, 16), (18, 9, 6, 10)])
        elif side == 'bottom':
            p.line(5, 26, 27, 26, rgb)
            layers(p, rgb, [(8, 7, 6, 16), (18, 13, 6, 10)])
        elif side == 'hcenter':
            p.line(16, 4, 16, 28, rgb)
            layers(p, rgb, [(8, 8, 16, 6), (11, 18, 10, 6)])
        elif side == 'vcenter':
            p.line(4, 16, 28, 16, rgb)
            layers(p, rgb, [(8, 8, 6, 16), (18, 11, 6, 10)])
        else:
            p.frame(4, 4, 24, 24, rgb)
            layers(p, rgb, [(11, 11, 10, 10)])
            for a, b, c, d in ((16, 4, 16, 9), (16, 23, 16, 28), (4, 16, 9, 16), (23, 16, 28, 16)):
                p.line(a, b, c, d, rgb)
    return draw


def arrow_head(p, rgb, x, y, direction, size=4.0):
    d = {'up': ((-size, size), (size, size)), 'down': ((-size, -size), (size, -size)),
         'left': ((size, -size), (size, size)), 'right': ((-size, -size), (-size, size))}[direction]
    p.line(x, y, x + d[0][0], y + d[0][1], rgb)
    p.line(x, y, x + d[1][0], y + d[1][1], rgb)


def zorder(kind):
    def draw(p, rgb):
        p.frame(5, 12, 14, 14, rgb)
        p.rect(11, 6, 14, 14, rgb, 0.45)
        p.frame(11, 6, 14, 14, rgb)
        if kind in ('up', 'top'):
            p.line(27, 26, 27, 13, rgb)
            arrow_head(p, rgb, 27, 12, 'up', 3.5)
            if kind == 'top':
                p.line(23, 3, 31, 3, rgb)
        else:
            p.line(27, 6, 27, 19, rgb)
            arrow_head(p, rgb, 27, 20, 'down', 3.5)
            if kind == 'bottom':
                p.line(23, 29, 31, 29, rgb)
    return draw


def fill(kind):
    def draw(p, rgb):
        p.frame(4, 6, 24, 20, rgb)
        if kind in ('h', 'both'):
            p.line(9, 16, 23, 16, rgb)
            arrow_head(p, rgb, 8, 16, 'left', 3.5)
            arrow_head(p, rgb, 24, 16, 'right', 3.5)
        if kind in ('v', 'both'):
            p.line(16, 10, 16, 22, rgb)
            arrow_head(p, rgb, 16, 9.5, 'up', 3.5)
            arrow_head(p, rgb, 16, 22.5, 'down', 3.5)
    return draw


def zoom(sign, size=32):
    k = size / 32.0

    def draw(p, rgb):
        p.ring(13 * k, 13 * k, 8 * k, rgb)
        p.line(19 * k, 19 * k, 27 * k, 27 * k, rgb, 2.6)
        p.line(9 * k, 13 * k, 17 * k, 13 * k, rgb)
        if sign == '+':
            p.line(13 * k, 9 * k, 13 * k, 17 * k, rgb)
    return draw


def trash(p, rgb):
    p.line(7, 9, 25, 9, rgb)
    p.poly([(13, 9), (13, 6), (19, 6), (19, 9)], rgb)
    p.poly([(9, 11), (10, 27), (22, 27), (23, 11)], rgb)
    p.line(14, 13, 14, 24, rgb)
    p.line(18, 13, 18, 24, rgb)


def clear(p, rgb):
    p.frame(4, 6, 24, 20, rgb)
    p.line(11, 11, 21, 21, rgb)
    p.line(21, 11, 11, 21, rgb)


def padlock(p, rgb):
    p.rect(8, 15, 16, 12, rgb, 0.45)
    p.frame(8, 15, 16, 12, rgb)
    p.ring(16, 12, 5, rgb, 2.0, 180, 360)
    p.line(11, 12, 11, 15, rgb)
    p.line(21, 12, 21, 15, rgb)
    p.line(16, 19, 16, 23, rgb)


def reset(p, rgb):
    p.ring(16, 16, 9, rgb, 2.0, -60, 240)
    arrow_head(p, rgb, 20.5, 8.2, 'right', 3.5)
    p.rect(14, 14, 4, 4, rgb)


def match(p, rgb):
    p.frame(3, 8, 10, 16, rgb)
    p.rect(19, 8, 10, 16, rgb, 0.45)
    p.frame(19, 8, 10, 16, rgb)
    p.line(14, 16, 18, 16, rgb)
    arrow_head(p, rgb, 18, 16, 'right', 2.5)


def layout(p, rgb):
    p.frame(2, 5, 22, 18, rgb)
    p.line(13, 5, 13, 23, rgb)
    p.line(2, 14, 24, 14, rgb)
    arrow_head(p, rgb, 29, 16, 'down', 3.0)


def freeze(p, rgb):
    for i in range(3):
        a = math.radians(90 + 60 * i)
        dx, dy = 11 * math.cos(a), 11 * math.sin(a)
        p.line(16 - dx, 16 - dy, 16 + dx, 16 + dy, rgb)
        for sgn in (-1, 1):
            ex, ey = 16 + sgn * dx * 0.62, 16 + sgn * dy * 0.62
            for turn in (-50, 50):
                b = a + math.radians(turn) + (math.pi if sgn < 0 else 0)
                p.line(ex, ey, ex + 4 * math.cos(b), ey + 4 * math.sin(b), rgb)


TOOLBAR = {
    'layer_align_left': align('left'), 'layer_align_top': align('top'), 'layer_align_right': align('right'),
    'layer_align_bottom': align('bottom'), 'layer_align_hcenter': align('hcenter'),
    'layer_align_vcenter': align('vcenter'), 'layer_align_center': align('center'),
    'layer_z_up': zorder('up'), 'layer_z_down': zorder('down'), 'layer_z_top': zorder('top'),
    'layer_z_bottom': zorder('bottom'), 'layer_fill_h': fill('h'), 'layer_fill_v': fill('v'),
    'layer_fill': fill('both'), 'layer_zoom_in': zoom('+'), 'layer_zoom_out': zoom('-'),
    'layer_remove': trash, 'layer_clear': clear, 'layer_lock': padlock, 'layer_reset': reset,
    'layer_match': match, 'layer_layout': layout, 'pgm_freeze': freeze,
}
for name, draw in TOOLBAR.items():
    states(name, 32, 32, draw)


# The switch bar's big buttons (48 x 48, shown above their text): cut, take and the
# T-bar, PVW on the left going to PGM on the right.
def bus_pair(p, rgb):
    p.frame(4, 12, 16, 24, rgb)
    p.rect(28, 12, 16, 24, rgb, 0.45)
    p.frame(28, 12, 16, 24, rgb)


def bus_cut(p, rgb):
    bus_pair(p, rgb)
    p.line(21, 24, 27, 24, rgb, 2.4)
    arrow_head(p, rgb, 27, 24, 'right', 3.0)


def bus_take(p, rgb):
    bus_pair(p, rgb)
    p.ring(24, 14, 8, rgb, 2.0, 200, 340)
    arrow_head(p, rgb, 31.5, 11.3, 'down', 3.0)
    for x in (22, 24, 26):
        p.disc(x, 24, 1.0, rgb)


def bus_tbar(p, rgb):
    p.frame(20, 4, 8, 40, rgb)
    p.rect(12, 18, 24, 4, rgb)
    p.line(24, 22, 24, 30, rgb)


for name, draw in (('bus_cut', bus_cut), ('bus_take', bus_take), ('bus_tbar', bus_tbar)):
    states(name, 48, 48, draw)


# ---- Arrows, steps and small marks (24 x 24 unless noted) ---------------------------

def chevron(direction):
    def draw(p, rgb):
        pts = {'left': [(15, 6), (9, 12), (15, 18)], 'right': [(9, 6), (15, 12), (9, 18)],
               'up': [(6, 15), (12, 9), (18, 15)], 'down': [(6, 9), (12, 15), (18, 9)]}[direction]
        p.poly(pts, rgb, 2.4)
    return draw


for d in ('left', 'right', 'up', 'down'):
    states('chevron_%s' % d, 24, 24, chevron(d))
# The value steps (20 x 20, drawn bold: the marks are small on their wide buttons).
states('step_minus', 20, 20, lambda p, rgb: p.line(3, 10, 17, 10, rgb, 3))
states('step_plus', 20, 20, lambda p, rgb: (p.line(3, 10, 17, 10, rgb, 3), p.line(10, 3, 10, 17, rgb, 3)))
states('close_mark', 16, 16, lambda p, rgb: (p.line(4, 4, 12, 12, rgb), p.line(12, 4, 4, 12, rgb)))
states('zoom_in', 24, 24, zoom('+', 24))
states('zoom_out', 24, 24, zoom('-', 24))


def adapt(p, rgb):
    for x, y, dx, dy in ((4, 4, 1, 1), (20, 4, -1, 1), (4, 20, 1, -1), (20, 20, -1, -1)):
        p.line(x, y, x + 5 * dx, y, rgb)
        p.line(x, y, x, y + 5 * dy, rgb)
    p.frame(9, 9, 6, 6, rgb)


states('adapt_screen', 24, 24, adapt)


def pencil(p, rgb):
    p.poly([(6, 18), (16, 8), (18.5, 10.5), (8.5, 20.5), (5.5, 21), (6, 18)], rgb, 1.8)
    p.line(14, 10, 16.5, 12.5, rgb, 1.6)


def camera(p, rgb):
    p.frame(3, 8, 18, 12, rgb)
    p.rect(8, 5, 7, 3, rgb)
    p.ring(12, 14, 3.2, rgb)


def refresh(p, rgb):
    p.ring(12, 12, 7, rgb, 2.0, 20, 320)
    arrow_head(p, rgb, 18.6, 9.4, 'up', 3.0)


def plus(p, rgb):
    p.line(12, 5, 12, 19, rgb, 2.4)
    p.line(5, 12, 19, 12, rgb, 2.4)


def small_trash(p, rgb):
    p.line(5, 7, 19, 7, rgb)
    p.poly([(10, 7), (10, 4.5), (14, 4.5), (14, 7)], rgb, 1.6)
    p.poly([(7, 9), (8, 20), (16, 20), (17, 9)], rgb)


def clear_all(p, rgb):
    p.frame(3, 5, 18, 14, rgb)
    p.line(8, 9, 16, 15, rgb)
    p.line(16, 9, 8, 15, rgb)


def palette(p, rgb):
    p.ring(12, 12, 8, rgb)
    for x, y in ((8.5, 9), (12, 7.5), (15.5, 9), (9, 13.5)):
        p.disc(x, y, 1.5, rgb)


def check_box(on, rgb, fillc):
    def draw(p):
        p.frame(2, 2, 16, 16, rgb)
        if on:
            p.rect(2, 2, 16, 16, fillc)
            p.poly([(5, 10), (8.5, 13.5), (15, 6)], (255, 255, 255) if fillc != DISABLED else (140, 142, 148), 2.2)
    return draw


def check_box_partial(rgb, fillc):
    """A check-all box of which only some rows are ticked: the ticked fill with a bar."""
    def draw(p):
        p.frame(2, 2, 16, 16, rgb)
        p.rect(2, 2, 16, 16, fillc)
        p.rect(5, 9, 10, 2.2, (255, 255, 255) if fillc != DISABLED else (140, 142, 148))
    return draw


save('icon_checkbox_partial', 20, 20, check_box_partial((173, 173, 173), (6, 175, 46)))
save('icon_checkbox_off_disabled', 20, 20, check_box(False, DISABLED, DISABLED))
save('icon_checkbox_on_disabled', 20, 20, check_box(True, DISABLED, DISABLED))
for state, rgb, fillc in (('normal', (173, 173, 173), (6, 175, 46)), ('disabled', DISABLED, DISABLED)):
    save('radio_off_%s' % state, 16, 16, lambda p, rgb=rgb: p.ring(8, 8, 6.5, rgb, 1.6))
    save('radio_on_%s' % state, 16, 16, lambda p, rgb=rgb, fillc=fillc: (p.ring(8, 8, 6.5, rgb, 1.6), p.disc(8, 8, 3.5, fillc)))
# A layer's border kinds (24 x 24): soft (fading outwards) and halo (fading inwards).
def border_soft(p, rgb):
    for i, a in enumerate((0.45, 0.7, 1.0)):
        p.frame(2 + 2.5 * i, 4 + 2.5 * i, 20 - 5 * i, 16 - 5 * i, rgb, 2.0, a)


def border_halo(p, rgb):
    for i, a in enumerate((1.0, 0.7, 0.45)):
        p.frame(2 + 2.5 * i, 4 + 2.5 * i, 20 - 5 * i, 16 - 5 * i, rgb, 2.0, a)


states('border_soft', 24, 24, border_soft)
states('border_halo', 24, 24, border_halo)
# A peripheral screen of the console's settings panel (a monitor, 24 x 18).
def monitor(p, rgb):
    p.frame(2, 2, 20, 12, rgb, 1.6)
    p.line(12, 14, 12, 17, rgb, 1.6)
    p.line(8, 17, 16, 17, rgb, 1.6)


states('monitor', 24, 18, monitor)
states('pencil', 24, 24, pencil)
states('camera', 24, 24, camera)
states('refresh', 24, 24, refresh)
states('plus', 24, 24, plus)
states('small_trash', 24, 24, small_trash)
states('clear_all', 24, 24, clear_all)
states('palette', 24, 24, palette)


# The crop panel's lock (38 x 60): a bracket from the width to the height row with a
# chain link, open while unlocked (normal) and closed while locked (checked).
def crop_link(closed):
    def draw(p, rgb):
        p.poly([(8, 12), (20, 12), (20, 22)], rgb)
        p.poly([(8, 48), (20, 48), (20, 38)], rgb)
        if closed:
            p.rounded(15, 22, 10, 16, 5, rgb, 0.35)
            p.line(16, 26, 16, 34, rgb)
            p.line(24, 26, 24, 34, rgb)
            p.ring(20, 26, 4, rgb, 2.0, 180, 360)
            p.ring(20, 34, 4, rgb, 2.0, 0, 180)
        else:
            p.ring(20, 24, 4, rgb, 2.0, 180, 360)
            p.line(16, 24, 16, 27, rgb)
            p.line(24, 24, 24, 27, rgb)
            p.ring(20, 36, 4, rgb, 2.0, 0, 180)
            p.line(16, 33, 16, 36, rgb)
            p.line(24, 33, 24, 36, rgb)
    return draw


for state, rgb in STATES:
    save('crop_lock_%s' % state, 38, 60, lambda p, rgb=rgb, state=state: crop_link(state.startswith('checked'))(p, rgb))
    save('crop_bracket_%s' % state, 38, 60, lambda p, rgb=rgb: (p.poly([(8, 12), (20, 12), (20, 48), (8, 48)], rgb)))


# ---- Console keys (58 x 58 caps; wide keys stretch the same cap by its border) ------

def cap(top, bottom, mark=None, pressed=False):
    def draw(p):
        p.rounded(0, 0, 58, 58, 6, (20, 21, 24))
        steps = 27
        for i in range(steps):
            t = i / (steps - 1.0)
            if pressed:
                t = 1 - t
            rgb = tuple(int(top[k] + (bottom[k] - top[k]) * t) for k in range(3))
            p.rounded(2, 2 + i * 2, 54, 54 - i * 2, 5, rgb) if i == 0 else p.rect(3, 2 + i * 2, 52, 2, rgb)
        p.rect(6, 3, 46, 1, tuple(min(255, v + 30) for v in top), 0.9)
        p.rect(6, 53, 46, 1, tuple(max(0, v - 40) for v in bottom), 0.9)
        p.frame(8, 8, 42, 42, tuple(max(0, v - 56) for v in top), 1.0)
        if mark:
            mark(p)
    return draw


KEYS = {
    'qzpanel_white': ((240, 241, 244), (168, 170, 176)),
    'qzpanel_yellow': ((252, 220, 90), (196, 142, 8)),
    'qzpanel_light_green': ((124, 226, 138), (30, 140, 52)),
    'qzpanel_lighted_red': ((255, 124, 112), (190, 40, 32)),
    'qzpanel_red': ((226, 90, 76), (140, 28, 22)),
    'qzpanel_disabled': ((104, 106, 112), (70, 72, 78)),
}
for name, (top, bottom) in KEYS.items():
    save(name, 58, 58, cap(top, bottom))
    if name != 'qzpanel_disabled':
        save(name + '_pressed', 58, 58, cap(tuple(int(v * 0.8) for v in top), tuple(int(v * 0.8) for v in bottom),
                                            pressed=True))
KEY_TEXT = (68, 82, 115)
save('qzpageup', 58, 58, cap(*KEYS['qzpanel_white'], mark=lambda p: p.poly([(19, 34), (29, 24), (39, 34)], KEY_TEXT, 3)))
save('qzpagedown', 58, 58, cap(*KEYS['qzpanel_white'], mark=lambda p: p.poly([(19, 24), (29, 34), (39, 24)], KEY_TEXT, 3)))
save('qzpageup_pressed', 58, 58, cap((181, 182, 184), (149, 150, 154), pressed=True,
                                      mark=lambda p: p.poly([(19, 34), (29, 24), (39, 34)], KEY_TEXT, 3)))
save('qzpagedown_pressed', 58, 58, cap((181, 182, 184), (149, 150, 154), pressed=True,
                                        mark=lambda p: p.poly([(19, 24), (29, 34), (39, 24)], KEY_TEXT, 3)))
save('qzpageup_disabled', 58, 58, cap(*KEYS['qzpanel_disabled'], mark=lambda p: p.poly([(19, 34), (29, 24), (39, 34)], DISABLED, 3)))
save('qzpagedown_disabled', 58, 58, cap(*KEYS['qzpanel_disabled'], mark=lambda p: p.poly([(19, 24), (29, 34), (39, 24)], DISABLED, 3)))


# The key LED pictures that the keypad sets as a key's own sheet ("icon_<colour>", the page
# keys' "bg_key_<up|down>_<colour>", the unlit big program keys "bg_bigkey_light<colour>"),
# in korvores' "darkstyle" folder under their own names; and the masks that the panel sheet
# lays over a pressed or disabled key whatever its own picture.
LED = {'red': ((255, 96, 86), (200, 40, 34)), 'blue': ((92, 160, 255), (36, 100, 214)),
       'green': ((96, 218, 120), (34, 158, 64)), 'yellow': ((250, 214, 72), (214, 164, 18)),
       'white': KEYS['qzpanel_white'], 'purple': ((186, 110, 240), (132, 58, 190))}


def save_plain(path, w, h, draw):
    c = Canvas(w, h)
    draw(Pen(c, 1))
    c.save(os.path.join(HERE, path))


for colour, (top, bottom) in LED.items():
    save_plain('darkstyle/icon_%s.png' % colour, 58, 58, cap(top, bottom))
for colour in ('red', 'green', 'yellow', 'white'):
    top, bottom = LED[colour]
    mark = KEY_TEXT if colour == 'white' else (40, 42, 48)
    save_plain('darkstyle/bg_key_up_%s.png' % colour, 58, 58,
               cap(top, bottom, mark=lambda p, m=mark: p.poly([(19, 34), (29, 24), (39, 34)], m, 3)))
    save_plain('darkstyle/bg_key_down_%s.png' % colour, 58, 58,
               cap(top, bottom, mark=lambda p, m=mark: p.poly([(19, 24), (29, 34), (39, 24)], m, 3)))


def wide_cap(top, bottom):
    def draw(p):
        p.rounded(0, 0, 135, 58, 6, (20, 21, 24))
        for i in range(27):
            t = i / 26.0
            rgb = tuple(int(top[k] + (bottom[k] - top[k]) * t) for k in range(3))
            p.rect(3, 2 + i * 2, 129, 2, rgb)
        p.rect(6, 3, 123, 1, tuple(min(255, v + 30) for v in top), 0.9)
        p.frame(8, 8, 119, 42, tuple(max(0, v - 56) for v in top), 1.0)
    return draw


save_plain('darkstyle/bg_bigkey_lightred.png', 135, 58, wide_cap((255, 168, 158), (210, 80, 70)))
save_plain('darkstyle/bg_bigkey_lightgreen.png', 135, 58, wide_cap((168, 238, 176), (70, 176, 92)))


# The status view's address setting buttons and its network ports.
def dots(p, rgb):
    for x in (6, 12, 18):
        p.disc(x, 12, 1.8, rgb)


for state, rgb in (('normal', NORMAL), ('hover', HOVER), ('pressed', ACTIVE), ('disabled', DISABLED)):
    save_plain('darkstyle/btn_ip_setting_%s.png' % state, 24, 24, lambda p, rgb=rgb: dots(p, rgb))


def port(on):
    def draw(p):
        rgb = LAMP_ON if on else LAMP_OFF
        p.frame(2, 3, 12, 10, rgb, 1.6)
        p.rect(5, 5, 6, 3, rgb)
        p.rect(6, 8, 4, 2, rgb)
    return draw


LAMP_OFF = (92, 94, 100)
LAMP_ON = (60, 200, 110)
for number in (1, 2):
    save('eth%d_online' % number, 16, 16, port(True))
    save('eth%d_offline' % number, 16, 16, port(False))
save('qzkey_pressed_mask', 58, 58, lambda p: p.rounded(0, 0, 58, 58, 5, (0, 0, 0), 0.28))
save('qzkey_disabled_mask', 58, 58, lambda p: p.rounded(0, 0, 58, 58, 5, (16, 17, 19), 0.62))
save('qzkey_wide_pressed_mask', 135, 58, lambda p: p.rounded(0, 0, 135, 58, 5, (0, 0, 0), 0.28))
save('qzkey_wide_disabled_mask', 135, 58, lambda p: p.rounded(0, 0, 135, 58, 5, (16, 17, 19), 0.62))


# ---- Console status view: signal lamps, lights, logo, the console and its settings ---

LAMP_OFF = (92, 94, 100)
LAMP_ON = (60, 200, 110)
BLUE = (159, 216, 255)


def dvi(number, on):
    def draw(p):
        rgb = LAMP_ON if on else LAMP_OFF
        p.rounded(1, 1, 36, 16, 3, (40, 42, 47))
        p.frame(1, 1, 36, 16, rgb, 1.5)
        p.disc(9, 9, 3.5, rgb)
        p.line(16, 9, 30, 9, rgb)
        for i in range(number):
            p.line(18 + 5 * i, 5, 18 + 5 * i, 13, rgb, 1.5)
    return draw


save('qzDvi1_offline', 38, 18, dvi(1, False))
save('qzDvi1_Online', 38, 18, dvi(1, True))
save('qzDvi2_offline', 38, 18, dvi(2, False))
save('qzDvi2_Online', 38, 18, dvi(2, True))


def logo(rgb):  # 52 x 92, standing upright beside the console's side strip
    def draw(p):
        p.poly([(12, 14), (40, 14)], rgb, 4)
        p.poly([(26, 14), (26, 44)], rgb, 4)
        for i in range(3):
            p.line(14, 56 + 10 * i, 38 - 4 * i, 56 + 10 * i, rgb, 3)
    return draw


save('qzLogo', 52, 92, logo((150, 152, 158)))
save('yxOffLogo', 52, 92, logo((150, 152, 158)))


def console(p):  # the console's face behind the status view (730 x 439)
    body, edge, key = (58, 61, 68), (27, 28, 32), (96, 98, 104)
    p.rounded(0, 0, 730, 439, 14, edge)
    p.rounded(2, 2, 726, 435, 13, body)
    p.rounded(16, 40, 598, 182, 6, (12, 22, 30))
    p.frame(16, 40, 598, 182, (66, 108, 138), 2)
    for row in range(3):
        for col in range(14):
            p.rounded(24 + col * 42, 250 + row * 46, 34, 34, 4, key)
            p.rect(28 + col * 42, 254 + row * 46, 26, 2, (120, 122, 128))
    p.rounded(636, 40, 74, 330, 8, (40, 42, 47))
    p.rect(669, 60, 8, 290, (20, 21, 24))
    p.rounded(648, 180, 50, 20, 4, (168, 170, 176))


save('qzController', 730, 439, console)
save('yxController', 730, 439, console)
# The console lays its front strip out about 14 px tall: the lamps sit at its top edge.
save('qzFrontlight', 734, 56, lambda p: [p.rounded(40 + 58 * i, 3, 36, 8, 4, BLUE, 0.8) for i in range(12)])
save('qzSidelight', 728, 197, lambda p: (p.rect(2, 30, 5, 150, BLUE, 0.8), p.rect(721, 30, 5, 150, BLUE, 0.8)))
save('qzGrooseneck', 625, 228, lambda p: (p.ring(312, 260, 230, (220, 200, 150), 4, 215, 325),
                                           p.disc(312, 30, 9, (255, 226, 150))))
for state, rgb in (('normal', NORMAL), ('hover', HOVER), ('pressed', ACTIVE), ('disabled', DISABLED)):
    def gear(p, rgb=rgb):
        p.ring(11.5, 11, 6, rgb)
        for i in range(8):
            a = math.radians(45 * i)
            p.line(11.5 + 6 * math.cos(a), 11 + 6 * math.sin(a), 11.5 + 9 * math.cos(a), 11 + 9 * math.sin(a), rgb, 2.4)
        p.disc(11.5, 11, 2, rgb)
    save('setIPInfo_%s' % state, 23, 22, gear)


# ---- Resource file, theme entries and picture rules ---------------------------------

def write_qrc():
    lines = ['<RCC>', '  <qresource prefix="/darkstyle/theme">']
    for name, double in written:
        for suffix in ('', '@2x') if double else ('',):
            lines.append('    <file alias="%s%s.png">theme/%s%s.png</file>' % (name, suffix, name, suffix))
    lines += ['  </qresource>', '</RCC>', '']
    with open(os.path.join(HERE, 'theme.qrc'), 'w') as f:
        f.write('\n'.join(lines))


def replace_block(path, begin, end, body):
    with open(path, encoding='utf-8-sig') as f:
        text = f.read()
    start = text.find(begin)
    stop = text.find(end)
    block = begin + '\n' + body + end
    if start < 0:
        text = text.rstrip('\n') + '\n' + block + '\n'
    else:
        text = text[:start] + block + text[stop + len(end):]
    with open(path, 'w', encoding='utf-8-sig' if path.endswith('.css') else 'utf-8') as f:
        f.write(text)


def write_theme():
    body = ''.join('%s=:/darkstyle/theme/%s.png\n' % (n, n) for n, _ in written)
    replace_block(os.path.join(ROOT, 'platform/korvoutils/themes/dark.tiventheme'),
                  '; Pictures drawn by src/libs/korvores/make-theme-pictures.py', '; End of drawn pictures', body)


def picture_rules(selector, name, checkable=True):
    """The four states of a tool button whose look is the picture NAME_<state>."""
    img = 'url(tivenTheme.image.%s_%s)'
    rules = ['%s { image: %s; }' % (selector, img % (name, 'normal')),
             '%s:hover { image: %s; }' % (selector, img % (name, 'hover')),
             '%s:pressed%s { image: %s; }' % (selector, (', %s:checked' % selector) if checkable else '',
                                              img % (name, 'checked')),
             '%s:disabled { image: %s; }' % (selector, img % (name, 'disabled'))]
    if checkable:
        rules.append('%s:checked:disabled { image: %s; }' % (selector, img % (name, 'checked_disabled')))
    return '\n'.join(rules) + '\n'


def write_rules():
    page = 'Programming--Internal--FenwaldWidget QToolButton#%s'
    buttons = [('buttonAlignLeft', 'layer_align_left'), ('buttonAlignTop', 'layer_align_top'),
               ('buttonAlignRight', 'layer_align_right'), ('buttonAlignBottom', 'layer_align_bottom'),
               ('buttonAlignHCenter', 'layer_align_hcenter'), ('buttonAlignVCenter', 'layer_align_vcenter'),
               ('buttonAlignCenter', 'layer_align_center'), ('buttonZUp', 'layer_z_up'),
               ('buttoZDown', 'layer_z_down'), ('buttonZTop', 'layer_z_top'), ('buttonZBottom', 'layer_z_bottom'),
               ('buttonHExpand', 'layer_fill_h'), ('buttonVExpand', 'layer_fill_v'), ('buttonExpand', 'layer_fill'),
               ('buttonZoomIn', 'layer_zoom_in'), ('buttonZoomOut', 'layer_zoom_out'),
               ('buttonRemove', 'layer_remove'), ('buttonClear', 'layer_clear'), ('buttonLock', 'layer_lock'),
               ('buttonReset', 'layer_reset'), ('buttonMatch', 'layer_match'), ('buttonLayout', 'layer_layout'),
               ('buttonPGMFreeze', 'pgm_freeze'),
               ('buttonLeft', 'chevron_left'), ('buttonRight', 'chevron_right'),
               ('toolButton_arrow_left', 'chevron_left'), ('toolButton_arrow_right', 'chevron_right'),
               ('toolButton_arrow_top', 'chevron_up'), ('toolButton_arrow_down', 'chevron_down'),
               ('toolButton_arrow_top_3', 'chevron_up'), ('toolButton_arrow_down_3', 'chevron_down'),
               ('buttonDecr', 'step_minus'), ('buttonIncr', 'step_plus'),
               ('buttonBKGExpand', 'chevron_down'), ('buttonLogoExpand', 'chevron_down')]
    body = '/* The programming page: the layer tool bar, the screen and strip arrows, the speed steps. */\n'
    body += ''.join(picture_rules(page % b, n) for b, n in buttons)
    body += '/* Zoom bar of the screen pages, the screen card\'s close button. */\n'
    for prop, name in (('ZoomIn', 'zoom_in'), ('ZoomOut', 'zoom_out'), ('AdaptScreen', 'adapt_screen')):
        body += picture_rules('QToolButton[%s="true"]' % prop, name, False)
    body += picture_rules('Destination--Internal--FlickrScreenItem QToolButton[closeButton="true"]', 'close_mark', False)
    body += '/* Paging arrows of the picture browser and the screen pages. */\n'
    body += picture_rules('QToolButton[arrowOrangeTop="true"]', 'chevron_up', False)
    body += picture_rules('QToolButton[arrowOrangeDown="true"]', 'chevron_down', False)
    body += '/* The crop panel\'s lock: open while unlocked, closed while locked. */\n'
    body += picture_rules('QToolButton[lockbutton="true"]', 'crop_lock')
    body += picture_rules('QToolButton[lockBracket="true"]', 'crop_bracket', False)
    body += '/* Arrows of the console\'s key rows and of the calendar pop-up. */\n'
    body += picture_rules('QToolButton[leftArrow="true"]', 'chevron_left', False)
    body += picture_rules('QToolButton[rightArrow="true"]', 'chevron_right', False)
    body += picture_rules('QToolButton[preMonth="true"]', 'chevron_left', False)
    body += picture_rules('QToolButton[nextMonth="true"]', 'chevron_right', False)
    body += '/* Small action buttons: add, clear, edit, delete, refresh, close, colour panel. */\n'
    body += picture_rules('QToolButton[NaviButtonAdd="true"]', 'plus', False)
    # The device strip's add button draws its own icon: the shared picture stays off it.
    strip_add = 'Braskel--Internal--DeviceListWidget QToolButton[NaviButtonAdd="true"]'
    body += '/* The device strip\'s add button shows its own icon; its states are the background. */\n'
    body += '%s { image: none; border-radius: 4px; }\n' % strip_add
    body += '%s:hover { image: none; background-color: #33363c; }\n' % strip_add
    body += '%s:pressed { image: none; background-color: #26282c; }\n' % strip_add
    body += '%s:disabled { image: none; }\n' % strip_add
    for selector, name in (('QToolButton[NaviButtonClear="true"]', 'clear_all'),
                           ('QToolButton[addMaterailTile="true"]', 'plus'), ('QToolButton[pictureEDit="true"]', 'pencil'),
                           ('QToolButton[pictureDelete="true"]', 'small_trash'),
                           ('QToolButton[closeScreenLayout="true"]', 'close_mark'),
                           ('QToolButton[clearScreen="true"]', 'clear_all')):
        body += picture_rules(selector, name, False)
    # The Add Device dialog's Refresh has an icon and a text of its own.
    body += '/* The Add Device dialog\'s Refresh shows its own icon beside its text: no picture over them. */\n'
    body += 'QToolButton[isFreshBtn="true"] { image: none; }\n'
    for selector, name in (('QToolButton[uDisRefresh="true"]', 'refresh'),
                           ('QToolButton[mvroutputcolorpanel="true"]', 'palette')):
        body += picture_rules(selector, name, False)
    body += '/* The soft and halo kinds of a layer border, chosen as the other selector buttons are. */\n'
    body += picture_rules('QPushButton[softBorder="true"]', 'border_soft')
    body += picture_rules('QPushButton[HaloinBorder="true"]', 'border_halo')
    body += '/* The PGM head of a screen: edit and capture, pressed while active. */\n'
    body += picture_rules('QToolButton[PGMEdit="true"]', 'pencil')
    body += picture_rules('QToolButton[PGMCapture="true"]', 'camera')
    body += '/* Expanders of the media-server page\'s server list. */\n'
    body += picture_rules('QToolButton[materailBar="true"]', 'chevron_up', False)
    body += picture_rules('QToolButton[materailBar="false"]', 'chevron_down', False)
    replace_block(os.path.join(HERE, 'darkstyle/global.css'), '/* -- Pictures drawn by make-theme-pictures.py -- */',
                  '/* -- End of drawn pictures -- */', body)


os.makedirs(OUT, exist_ok=True)
write_qrc()
write_theme()
write_rules()
