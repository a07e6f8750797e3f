"""The visitors, their kills and the monsters: small outlined figures drawn
pose by pose into 56 x 56 (visitors, kills) and 100 x 100 (monsters) frames.
Visitors face right; the game mirrors them."""
import math

from draw import (BLOOD, BONE, DARK_BLOOD, GOLD, INK, SKIN, circle, limb, poly, rgba, shade)

# ---------------------------------------------------------------- looks

# kind -> body colour, legs colour, hat, build, weapon, extra
LOOKS = {
    "father": ((70, 110, 160), (60, 60, 70), "hair", "stout", "fist", None),
    "mother": ((170, 80, 120), (120, 50, 80), "bun", "dress", "fist", None),
    "fatboy": ((220, 150, 60), (70, 70, 110), "cap", "fat", "fist", None),
    "hunter": ((90, 120, 50), (90, 70, 40), "brim", "normal", "bow", None),
    "traveller": ((180, 130, 70), (80, 70, 60), "cap", "normal", "stick", "pack"),
    "tourist": ((230, 200, 60), (70, 140, 180), "cap", "normal", "fist", "camera"),
    "reporter": ((200, 200, 210), (60, 60, 80), "flat", "normal", "fist", "camera"),
    "artist": ((190, 60, 160), (60, 40, 70), "beret", "dress", "fist", "brush"),
    "noble": ((110, 30, 60), (40, 30, 40), "tophat", "tall", "stick", None),
    "servant": ((60, 60, 70), (40, 40, 50), "hair", "normal", "knife", "apron"),
    "warden": ((60, 80, 130), (40, 50, 80), "peak", "stout", "stick", None),
    "head_warden": ((40, 50, 110), (30, 30, 60), "peak", "fat", "machete", "badge"),
    "priest": ((30, 30, 36), (30, 30, 36), "mitre", "robe", "fist", "cross"),
    "high_priest": ((230, 230, 230), (200, 180, 80), "mitre", "robe", "fist", "cross"),
    "blackmagic": ((130, 50, 170), (70, 30, 90), "hood", "robe", "fist", "staff"),
    "acolyte": ((130, 40, 40), (90, 30, 30), "hood", "robe", "fist", None),
    "army": ((80, 100, 60), (60, 70, 40), "helmet", "normal", "pistol", None),
    "convict": ((220, 130, 40), (220, 130, 40), "bald", "stout", "knife", None),
    "bandit": ((120, 70, 40), (60, 40, 30), "bandana", "normal", "machete", None),
    "treasure_hunter": ((170, 140, 90), (100, 80, 50), "brim", "normal", "machete", "pack"),
    "relic_thief": ((50, 50, 50), (30, 30, 30), "bandana", "thin", "knife", None),
    "demon_hunter": ((120, 20, 20), (40, 30, 30), "brim", "tall", "pistol", "cross"),
    "detective": ((150, 120, 80), (70, 60, 50), "fedora", "tall", "pistol", None),
    "king": ((160, 20, 40), (200, 170, 60), "crown", "fat", "stick", "cape"),
    "cannibal": ((150, 100, 70), (90, 60, 40), "bald", "fat", "machete", "bones"),
    "dog": ((120, 90, 60), (120, 90, 60), "dog", "dog", "fist", None),
    "walker": ((120, 120, 140), (70, 70, 90), "hair", "normal", "fist", None),
}
LOOKS["demonhunter"] = LOOKS["demon_hunter"]


def look_for(name):
    """The look of a sheet or kind name: the longest known kind it contains."""
    best = "walker"
    for k in LOOKS:
        if k in name and len(k) > len(best if best in name else ""):
            best = k
    return best


