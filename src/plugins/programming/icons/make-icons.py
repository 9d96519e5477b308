#!/usr/bin/env python3
# Draws the programming page's small icons (RGBA PNG, standard library only).
import math, os, struct, sys, zlib

GREY, WHITE, ORANGE, BLUE = (160, 164, 172), (235, 235, 235), (238, 122, 30), (40, 170, 210)


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[(0, 0, 0, 0)] * w for _ in range(h)]

    def rect(self, x, y, w, h, rgb, a=1.0):
        for yy in range(max(0, int(y)), min(self.h, int(y + h))):
            for xx in range(max(0, int(x)), min(self.w, int(x + w))):
                self.px[yy][xx] = rgb + (int(255 * a),)

    def frame(self, x, y, w, h, t, rgb):
        self.rect(x, y, w, t, rgb)
        self.rect(x, y + h - t, w, t, rgb)
        self.rect(x, y, t, h, rgb)
        self.rect(x + w - t, y, t, h, rgb)

    def save(self, path):
        raw = b"".join(b"\0" + b"".join(struct.pack("BBBB", *p) for p in row) for row in self.px)

        def chunk(tag, data):
            return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
        open(path, "wb").write(png)


def two_buses(path, rgb, arrow):  # PVW below PGM, with an arrow up when taking
    c = Canvas(48, 48)
    c.frame(8, 4, 32, 16, 3, rgb)
    c.frame(8, 28, 32, 16, 3, rgb)
    if arrow:
        c.rect(22, 18, 4, 12, ORANGE)
    c.save(path)


# The inner area of an effect icon: x 7..41, y 11..37.
IX, IY, IW, IH = 7, 11, 34, 26
# Corners and sides as (dx, dy): -1 left or top, 1 right or bottom, 0 centre.
SIDES = {"top_left": (-1, -1), "left": (-1, 0), "bottom_left": (-1, 1), "bottom": (0, 1),
         "bottom_right": (1, 1), "right": (1, 0), "top_right": (1, -1), "top": (0, -1)}


def part(dx, dy, w, h):  # a w x h box in the inner area, pushed to the side (dx, dy)
    x = IX + (0 if dx < 0 else IW - w if dx > 0 else (IW - w) // 2)
    y = IY + (0 if dy < 0 else IH - h if dy > 0 else (IH - h) // 2)
    return x, y, w, h


def effect(path, kind):
    c = Canvas(48, 48)
    c.frame(4, 8, 40, 32, 3, GREY)
    if kind == "fade":
        for i in range(8):
            c.rect(7 + i * 4, 11, 4, 26, BLUE, 0.1 + 0.1 * i)
    elif kind == "cut":
        c.rect(22, 11, 4, 26, WHITE)
    elif kind.startswith("wipe_"):  # the new picture grows from that side or corner
        dx, dy = SIDES[kind[5:]]
        c.rect(*part(dx, dy, IW if dx == 0 else 17, IH if dy == 0 else 13), BLUE)
    elif kind.startswith("cover_"):  # the new picture slides in over the old one
        dx, dy = SIDES[kind[6:]]
        x, y, w, h = part(dx, dy, IW if dx == 0 else 20, IH if dy == 0 else 16)
        c.rect(x, y, w, h, BLUE)
        c.frame(x, y, w, h, 2, WHITE)
    elif kind in ("horizontal_out", "vertical_out"):  # opens from the middle
        c.rect(*(part(0, 0, 12, IH) if kind[0] == "h" else part(0, 0, IW, 10)), BLUE)
    elif kind in ("horizontal_in", "vertical_in"):  # closes from both edges
        if kind[0] == "h":
            c.rect(*part(-1, 0, 11, IH), BLUE)
            c.rect(*part(1, 0, 11, IH), BLUE)
        else:
            c.rect(*part(0, -1, IW, 8), BLUE)
            c.rect(*part(0, 1, IW, 8), BLUE)
    elif kind == "zoom_in":
        c.rect(16, 18, 16, 12, BLUE)
    elif kind == "zoom_out":
        c.frame(10, 14, 28, 20, 3, BLUE)
    c.save(path)


EFFECTS = ["fade", "cut", "zoom_in", "zoom_out", "horizontal_out", "vertical_out", "horizontal_in", "vertical_in"]
EFFECTS += ["wipe_" + side for side in SIDES] + ["cover_" + side for side in SIDES]


def null_screen(path):  # an empty wall of outputs, 90x120 (shown at 45x60)
    c = Canvas(90, 120)
    for r in range(2):
        for k in range(2):
            c.frame(12 + k * 34, 30 + r * 26, 32, 24, 3, GREY)
    c.save(path)


def layer(path, rgb):
    c = Canvas(32, 32)
    c.frame(4, 6, 18, 14, 2, rgb)
    c.rect(10, 12, 18, 14, rgb)
    c.save(path)


def add_material(path):  # a plus in a frame: the "add" tile of the material bars
    c = Canvas(32, 32)
    c.frame(2, 2, 28, 28, 2, GREY)
    c.rect(15, 8, 3, 17, WHITE)
    c.rect(8, 15, 17, 3, WHITE)
    c.save(path)


def null_input(path):  # an unplugged connector, 90x120 (shown at 45x60)
    c = Canvas(90, 120)
    c.frame(25, 30, 40, 30, 3, GREY)
    c.rect(35, 60, 20, 6, GREY)
    c.rect(42, 66, 6, 24, GREY)
    c.save(path)


def mirror(path, horizontal, vertical):  # a framed half-filled square with the mirror axis
    c = Canvas(33, 33)
    c.frame(3, 3, 27, 27, 2, GREY)
    c.rect(6, 6, 10, 10, WHITE)
    if horizontal:
        c.rect(15, 4, 3, 25, BLUE)
        c.rect(18, 6, 10, 10, GREY, 0.5)
    if vertical:
        c.rect(4, 15, 25, 3, ORANGE)
        c.rect(6, 18, 10, 10, GREY, 0.5)
    if horizontal and vertical:
        c.rect(18, 18, 10, 10, GREY, 0.5)
    c.save(path)


if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    two_buses(os.path.join(out, "allTake.png"), GREY, True)
    two_buses(os.path.join(out, "allCut.png"), GREY, False)
    null_screen(os.path.join(out, "icon_null_screen_2x.png"))
    for kind in EFFECTS:
        effect(os.path.join(out, "effect_%s.png" % kind), kind)
    layer(os.path.join(out, "icon_layer.png"), GREY)
    layer(os.path.join(out, "icon_layer_pressed.png"), ORANGE)
    layer(os.path.join(out, "toolbutton_layer_normal.png"), GREY)
    add_material(os.path.join(out, "icon_add_material.png"))
    null_input(os.path.join(out, "icon_null_input_2x.png"))
    mirror(os.path.join(out, "icon_mirror_horizontal.png"), True, False)
    mirror(os.path.join(out, "icon_mirror_vertical.png"), False, True)
    mirror(os.path.join(out, "icon_mirror_horizontal_vertical.png"), True, True)
