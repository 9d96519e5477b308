#!/usr/bin/env python3
"""Draws the preset pages' pictures (mode icons, take and cut, freeze, the key's cover
and pencil, the scroll arrows) with the Canvas of platform/korvoutils/images/make-images.py.
Run from this folder; the output is committed."""
import os
import runpy

HERE = os.path.dirname(os.path.abspath(__file__))
Canvas = runpy.run_path(os.path.join(HERE, "../../../../platform/korvoutils/images/make-images.py"))["Canvas"]

GREY = (170, 172, 178)
ORANGE = (230, 112, 7)
WHITE = (235, 235, 235)
DARK = (90, 92, 98)


def grid_icon(path, rgb):  # 24x24 four keys
    c = Canvas(24, 24)
    for x in (3, 13):
        for y in (3, 13):
            c.frame(x, y, 8, 8, 2, rgb)
    c.save(path)


def take_icon(path, size, rgb):  # arrow into a frame
    c = Canvas(size, size)
    u = size // 12
    c.frame(u * 5, u * 2, u * 6, u * 8, u, rgb)
    c.line(u, u * 6, u * 7, u * 6, u, rgb)
    c.line(u * 5, u * 4, u * 7, u * 6, u, rgb)
    c.line(u * 5, u * 8, u * 7, u * 6, u, rgb)
    c.save(path)


def cut_icon(path, size, rgb):  # two bars
    c = Canvas(size, size)
    u = size // 12
    c.rect(u * 3, u * 2, u * 2, u * 8, rgb)
    c.rect(u * 7, u * 2, u * 2, u * 8, rgb)
    c.save(path)


def freeze_icon(path):
    c = Canvas(24, 24)
    c.line(12, 2, 12, 22, 2, WHITE)
    c.line(3, 7, 21, 17, 2, WHITE)
    c.line(3, 17, 21, 7, 2, WHITE)
    c.save(path)


def save_icon(path, rgb):  # 19x19 disk
    c = Canvas(19, 19)
    c.frame(2, 2, 15, 15, 2, rgb)
    c.rect(6, 3, 7, 5, rgb)
    c.save(path)


def pencil_icon(path, rgb):
    c = Canvas(19, 19)
    c.line(4, 15, 15, 4, 3, rgb)
    c.rect(3, 14, 3, 3, rgb)
    c.save(path)


def arrow(path, up, rgb):  # 100x60 chevron
    c = Canvas(100, 60)
    if up:
        c.line(30, 40, 50, 20, 4, rgb)
        c.line(50, 20, 70, 40, 4, rgb)
    else:
        c.line(30, 20, 50, 40, 4, rgb)
        c.line(50, 40, 70, 20, 4, rgb)
    c.save(path)


grid_icon("toolbutton_sence_normal.png", GREY)
grid_icon("toolbutton_sence_pressed.png", ORANGE)
take_icon("allTake.png", 48, WHITE)
cut_icon("allCut.png", 36, WHITE)
freeze_icon("btn_freeze_normal.png")
save_icon("preset_save_normal.png", GREY)
save_icon("preset_save_hover.png", ORANGE)
pencil_icon("preset_pgmedit_normal.png", GREY)
for name, up in (("top", True), ("down", False)):
    arrow("toolbutton_arrow_%s_normal.png" % name, up, GREY)
    arrow("toolbutton_arrow_%s_hover.png" % name, up, WHITE)
    arrow("toolbutton_arrow_%s_pressed.png" % name, up, ORANGE)
    arrow("toolbutton_arrow_%s_disable.png" % name, up, DARK)
