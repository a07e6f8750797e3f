"""Drawing helpers shared by the art: a sheet of frames, outlined flat
shapes, lettering, and the palette."""
import math

from PIL import Image, ImageDraw, ImageFont

FONT_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
FONT_SERIF = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf"

INK = (20, 12, 16, 255)          # every outline
BONE = (236, 226, 200, 255)
BLOOD = (170, 18, 28, 255)
DARK_BLOOD = (96, 8, 16, 255)
GOLD = (222, 172, 60, 255)
STONE = (92, 86, 100, 255)
STONE_DARK = (58, 52, 66, 255)
NIGHT = (22, 18, 34, 255)
SKIN = (232, 190, 150, 255)
CLEAR = (0, 0, 0, 0)

_fonts = {}


def font(size, serif=False):
    key = (size, serif)
    if key not in _fonts:
        try:
            _fonts[key] = ImageFont.truetype(FONT_SERIF if serif else FONT_BOLD, size)
        except OSError:
            _fonts[key] = ImageFont.load_default()
    return _fonts[key]


def rgba(c, a=None):
    c = tuple(c)
    if len(c) == 3:
        c = c + (255,)
    return c if a is None else c[:3] + (a,)


def shade(c, k):
    """Darker (k < 1) or lighter (k > 1) of a colour, alpha kept."""
    c = rgba(c)
    if k <= 1:
        return tuple(int(v * k) for v in c[:3]) + (c[3],)
    return tuple(int(v + (255 - v) * (k - 1)) for v in c[:3]) + (c[3],)


def canvas(w, h, fill=CLEAR):
    img = Image.new("RGBA", (w, h), fill)
    return img, ImageDraw.Draw(img)


def sheet(frame_w, frame_h, count, sheet_w, sheet_h, draw_frame):
    """A sheet drawn frame by frame: draw_frame(d, x0, y0, k) for k = 1..count,
    row by row as the game numbers them."""
    img, d = canvas(sheet_w, sheet_h)
    per_row = max(1, sheet_w // frame_w)
    for k in range(1, count + 1):
        x0 = (k - 1) % per_row * frame_w
        y0 = (k - 1) // per_row * frame_h
        draw_frame(d, x0, y0, k)
    return img


def panel(d, box, fill, outline=INK, width=3, radius=10, inner=None):
    d.rounded_rectangle(box, radius=radius, fill=fill, outline=outline, width=width)
    if inner:
        x0, y0, x1, y1 = box
        d.rounded_rectangle((x0 + width + 2, y0 + width + 2, x1 - width - 2, y1 - width - 2),
                            radius=max(1, radius - 4), outline=inner, width=1)


def text(d, xy, s, size, fill=BONE, anchor="mm", outline=INK, stroke=2, serif=False):
    d.text(xy, s, font=font(size, serif), fill=fill, anchor=anchor, stroke_width=stroke, stroke_fill=outline)


def fit_text(d, box, s, size, **kw):
    """Text centred in a box, shrunk until it fits its width."""
    x0, y0, x1, y1 = box
    while size > 8 and d.textlength(s, font=font(size, kw.get("serif", False))) > (x1 - x0) - 8:
        size -= 1
    text(d, ((x0 + x1) / 2, (y0 + y1) / 2), s, size, **kw)


def circle(d, cx, cy, r, fill, outline=INK, width=1):
    d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=fill, outline=outline, width=width)


def poly(d, pts, fill, outline=INK, width=1):
    d.polygon([(float(x), float(y)) for x, y in pts], fill=fill, outline=outline)
    if width > 1 and outline:
        d.line([(float(x), float(y)) for x, y in pts] + [pts[0]], fill=outline, width=width)


def limb(d, a, b, width, fill, outline=INK):
    """A limb: a thick line with an outline and round ends."""
    d.line([a, b], fill=outline, width=width + 2)
    for p in (a, b):
        circle(d, p[0], p[1], (width + 2) / 2, outline, None)
    d.line([a, b], fill=fill, width=width)
    for p in (a, b):
        circle(d, p[0], p[1], width / 2, fill, None)


def polar(cx, cy, r, deg):
    t = math.radians(deg)
    return (cx + r * math.cos(t), cy + r * math.sin(t))


def soft_ellipse(w, h, color, peak):
    """A shadow: an ellipse of `color` fading from alpha `peak` at its centre
    to clear at its rim."""
    img = Image.new("RGBA", (w, h), CLEAR)
    px = img.load()
    for y in range(h):
        for x in range(w):
            dx = (x + 0.5 - w / 2) / (w / 2)
            dy = (y + 0.5 - h / 2) / (h / 2)
            r = math.sqrt(dx * dx + dy * dy)
            if r < 1:
                a = int(peak * min(1.0, (1 - r) * 2.2))
                px[x, y] = color[:3] + (a,)
    return img