def look_variant(kind, n, female=False):
    """Look-alikes (type_a, _b, ...) shift the body colour a little; women of
    a kind wear its colours as a dress."""
    body, legs, hat, build, weapon, extra = LOOKS[kind]
    k = (0.8, 1.0, 1.2, 0.9, 1.1)[n % 5]
    if female and build not in ("robe", "dog"):
        build = "dress"
        if hat in ("hair", "bald", "cap", "flat"):
            hat = "bun"
    return (shade(rgba(body), k), rgba(legs), hat, build, weapon, extra)


# ---------------------------------------------------------------- the figure

def figure(d, ox, oy, look, pose):
    """One figure in a 56 x 56 frame at (ox, oy). pose: dict of
    lean (deg), bob (px), legs (-1..1 swing), arm (deg of the front arm,
    0 down, 90 forward), arm2, kneel (0..1), lie (0..1), fx (str)."""
    body, legs, hat, build, weapon, extra = look
    if build == "dog":
        return dog(d, ox, oy, body, pose)
    lie = pose.get("lie", 0.0)
    kneel = pose.get("kneel", 0.0)
    lean = pose.get("lean", 0.0) + lie * 85
    bob = pose.get("bob", 0.0)
    swing = pose.get("legs", 0.0)
    cx = ox + 28
    ground = oy + 52
    width = {"fat": 9, "stout": 8, "dress": 7, "robe": 7, "thin": 5, "tall": 6}.get(build, 6)
    leg_len = 13 if build != "tall" else 15
    torso = 14 if build != "tall" else 16
    # hip and shoulders, rotated by the lean around the feet
    hip_h = leg_len * (1 - 0.45 * kneel) * (1 - lie * 0.85) + bob
    rot = math.radians(lean)

    def at(up, fwd=0.0):
        # a point `up` above the ground, `fwd` ahead, leaned
        return (cx + fwd * math.cos(rot) + up * math.sin(rot), ground - up * math.cos(rot) + fwd * math.sin(rot))

    hip = at(hip_h)
    sh = at(hip_h + torso)
    head = at(hip_h + torso + 7)
    # legs
    for side in (-1, 1):
        s = swing * side
        if kneel > 0.5 and lie < 0.5:
            knee = (hip[0] + 6 * side, ground - 2)
            foot = (knee[0] - 7, ground)
        else:
            knee = (hip[0] + s * 5, hip[1] + (ground - hip[1]) * 0.5)
            foot = (hip[0] + s * 8, ground if lie < 0.5 else hip[1] + 2)
            if lie >= 0.5:
                knee = (hip[0] - 6, hip[1] + 1)
                foot = (hip[0] - 12 - side, hip[1] + 1)
        limb(d, hip, knee, 4, legs)
        limb(d, knee, foot, 4, legs)
    # back arm
    arm2 = pose.get("arm2", -20 + swing * 25)
    _arm(d, sh, arm2 - lean, body, lean)
    # torso
    if build in ("dress", "robe"):
        hw = width + 4
        p = [at(hip_h + torso, -width / 2), at(hip_h + torso, width / 2), at(max(hip_h - 9, 1), hw / 2 + 2),
             at(max(hip_h - 9, 1), -hw / 2 - 2)]
        poly(d, p, body)
    else:
        p = [at(hip_h + torso, -width / 2 - 1), at(hip_h + torso, width / 2 + 1), at(hip_h - 1, width / 2),
             at(hip_h - 1, -width / 2)]
        poly(d, p, body)
        if build == "fat":
            c = at(hip_h + torso * 0.4, 3)
            circle(d, c[0], c[1], width * 0.8, body)
    if extra == "apron":
        poly(d, [at(hip_h + torso - 4, 1), at(hip_h + torso - 4, width / 2 + 1), at(hip_h - 2, width / 2 + 1),
                 at(hip_h - 2, 1)], (240, 240, 240, 255))
    if extra == "pack":
        c = at(hip_h + torso * 0.6, -width / 2 - 3)
        d.rectangle((c[0] - 3, c[1] - 5, c[0] + 3, c[1] + 5), fill=(110, 80, 40, 255), outline=INK)
    if extra == "cape":
        poly(d, [at(hip_h + torso, -width / 2), at(hip_h + torso, -width / 2 - 3), at(1, -width - 5),
                 at(1, -width / 2)], (120, 10, 30, 255))
    if extra == "cross":
        c = at(hip_h + torso * 0.6, 1)
        d.line([(c[0], c[1] - 3), (c[0], c[1] + 4)], fill=GOLD, width=2)
        d.line([(c[0] - 2, c[1] - 1), (c[0] + 2, c[1] - 1)], fill=GOLD, width=2)
    if extra == "badge":
        c = at(hip_h + torso * 0.7, 2)
        circle(d, c[0], c[1], 2, GOLD)
    # head
    skin = SKIN if pose.get("fx") != "gas" else (150, 200, 120, 255)
    if pose.get("fx") == "burnt":
        skin = (50, 40, 35, 255)
    circle(d, head[0], head[1], 6, skin)
    eye = at(hip_h + torso + 8, 2.5)
    if pose.get("dead_eyes"):
        d.line([(eye[0] - 1, eye[1] - 1), (eye[0] + 1, eye[1] + 1)], fill=INK)
        d.line([(eye[0] - 1, eye[1] + 1), (eye[0] + 1, eye[1] - 1)], fill=INK)
    else:
        d.point(eye, fill=INK)
        d.point((eye[0] + 1, eye[1]), fill=INK)
    _hat(d, at, hip_h + torso + 7, hat, body)
    # front arm with the weapon
    arm = pose.get("arm", 20 - swing * 25)
    hand = _arm(d, sh, arm - lean, body, lean)
    _weapon(d, hand, arm - lean, weapon if pose.get("armed", True) else None)
    if extra == "camera" and pose.get("armed", True):
        d.rectangle((hand[0] - 3, hand[1] - 3, hand[0] + 3, hand[1] + 2), fill=(40, 40, 40, 255), outline=INK)
    if extra == "staff":
        d.line([(hand[0], hand[1] - 12), (hand[0], hand[1] + 10)], fill=(90, 60, 30, 255), width=2)
        circle(d, hand[0], hand[1] - 13, 2.5, (170, 80, 255, 255))
    if extra == "brush" and pose.get("armed", True):
        d.line([hand, (hand[0] + 5, hand[1] - 5)], fill=(120, 80, 40, 255), width=2)
        circle(d, hand[0] + 5, hand[1] - 5, 1.5, (230, 60, 60, 255), None)


