"""Every image the game loads: its path under assets/graphics/, its size and
how it is drawn. Sizes and frame grids are the ones the code declares."""
import math
import re

from PIL import Image

import figures
from draw import (BLOOD, BONE, CLEAR, DARK_BLOOD, GOLD, INK, NIGHT, STONE, STONE_DARK, canvas, circle, fit_text,
                  limb, panel, poly, rgba, shade, sheet, soft_ellipse, text)

W, H = 1280, 720

TRAPS = ["GAS ROOM", "KILLER PENDULUM", "GEAR OF DEATH", "DEATH BY WATER", "NEEDLE'S RAIN", "DEATH SPIKE",
         "CRAZY GAS ROOM", "HEAT OF DEMON", "DEMONIC HAIR", "BLOOD HARVEST"]
TRAP_KEYS = ["gas", "pendulum", "gear", "water", "needles", "spike", "crazy", "heat", "hair", "harvest"]
# The built trap's frame in trap_object_spritesheet, by trap kind.
OBJECT_FRAME = [1, 2, 10, 4, 5, 6, 7, 8, 9, 3]
MONSTERS = ["imp", "poludnica", "rangda", "medusa", "wendigo", "headless"]
MONSTER_NAMES = ["IMP", "POLUDNICA", "RANGDA", "MEDUSA", "WENDIGO", "HEADLESS HORSEMAN"]
AMULETS = [("DESTRUCTION", (200, 40, 30)), ("PROSPERITY", (230, 180, 40)), ("MADNESS", (140, 60, 200))]

# ---------------------------------------------------------------- castle

# Floor walk lines and room borders, as the game places them.
FLOOR_Y = [0, H / 1.11, H / 1.37, H / 1.79, H / 2.59, H / 4.7]
BORDERS = [[], [316.65, 519.45, 712.9, 932.8], [294.9, 547.05, 752.9, 1004.15], [268.9, 499.45, 758.85, 952.8],
           [268.9, 499.45, 697.65, 932.8], [268.9, 499.45, 697.65, 932.8]]
ABOVE, BELOW = 95, 28
STAIRS = [(1, W / 1.16, 2), (2, W / 3.05, 3), (3, W / 2, 4), (4, W / 1.16, 5)]  # floor, x, to floor
ROOM_COLOURS = [(70, 56, 74), (64, 58, 80), (76, 58, 64), (60, 66, 74), (72, 62, 58)]


