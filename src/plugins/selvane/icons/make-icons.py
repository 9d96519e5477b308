#!/usr/bin/env python3
"""Draws the output pages' pictures (mode icons and the empty-state icon) with the Canvas of
platform/korvoutils/images/make-images.py. Run from this folder; the output is committed."""
import os
import runpy

HERE = os.path.dirname(os.path.abspath(__file__))
Canvas = runpy.run_path(os.path.join(HERE, "../../../../platform/korvoutils/images/make-images.py"))["Canvas"]

GREY = (170, 172, 178)
ORANGE = (230, 112, 7)


def output_icon(path, rgb):  # 24x24 monitor with an arrow leaving it
    c = Canvas(24, 24)
    c.frame(2, 4, 16, 12, 2, rgb)
    c.rect(8, 16, 4, 3, rgb)
    c.rect(5, 19, 10, 2, rgb)
    c.line(14, 10, 22, 10, 2, rgb)
    c.line(19, 7, 22, 10, 2, rgb)
    c.line(19, 13, 22, 10, 2, rgb)
    c.save(path)


def null_output(path):  # an output card with a slash, 90x120 (shown at 45x60)
    c = Canvas(90, 120)
    c.frame(12, 24, 66, 72, 4, GREY)
    for y in (40, 56, 72):
        c.rect(24, y, 42, 6, GREY)
    c.line(16, 100, 74, 20, 4, GREY)
    c.save(path)


if __name__ == "__main__":
    output_icon("icon_output.png", GREY)
    output_icon("icon_output_pressed.png", ORANGE)
    output_icon("toolbutton_interface_normal.png", GREY)
    null_output("icon_null_output_2x.png")