def _arm(d, sh, deg, colour, lean):
    # 0: hanging down, 90: straight ahead, 180: up
    t = math.radians(deg)
    elbow = (sh[0] + 6 * math.sin(t), sh[1] + 6 * math.cos(t))
    hand = (sh[0] + 11 * math.sin(t), sh[1] + 11 * math.cos(t))
    limb(d, sh, elbow, 3, colour)
    limb(d, elbow, hand, 3, colour)
    circle(d, hand[0], hand[1], 2, SKIN)
    return hand


def _weapon(d, hand, deg, weapon):
    if not weapon or weapon == "fist":
        return
    t = math.radians(deg)
    tip = lambda r: (hand[0] + r * math.sin(t), hand[1] + r * math.cos(t))
    if weapon in ("knife", "machete"):
        r = 6 if weapon == "knife" else 11
        d.line([hand, tip(r)], fill=INK, width=4)
        d.line([hand, tip(r)], fill=(210, 210, 220, 255), width=2)
    elif weapon == "stick":
        d.line([hand, tip(13)], fill=INK, width=4)
        d.line([hand, tip(13)], fill=(140, 100, 50, 255), width=2)
    elif weapon == "bow":
        a, b = (hand[0] + 2, hand[1] - 9), (hand[0] + 2, hand[1] + 9)
        d.arc((hand[0] - 4, hand[1] - 9, hand[0] + 6, hand[1] + 9), -80, 80, fill=(120, 80, 40, 255), width=2)
        d.line([a, b], fill=BONE, width=1)
    elif weapon == "pistol":
        d.line([hand, tip(6)], fill=INK, width=3)


