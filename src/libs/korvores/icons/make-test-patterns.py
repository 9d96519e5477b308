#!/usr/bin/env python3
"""Draws the 23 test-pattern pictures, small and large, shown by the screen and output
property pages, with the Canvas of platform/korvoutils/images/make-images.py. Run from
this folder; the output is committed."""
import os
import runpy

HERE = os.path.dirname(os.path.abspath(__file__))
Canvas = runpy.run_path(os.path.join(HERE, "../../../../platform/korvoutils/images/make-images.py"))["Canvas"]

GREY = (170, 172, 178)
WHITE = (235, 235, 235)
BLACK = (10, 10, 12)
BARS = [(235, 235, 235), (235, 235, 16), (16, 235, 235), (16, 235, 16), (235, 16, 235), (235, 16, 16), (16, 16, 235)]


def shade(rgb, t):
    return tuple(int(v * t) for v in rgb)


def pattern(index, c, w, h):
    if index < 4 or index == 21:
        rgb = {0: (230, 20, 20), 1: (20, 200, 40), 2: (30, 60, 230), 3: WHITE, 21: BLACK}[index]
        c.rect(0, 0, w, h, rgb)
    elif index == 4:
        for i, rgb in enumerate(BARS):
            c.rect(w * i / 7.0, 0, w / 7.0 + 1, h, rgb)
    elif index == 5:
        for i, rgb in enumerate(BARS):
            c.rect(0, h * i / 7.0, w, h / 7.0 + 1, rgb)
    elif index == 6:
        n = 6
        for r in range(n):
            for k in range(int(n * w / h) + 1):
                c.rect(k * h / n, r * h / n, h / n, h / n, WHITE if (r + k) % 2 == 0 else BLACK)
    elif 7 <= index <= 14:
        rgb = [(230, 20, 20), (20, 200, 40), (30, 60, 230), WHITE][(index - 7) % 4]
        horizontal = index <= 10
        steps = w if horizontal else h
        for i in range(steps):
            colour = shade(rgb, i / float(steps - 1))
            if horizontal:
                c.rect(i, 0, 1, h, colour)
            else:
                c.rect(0, i, w, 1, colour)
    else:
        c.rect(0, 0, w, h, BLACK)
        step = max(h // 8, 4)
        if index in (15, 19, 20):
            for y in range(step // 2, h, step):
                c.rect(0, y, w, 1, WHITE)
        if index in (16, 19, 20):
            for x in range(step // 2, w, step):
                c.rect(x, 0, 1, h, WHITE)
        if index in (17, 20):
            for x in range(-h, w, step):
                c.line(x, 0, x + h, h, 1, WHITE)
        if index == 18:
            for x in range(0, w + h, step):
                c.line(x, 0, x - h, h, 1, WHITE)
        if index == 22:
            c.frame(1, 1, w - 2, h - 2, 1, WHITE)
            c.disc(w / 2.0, h / 2.0, h / 3.0, GREY)
            c.line(w / 2.0, h / 2.0, w / 2.0, h / 6.0, 2, (230, 20, 20))
            c.rect(2, 2, h / 6.0, h / 6.0, (230, 20, 20))


NAMES = ["Read", "Green", "Blue", "White", "VerticalBars", "HerizontalBars", "Checkerboard",
         "HerizontalRedGradient", "HerizontalGreenGradient", "HorizontalBlueGradient", "HorizontalWhiteGradient",
         "VerticalRedGradient", "VerticalGreenGradient", "VerticalBlueGradient", "VerticalWhiteGradient",
         "HorizontalWhiteLines", "VerticalWhiteLines", "BackwardWhiteSlashes", "FowardWhiteSlashes", "Grid",
         "CrossHatch", "Black", "Orientation"]

if __name__ == "__main__":
    for i, name in enumerate(NAMES):
        for suffix, (w, h) in (("", (72, 60)), ("_big", (160, 96))):
            c = Canvas(w, h)
            pattern(i, c, w, h)
            c.save("normal_Test_%s%s.png" % (name, suffix))
