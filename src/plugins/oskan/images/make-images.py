#!/usr/bin/env python3
# Draws the plug-in's small images (key LEDs, page keys, page icons) as PNG files.
import math, struct, zlib, os

def png(path, w, h, pixel):
    rows = b''.join(b'\0' + b''.join(bytes(pixel(x, y)) for x in range(w)) for y in range(h))
    def chunk(t, data):
        c = struct.pack('>I', len(data)) + t + data
        return c + struct.pack('>I', zlib.crc32(t + data) & 0xffffffff)
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 6, 0, 0, 0))
                + chunk(b'IDAT', zlib.compress(rows, 9)) + chunk(b'IEND', b''))

def roundkey(rgb, w=48, h=48, r=8):
    def pixel(x, y):
        dx = max(r - x, 0, x - (w - 1 - r)); dy = max(r - y, 0, y - (h - 1 - r))
        inside = math.hypot(dx, dy) <= r
        edge = x < 2 or y < 2 or x > w - 3 or y > h - 3
        if not inside:
            return (0, 0, 0, 0)
        c = tuple(int(v * 0.6) for v in rgb) if edge else rgb
        return c + (255,)
    return pixel

def arrow(rgb, up, w=48, h=48):
    base = roundkey((40, 42, 48), w, h)
    def pixel(x, y):
        yy = y if up else h - 1 - y
        if 14 <= yy <= 32 and abs(x - w / 2) <= (yy - 14) * 0.9:
            return rgb + (255,)
        return base(x, y)
    return pixel

def disc(rgb, w, h, ring=False):
    cx, cy, rad = w / 2, h / 2, min(w, h) / 2 - 2
    def pixel(x, y):
        d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
        if d > rad or (ring and d < rad - 3 and not (abs(x - cx) < 3 and cy - rad * 0.6 < y < cy + rad * 0.2)):
            return (0, 0, 0, 0)
        return rgb + (255,)
    return pixel

colors = {'red': (210, 40, 40), 'blue': (40, 110, 230), 'green': (40, 190, 80), 'yellow': (230, 200, 40),
          'white': (225, 225, 225), 'purple': (160, 70, 210)}
# The console's key LED pictures (":/darkstyle/icon_*.png", "bg_key_*") are drawn with the
# other console pictures by src/libs/korvores/make-theme-pictures.py.
grey, light, accent = (150, 152, 160), (220, 222, 228), (60, 140, 240)
png('icons/peripheral.png', 32, 32, disc(grey, 32, 32, True))
png('icons/peripheral_hover.png', 32, 32, disc(light, 32, 32, True))
png('icons/peripheral_pressed.png', 32, 32, disc(accent, 32, 32, True))
png('icons/btn_fresh_normal.png', 18, 18, disc(light, 18, 18, True))
png('icons/toolbutton_pgm_remove_normal.png', 18, 18,
    lambda x, y: (light + (255,)) if 3 <= x <= 14 and 8 <= y <= 10 else (0, 0, 0, 0))
png('icons/icon_setting_info_2x.png', 32, 32, disc(accent, 32, 32, True))
png('icons/icon_peripheral_empty_big_2x.png', 158, 144, disc((70, 72, 80), 158, 144, True))
png('icons/icon_peripheral_empty_small_2x.png', 90, 120, disc((70, 72, 80), 90, 120, True))
