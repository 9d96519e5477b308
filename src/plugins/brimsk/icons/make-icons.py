#!/usr/bin/env python3
"""Draws the device test page's navigation icons (a magnifier over a board) with the
Canvas of platform/korvoutils/images/make-images.py. Run from this folder; the output
is committed."""
import runpy
import os

HERE = os.path.dirname(os.path.abspath(__file__))
Canvas = runpy.run_path(os.path.join(HERE, "../../../../platform/korvoutils/images/make-images.py"))["Canvas"]


def inspect(path, rgb):  # 32x32
    c = Canvas(32, 32)
    c.frame(3, 5, 18, 14, 2, rgb)
    c.rect(7, 9, 4, 2, rgb)
    c.rect(7, 13, 8, 2, rgb)
    c.disc(20, 19, 6, rgb)
    c.disc(20, 19, 4, (35, 37, 42))
    c.line(24, 23, 29, 28, 3, rgb)
    c.save(path)


inspect(os.path.join(HERE, "icon_inspect_normal.png"), (170, 172, 178))
inspect(os.path.join(HERE, "icon_inspect_hover.png"), (235, 235, 235))
inspect(os.path.join(HERE, "icon_inspect_pressed.png"), (230, 112, 7))
