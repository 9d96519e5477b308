#!/usr/bin/env python3
"""Draws the device page's add icon (the screen strip's plus, in two sizes) with the Canvas
of platform/korvoutils/images/make-images.py. Run from this folder; the output is
committed."""
import os
import runpy

HERE = os.path.dirname(os.path.abspath(__file__))
Canvas = runpy.run_path(os.path.join(HERE, "../../../../platform/korvoutils/images/make-images.py"))["Canvas"]

WHITE = (235, 235, 235)


def add_icon(path, scale):  # 30x30 plus, and its twin for high-density screens
    c = Canvas(30 * scale, 30 * scale)
    c.rect(13 * scale, 4 * scale, 4 * scale, 22 * scale, WHITE)
    c.rect(4 * scale, 13 * scale, 22 * scale, 4 * scale, WHITE)
    c.save(path)


add_icon(os.path.join(HERE, "add_screen.png"), 1)
add_icon(os.path.join(HERE, "add_screen_2x.png"), 2)