def _hat(d, at, top, hat, body):
    h = at(top)
    hx, hy = h
    if hat == "hair":
        d.chord((hx - 6, hy - 7, hx + 6, hy + 3), 180, 360, fill=(70, 45, 30, 255), outline=INK)
    elif hat == "bun":
        d.chord((hx - 6, hy - 7, hx + 6, hy + 3), 180, 360, fill=(120, 60, 30, 255), outline=INK)
        circle(d, hx - 5, hy - 5, 3, (120, 60, 30, 255))
    elif hat == "cap":
        d.chord((hx - 6, hy - 8, hx + 6, hy + 2), 180, 360, fill=shade(body, 0.7), outline=INK)
        d.line([(hx, hy - 2), (hx + 9, hy - 2)], fill=INK, width=2)
    elif hat == "flat":
        d.rectangle((hx - 6, hy - 9, hx + 6, hy - 4), fill=(70, 70, 80, 255), outline=INK)
    elif hat == "brim":
        d.rectangle((hx - 9, hy - 5, hx + 9, hy - 3), fill=(80, 60, 30, 255), outline=INK)
        d.rectangle((hx - 5, hy - 11, hx + 5, hy - 4), fill=(80, 60, 30, 255), outline=INK)
    elif hat == "fedora":
        d.rectangle((hx - 8, hy - 5, hx + 8, hy - 3), fill=(60, 50, 40, 255), outline=INK)
        d.rectangle((hx - 5, hy - 10, hx + 5, hy - 4), fill=(60, 50, 40, 255), outline=INK)
    elif hat == "tophat":
        d.rectangle((hx - 8, hy - 6, hx + 8, hy - 4), fill=(20, 20, 24, 255), outline=INK)
        d.rectangle((hx - 5, hy - 17, hx + 5, hy - 5), fill=(20, 20, 24, 255), outline=INK)
        d.line([(hx - 5, hy - 7), (hx + 5, hy - 7)], fill=(160, 20, 40, 255), width=2)
    elif hat == "peak":
        d.rectangle((hx - 6, hy - 10, hx + 6, hy - 4), fill=(30, 40, 80, 255), outline=INK)
        d.line([(hx, hy - 3), (hx + 9, hy - 3)], fill=INK, width=2)
        circle(d, hx, hy - 8, 1.5, GOLD, None)
    elif hat == "mitre":
        poly(d, [(hx - 6, hy - 4), (hx + 6, hy - 4), (hx, hy - 18)], (240, 230, 200, 255))
        d.line([(hx, hy - 16), (hx, hy - 6)], fill=GOLD, width=2)
    elif hat == "hood":
        poly(d, [(hx - 8, hy + 5), (hx + 7, hy + 4), (hx + 3, hy - 9), (hx - 2, hy - 16)], shade(body, 0.8))
        circle(d, hx + 2, hy, 1.5, (255, 220, 60, 255), None)
    elif hat == "helmet":
        d.chord((hx - 8, hy - 10, hx + 8, hy + 4), 180, 360, fill=(70, 90, 50, 255), outline=INK)
    elif hat == "bandana":
        d.rectangle((hx - 6, hy - 6, hx + 6, hy - 3), fill=(170, 30, 30, 255), outline=INK)
        d.line([(hx - 6, hy - 4), (hx - 11, hy - 1)], fill=(170, 30, 30, 255), width=2)
    elif hat == "beret":
        d.ellipse((hx - 8, hy - 11, hx + 6, hy - 4), fill=(200, 30, 60, 255), outline=INK)
    elif hat == "crown":
        poly(d, [(hx - 6, hy - 4), (hx + 6, hy - 4), (hx + 7, hy - 13), (hx + 3, hy - 8), (hx, hy - 14),
                 (hx - 3, hy - 8), (hx - 7, hy - 13)], GOLD)
    # bald: nothing