def castle(floors):
    img, d = canvas(W, H, rgba(NIGHT))
    # the night sky and a moon
    for y in range(0, H, 4):
        c = int(22 + y / H * 20)
        d.rectangle((0, y, W, y + 4), fill=(c, c - 6, c + 16, 255))
    circle(d, 1130, 80, 40, (235, 230, 200, 255), None)
    circle(d, 1145, 70, 36, (30, 24, 44, 255), None)
    top_floor = floors
    top = FLOOR_Y[top_floor] - ABOVE
    # the walls
    d.rectangle((0, top - 8, W - 1, FLOOR_Y[1] + BELOW + 30), fill=rgba(STONE_DARK), outline=INK, width=4)
    # roof and towers above the top floor
    poly(d, [(0, top - 8), (W - 1, top - 8), (W - 120, top - 48), (120, top - 48)], (60, 30, 40, 255), INK, 3)
    for tx in (60, W - 60):
        d.rectangle((tx - 30, top - 90, tx + 30, top - 8), fill=rgba(STONE), outline=INK, width=3)
        poly(d, [(tx - 40, top - 90), (tx + 40, top - 90), (tx, top - 150)], (90, 30, 40, 255), INK, 3)
    for f in range(1, floors + 1):
        y0, y1 = FLOOR_Y[f] - ABOVE, FLOOR_Y[f] + BELOW
        xs = [0] + BORDERS[f] + [W]
        for c in range(5):
            x0, x1 = max(xs[c], 4), min(xs[c + 1], W - 4)
            base = ROOM_COLOURS[(c + f) % 5]
            d.rectangle((x0 + 6, y0 + 4, x1 - 6, y1 - 4), fill=rgba(base), outline=INK, width=2)
            # stone blocks on the back wall
            for by in range(int(y0) + 18, int(y1) - 14, 22):
                off = 0 if (by // 22) % 2 else 20
                for bx in range(int(x0) + 10 + off, int(x1) - 12, 40):
                    d.rectangle((bx, by, min(bx + 34, int(x1) - 10), by + 16), outline=shade(base, 0.8), width=1)
            # a window or a torch
            mx = (x0 + x1) / 2
            if (c + f) % 2:
                d.rounded_rectangle((mx - 14, y0 + 18, mx + 14, y0 + 52), radius=12, fill=(20, 20, 50, 255),
                                    outline=INK, width=2)
                d.line([(mx, y0 + 20), (mx, y0 + 52)], fill=INK, width=2)
            else:
                d.rectangle((mx - 3, y0 + 36, mx + 3, y0 + 52), fill=(90, 60, 30, 255), outline=INK)
                poly(d, [(mx - 6, y0 + 36), (mx + 6, y0 + 36), (mx, y0 + 20)], (255, 150, 40, 255), None)
        # the floor boards: the visitors' feet stand 24 below their walk line
        d.rectangle((4, y1 - 4, W - 4, y1 + 3), fill=(80, 52, 40, 255), outline=INK, width=2)
    # stairs: from a floor's door up to the next floor
    for f, x, to in STAIRS:
        if to > floors:
            continue
        y_low = FLOOR_Y[f] + BELOW - 4
        y_high = FLOOR_Y[to] + BELOW - 4
        d.rectangle((x - 22, FLOOR_Y[f] - 80, x + 22, y_low), fill=(30, 22, 26, 255), outline=INK, width=2)
        for j in range(6):
            sy = y_low - j * 14
            d.rectangle((x - 20 + j * 2, sy - 6, x + 20 - j * 2, sy), fill=(120, 90, 60, 255), outline=INK)
        d.line([(x - 22, FLOOR_Y[f] - 80), (x - 22, y_high)], fill=INK, width=2)
    # the lord's room: the last room, with his coffin
    lf = floors
    x0, x1 = BORDERS[lf][3], W - 4
    y0, y1 = FLOOR_Y[lf] - ABOVE, FLOOR_Y[lf] + BELOW
    d.rectangle((x0 + 6, y0 + 4, x1 - 6, y1 - 4), fill=(70, 18, 28, 255), outline=INK, width=3)
    mx = (x0 + x1) / 2
    poly(d, [(mx - 60, y1 - 12), (mx + 60, y1 - 12), (mx + 50, y1 - 34), (mx - 50, y1 - 34)], (30, 16, 20, 255), INK, 2)
    d.line([(mx - 10, y1 - 30), (mx + 10, y1 - 30)], fill=GOLD, width=3)
    d.line([(mx, y1 - 34), (mx, y1 - 14)], fill=GOLD, width=3)
    for cx in (x0 + 30, x1 - 30):
        d.rectangle((cx - 3, y0 + 30, cx + 3, y1 - 12), fill=(40, 30, 30, 255), outline=INK)
        poly(d, [(cx - 7, y0 + 30), (cx + 7, y0 + 30), (cx, y0 + 12)], (200, 60, 255, 255), None)
    text(d, (mx, y0 + 22), "ORVANE", 16, fill=GOLD, serif=True)
    # the ground
    d.rectangle((0, FLOOR_Y[1] + BELOW + 2, W, H), fill=(30, 26, 24, 255))
    return img


def floor_mask():
    """The missing fifth floor's place in the four-floor castle: night, with
    the roof's edge left clear so the top floor shows."""
    img, d = canvas(W, 150)
    d.rectangle((0, 0, W, 112), fill=(14, 10, 24, 235))
    for y in range(112, 140):
        d.rectangle((0, y, W, y), fill=(14, 10, 24, int(235 * (140 - y) / 28)))
    return img


def lord_room_mask(w=347, h=95):
    img, d = canvas(w, h)
    for side in (0, 1):
        for j in range(4):
            x = j * 14 if side == 0 else w - 1 - j * 14
            xs = sorted((x, x + (16 if side == 0 else -16)))
            d.rectangle((xs[0], 0, xs[1], h), fill=(120, 10, 30, 230), outline=INK)
    d.rectangle((0, 0, w, 12), fill=(90, 8, 24, 240), outline=INK)
    for x in range(10, w, 24):
        poly(d, [(x, 12), (x + 24, 12), (x + 12, 22)], (90, 8, 24, 240), INK)
    return img


def door_frame():
    img, d = canvas(30, 100)
    d.rectangle((0, 6, 5, 100), fill=rgba(STONE), outline=INK)
    d.rectangle((25, 6, 30, 100), fill=rgba(STONE), outline=INK)
    d.chord((0, 0, 29, 24), 180, 360, fill=rgba(STONE), outline=INK, width=2)
    d.chord((5, 6, 24, 22), 180, 360, fill=CLEAR)
    return img


def door_sheet():
    # frame 1 open (nothing but the hinge) .. frame 8 shut
    def frame(d, x0, y0, k):
        w = int(24 * (k - 1) / 7)
        if w <= 1:
            d.rectangle((x0, y0 + 8, x0 + 2, y0 + 91), fill=(80, 50, 30, 255), outline=INK)
            return
        d.rectangle((x0, y0 + 8, x0 + w - 1, y0 + 91), fill=(110, 70, 40, 255), outline=INK, width=2)
        for j in range(1, 4):
            d.line([(x0 + w * j / 4, y0 + 10), (x0 + w * j / 4, y0 + 89)], fill=(80, 50, 30, 255))
        if k == 8:
            circle(d, x0 + 18, y0 + 55, 2, GOLD)
        d.rectangle((x0, y0 + 25, x0 + w - 1, y0 + 28), fill=(50, 50, 55, 255))
        d.rectangle((x0, y0 + 75, x0 + w - 1, y0 + 78), fill=(50, 50, 55, 255))
    return sheet(24, 96, 8, 192, 96, frame)


# ---------------------------------------------------------------- GUI

def button(d, box, words, colour, pressed, size=24):
    x0, y0, x1, y1 = box
    c = rgba(colour)
    if pressed:
        c = shade(c, 0.65)
        box = (x0 + 2, y0 + 3, x1 - 2, y1 - 1)
    panel(d, box, c, INK, 3, 12, inner=shade(c, 1.4) if not pressed else None)
    if not pressed:
        d.line([(box[0] + 10, box[1] + 6), (box[2] - 10, box[1] + 6)], fill=shade(c, 1.3), width=2)
    if words:
        fit_text(d, box, words, size, fill=BONE if not pressed else shade(BONE, 0.8))


def build_buttons():
    rows = [("START", BLOOD), ("BUILD", (120, 60, 40)), ("SUMMON", (90, 40, 120)), ("PLACE", (40, 100, 60)),
            ("BACK", (80, 80, 90)), ("CONTINUE", (60, 70, 120)), ("NEXT", BLOOD), ("INFO", (40, 80, 120)),
            ("SUMMON", (90, 40, 120))]

    def frame(d, x0, y0, k):
        words, colour = rows[(k - 1) // 2]
        second = k % 2 == 0
        # rows 2 and 3 are the lists' toggles: closed, then open (lit)
        if (k - 1) // 2 in (1, 2):
            button(d, (x0 + 2, y0 + 2, x0 + 229, y0 + 56), words + (" \u25bc" if second else " \u25b6"),
                   shade(rgba(colour), 1.35) if second else colour, False)
        else:
            button(d, (x0 + 2, y0 + 2, x0 + 229, y0 + 56), words, colour, second)
    return sheet(232, 59, 18, 464, 531, frame)


def two_frame_button(w, h, words, colour, size=24):
    def frame(d, x0, y0, k):
        button(d, (x0 + 2, y0 + 2, x0 + w - 3, y0 + h - 3), words, colour, k == 2, size)
    return sheet(w, h, 2, w * 2, h, frame)


def dialog_buttons(w, pairs):
    def frame(d, x0, y0, k):
        words, colour = pairs[(k - 1) // 2]
        button(d, (x0 + 1, y0 + 1, x0 + w - 2, y0 + 34), words, colour, k % 2 == 0, 18)
    return sheet(w, 36, 4, w * 2, 72, frame)


def amulet_icon(d, cx, cy, r, n, colour):
    c = rgba(colour)
    if n == 0:      # destruction: a skull in a red drop
        poly(d, [(cx, cy - r * 1.3), (cx + r, cy + r * 0.2), (cx - r, cy + r * 0.2)], c)
        circle(d, cx, cy + r * 0.3, r * 0.95, c)
        circle(d, cx, cy + r * 0.2, r * 0.5, BONE)
        circle(d, cx - r * 0.2, cy + r * 0.15, r * 0.13, INK, None)
        circle(d, cx + r * 0.2, cy + r * 0.15, r * 0.13, INK, None)
    elif n == 1:    # prosperity: a gold coin with a star
        circle(d, cx, cy, r, c, INK, 2)
        circle(d, cx, cy, r * 0.7, shade(c, 1.3), INK, 1)
        pts = [(cx + r * 0.5 * math.cos(math.radians(-90 + i * 144)), cy + r * 0.5 * math.sin(math.radians(-90 + i * 144)))
               for i in range(5)]
        d.line(pts + [pts[0]], fill=INK, width=2)
    else:           # madness: a spiral eye in a diamond
        poly(d, [(cx, cy - r * 1.2), (cx + r, cy), (cx, cy + r * 1.2), (cx - r, cy)], c, INK, 2)
        for j in range(3):
            q = r * (0.65 - j * 0.2)
            d.arc((cx - q, cy - q, cx + q, cy + q), j * 90, j * 90 + 270, fill=BONE, width=2)


def amulet_buttons():
    def frame(d, x0, y0, k):
        row, col = divmod(k - 1, 3)
        name, colour = AMULETS[row]
        base = shade(rgba(colour), 0.45)
        if col == 1:
            base = shade(rgba(colour), 0.8)     # selected: lit
        if col == 2:
            base = (70, 64, 70, 255)            # placed: spent
        panel(d, (x0 + 2, y0 + 2, x0 + 284, y0 + 73), base, GOLD if col == 1 else INK, 4, 14)
        amulet_icon(d, x0 + 42, y0 + 38, 20, row, colour if col != 2 else (120, 120, 120))
        fit_text(d, (x0 + 70, y0 + 8, x0 + 280, y0 + 68), name, 30,
                 fill=BONE if col != 2 else (160, 160, 160, 255))
    return sheet(287, 76, 9, 861, 228, frame)


def amulet(n):
    img, d = canvas(45, 60)
    d.line([(22, 0), (22, 14)], fill=GOLD, width=2)
    amulet_icon(d, 22, 36, 15, n, AMULETS[n][1])
    return img


def numbers(fw, fh, ring):
    def frame(d, x0, y0, k):
        if ring:
            circle(d, x0 + fw / 2, y0 + fh / 2, fw / 2 - 1, (90, 10, 20, 255), INK, 1)
        text(d, (x0 + fw / 2, y0 + fh / 2), str(k - 1), int(fh * (0.62 if ring else 0.85)), fill=BONE, stroke=1)
    return sheet(fw, fh, 10, fw * 10, fh, frame)


def health_bar():
    # 1 the bar's frame, dark inside: the fills go over it, and whatever the
    # bar stands before (a torch, a window) does not show through what is
    # lost; 2 health, 3 magic, 4 wear
    def frame(d, x0, y0, k):
        if k == 1:
            d.rectangle((x0, y0, x0 + 39, y0 + 5), fill=(28, 18, 22, 255), outline=INK, width=1)
            d.rectangle((x0 + 1, y0 + 1, x0 + 38, y0 + 4), outline=(200, 200, 200, 255), width=1)
        else:
            c = [(220, 30, 40), (60, 110, 240), (240, 190, 40)][k - 2]
            d.rectangle((x0 + 2, y0 + 2, x0 + 37, y0 + 3), fill=rgba(c))
    return sheet(40, 6, 4, 40, 24, frame)


def plain_panel(w, h, fill=(30, 20, 34, 230), border=GOLD, radius=14, title=None):
    img, d = canvas(w, h)
    panel(d, (1, 1, w - 2, h - 2), fill, INK, 3, radius, inner=border)
    if title:
        text(d, (w / 2, 30), title, 28, fill=GOLD, serif=True)
    return img


def strip(w, h, alpha=190):
    img, d = canvas(w, h)
    d.rounded_rectangle((0, 0, w - 1, h - 1), radius=min(h // 2, 16), fill=(16, 10, 20, alpha), outline=INK, width=2)
    d.line([(12, 3), (w - 12, 3)], fill=(120, 90, 40, alpha), width=1)
    return img


def gold_background():
    img = strip(470, 46)
    d = __import__("PIL.ImageDraw", fromlist=["Draw"]).Draw(img)
    return img


def trap_summon_frame():
    w, h = 1023, 660
    img, d = canvas(w, h)
    # opaque: nothing of the castle shows through the lists and the info panels
    d.rounded_rectangle((10, 10, w - 11, h - 11), radius=24, fill=(14, 8, 18, 255))
    d.rounded_rectangle((4, 4, w - 5, h - 5), radius=28, outline=INK, width=8)
    d.rounded_rectangle((8, 8, w - 9, h - 9), radius=26, outline=shade(GOLD, 0.8), width=3)
    for cx, cy in ((30, 30), (w - 30, 30), (30, h - 30), (w - 30, h - 30)):
        circle(d, cx, cy, 14, DARK_BLOOD, INK, 3)
        circle(d, cx, cy, 5, GOLD, None)
    return img


def eyes_window():
    # opaque: the panel stands over the rooms and nothing should show through
    w, h = 130, 150
    img, d = canvas(w, h)
    panel(d, (1, 1, w - 2, h - 2), (20, 10, 18, 255), INK, 3, 14, inner=BLOOD)
    # two small eyes in the top corners, above the text's lines
    for cx in (20, w - 20):
        d.ellipse((cx - 10, 8, cx + 10, 20), fill=(240, 220, 200, 255), outline=INK, width=2)
        circle(d, cx, 14, 4, (200, 20, 20, 255), INK, 1)
        circle(d, cx, 14, 1, INK, None)
    return img


def wave_title():
    w, h = 840, 204
    img, d = canvas(w, h)
    poly(d, [(0, 60), (80, 60), (60, 102), (80, 144), (0, 144), (30, 102)], DARK_BLOOD, INK, 3)
    poly(d, [(w, 60), (w - 80, 60), (w - 60, 102), (w - 80, 144), (w, 144), (w - 30, 102)], DARK_BLOOD, INK, 3)
    d.rectangle((60, 40, w - 60, 164), fill=BLOOD, outline=INK, width=4)
    d.line([(70, 52), (w - 70, 52)], fill=GOLD, width=2)
    d.line([(70, 152), (w - 70, 152)], fill=GOLD, width=2)
    return img


def result_window():
    # the title and its rule are the game's own objects, laid out with the lines;
    # opaque, so that nothing of the castle shows through
    return plain_panel(520, 380, fill=(30, 20, 34, 255))


def coin_icon(d, cx, cy, r, grey=False):
    c = (150, 150, 150, 255) if grey else GOLD
    circle(d, cx, cy, r, c, INK, 2)
    circle(d, cx, cy, r * 0.62, None, shade(c, 0.7), 1)
    d.line([(cx, cy - r * 0.35), (cx, cy + r * 0.35)], fill=shade(c, 0.6), width=max(1, int(r / 5)))


def blood_icon(d, cx, cy, r, grey=False):
    c = (130, 130, 130, 255) if grey else (200, 20, 30, 255)
    poly(d, [(cx, cy - r * 1.2), (cx + r * 0.75, cy + r * 0.1), (cx - r * 0.75, cy + r * 0.1)], c, None)
    circle(d, cx, cy + r * 0.3, r * 0.78, c, None)
    d.line([(cx, cy - r * 1.2), (cx + r * 0.78, cy + r * 0.2)], fill=INK, width=1)
    d.line([(cx, cy - r * 1.2), (cx - r * 0.78, cy + r * 0.2)], fill=INK, width=1)
    d.arc((cx - r * 0.8, cy - r * 0.5, cx + r * 0.8, cy + r * 1.1), 0, 180, fill=INK, width=1)
    circle(d, cx - r * 0.3, cy + r * 0.15, r * 0.18, (255, 170, 170, 255), None)


def skull_icon(d, cx, cy, r, grey=False):
    c = (150, 150, 150, 255) if grey else BONE
    circle(d, cx, cy - r * 0.15, r * 0.85, c, INK, 1)
    d.rectangle((cx - r * 0.45, cy + r * 0.35, cx + r * 0.45, cy + r * 0.95), fill=c, outline=INK)
    circle(d, cx - r * 0.33, cy - r * 0.1, r * 0.22, INK, None)
    circle(d, cx + r * 0.33, cy - r * 0.1, r * 0.22, INK, None)
    d.line([(cx, cy + r * 0.5), (cx, cy + r * 0.95)], fill=INK, width=1)


def resource_icons():
    # 1 gold, 2 magic blood, 3 skulls: the counters' icons
    def frame(d, x0, y0, k):
        [coin_icon, blood_icon, skull_icon][k - 1](d, x0 + 13, y0 + 13, 11)
    return sheet(26, 26, 3, 78, 26, frame)


def magic_button():
    def frame(d, x0, y0, k):
        c = (150, 20, 40, 255) if k == 1 else (90, 10, 24, 255)
        circle(d, x0 + 40, y0 + 40, 37, c, INK, 4)
        circle(d, x0 + 40, y0 + 40, 28, None, GOLD, 2)
        pts = [(x0 + 40 + 26 * math.cos(math.radians(-90 + i * 144)), y0 + 40 + 26 * math.sin(math.radians(-90 + i * 144)))
               for i in range(5)]
        d.line(pts + [pts[0]], fill=GOLD, width=2)
        text(d, (x0 + 40, y0 + 68), "MAGIC", 11, fill=BONE, stroke=1)
    return sheet(80, 80, 2, 160, 80, frame)


def ui_switch():
    # The visitors' bars switch: two small bars, a health and a magic one,
    # and the state beside them. 1 on, 2 on pressed, 3 off, 4 off pressed.
    w, h = 64, 36

    def frame(d, x0, y0, k):
        on, pressed = k <= 2, k % 2 == 0
        fill = (70, 50, 80, 255) if on else (36, 30, 40, 255)
        panel(d, (x0 + 1, y0 + 1, x0 + w - 2, y0 + h - 2), shade(fill, 0.7) if pressed else fill, INK, 2, 8)
        health, magic = ((200, 30, 40, 255), (60, 110, 220, 255)) if on else ((90, 80, 84, 255), (80, 84, 96, 255))
        d.rectangle((x0 + 7, y0 + 11, x0 + 27, y0 + 16), fill=health, outline=INK)
        d.rectangle((x0 + 7, y0 + 20, x0 + 27, y0 + 25), fill=magic, outline=INK)
        if not on:
            d.line([(x0 + 5, y0 + 28), (x0 + 29, y0 + 8)], fill=BONE, width=2)
        text(d, (x0 + 46, y0 + h // 2), "ON" if on else "OFF", 12, fill=(150, 230, 140, 255) if on else BONE, stroke=1)
    return sheet(w, h, 4, 4 * w, h, frame)


def level_changer():
    # 1 fewer, 2 more; 3 and 4 the same when they cannot be used
    def frame(d, x0, y0, k):
        c = (150, 30, 40, 255) if k <= 2 else (70, 66, 70, 255)
        if k % 2 == 1:
            poly(d, [(x0 + 38, y0 + 6), (x0 + 6, y0 + 29), (x0 + 38, y0 + 52)], c, INK, 3)
        else:
            poly(d, [(x0 + 5, y0 + 6), (x0 + 37, y0 + 29), (x0 + 5, y0 + 52)], c, INK, 3)
    return sheet(43, 58, 4, 86, 116, frame)


# ---------------------------------------------------------------- traps

def trap_picture(d, cx, cy, s, key, active=False, t=0.0):
    """A trap's picture around (cx, cy), scale s (1 fits a 69 x 84 frame)."""
    metal = (150, 150, 160, 255)
    if key in ("gas", "crazy"):
        gas = (120, 200, 60, 200) if key == "gas" else (200, 80, 220, 200)
        d.rectangle((cx - 18 * s, cy + 10 * s, cx + 18 * s, cy + 34 * s), fill=(70, 70, 60, 255), outline=INK, width=2)
        d.rectangle((cx - 6 * s, cy - 6 * s, cx + 6 * s, cy + 10 * s), fill=metal, outline=INK, width=2)
        circle(d, cx, cy + 22 * s, 6 * s, gas if active else (40, 40, 40, 255))
        if active:
            for j in range(4):
                circle(d, cx + (j - 1.5) * 12 * s, cy - 16 * s - (j % 2) * 10 * s, 9 * s, gas, None)
    elif key == "pendulum":
        d.line([(cx, cy - 40 * s), (cx + (12 if active else 0) * s, cy + 10 * s)], fill=INK, width=max(2, int(3 * s)))
        d.chord((cx - 22 * s + (12 if active else 0) * s, cy - 4 * s, cx + 22 * s + (12 if active else 0) * s,
                 cy + 34 * s), 0, 180, fill=metal, outline=INK, width=2)
        circle(d, cx, cy - 40 * s, 4 * s, GOLD)
    elif key == "gear":
        for j in range(10):
            a = math.radians(j * 36 + (18 if active else 0))
            d.line([(cx, cy + 6 * s), (cx + 24 * s * math.cos(a), cy + 6 * s + 24 * s * math.sin(a))], fill=INK,
                   width=max(3, int(8 * s)))
        circle(d, cx, cy + 6 * s, 19 * s, metal, INK, 2)
        circle(d, cx, cy + 6 * s, 6 * s, (60, 60, 70, 255), INK, 2)
        if active:
            circle(d, cx + 12 * s, cy - 4 * s, 3 * s, BLOOD, None)
    elif key == "water":
        d.rectangle((cx - 22 * s, cy - 16 * s, cx + 22 * s, cy + 34 * s), fill=(30, 30, 40, 120), outline=INK, width=2)
        lvl = cy + (0 if active else 22) * s
        d.rectangle((cx - 20 * s, lvl, cx + 20 * s, cy + 32 * s), fill=(40, 100, 200, 220))
        for j in range(3):
            circle(d, cx - 8 * s + j * 8 * s, lvl + 6 * s + j * 3 * s, 2 * s, (180, 220, 255, 255), None)
    elif key == "needles":
        d.rectangle((cx - 26 * s, cy - 36 * s, cx + 26 * s, cy - 26 * s), fill=(70, 60, 60, 255), outline=INK, width=2)
        for j in range(7):
            x = cx - 22 * s + j * 7.3 * s
            ln = (40 if active else 8) * s
            d.line([(x, cy - 26 * s), (x, cy - 26 * s + ln)], fill=metal, width=max(1, int(2 * s)))
    elif key == "spike":
        d.rectangle((cx - 26 * s, cy + 28 * s, cx + 26 * s, cy + 36 * s), fill=(70, 60, 60, 255), outline=INK, width=2)
        h = (34 if active else 10) * s
        for j in range(5):
            x = cx - 20 * s + j * 10 * s
            poly(d, [(x - 4 * s, cy + 28 * s), (x + 4 * s, cy + 28 * s), (x, cy + 28 * s - h)], metal)
    elif key == "heat":
        d.rectangle((cx - 22 * s, cy + 20 * s, cx + 22 * s, cy + 34 * s), fill=(60, 30, 20, 255), outline=INK, width=2)
        for j in range(5):
            x = cx - 16 * s + j * 8 * s
            fh = (30 + (j % 2) * 14 if active else 8 + (j % 2) * 4) * s
            poly(d, [(x - 5 * s, cy + 20 * s), (x + 5 * s, cy + 20 * s), (x, cy + 20 * s - fh)], (255, 120, 30, 255))
    elif key == "hair":
        for j in range(6):
            x = cx - 20 * s + j * 8 * s
            pts = [(x + math.sin(i + j) * (6 if active else 2) * s, cy - 36 * s + i * (12 if active else 5) * s)
                   for i in range(6)]
            d.line(pts, fill=(20, 16, 20, 255), width=max(2, int(3 * s)))
        circle(d, cx, cy - 36 * s, 8 * s, (220, 200, 180, 255))
    else:  # blood harvest: a chalice
        poly(d, [(cx - 18 * s, cy - 10 * s), (cx + 18 * s, cy - 10 * s), (cx + 8 * s, cy + 14 * s),
                 (cx - 8 * s, cy + 14 * s)], GOLD, INK, 2)
        d.rectangle((cx - 3 * s, cy + 14 * s, cx + 3 * s, cy + 28 * s), fill=GOLD, outline=INK)
        d.rectangle((cx - 12 * s, cy + 28 * s, cx + 12 * s, cy + 33 * s), fill=GOLD, outline=INK)
        d.ellipse((cx - 16 * s, cy - 14 * s, cx + 16 * s, cy - 6 * s), fill=BLOOD, outline=INK)


def trap_objects():
    kind_of_frame = {f: k for k, f in enumerate(OBJECT_FRAME)}

    def frame(d, x0, y0, k):
        trap_picture(d, x0 + 34.5, y0 + 48, 1, TRAP_KEYS[kind_of_frame[k]])
    return sheet(69, 84, 10, 690, 84, frame)


def trap_active():
    def frame(d, x0, y0, k):
        trap_picture(d, x0 + 34.5, y0 + 48, 1, TRAP_KEYS[k - 1], active=True)
    return sheet(69, 84, 9, 621, 84, frame)


def trap_cards():
    def frame(d, x0, y0, k):
        row, col = divmod(k - 1, 4)
        if col == 3:    # the locked cover
            panel(d, (x0 + 3, y0 + 3, x0 + 185, y0 + 216), (20, 18, 24, 255), INK, 4, 12, inner=(90, 90, 90, 255))
            d.rectangle((x0 + 70, y0 + 100, x0 + 118, y0 + 140), fill=(120, 110, 100, 255), outline=INK, width=3)
            d.arc((x0 + 76, y0 + 70, x0 + 112, y0 + 110), 180, 360, fill=INK, width=6)
            text(d, (x0 + 94, y0 + 170), "LOCKED", 20, fill=(160, 160, 160, 255))
            return
        base = [(60, 34, 40, 255), (120, 50, 40, 255), (44, 42, 46, 255)][col]
        panel(d, (x0 + 3, y0 + 3, x0 + 185, y0 + 216), base, GOLD if col == 1 else INK, 4, 12)
        d.rectangle((x0 + 16, y0 + 14, x0 + 172, y0 + 136), fill=(24, 18, 28, 255), outline=INK, width=2)
        trap_picture(d, x0 + 94, y0 + 78, 1.3, TRAP_KEYS[row], active=col == 1)
        fit_text(d, (x0 + 8, y0 + 140, x0 + 180, y0 + 166), TRAPS[row], 18,
                 fill=BONE if col != 2 else (130, 130, 130, 255))
        # the price band: the menu writes the gold price beside the coin
        d.rounded_rectangle((x0 + 44, y0 + 172, x0 + 150, y0 + 206), radius=8, fill=(16, 10, 20, 255))
        coin_icon(d, x0 + 66, y0 + 189, 10, grey=col == 2)
        if col == 2:
            d.line([(x0 + 20, y0 + 18), (x0 + 168, y0 + 132)], fill=(150, 20, 20, 255), width=5)
    return sheet(189, 220, 40, 756, 2200, frame)


def trap_portraits(first):
    def frame(d, x0, y0, k):
        n = first + k - 1
        d.rectangle((x0, y0, x0 + 579, y0 + 225), fill=(26, 18, 30, 255))
        d.rectangle((x0 + 4, y0 + 4, x0 + 575, y0 + 221), outline=GOLD, width=3)
        for j in range(4):
            d.rectangle((x0 + 20 + j * 140, y0 + 20, x0 + 140 + j * 140, y0 + 206), outline=(50, 40, 56, 255))
        trap_picture(d, x0 + 290, y0 + 116, 2.3, TRAP_KEYS[n], active=True)
    return sheet(580, 226, 5, 580, 1130, frame)


def nametags(w, h, names):
    def frame(d, x0, y0, k):
        panel(d, (x0 + 2, y0 + 2, x0 + w - 3, y0 + h - 3), (80, 12, 24, 255), INK, 3, h // 2 - 2)
        fit_text(d, (x0 + 6, y0 + 2, x0 + w - 6, y0 + h - 2), names[k - 1], int(h * 0.6), fill=GOLD)
    return sheet(w, h, len(names), w, h * len(names), frame)


def monster_picture(img, kind, box, frame_no=14, dimmed=False):
    """A monster's standby frame drawn into a box of a bigger image; dimmed,
    it is grey and dark, as a card that cannot be chosen shows it."""
    one, _ = canvas(100, 100)
    import PIL.ImageDraw
    figures.monster_frame(kind)(PIL.ImageDraw.Draw(one), 0, 0, frame_no)
    if dimmed:
        grey = one.convert("L").point(lambda v: 40 + v * 45 // 100)
        one = Image.merge("RGBA", (grey, grey, grey, one.getchannel("A")))
    x0, y0, x1, y1 = box
    side = min(x1 - x0, y1 - y0)
    big = one.resize((side, side), Image.NEAREST)
    img.alpha_composite(big, (int((x0 + x1 - side) / 2), int((y0 + y1 - side) / 2)))


def summon_cards():
    img = Image.new("RGBA", (882, 1470), CLEAR)
    import PIL.ImageDraw
    d = PIL.ImageDraw.Draw(img)
    for k in range(1, 19):
        row, col = divmod(k - 1, 3)
        x0, y0 = col * 294, row * 245
        base = [(50, 30, 60, 255), (110, 40, 90, 255), (44, 42, 46, 255)][col]
        panel(d, (x0 + 3, y0 + 3, x0 + 290, y0 + 241), base, GOLD if col == 1 else INK, 4, 14)
        fit_text(d, (x0 + 10, y0 + 8, x0 + 284, y0 + 42), MONSTER_NAMES[row], 22,
                 fill=BONE if col != 2 else (130, 130, 130, 255))
        d.rectangle((x0 + 18, y0 + 44, x0 + 276, y0 + 158), fill=(20, 14, 26, 255), outline=INK, width=2)
        # the unavailable look keeps the kind, greyed and struck through as the
        # trap list's cards that cannot be bought
        monster_picture(img, MONSTERS[row], (x0 + 20, y0 + 46, x0 + 274, y0 + 156), dimmed=col == 2)
        if col == 2:
            d.line([(x0 + 24, y0 + 50), (x0 + 270, y0 + 152)], fill=(150, 20, 20, 255), width=5)
        # between the level changer's arrows, the labels of the three figures
        # the menu writes at x 167: level, blood price, skull price
        d.rounded_rectangle((x0 + 64, y0 + 162, x0 + 228, y0 + 238), radius=8, fill=(16, 10, 20, 255))
        label = BONE if col != 2 else (130, 130, 130, 255)
        for j, (word, icon) in enumerate((("LEVEL", None), ("BLOOD", blood_icon), ("SKULLS", skull_icon))):
            cy = y0 + 176 + j * 24
            if icon:
                icon(d, x0 + 80, cy, 8, grey=col == 2)
            text(d, (x0 + 146, cy), word, 12, fill=label, anchor="rm", stroke=1)
    return img


def summon_portraits():
    img = Image.new("RGBA", (527, 1728), (26, 18, 30, 255))
    import PIL.ImageDraw
    d = PIL.ImageDraw.Draw(img)
    for k in range(6):
        y0 = k * 288
        d.rectangle((4, y0 + 4, 522, y0 + 283), outline=GOLD, width=3)
        circle(d, 263, y0 + 150, 120, (50, 20, 40, 255), None)
        monster_picture(img, MONSTERS[k], (100, y0 + 14, 426, y0 + 280))
    return img


# ---------------------------------------------------------------- effects

def spell(kind, fw, fh):
    def frame(d, x0, y0, k):
        t = (k - 1) / 19
        cx = x0 + fw / 2
        fade = int(255 * (1 - max(0, t - 0.7) / 0.3))
        if kind == "fire":
            for j in range(5):
                h = (30 + 50 * math.sin(t * math.pi)) * (0.6 + 0.4 * ((j + k) % 3) / 2)
                x = cx - 16 + j * 8
                poly(d, [(x - 7, y0 + fh - 4), (x + 7, y0 + fh - 4), (x, y0 + fh - 4 - h)], (255, 90 + j * 30, 20, fade),
                     None)
        elif kind == "ice":
            for j in range(5):
                h = 20 + 50 * min(1, t * 2) * (0.5 + (j % 3) / 4)
                x = cx - 18 + j * 9
                poly(d, [(x - 5, y0 + fh - 4), (x + 5, y0 + fh - 4), (x, y0 + fh - 4 - h)], (170, 220, 255, fade),
                     (60, 120, 200, fade))
        elif kind == "lightning":
            if k % 4 != 0:
                pts = [(cx + ((j * 7 + k * 3) % 13 - 6), y0 + j * fh / 7) for j in range(8)]
                d.line(pts, fill=(255, 255, 150, fade), width=4)
                d.line(pts, fill=(255, 255, 255, fade), width=2)
        elif kind == "healing":
            for j in range(8):
                y = y0 + fh - 6 - ((t * 90 + j * 13) % 90)
                x = cx - 20 + (j * 11) % 40
                d.line([(x - 3, y), (x + 3, y)], fill=(120, 255, 140, fade), width=2)
                d.line([(x, y - 3), (x, y + 3)], fill=(120, 255, 140, fade), width=2)
        elif kind == "earth":
            for j in range(4):
                h = 10 + 40 * math.sin(min(1, t * 1.5) * math.pi / 2) * (0.6 + (j % 2) * 0.4)
                x = cx - 18 + j * 12
                poly(d, [(x - 7, y0 + fh - 2), (x + 7, y0 + fh - 2), (x + 3, y0 + fh - 2 - h), (x - 4, y0 + fh - h)],
                     (130, 100, 60, fade), (50, 40, 20, fade))
        elif kind == "revive":
            # A golden cross rises over the body in a column of light.
            glow = int(fade * (0.4 + 0.6 * math.sin(t * math.pi)))
            d.rectangle((cx - 10, y0 + 6, cx + 10, y0 + fh - 4), fill=(255, 250, 210, glow // 3))
            top = y0 + fh - 20 - 60 * min(1, t * 1.5)
            d.rectangle((cx - 3, top, cx + 3, top + 34), fill=(255, 215, 80, fade), outline=(150, 110, 20, fade))
            d.rectangle((cx - 11, top + 8, cx + 11, top + 14), fill=(255, 215, 80, fade), outline=(150, 110, 20, fade))
            for j in range(6):
                y = y0 + fh - 6 - ((t * 80 + j * 15) % 80)
                circle(d, cx - 16 + (j * 7) % 32, y, 2, (255, 255, 200, fade), None)
        else:  # final slash
            a = -60 + t * 160
            d.arc((x0 + 4, y0 + 4, x0 + fw - 4, y0 + fh - 4), a, a + 70, fill=(255, 255, 255, fade), width=4)
            d.arc((x0 + 10, y0 + 10, x0 + fw - 10, y0 + fh - 10), a + 20, a + 80, fill=(255, 60, 60, fade), width=2)
    return sheet(fw, fh, 20, fw * 20, fh, frame)


def repair_fx():
    def frame(d, x0, y0, k):
        t = (k - 1) / 39
        cx, cy = x0 + 105, y0 + 60
        fade = int(255 * (1 - t))
        r = 10 + 80 * t
        d.ellipse((cx - r, cy - r * 0.4, cx + r, cy + r * 0.4), outline=(255, 220, 90, fade), width=3)
        for j in range(8):
            a = math.radians(j * 45 + k * 9)
            x, y = cx + r * 0.8 * math.cos(a), cy + r * 0.3 * math.sin(a) - t * 40
            circle(d, x, y, 3, (255, 240, 150, fade), None)
    return sheet(210, 102, 40, 2100, 408, frame)


def burst(fw, fh, count, sheet_w, sheet_h, colour, gibs=False, smoke=False):
    def frame(d, x0, y0, k):
        t = (k - 1) / max(1, count - 1)
        cx, cy = x0 + fw / 2, y0 + fh / 2 + (8 if not smoke else 0)
        fade = int(240 * (1 - t))
        for j in range(9):
            a = math.radians(j * 40 + j * j * 7)
            r = (8 + 40 * t) * (0.6 + (j % 3) * 0.2)
            x, y = cx + r * math.cos(a), cy + r * math.sin(a) * 0.8 + (t * t * 30 if not smoke else -t * 20)
            size = (10 - 6 * t) if not smoke else (6 + 14 * t)
            circle(d, x, y, max(1, size), rgba(colour, fade), None)
        if gibs and t < 0.5:
            circle(d, cx, cy, 30 * (1 - t * 2) + 4, (255, 200, 60, int(255 * (1 - t * 2))), None)
        if gibs:
            for j in range(5):
                a = math.radians(j * 72 + 20)
                r = 10 + 36 * t
                x, y = cx + r * math.cos(a), cy - 10 + r * math.sin(a) + t * t * 50
                d.rectangle((x - 3, y - 2, x + 3, y + 2), fill=BONE if j % 2 else BLOOD, outline=INK)
    return sheet(fw, fh, count, sheet_w, sheet_h, frame)


def lord_room_destroyed():
    # the dust goes on a layer of its own, laid over the room after: drawn
    # straight on, its see-through would cut holes into the room
    dust, dd = canvas(1050, 816)

    def frame(d, x0, y0, k):
        t = (k - 1) / 39
        d.rectangle((x0, y0, x0 + 209, y0 + 101), fill=(60, 16, 24, 255))
        mx = x0 + 105
        lid = t * 50
        poly(d, [(mx - 60, y0 + 90), (mx + 60, y0 + 90), (mx + 50, y0 + 68), (mx - 50, y0 + 68)], (30, 16, 20, 255), INK, 2)
        poly(d, [(mx - 50, y0 + 68 - lid), (mx + 50, y0 + 68 - lid * 0.6), (mx + 46, y0 + 62 - lid * 0.6),
                 (mx - 46, y0 + 62 - lid)], (50, 26, 30, 255), INK, 2)
        for j in range(int(t * 14)):
            cx = x0 + 15 + (j * 37) % 180
            cy = y0 + 10 + (j * 23 + k * 3) % 80
            d.rectangle((cx, cy, cx + 8, cy + 6), fill=(110, 100, 110, 255), outline=INK)
        if t > 0.5:
            for j in range(6):
                circle(dd, x0 + 30 + j * 30, y0 + 50 + (j % 2) * 20, 10 + t * 10, (150, 140, 130, int(160 * t)), None)
    img = sheet(210, 102, 40, 1050, 816, frame)
    img.alpha_composite(dust)
    return img


def game_over():
    img, d = canvas(W, H, (10, 4, 8, 255))
    for r in range(360, 0, -20):
        circle(d, W / 2, H / 2, r, (40 + (360 - r) // 6, 4, 10, 255), None)
    # a grinning lord's skull
    circle(d, W / 2, H / 2 - 40, 120, BONE, INK, 6)
    d.rectangle((W / 2 - 70, H / 2 + 40, W / 2 + 70, H / 2 + 110), fill=BONE, outline=INK, width=6)
    for sx in (-1, 1):
        d.ellipse((W / 2 + sx * 50 - 32, H / 2 - 80, W / 2 + sx * 50 + 32, H / 2 - 20), fill=INK)
        circle(d, W / 2 + sx * 50, H / 2 - 50, 8, BLOOD, None)
    poly(d, [(W / 2 - 14, H / 2 + 10), (W / 2 + 14, H / 2 + 10), (W / 2, H / 2 - 14)], INK, INK)
    for j in range(7):
        d.line([(W / 2 - 60 + j * 20, H / 2 + 50), (W / 2 - 60 + j * 20, H / 2 + 105)], fill=INK, width=4)
    text(d, (W / 2, 100), "GAME OVER", 96, fill=BLOOD, serif=True, stroke=4)
    text(d, (W / 2, H - 80), "The lord's sleep was disturbed.", 32, fill=BONE)
    return img


def helicopter():
    # the later levels' helicopter: 23 frames of its rotor turning
    def frame(d, x0, y0, k):
        cx, cy = x0 + 150, y0 + 55
        d.ellipse((cx - 70, cy - 22, cx + 50, cy + 26), fill=(60, 70, 60, 255), outline=INK, width=3)
        d.rectangle((cx - 150 + 20, cy - 8, cx - 60, cy + 4), fill=(60, 70, 60, 255), outline=INK, width=2)
        d.ellipse((cx + 10, cy - 14, cx + 44, cy + 8), fill=(150, 200, 230, 255), outline=INK, width=2)
        d.line([(cx - 40, cy + 34), (cx + 40, cy + 34)], fill=INK, width=3)
        d.line([(cx, cy - 22), (cx, cy - 32)], fill=INK, width=3)
        half = 110 * abs(math.cos(k / 23 * 4 * math.pi))
        d.line([(cx - half, cy - 34), (cx + half, cy - 34)], fill=(40, 40, 40, 255), width=4)
        a = k / 23 * 8 * math.pi
        d.line([(x0 + 28 + 12 * math.cos(a), cy - 2 + 12 * math.sin(a)),
                (x0 + 28 - 12 * math.cos(a), cy - 2 - 12 * math.sin(a))], fill=INK, width=3)
    return sheet(290, 91, 23, 1450, 455, frame)


def bomb():
    img, d = canvas(25, 47)
    d.ellipse((2, 12, 22, 45), fill=(50, 55, 50, 255), outline=INK, width=2)
    poly(d, [(4, 14), (21, 14), (18, 2), (7, 2)], (70, 75, 70, 255), INK, 2)
    d.line([(12, 20), (12, 40)], fill=BLOOD, width=2)
    return img


def wrecked_room():
    img, d = canvas(210, 102, (50, 40, 44, 255))
    for j in range(12):
        x, y = (j * 47) % 200, 60 + (j * 13) % 40
        poly(d, [(x, y), (x + 24, y + 4), (x + 16, y + 18), (x - 4, y + 12)], (100, 92, 96, 255), INK, 2)
    for j in range(5):
        circle(d, 20 + j * 42, 30 + (j % 2) * 14, 14, (40, 34, 34, 200), None)
    return img


def exclamation():
    img, d = canvas(25, 49)
    poly(d, [(6, 2), (19, 2), (15, 33), (10, 33)], (255, 220, 40, 255), INK, 2)
    circle(d, 12.5, 41, 5, (255, 220, 40, 255), INK, 2)
    return img


def heart():
    img, d = canvas(34, 34)
    circle(d, 11, 12, 8, BLOOD)
    circle(d, 23, 12, 8, BLOOD)
    poly(d, [(4, 15), (30, 15), (17, 31)], BLOOD)
    circle(d, 11, 12, 7, BLOOD, None)
    circle(d, 23, 12, 7, BLOOD, None)
    circle(d, 10, 10, 2, (255, 150, 150, 255), None)
    return img


def summon_circle():
    img, d = canvas(90, 30)
    d.ellipse((2, 2, 87, 27), outline=(255, 60, 40, 255), width=3)
    d.ellipse((12, 7, 77, 22), outline=(255, 160, 60, 200), width=2)
    for j in range(5):
        a = math.radians(j * 144 - 90)
        b = math.radians((j + 2) * 144 - 90)
        d.line([(45 + 38 * math.cos(a), 15 + 11 * math.sin(a)), (45 + 38 * math.cos(b), 15 + 11 * math.sin(b))],
               fill=(255, 90, 40, 220), width=1)
    return img


def blood_harvest():
    img, d = canvas(69, 84)
    trap_picture(d, 34.5, 48, 1, "harvest", active=True)
    return img


# ---------------------------------------------------------------- the set

G = "assets/graphics/"
E = G + "gameplay/enemy_spritesheets/"

# Visitor sheets: path below enemy_spritesheets/ and frame count (90: sheet
# 560 x 504; 100: 560 x 560, with "skill"). First those levels 1 and 10 load,
# then those the later levels will.
VISITORS = [
    ("family/father_type_a.png", 90), ("family/father_type_b.png", 90), ("family/father_type_c.png", 90),
    ("family/mother_type_a.png", 90), ("family/mother_type_b.png", 90), ("family/mother_type_c.png", 90),
    ("family/fatboy.png", 90),
    ("hunter/hunter_type_a.png", 90), ("hunter/hunter_type_b.png", 90), ("hunter/hunter_type_c.png", 90),
    ("traveller/traveller_male_type_a.png", 90), ("traveller/traveller_male_type_b.png", 90),
    ("traveller/traveller_male_type_c.png", 90),
    ("noble/noble_male_type_a.png", 90), ("servant/servant_type_a.png", 90), ("servant/servant_type_b.png", 90),
    ("blackmagic/blackmagic_male_type_a.png", 100), ("reporter/artist.png", 100),
    ("reporter/reporter_male_type_a.png", 90), ("reporter/reporter_male_type_b.png", 90),
    ("warden/warden_type_a.png", 90), ("warden/warden_type_b.png", 90), ("warden/warden_type_c.png", 90),
    ("warden/warden_type_d.png", 90), ("warden/warden_type_e.png", 90), ("warden/head_warden.png", 90),
    # level 2's filmmaker, death sniffer and curious noble
    ("tourist/tourist_male_type_a.png", 90), ("tourist/tourist_male_type_b.png", 90),
    ("tourist/tourist_female_type_a.png", 90), ("tourist/tourist_female_type_b.png", 90), ("dog/dog.png", 90),
    ("noble/noble_female.png", 90),
    # later levels
    ("acolyte/acolyte_type_a.png", 100), ("acolyte/acolyte_type_b.png", 100), ("acolyte/acolyte_type_c.png", 100),
    ("acolyte/acolyte_type_d.png", 100), ("acolyte/acolyte_leader.png", 100),
    ("army/army_type_a.png", 90), ("army/army_type_b.png", 90), ("army/army_capt_type_a.png", 90),
    ("army/army_capt_type_b.png", 90),
    ("army/army_type_a_lv2.png", 90), ("army/army_type_b_lv2.png", 90),
    ("blackmagic/blackmagic_male_type_b.png", 100), ("blackmagic/blackmagic_female_type_b.png", 100),
    ("demon_hunter/demonhunter_type_a.png", 100), ("demon_hunter/demonhunter_type_b.png", 100),
    ("demon_hunter/demonhunter_type_c.png", 100), ("demon_hunter/demonhunter_type_d.png", 100),
    ("demon_hunter/demonhunter_type_e.png", 100), ("demon_hunter/demonhunter_leader.png", 100),
    ("detective/detective.png", 90),
    ("priest/priest_type_a.png", 100), ("priest/priest_type_b.png", 100), ("priest/priest_type_c.png", 100),
    ("priest/priest_leader.png", 100),
    ("priest/priest_lv2_type_a.png", 100), ("priest/priest_lv2_type_b.png", 100),
    ("priest/priest_lv2_type_c.png", 100),
    ("reporter/reporter_female_type_a.png", 90), ("reporter/reporter_female_type_b.png", 90),
]


def visitor_sheet(name, frames):
    base = name.rsplit("/", 1)[-1][:-4]
    kind = figures.look_for(base)
    n = "abcde".find(base[-1]) if "_type_" in base else 1
    look = figures.look_variant(kind, n, female="female" in base or kind == "artist")
    return lambda: sheet(56, 56, frames, 560, frames // 10 * 56, figures.visitor_frame(look))


def kill_sheets(source):
    """The kill sheets, read from the game's kill table so they follow it:
    one per entry and trap token where "gasroom" is in the file name, else
    one sheet whose rows are the five traps."""
    rows = re.findall(r'\{"(\w+)", (\d+), "([^"]+\.png)", (\d+), "(\w+)", "(\w+)"\}', source)
    tokens = re.findall(r'\{(?:"\w+"|TrapKind::\w+), "(\w*)", -?\d+, "\w*", (?:true|false)\}', source)
    tokens = [t for t in tokens if t]
    out = {}
    for kind, look, path, frames, _table, _seq in rows:
        frames = int(frames)
        look_kind = figures.look_for(kind)
        female = "female" in kind or kind in ("mother", "artist")
        if "gasroom" in path:
            for tok in tokens:
                p = E + path.replace("gasroom", tok, 1)
                out.setdefault(p, (look_kind, female, frames, lambda row, tok=tok: tok))
        else:
            out.setdefault(E + path, (look_kind, female, frames, lambda row: figures.KILL_TOKENS[row % 5]))
    images = {}
    for p, (look_kind, female, frames, token_of_row) in sorted(out.items()):
        def make(look_kind=look_kind, female=female, frames=frames, token_of_row=token_of_row):
            def frame(d, x0, y0, k):
                row = (k - 1) // 10
                figures.kill_frame(figures.look_variant(look_kind, row, female), token_of_row)(d, x0, y0, k)
            return sheet(56, 56, frames, 560, frames // 10 * 56, frame)
        images[p] = make
    return images


def images(kill_source):
    """path -> a function drawing it."""
    m = {
        G + "backgrounds/castle_4_floors.png": lambda: castle(4),
        G + "backgrounds/castle_5_floors.png": lambda: castle(5),
        G + "backgrounds/orvane_room_destroyed.png": lord_room_destroyed,
        G + "GUI/amulet_button.jpg": amulet_buttons,
        G + "GUI/build_button.png": build_buttons,
        G + "GUI/build_button_shadow.png": lambda: soft_ellipse(492, 517, (0, 0, 0), 150),
        G + "GUI/single_shadow.png": lambda: soft_ellipse(389, 224, (0, 0, 0), 150),
        G + "GUI/confirm_box.jpg": lambda: dialog_buttons(111, [("CONFIRM", (40, 110, 60)), ("CANCEL", BLOOD)]),
        G + "GUI/confirm_box_trap.jpg": lambda: dialog_buttons(204, [("RECYCLE", (120, 90, 30)),
                                                                      ("REPAIR", (40, 90, 130))]),
        G + "GUI/enemy_ui_bar.png": lambda: strip(560, 50),
        G + "GUI/eyes_of_evil_window.png": eyes_window,
        G + "GUI/gold_background.png": lambda: strip(470, 46),
        G + "GUI/help_box.png": lambda: strip(1280, 70, 200),
        G + "GUI/magic_button.png": magic_button,
        G + "GUI/magic_panel.png": lambda: strip(930, 24, 220),
        G + "GUI/monster_nametag.png": lambda: nametags(402, 38, MONSTER_NAMES),
        G + "GUI/trap_nametag.png": lambda: nametags(442, 44, TRAPS),
        G + "GUI/number.png": lambda: numbers(18, 26, False),
        G + "GUI/resource_icons.png": resource_icons,
        G + "GUI/result_button.png": lambda: two_frame_button(232, 59, "", (60, 70, 120)),
        G + "GUI/result_window.png": result_window,
        G + "GUI/summon_level_changer.png": level_changer,
        G + "GUI/summon_portrait.jpg": summon_portraits,
        G + "GUI/summon_selection_button.png": summon_cards,
        G + "GUI/trap_selection_button.jpg": trap_cards,
        G + "GUI/trap_summon_frame.png": trap_summon_frame,
        G + "GUI/trap_unlocked_portrait.jpg": lambda: trap_portraits(0),
        G + "GUI/trap_unlockable_portrait.jpg": lambda: trap_portraits(5),
        G + "GUI/ui_switch_button.png": ui_switch,
        G + "GUI/wave_title.png": wave_title,
        G + "gameplay/amulet_destruction.png": lambda: amulet(0),
        G + "gameplay/amulet_prosperity.png": lambda: amulet(1),
        G + "gameplay/amulet_madness.png": lambda: amulet(2),
        G + "gameplay/blood_fx.png": lambda: burst(100, 100, 20, 500, 400, BLOOD),
        G + "gameplay/blood_harvest.png": blood_harvest,
        G + "gameplay/door_frame.png": door_frame,
        G + "gameplay/door_spritesheet.png": door_sheet,
        G + "gameplay/exclamation_mark.png": exclamation,
        G + "gameplay/floor_mask.png": floor_mask,
        G + "gameplay/lord_room_mask.png": lord_room_mask,
        G + "gameplay/game_over.jpg": game_over,
        G + "gameplay/health_bar.png": health_bar,
        G + "gameplay/magic_spritesheets/magic4.png": repair_fx,
        G + "gameplay/skip_button.jpg": lambda: two_frame_button(232, 59, "SKIP", (80, 80, 90)),
        G + "gameplay/summon_circle.png": summon_circle,
        G + "gameplay/test_walker.png": lambda: sheet(56, 56, 10, 560, 56, figures.visitor_frame(
            figures.look_variant("walker", 1))),
        G + "gameplay/trap_active_spritesheet.png": trap_active,
        G + "gameplay/trap_object_spritesheet.png": trap_objects,
        G + "gameplay/trap_heart.png": heart,
        G + "gameplay/trap_spritesheets/trap_removal_fx.png": lambda: burst(100, 100, 20, 2000, 100, (150, 140, 150),
                                                                          smoke=True),
        G + "gameplay/wave_enemy_counter.png": lambda: numbers(22, 22, True),
        E + "global_fatality/explode.png": lambda: burst(100, 102, 20, 1000, 204, BLOOD, gibs=True),
        E + "heli/heli.png": helicopter,
        E + "heli/bomb.png": bomb,
        E + "heli/room_Destroyed.jpg": wrecked_room,
        E + "heli/explosion.png": lambda: burst(260, 152, 20, 1300, 608, (255, 150, 40, 255), smoke=True),
    }
    for kind in ("fire", "ice", "lightning", "earth"):
        m[G + "gameplay/magic_spritesheets/%s.png" % kind] = lambda kind=kind: spell(kind, 56, 102)
    m[G + "gameplay/magic_spritesheets/healing_fx2.png"] = lambda: spell("healing", 56, 102)
    m[G + "gameplay/magic_spritesheets/revive.png"] = lambda: spell("revive", 56, 102)
    m[G + "gameplay/magic_spritesheets/final_slash.png"] = lambda: spell("slash", 56, 56)
    for kind in MONSTERS:
        m[G + "gameplay/monster_spritesheets/%s.png" % kind] = lambda kind=kind: sheet(
            100, 100, 20, 1000, 200, figures.monster_frame(kind))
    for name, frames in VISITORS:
        m[E + name] = visitor_sheet(name, frames)
    for p, make in kill_sheets(kill_source).items():
        m.setdefault(p, make)
    return m
