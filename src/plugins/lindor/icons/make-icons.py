#!/usr/bin/env python3
"""Draws the input plug-in's icons with the Canvas of
platform/korvoutils/images/make-images.py. Run from this folder; the output is committed."""
import os
import runpy

HERE = os.path.dirname(os.path.abspath(__file__))
Canvas = runpy.run_path(os.path.join(HERE, "../../../../platform/korvoutils/images/make-images.py"))["Canvas"]

GREY = (170, 172, 178)
GREEN = (6, 175, 46)


def plug(path, rgb, size=32):  # a connector face with an arrow pointing in
    c = Canvas(size, size)
    s = size / 32.0
    c.frame(6 * s, 8 * s, 20 * s, 16 * s, 2 * s, rgb)
    c.rect(10 * s, 13 * s, 12 * s, 6 * s, rgb)
    c.line(16 * s, 1 * s, 16 * s, 7 * s, 2 * s, rgb)
    c.save(path)


plug(os.path.join(HERE, "icon_input.png"), GREY)
plug(os.path.join(HERE, "icon_input_pressed.png"), GREEN)
plug(os.path.join(HERE, "toolbutton_interface_normal.png"), GREY, 24)