def dog(d, ox, oy, colour, pose):
    lie = pose.get("lie", 0.0)
    swing = pose.get("legs", 0.0)
    g = oy + 52
    body_y = g - 12 + lie * 8
    d.ellipse((ox + 12, body_y - 6, ox + 40, body_y + 6), fill=colour, outline=INK)
    if lie < 0.5:
        for i, x in enumerate((ox + 16, ox + 22, ox + 32, ox + 37)):
            s = swing * (1 if i % 2 else -1) * 3
            limb(d, (x, body_y + 3), (x + s, g), 3, colour)
    circle(d, ox + 43, body_y - 6 + lie * 4, 6, colour)
    poly(d, [(ox + 40, body_y - 11 + lie * 4), (ox + 43, body_y - 16 + lie * 4), (ox + 45, body_y - 10 + lie * 4)],
         shade(colour, 0.7))
    d.point((ox + 45, body_y - 7 + lie * 4), fill=INK)
    d.line([(ox + 12, body_y - 2), (ox + 6, body_y - 8 - swing * 2)], fill=INK, width=3)


# ---------------------------------------------------------------- visitor poses

def visitor_pose(k):
    """The pose of frame k of a visitor sheet (ten frames a sequence: walk,
    standby, up, down, attack, dead, run, skill)."""
    seq, i = divmod(k - 1, 10)  # i 0..9
    ph = i / 10 * 2 * math.pi
    if seq == 0:    # walk
        return {"legs": math.sin(ph), "bob": abs(math.cos(ph)) * 1.5}
    if seq == 1:    # standby: breathing
        return {"legs": 0, "bob": math.sin(ph) * 0.8, "arm": 10, "arm2": -10}
    if seq == 2:    # up the stairs: knees high, leaning in
        return {"legs": math.sin(ph) * 1.2, "lean": 12, "bob": 2 + abs(math.sin(ph)) * 2, "arm": 40, "arm2": -30}
    if seq == 3:    # down the stairs: leaning back
        return {"legs": math.sin(ph) * 1.1, "lean": -10, "bob": abs(math.sin(ph)) * 2, "arm": 30, "arm2": -40}
    if seq == 4:    # attack: wind up over 1-8, the blow at 9, the shot at 10
        if i < 8:
            return {"arm": 60 + i * 15, "lean": -i, "legs": 0.3}
        return {"arm": 95, "lean": 12, "legs": 0.6, "fx": "hit" if i == 8 else "shot"}
    if seq == 5:    # dead: stagger, kneel (frame 7 grieves), fall flat
        if i < 4:
            return {"lean": -6 - i * 3, "arm": 140 - i * 20, "arm2": 150, "kneel": i / 4}
        if i < 7:
            return {"kneel": 1, "arm": 160 if i == 6 else 60, "arm2": 160 if i == 6 else 30, "lean": 15}
        return {"lie": (i - 6) / 3, "kneel": 1, "arm": 90, "arm2": 90, "dead_eyes": i == 9}
    if seq == 6:    # run: panic, arms up
        return {"legs": math.sin(ph) * 1.4, "lean": 14, "bob": abs(math.cos(ph)) * 3, "arm": 160 + math.sin(ph) * 15,
                "arm2": 150 - math.sin(ph) * 15}
    # skill: the cast (frames 1-3 also the artist's poses)
    return {"arm": (150, 100, 60)[i] if i < 3 else 150 + math.sin(ph) * 10, "arm2": 120 if i >= 3 else 20,
            "fx": "cast" if i >= 3 else None}


