#!/usr/bin/env python3
"""Draws the screen property pages' pictures (the fusion page's edge buttons and the
screen-size arrow) with the Canvas of platform/korvoutils/images/make-images.py. Run
from this folder; the output is committed."""
import os
import runpy

HERE = os.path.dirname(os.path.abspath(__file__))
Canvas = runpy.run_path(os.path.join(HERE, "../../../../platform/korvoutils/images/make-images.py"))["Canvas"]

GREY = (170, 172, 178)
ORANGE = (230, 112, 7)


def edge_icon(path, edge):  # 33x33 output frame, the fused edge as a fading orange band
    c = Canvas(33, 33)
    c.frame(4, 6, 25, 21, 2, GREY)
    for i in range(6):
        a = 1.0 - i / 6.0
        if edge == "top":
            c.rect(6, 8 + i, 21, 1, ORANGE, a)
        elif edge == "bottom":
            c.rect(6, 24 - i, 21, 1, ORANGE, a)
        elif edge == "left":
            c.rect(6 + i, 8, 1, 17, ORANGE, a)
        else:
            c.rect(26 - i, 8, 1, 17, ORANGE, a)
    c.save(path)


def arrow(path):  # 48x16 arrow from the configured size to the actual size
    c = Canvas(48, 16)
    c.line(3, 8, 40, 8, 2, GREY)
    c.line(34, 3, 42, 8, 2, GREY)
    c.line(34, 13, 42, 8, 2, GREY)
    c.save(path)


for edge in ("top", "bottom", "left", "right"):
    edge_icon(os.path.join(HERE, "icon_emergence_%s.png" % edge), edge)
arrow(os.path.join(HERE, "icon_arrow_screen.png"))
