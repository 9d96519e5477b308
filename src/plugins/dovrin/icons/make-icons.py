#!/usr/bin/env python3
"""Draws the AUX pages' pictures (mode icons, cut, clear, expand and lock, the close
handle of a window) with the Canvas of platform/korvoutils/images/make-images.py.
Run from this folder; the output is committed."""
import os
import runpy

HERE = os.path.dirname(os.path.abspath(__file__))
Canvas = runpy.run_path(os.path.join(HERE, "../../../../platform/korvoutils/images/make-images.py"))["Canvas"]

GREY = (170, 172, 178)
ORANGE = (230, 112, 7)
WHITE = (235, 235, 235)
DARK = (90, 92, 98)


def aux_icon(path, rgb):  # 24x24 two small monitors
    c = Canvas(24, 24)
    c.frame(2, 5, 9, 7, 2, rgb)
    c.frame(13, 5, 9, 7, 2, rgb)
    c.rect(5, 14, 14, 2, rgb)
    c.save(path)


def cut_icon(path):
    c = Canvas(48, 48)
    c.rect(14, 8, 6, 32, WHITE)
    c.rect(28, 8, 6, 32, WHITE)
    c.save(path)


def clean_icon(path):
    c = Canvas(20, 20)
    c.line(4, 4, 16, 16, 2, WHITE)
    c.line(16, 4, 4, 16, 2, WHITE)
    c.save(path)


def chevron(path, up):
    c = Canvas(32, 28)
    if up:
        c.line(8, 18, 16, 10, 2, GREY)
        c.line(16, 10, 24, 18, 2, GREY)
    else:
        c.line(8, 10, 16, 18, 2, GREY)
        c.line(16, 18, 24, 10, 2, GREY)
    c.save(path)


def lock(path, closed):
    c = Canvas(20, 20)
    c.rect(4, 9, 12, 9, GREY)
    c.frame(6, 2, 8, 9, 2, GREY) if closed else c.frame(10, 2, 8, 9, 2, GREY)
    c.save(path)


def close_handle(path, rgb):
    c = Canvas(28, 28)
    c.rect(4, 4, 20, 20, rgb)
    c.line(9, 9, 19, 19, 2, (20, 20, 20))
    c.line(19, 9, 9, 19, 2, (20, 20, 20))
    c.save(path)


aux_icon("icon_aux_normal.png", GREY)
aux_icon("icon_aux_pressed.png", ORANGE)
cut_icon("cut.png")
clean_icon("pgm_clean.png")
chevron("layer_shrink.png", True)
chevron("layer_expand.png", False)
lock("layer_lock.png", True)
lock("layer_unlock.png", False)
close_handle("layer_choiced_close_normal.png", GREY)
close_handle("layer_choiced_close_hover.png", WHITE)
close_handle("layer_choiced_close_press.png", ORANGE)
close_handle("layer_choiced_close_disable.png", DARK)

# The empty page shows the programming page's "no screen" picture.
null_screen = runpy.run_path(os.path.join(HERE, "../../programming/icons/make-icons.py"))["null_screen"]
null_screen("icon_null_screen_2x.png")