def visitor_frame(look):
    def draw_frame(d, x0, y0, k):
        p = visitor_pose(k)
        figure(d, x0, y0, look, p)
        if p.get("fx") == "cast":
            for a in range(0, 360, 72):
                q = (x0 + 34 + 8 * math.cos(math.radians(a + k * 20)), y0 + 12 + 5 * math.sin(math.radians(a + k * 20)))
                circle(d, q[0], q[1], 2, (200, 120, 255, 255), None)
        if p.get("fx") == "shot":
            circle(d, x0 + 47, y0 + 21, 3, (255, 230, 80, 255), None)
            d.line([(x0 + 49, y0 + 21), (x0 + 55, y0 + 21)], fill=(255, 240, 160, 255), width=1)
        if p.get("fx") == "hit":
            d.line([(x0 + 44, y0 + 20), (x0 + 54, y0 + 14)], fill=BONE, width=2)
            d.line([(x0 + 44, y0 + 26), (x0 + 55, y0 + 26)], fill=BONE, width=2)
    return draw_frame


# ---------------------------------------------------------------- kills

KILL_TOKENS = ("gasroom", "pendulum", "water", "needles", "heat")


def kill_frame(look, token_of_row):
    """A kill sheet: each row of ten frames is one death, its trap given by
    token_of_row(row)."""
    def draw_frame(d, x0, y0, k):
        row, i = divmod(k - 1, 10)
        token = token_of_row(row)
        t = i / 9
        if token == "gasroom":
            for j in range(4):
                circle(d, x0 + 10 + j * 12, y0 + 14 + (j % 2) * 8 - t * 6, 5 + t * 3, (120, 190, 60, 110), None)
            figure(d, x0, y0, look, {"kneel": min(1, t * 2), "lie": max(0, t * 2 - 1), "arm": 150, "arm2": 140,
                                     "fx": "gas", "dead_eyes": t > 0.8, "armed": False})
        elif token == "pendulum":
            if i < 3:
                figure(d, x0, y0, look, {"arm": 150, "arm2": 150, "armed": False})
                d.arc((x0 - 20, y0 - 40, x0 + 76, y0 + 40), 40 + i * 30, 80 + i * 30, fill=(210, 210, 220, 255), width=3)
            else:
                figure(d, x0, y0, look, {"lie": min(1, (i - 3) / 4), "kneel": 1, "dead_eyes": True, "armed": False})
                d.line([(x0 + 10, y0 + 40), (x0 + 46, y0 + 30)], fill=BLOOD, width=3)
                for j in range(i - 2):
                    circle(d, x0 + 8 + j * 6, y0 + 50, 2 + j % 2, BLOOD, None)
        elif token == "water":
            level = 52 - t * 44
            figure(d, x0, y0, look, {"arm": 170, "arm2": 170 - i * 5, "lean": math.sin(i) * 6, "armed": False,
                                     "dead_eyes": t > 0.8})
            d.rectangle((x0, y0 + level, x0 + 55, y0 + 55), fill=(40, 90, 170, 170))
            d.line([(x0, y0 + level), (x0 + 55, y0 + level)], fill=(150, 200, 255, 255), width=1)
            for j in range(3):
                circle(d, x0 + 20 + j * 8, y0 + level - 3 - (i + j) % 4 * 2, 1.5, (190, 220, 255, 255), None)
        elif token == "needles":
            figure(d, x0, y0, look, {"kneel": min(1, t * 1.5), "lie": max(0, t * 2 - 1), "armed": False,
                                     "arm": 120, "arm2": 130, "dead_eyes": t > 0.6})
            for j in range(6):
                nx = x0 + 8 + j * 8
                ny = y0 + min(44, i * 6 + (j % 3) * 4)
                d.line([(nx, ny - 8), (nx, ny)], fill=(200, 200, 210, 255), width=1)
                if i > 3:
                    d.point((nx, ny + 1), fill=BLOOD)
        else:  # heat
            figure(d, x0, y0, look, {"kneel": min(1, t * 1.5), "lie": max(0, t * 2 - 1), "armed": False,
                                     "arm": 160 - i * 10, "fx": "burnt" if t > 0.5 else None, "dead_eyes": t > 0.6})
            for j in range(5):
                fx = x0 + 12 + j * 8
                fh = 8 + ((i + j) % 3) * 5
                poly(d, [(fx - 4, y0 + 54), (fx + 4, y0 + 54), (fx, y0 + 54 - fh)], (255, 120 + j * 20, 30, 220), None)
        if i == 9:
            d.ellipse((x0 + 10, y0 + 50, x0 + 44, y0 + 55), fill=(DARK_BLOOD[0], 8, 16, 200))
    return draw_frame


