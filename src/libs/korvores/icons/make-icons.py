#!/usr/bin/env python3
"""Draws the widget library's icons (connector patterns, file-dialog icons) with the
Canvas of platform/korvoutils/images/make-images.py. Run from this folder; the output
is committed."""
import runpy
import os

HERE = os.path.dirname(os.path.abspath(__file__))
Canvas = runpy.run_path(os.path.join(HERE, "../../../../platform/korvoutils/images/make-images.py"))["Canvas"]

GREY = (170, 172, 178)
WHITE = (235, 235, 235)
BLUE = (64, 148, 230)


def pattern(rows, cols, path):  # 32x32 grid of cells
    c = Canvas(32, 32)
    w, h = 28.0 / cols, 28.0 / rows
    for r in range(rows):
        for k in range(cols):
            c.frame(2 + k * w + 1, 2 + r * h + 1, w - 2, h - 2, 2, GREY)
    c.save(path)


def page(path, rgb, mark):  # 44x47 document with a coloured band and a mark
    c = Canvas(44, 47)
    c.frame(8, 3, 28, 41, 2, GREY)
    c.rect(8, 30, 28, 10, rgb)
    if mark == "img":
        c.line(12, 24, 19, 15, 2, WHITE)
        c.line(19, 15, 25, 22, 2, WHITE)
        c.line(25, 22, 30, 17, 2, WHITE)
    elif mark == "play":
        for y in range(12, 25):
            half = (6 - abs(y - 18)) * 0.9
            c.rect(19, y, max(half * 1.6, 0.5), 1, WHITE)
    elif mark == "lines":
        for y in (10, 15, 20, 25):
            c.rect(13, y, 18, 2, WHITE)
    elif mark == "grid":
        c.frame(13, 10, 18, 16, 2, WHITE)
        c.rect(13, 17, 18, 2, WHITE)
        c.rect(21, 10, 2, 16, WHITE)
    elif mark == "bars":
        c.rect(13, 18, 4, 8, WHITE)
        c.rect(20, 12, 4, 14, WHITE)
        c.rect(27, 15, 4, 11, WHITE)
    elif mark == "zip":
        for y in range(6, 28, 4):
            c.rect(20, y, 4, 2, WHITE)
    elif mark == "up":
        c.line(22, 26, 22, 10, 3, WHITE)
        c.line(22, 10, 15, 17, 3, WHITE)
        c.line(22, 10, 29, 17, 3, WHITE)
    elif mark == "k":
        c.line(16, 10, 16, 26, 3, WHITE)
        c.line(16, 19, 28, 10, 3, WHITE)
        c.line(18, 18, 28, 26, 3, WHITE)
    c.save(path)


def folder(path, w=44, h=47):
    c = Canvas(w, h)
    c.rect(4, 10, 16, 6, (214, 170, 70))
    c.rect(4, 14, 36, 26, (232, 190, 84))
    c.save(path)


def back(path):  # return arrow
    c = Canvas(44, 47)
    c.line(32, 34, 32, 20, 3, GREY)
    c.line(32, 20, 12, 20, 3, GREY)
    c.line(12, 20, 19, 13, 3, GREY)
    c.line(12, 20, 19, 27, 3, GREY)
    c.save(path)


def path_icon(path):  # 20x17 small folder outline
    c = Canvas(20, 17)
    c.frame(1, 3, 18, 13, 2, GREY)
    c.rect(1, 1, 8, 3, GREY)
    c.save(path)


def more_arrow(path, down):  # 16x16 chevron showing or hiding details
    c = Canvas(16, 16)
    if down:
        c.line(3, 6, 8, 11, 2, GREY)
        c.line(8, 11, 13, 6, 2, GREY)
    else:
        c.line(6, 3, 11, 8, 2, GREY)
        c.line(11, 8, 6, 13, 2, GREY)
    c.save(path)


def link(path, rgb):  # 16x16 two chain links (aspect lock)
    c = Canvas(16, 16)
    c.frame(1, 5, 8, 6, 2, rgb)
    c.frame(7, 5, 8, 6, 2, rgb)
    c.save(path)


