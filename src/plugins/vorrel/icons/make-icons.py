#!/usr/bin/env python3
"""Draws the automated test tab's icons (a four-window monitor) with the Canvas of
platform/korvoutils/images/make-images.py. Run from this folder; the output is
committed."""
import runpy
import os

HERE = os.path.dirname(os.path.abspath(__file__))
Canvas = runpy.run_path(os.path.join(HERE, "../../../../platform/korvoutils/images/make-images.py"))["Canvas"]


def monitor(path, rgb):  # 32x32
    c = Canvas(32, 32)
    c.frame(2, 4, 28, 20, 2, rgb)
    for x, y in ((5, 7), (17, 7), (5, 15), (17, 15)):
        c.rect(x, y, 10, 6, rgb, 0.7)
    c.rect(13, 25, 6, 2, rgb)
    c.rect(9, 27, 14, 2, rgb)
    c.save(path)


monitor(os.path.join(HERE, "icon_MVRMode_normal.png"), (170, 172, 178))
monitor(os.path.join(HERE, "icon_MVRMode_choiced.png"), (230, 112, 7))