# ---------------------------------------------------------------- monsters

MONSTERS = {
    "imp": ((200, 40, 40), "horns"),
    "poludnica": ((235, 230, 210), "scythe"),
    "rangda": ((60, 140, 70), "mane"),
    "medusa": ((90, 160, 110), "snakes"),
    "wendigo": ((130, 110, 90), "antlers"),
    "headless": ((40, 40, 60), "headless"),
}


def monster_frame(kind):
    colour, mark = MONSTERS[kind]
    colour = rgba(colour)

    def draw_frame(d, x0, y0, k):
        cx, g = x0 + 50, y0 + 84  # the feet 24 below the walk line, as the visitors'
        if k <= 10:      # summoned: rises out of a ring of fire
            grow = k / 10
            bob = 0
        elif k <= 16:    # standby
            grow, bob = 1, math.sin((k - 11) / 6 * 2 * math.pi) * 2
        else:            # a blow
            grow, bob = 1, 0
        s = 0.35 + 0.65 * grow
        strike = k > 16 and k >= 19
        body_h = 46 * s
        top = g - body_h - bob
        if k <= 10:
            for j in range(6):
                fx = cx - 30 + j * 12
                poly(d, [(fx - 5, g), (fx + 5, g), (fx, g - 12 - (j + k) % 3 * 5)], (255, 90, 30, 200), None)
        w = 17 * s
        if mark == "headless":
            # a horse under a headless rider
            d.ellipse((cx - 30 * s, g - 40 * s, cx + 26 * s, g - 18 * s), fill=(30, 24, 24, 255), outline=INK)
            for lx in (-22, -10, 8, 18):
                limb(d, (cx + lx * s, g - 24 * s), (cx + lx * s + math.sin(k + lx) * 3, g), 4, (30, 24, 24, 255))
            circle(d, cx + 30 * s, g - 44 * s, 8 * s, (30, 24, 24, 255))
            top = g - 80 * s - bob
            poly(d, [(cx - 10 * s, g - 34 * s), (cx + 10 * s, g - 34 * s), (cx + 8 * s, top + 10 * s),
                     (cx - 8 * s, top + 10 * s)], colour)
            for j in range(3):
                circle(d, cx + (j - 1) * 3, top + 6 * s - j * 3, 4 * s - j, (120, 230, 255, 200), None)
        elif mark == "snakes":
            # a serpent's tail under a woman
            d.arc((cx - 30 * s, g - 22 * s, cx + 30 * s, g + 6 * s), 180, 360, fill=colour, width=int(8 * s))
            poly(d, [(cx - w, g - 8), (cx + w, g - 8), (cx + w * 0.7, top + 16 * s), (cx - w * 0.7, top + 16 * s)],
                 colour)
        else:
            poly(d, [(cx - w, g - 10 * s), (cx + w, g - 10 * s), (cx + w * 0.7, top + 16 * s),
                     (cx - w * 0.7, top + 16 * s)], colour)
            for lx in (-8, 8):
                limb(d, (cx + lx * s, g - 12 * s), (cx + lx * s * 1.3, g), int(5 * s) + 1, shade(colour, 0.7))
        if mark != "headless":
            hx, hy = cx + 2, top + 8 * s
            face = shade(colour, 1.15) if mark != "poludnica" else (250, 250, 245, 255)
            circle(d, hx, hy, 10 * s, face)
            circle(d, hx + 4 * s, hy - 2 * s, 2 * s, (255, 230, 40, 255), None)
            circle(d, hx - 3 * s, hy - 2 * s, 2 * s, (255, 230, 40, 255), None)
            d.line([(hx - 4 * s, hy + 5 * s), (hx + 6 * s, hy + 4 * s)], fill=INK, width=2)
            if mark == "horns":
                for sx in (-1, 1):
                    poly(d, [(hx + sx * 5 * s, hy - 7 * s), (hx + sx * 9 * s, hy - 8 * s), (hx + sx * 11 * s, hy - 20 * s)],
                         BONE)
                poly(d, [(cx - w, top + 22 * s), (cx - 34 * s, top + 6 * s), (cx - 30 * s, top + 30 * s)],
                     shade(colour, 0.6))
            elif mark == "antlers":
                for sx in (-1, 1):
                    base = (hx + sx * 5 * s, hy - 8 * s)
                    d.line([base, (hx + sx * 16 * s, hy - 24 * s)], fill=BONE, width=3)
                    d.line([(hx + sx * 10 * s, hy - 15 * s), (hx + sx * 20 * s, hy - 16 * s)], fill=BONE, width=2)
            elif mark == "mane":
                for j in range(9):
                    a = 200 + j * 18
                    p = (hx + 14 * s * math.cos(math.radians(a)), hy + 14 * s * math.sin(math.radians(a)))
                    circle(d, p[0], p[1], 4 * s, (240, 240, 230, 255))
                circle(d, hx, hy, 10 * s, face)
                circle(d, hx + 4 * s, hy - 2 * s, 2.5 * s, (255, 40, 40, 255), None)
                d.line([(hx + 2 * s, hy + 6 * s), (hx + 3 * s, hy + 18 * s)], fill=BLOOD, width=3)
            elif mark == "snakes":
                for j in range(7):
                    a = 190 + j * 26
                    p = (hx + 15 * s * math.cos(math.radians(a + k * 8)), hy + 15 * s * math.sin(math.radians(a + k * 8)))
                    d.line([(hx, hy - 4 * s), p], fill=(50, 120, 50, 255), width=3)
                    circle(d, p[0], p[1], 2.5 * s, (50, 120, 50, 255))
            elif mark == "scythe":
                d.chord((hx - 12 * s, hy - 14 * s, hx + 12 * s, hy + 6 * s), 180, 360, fill=(255, 255, 255, 255),
                        outline=INK)
        # the weapon arm
        sh = (cx + 6 * s, top + 22 * s)
        ang = 40 if not strike else 110
        if k in (17, 18):
            ang = 160
        hand = (sh[0] + 20 * s * math.sin(math.radians(ang)), sh[1] - 20 * s * math.cos(math.radians(ang)) + 10 * s)
        limb(d, sh, hand, int(5 * s) + 1, shade(colour, 0.85))
        if mark == "scythe":
            d.line([hand, (hand[0], hand[1] - 30 * s)], fill=(110, 80, 40, 255), width=3)
            d.arc((hand[0] - 20 * s, hand[1] - 36 * s, hand[0] + 4 * s, hand[1] - 20 * s), 180, 300, fill=BONE,
                  width=3)
        elif mark == "headless":
            d.line([hand, (hand[0] + 6, hand[1] - 24 * s)], fill=(110, 80, 40, 255), width=3)
            poly(d, [(hand[0] + 6, hand[1] - 24 * s), (hand[0] + 18 * s, hand[1] - 30 * s),
                     (hand[0] + 16 * s, hand[1] - 14 * s)], (200, 200, 210, 255))
        else:
            for j in range(3):
                d.line([hand, (hand[0] + 6 * s, hand[1] - 4 * s + j * 4 * s)], fill=BONE, width=2)
        if strike:
            d.arc((cx - 10, top - 10, cx + 48, top + 50), -60, 60, fill=(255, 255, 255, 200), width=3)
    return draw_frame