def trash(path):  # 16x16 bin
    c = Canvas(16, 16)
    c.rect(3, 3, 10, 2, GREY)
    c.rect(6, 1, 4, 2, GREY)
    c.frame(4, 5, 8, 10, 2, GREY)
    c.line(8, 7, 8, 13, 1, GREY)
    c.save(path)


def close_mark(path):  # 12x12 cross on a round badge
    c = Canvas(12, 12)
    c.disc(6, 6, 6, (90, 92, 98))
    c.line(3.5, 3.5, 8.5, 8.5, 1.6, WHITE)
    c.line(8.5, 3.5, 3.5, 8.5, 1.6, WHITE)
    c.save(path)


def udisk(path):  # 28x20 USB stick lying on its side: body, plug and contacts
    c = Canvas(28, 20)
    c.frame(2, 4, 17, 12, 2, GREY)
    c.rect(6, 8, 9, 4, BLUE)
    c.frame(19, 6, 7, 8, 2, GREY)
    c.rect(21.5, 8.5, 2, 1.5, GREY)
    c.rect(21.5, 10.5, 2, 1.5, GREY)
    c.save(path)


def refresh(path):  # 20x17 circular arrow
    import math
    c = Canvas(20, 17)
    cx, cy, r = 10, 8.5, 6
    pts = [(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))) for a in range(40, 341, 10)]
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        c.line(x0, y0, x1, y1, 2, GREY)
    ex, ey = pts[-1]
    c.line(ex, ey, ex - 4.2, ey - 0.6, 2, GREY)
    c.line(ex, ey, ex + 0.6, ey + 4.2, 2, GREY)
    c.save(path)


def step(path, plus):  # 20x20 minus or plus of the slider step buttons, bold enough to read
    c = Canvas(20, 20)
    c.line(3, 10, 17, 10, 3, GREY)
    if plus:
        c.line(10, 3, 10, 17, 3, GREY)
    c.save(path)


if __name__ == "__main__":
    out = HERE
    for rows, cols in ((1, 2), (2, 1), (1, 3), (3, 1), (1, 4), (4, 1), (2, 2)):
        pattern(rows, cols, os.path.join(out, "pattern_%dx%d.png" % (rows, cols)))
    back(os.path.join(out, "icon_setting_u_return_normal_2x.png"))
    folder(os.path.join(out, "icon_setting_u_file_normal.png"))
    path_icon(os.path.join(out, "icon_setting_u_file_path.png"))
    page(os.path.join(out, "icon_setting_u_image_normal_2x.png"), (46, 160, 90), "img")
    page(os.path.join(out, "icon_setting_u_video_normal_2x.png"), (200, 80, 60), "play")
    page(os.path.join(out, "icon_setting_u_word_normal_2x.png"), BLUE, "lines")
    page(os.path.join(out, "icon_setting_u_execl_normal_2x.png"), (40, 140, 70), "grid")
    page(os.path.join(out, "icon_setting_u_ppt_normal_2x.png"), (220, 110, 40), "bars")
    page(os.path.join(out, "icon_setting_u_zip_normal_2x.png"), (150, 110, 200), "zip")
    page(os.path.join(out, "icon_setting_u_up_2x.png"), (90, 120, 160), "up")
    page(os.path.join(out, "icon_setting_u_orther_2x.png"), (110, 110, 116), "none")
    page(os.path.join(out, "icon_setting_u_korvo_2x.png"), (30, 120, 200), "k")
    more_arrow(os.path.join(out, "arrow_more_show.png"), True)
    more_arrow(os.path.join(out, "arrow_more_hide.png"), False)
    link(os.path.join(out, "link_normal.png"), GREY)
    link(os.path.join(out, "link_pressed.png"), BLUE)
    trash(os.path.join(out, "trash_normal.png"))
    close_mark(os.path.join(out, "layer_choiced_close_normal.png"))
    udisk(os.path.join(out, "icon_setting_u_disk.png"))
    refresh(os.path.join(out, "icon_setting_u_refresh.png"))
    step(os.path.join(out, "icon_step_minus.png"), False)
    step(os.path.join(out, "icon_step_plus.png"), True)
