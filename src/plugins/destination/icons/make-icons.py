#!/usr/bin/env python3
"""Draws the screen pages' pictures (mode icons, add and clear buttons, the empty-state
icon) with the Canvas of platform/korvoutils/images/make-images.py. Run from this folder;
the output is committed."""
import os
import runpy

HERE = os.path.dirname(os.path.abspath(__file__))
Canvas = runpy.run_path(os.path.join(HERE, "../../../../platform/korvoutils/images/make-images.py"))["Canvas"]

GREY = (170, 172, 178)
ORANGE = (230, 112, 7)
WHITE = (235, 235, 235)


def screen_icon(path, rgb):  # 24x24 wall of four screens
    c = Canvas(24, 24)
    for x in (2, 13):
        for y in (4, 13):
            c.frame(x, y, 9, 7, 2, rgb)
    c.save(path)


def add_icon(path):  # 30x30 plus
    c = Canvas(30, 30)
    c.rect(13, 4, 4, 22, WHITE)
    c.rect(4, 13, 22, 4, WHITE)
    c.save(path)


def clear_icon(path):  # 28x28 screen with a cross
    c = Canvas(28, 28)
    c.frame(2, 4, 24, 18, 2, WHITE)
    c.line(9, 9, 19, 17, 2, WHITE)
    c.line(19, 9, 9, 17, 2, WHITE)
    c.save(path)


def null_screen(path):  # a screen with a slash, 90x120 (shown at 45x60)
    c = Canvas(90, 120)
    c.frame(8, 30, 74, 50, 4, GREY)
    c.rect(40, 80, 10, 12, GREY)
    c.rect(26, 92, 38, 5, GREY)
    c.line(14, 100, 76, 22, 4, GREY)
    c.save(path)


screen_icon(os.path.join(HERE, "toolbutton_destination_normal.png"), GREY)
screen_icon(os.path.join(HERE, "toolbutton_destination_pressed.png"), ORANGE)
add_icon(os.path.join(HERE, "add_screen.png"))
clear_icon(os.path.join(HERE, "button_clearscreen.png"))
null_screen(os.path.join(HERE, "icon_null_screen_2x.png"))
