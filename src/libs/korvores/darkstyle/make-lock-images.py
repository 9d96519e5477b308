#!/usr/bin/env python3
"""Draws the lock dialogs' pictures (key, enter button, padlock) with the Canvas of
platform/korvoutils/images/make-images.py. Run from this folder; the output is committed."""
import runpy
import os

HERE = os.path.dirname(os.path.abspath(__file__))
Canvas = runpy.run_path(os.path.join(HERE, "../../../../platform/korvoutils/images/make-images.py"))["Canvas"]

GREY = (95, 100, 114)
ORANGE = (230, 112, 7)
LIGHT = (208, 208, 208)
DARK = (27, 29, 32)
WHITE = (235, 235, 235)


def key(path, rgb):  # 35x35 key lying on its side
    c = Canvas(35, 35)
    c.frame(6, 12, 11, 11, 2, rgb)
    c.rect(17, 16, 12, 3, rgb)
    c.rect(23, 19, 2, 4, rgb)
    c.rect(27, 19, 2, 5, rgb)
    c.save(path)


def enter(path, rgb):  # 35x35 square button with an arrow
    c = Canvas(35, 35)
    c.rect(0, 0, 35, 35, rgb)
    c.line(9, 17.5, 25, 17.5, 2, WHITE)
    c.line(25, 17.5, 19, 11.5, 2, WHITE)
    c.line(25, 17.5, 19, 23.5, 2, WHITE)
    c.save(path)


def padlock(path):  # 96x96 padlock
    c = Canvas(96, 96)
    c.frame(30, 12, 36, 40, 6, LIGHT)
    c.rect(18, 44, 60, 44, LIGHT)
    c.disc(48, 62, 6, DARK)
    c.rect(46, 62, 4, 14, DARK)
    c.save(path)


if __name__ == "__main__":
    key(os.path.join(HERE, "icon_lock_key_normal.png"), GREY)
    key(os.path.join(HERE, "icon_lock_key_focus.png"), ORANGE)
    enter(os.path.join(HERE, "lock_enter_normal.png"), GREY)
    enter(os.path.join(HERE, "lock_enter_hover.png"), ORANGE)
    enter(os.path.join(HERE, "lock_enter_disable.png"), (58, 60, 66))
    padlock(os.path.join(HERE, "lock_2x.png"))
