#!/usr/bin/python3
"""Draws every picture of the program into this folder, those the windows
show also at twice their size ("@2x"), and the installer's side picture into
installer/.

Run from anywhere: python3 resources/make_pictures.py
Needs Debian's python3-pil, python3-numpy, fonts-triod-postnaja and
fonts-noto-core. The output is the same on every run: all randomness is
seeded and the pictures are drawn at four times their size and averaged down.
"""
import math
import os
import random
import struct

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
SS = 4  # supersampling factor

OLD_LETTER_FONT = "/usr/share/fonts/truetype/triod-postnaja/TriodPostnaja.ttf"
NAME_FONT = "/usr/share/fonts/truetype/noto/NotoSerif-Regular.ttf"
LETTERING_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"



class Sketch:
    """A supersampled canvas addressed in final-picture pixels."""

    def __init__(self, width, height, background, design=None):
        self.width, self.height = width, height
        dw, dh = design or (width, height)
        self.kx, self.ky = width * SS / dw, height * SS / dh
        self.img = Image.new("RGB", (width * SS, height * SS), background)
        self.draw = ImageDraw.Draw(self.img, "RGBA")

    def p(self, x, y):
        return (x * self.kx, y * self.ky)

    def pts(self, points):
        return [self.p(x, y) for x, y in points]

    def box(self, x0, y0, x1, y1):
        return [x0 * self.kx, y0 * self.ky, x1 * self.kx, y1 * self.ky]

    def w(self, width):
        return max(1, round(width * (self.kx + self.ky) / 2))

    def blur(self, radius):
        """A Gaussian blur of `radius` final-picture pixels."""
        return ImageFilter.GaussianBlur(radius * (self.kx + self.ky) / 2)

    def mask(self):
        m = Image.new("L", self.img.size, 0)
        return m, ImageDraw.Draw(m)

    def paint(self, mask, colour_array):
        layer = Image.fromarray(np.clip(colour_array, 0, 255).astype(np.uint8), "RGB")
        self.img.paste(layer, (0, 0), mask)

    def grid(self):
        h, w = self.img.size[1], self.img.size[0]
        ys, xs = np.mgrid[0:h, 0:w].astype(np.float64)
        return xs / self.kx, ys / self.ky

    def radial(self, mask, light, dark, cx, cy, radius, gamma=1.0):
        """Fills the mask with a light spot at (cx, cy) fading to dark."""
        xs, ys = self.grid()
        t = np.clip(np.hypot(xs - cx, ys - cy) / radius, 0, 1) ** gamma
        self.paint(mask, blend(light, dark, t))

    def linear(self, mask, c0, c1, x0, y0, x1, y1):
        xs, ys = self.grid()
        dx, dy = x1 - x0, y1 - y0
        t = np.clip(((xs - x0) * dx + (ys - y0) * dy) / (dx * dx + dy * dy), 0, 1)
        self.paint(mask, blend(c0, c1, t))

    def texture(self, mask, amount, seed):
        """Adds grain inside the mask (photo-like unevenness)."""
        rng = np.random.default_rng(seed)
        arr = np.asarray(self.img).astype(np.float64)
        grain = rng.normal(0, amount, arr.shape[:2])[..., None]
        self.paint(mask, arr + grain)

    def text(self, xy, text, size, fill, font=LETTERING_FONT, anchor="mm", angle=0):
        font = ImageFont.truetype(font, round(size * self.ky))
        if angle == 0:
            self.draw.text(self.p(*xy), text, font=font, fill=fill, anchor=anchor)
            return
        left, top, right, bottom = font.getbbox(text, anchor="mm")
        pad = 4
        tile = Image.new("L", (right - left + 2 * pad, bottom - top + 2 * pad), 0)
        ImageDraw.Draw(tile).text((-left + pad, -top + pad), text, font=font, fill=255, anchor="mm")
        tile = tile.rotate(angle, expand=True, resample=Image.BICUBIC)
        cx, cy = self.p(*xy)
        at = (round(cx - tile.size[0] / 2), round(cy - tile.size[1] / 2))
        self.img.paste(Image.new("RGB", tile.size, fill[:3]), at, tile)

    def finish(self):
        return self.img.reduce(SS)


def blend(c0, c1, t):
    c0 = np.array(c0[:3], dtype=np.float64)
    c1 = np.array(c1[:3], dtype=np.float64)
    t = np.asarray(t)[..., None]
    return c0 * (1 - t) + c1 * t


def ellipse_mask(sk, box):
    m, d = sk.mask()
    d.ellipse(sk.box(*box), fill=255)
    return m


def polygon_mask(sk, points):
    m, d = sk.mask()
    d.polygon(sk.pts(points), fill=255)
    return m


def make_corner_rare(img):
    """The button draws every pixel of the lower-left pixel's colour
    transparent; give that corner a shade no other pixel has."""
    px = img.load()
    x, y = 0, img.size[1] - 1
    used = set(img.getdata())
    r, g, b = px[x, y]
    step = 0
    while True:
        step += 1
        candidate = (min(255, max(0, r + step % 3 - 1)),
                     min(255, max(0, g + (step // 3) % 3 - 1)),
                     min(255, max(0, b + step // 9 - 1)))
        if candidate not in used:
            px[x, y] = candidate
            return img


def corner_is_background(img, background):
    assert img.getpixel((0, img.size[1] - 1)) == background


def save_bmp(img, name):
    # Pillow writes RGB images as bottom-up 24-bit BI_RGB with a 40-byte header.
    img.convert("RGB").save(os.path.join(HERE, name), format="BMP")



POSTER_MARGIN = (248, 246, 240)


def draw_poster(width, height, lettering=True):
    """A man with arms spread before a ruled yellow-green wall, pink frame."""
    sk = Sketch(width, height, POSTER_MARGIN, design=(81, 74))
    d = sk.draw
    pink, pale_pink = (232, 104, 150), (250, 214, 226)
    d.rectangle(sk.box(2, 2, 78.5, 71.5), fill=pale_pink, outline=pink, width=sk.w(1.6))
    d.rectangle(sk.box(5, 5, 75.5, 68.5), outline=pink, width=sk.w(1.2))

    wall = polygon_mask(sk, [(6.2, 6.2), (70, 6.2), (70, 62), (6.2, 62)])
    sk.linear(wall, (214, 226, 96), (150, 178, 48), 6, 6, 70, 62)
    sk.texture(wall, 5, seed=11)
    rule = (70, 78, 30, 200)
    for y in range(11, 62, 6):
        d.line(sk.pts([(6.2, y), (70, y)]), fill=rule, width=sk.w(0.5))
    for row, y in enumerate(range(5, 62, 6)):
        for x in range(10 + 6 * (row % 2), 70, 12):
            d.line(sk.pts([(x, max(y, 6.2)), (x, min(y + 6, 62))]), fill=rule, width=sk.w(0.35))
    d.rectangle(sk.box(4, 60.8, 70, 62), fill=(92, 96, 44))

    d.line(sk.pts([(7, 61.5), (69.5, 7)]), fill=(214, 28, 36), width=sk.w(1.6))

    draw_poster_man(sk)

    if not lettering:
        return sk.finish()
    ink = (120, 40, 70)
    sk.text((38, 65.4), "СТАРОДАВКИ · МѢРЫ ДЛИНЫ", 3.2, ink)
    sk.text((72.8, 34), "ПЯДЬ · ЛОКОТЬ · САЖЕНЬ", 3.0, ink, angle=90)
    return sk.finish()


def draw_poster_man(sk):
    d = sk.draw
    outline = (40, 36, 48)
    ow = sk.w(0.5)
    # arms first, so the shirt covers the shoulder joints
    for side in (-1, 1):
        sx, hx = 38 + side * 5.5, 38 + side * 25.5
        arm = [(sx, 22.2), (hx, 18.4), (hx, 22.6), (sx, 27.6)]
        m = polygon_mask(sk, arm)
        sk.linear(m, (176, 218, 246), (108, 160, 214), 0, 18, 0, 27)
        d.polygon(sk.pts(arm), outline=outline, width=ow)
        d.ellipse(sk.box(hx + side * 1.8 - 2, 18.4, hx + side * 1.8 + 2, 22.8),
                  fill=(236, 186, 146), outline=outline, width=ow)

    legs = [[(33.3, 37.5), (38.6, 37.5), (37.6, 53), (32.6, 53)],
            [(37.4, 37.5), (42.7, 37.5), (43.4, 53), (38.4, 53)]]
    for leg in legs:
        m = polygon_mask(sk, leg)
        sk.linear(m, (255, 255, 255), (214, 216, 224), 32, 0, 44, 0)
        d.polygon(sk.pts(leg), outline=outline, width=ow)
    for x0, toe in ((32.2, -2.6), (38.2, 2.6)):
        boot = [(x0, 52.6), (x0 + 5.4, 52.6), (x0 + 5.4 + max(toe, 0), 59.6),
                (x0 + min(toe, 0), 59.6)]
        d.polygon(sk.pts(boot), fill=(42, 30, 30), outline=outline, width=ow)

    shirt = [(32.2, 21.6), (43.8, 21.6), (44.6, 38.4), (31.4, 38.4)]
    m = polygon_mask(sk, shirt)
    sk.radial(m, (196, 232, 252), (110, 164, 218), 35, 25, 16)
    d.polygon(sk.pts(shirt), outline=outline, width=ow)
    d.line(sk.pts([(38, 22), (38, 37)]), fill=(90, 130, 180), width=sk.w(0.3))
    d.rectangle(sk.box(31.3, 35.6, 44.7, 37.6), fill=(150, 40, 40), outline=outline, width=ow)

    d.rectangle(sk.box(36.6, 18.6, 39.4, 22), fill=(224, 172, 132))
    head = ellipse_mask(sk, (33.6, 9.4, 42.4, 19.6))
    sk.radial(head, (246, 206, 170), (206, 148, 108), 36.5, 13, 7)
    d.ellipse(sk.box(33.6, 9.4, 42.4, 19.6), outline=outline, width=ow)
    d.chord(sk.box(33.4, 8.8, 42.6, 16.2), 180, 360, fill=(58, 40, 28))
    for ex in (36.3, 39.7):
        d.ellipse(sk.box(ex - 0.5, 14.2, ex + 0.5, 15.2), fill=(30, 30, 40))
    d.arc(sk.box(36.4, 15.6, 39.6, 18.2), 20, 160, fill=(150, 60, 50), width=sk.w(0.4))


def glyph1(scale=1):
    return make_corner_rare(draw_poster(81 * scale, 74 * scale))



def glyph2(scale=1):
    """Three old weights, copper and iron, on a wooden table."""
    sk = Sketch(84 * scale, 63 * scale, (0, 0, 0), design=(84, 63))
    d = sk.draw
    full = polygon_mask(sk, [(0, 0), (84, 0), (84, 63), (0, 63)])
    sk.linear(full, (112, 96, 82), (70, 58, 48), 0, 0, 0, 18)
    table = polygon_mask(sk, [(0, 17), (84, 17), (84, 63), (0, 63)])
    sk.linear(table, (150, 98, 56), (186, 126, 74), 0, 17, 0, 63)
    rng = random.Random(2)
    for _ in range(70):
        y = rng.uniform(17, 63)
        tone = rng.choice([(110, 66, 34, 90), (200, 142, 88, 70), (90, 54, 28, 60)])
        pts = [(x, y + 0.8 * math.sin(x / rng.uniform(5, 11) + rng.uniform(0, 6)) * (y - 14) / 40)
               for x in np.linspace(-1, 85, 40)]
        d.line(sk.pts(pts), fill=tone, width=sk.w(rng.uniform(0.2, 0.6)))
    d.line(sk.pts([(0, 17.2), (84, 17.2)]), fill=(60, 36, 20), width=sk.w(0.8))
    sk.texture(full, 6, seed=21)

    weights = [  # centre x, base y, body width, body height, metal
        (19, 55, 24, 22, "copper"),
        (46, 58, 28, 27, "iron"),
        (71, 54, 17, 16, "copper"),
    ]
    for cx, base, bw, bh, metal in weights:
        draw_shadow(sk, cx + bw * 0.35, base, bw * 0.62, 2.6)
    for cx, base, bw, bh, metal in weights:
        draw_weight(sk, cx, base, bw, bh, metal)
    return make_corner_rare(sk.finish())


def draw_shadow(sk, cx, cy, rx, ry):
    shadow = Image.new("L", sk.img.size, 0)
    ImageDraw.Draw(shadow).ellipse(sk.box(cx - rx, cy - ry, cx + rx, cy + ry), fill=150)
    shadow = shadow.filter(sk.blur(2.2))
    sk.img.paste(Image.new("RGB", sk.img.size, (40, 24, 14)), (0, 0), shadow)


METALS = {
    "copper": ((250, 196, 140), (176, 96, 48), (82, 36, 14)),
    "iron": ((196, 198, 204), (84, 86, 92), (26, 26, 30)),
}


def draw_weight(sk, cx, base, bw, bh, metal):
    d = sk.draw
    shine, mid, dark = METALS[metal]
    top = base - bh
    # handle: a thick ring standing on the top of the body
    ring_w = bw * 0.62
    ring_h = bh * 0.62
    ring_box = (cx - ring_w / 2, top - ring_h * 0.72, cx + ring_w / 2, top + ring_h * 0.28)
    d.ellipse(sk.box(*ring_box), outline=dark, width=sk.w(bw * 0.16))
    d.arc(sk.box(*ring_box), 190, 260, fill=mid, width=sk.w(bw * 0.07))
    # body: a squat pear with a flat foot
    body = []
    for a in np.linspace(0, 2 * math.pi, 90):
        x = math.cos(a) * bw / 2
        y = math.sin(a) * bh / 2
        if y < 0:
            x *= 0.78 + 0.22 * (1 + y / (bh / 2))
        body.append((cx + x, top + bh / 2 + min(y, bh * 0.42)))
    m = polygon_mask(sk, body)
    sk.radial(m, shine, dark, cx - bw * 0.2, top + bh * 0.32, bw * 0.75, gamma=0.9)
    d.polygon(sk.pts(body), outline=dark + (160,), width=sk.w(0.4))
    d.rectangle(sk.box(cx - bw * 0.34, base - bh * 0.1, cx + bw * 0.34, base), fill=dark + (120,))
    # stamped mark on the side
    d.ellipse(sk.box(cx - bw * 0.12, top + bh * 0.48, cx + bw * 0.12, top + bh * 0.48 + bw * 0.24),
              outline=dark + (170,), width=sk.w(0.4))
    d.ellipse(sk.box(cx - bw * 0.3, top + bh * 0.14, cx - bw * 0.12, top + bh * 0.3),
              fill=(255, 255, 255, 110))



def glyph3(scale=1):
    """A many-coloured wheel of the year on a gilded square."""
    sk = Sketch(76 * scale, 74 * scale, (0, 0, 0), design=(76, 74))
    d = sk.draw
    full = polygon_mask(sk, [(0, 0), (76, 0), (76, 74), (0, 74)])
    sk.linear(full, (246, 214, 110), (156, 108, 32), 0, 0, 76, 74)
    sk.texture(full, 7, seed=31)
    d.rectangle(sk.box(1.5, 1.5, 74.5, 72.5), outline=(120, 80, 20), width=sk.w(1))
    d.rectangle(sk.box(3.5, 3.5, 72.5, 70.5), outline=(255, 236, 160, 200), width=sk.w(0.6))
    for x, y in ((6.5, 6.5), (69.5, 6.5), (6.5, 67.5), (69.5, 67.5)):
        d.ellipse(sk.box(x - 2, y - 2, x + 2, y + 2), fill=(190, 130, 40), outline=(110, 70, 20))

    cx, cy, r = 38, 37, 31.5
    shadow_box = (cx - r + 1.2, cy - r + 1.6, cx + r + 1.2, cy + r + 1.6)
    d.ellipse(sk.box(*shadow_box), fill=(90, 56, 10, 120))
    d.ellipse(sk.box(cx - r, cy - r, cx + r, cy + r), fill=(70, 40, 24))
    colours = [(214, 40, 40), (240, 120, 30), (250, 210, 40), (120, 190, 50),
               (30, 150, 90), (30, 170, 190), (40, 100, 200), (70, 60, 170),
               (140, 60, 170), (210, 70, 150), (180, 30, 70), (250, 150, 120)]
    draw_ring(sk, cx, cy, r - 1.6, colours, 12, start=-90)
    draw_ring(sk, cx, cy, r - 12, [(60, 130, 210), (90, 180, 70), (240, 190, 40), (200, 60, 40)], 4, start=-45)
    for i in range(12):
        a = math.radians(-90 + 30 * i + 15)
        x, y = cx + math.cos(a) * (r - 6.5), cy + math.sin(a) * (r - 6.5)
        d.ellipse(sk.box(x - 1.6, y - 1.6, x + 1.6, y + 1.6), fill=(255, 248, 220), outline=(60, 40, 30))
    # shading gives the flat wheel some body
    shade, _ = sk.mask()
    ImageDraw.Draw(shade).ellipse(sk.box(cx - r, cy - r, cx + r, cy + r), fill=90)
    xs, ys = sk.grid()
    t = np.clip(np.hypot(xs - cx + 8, ys - cy + 8) / (r + 10), 0, 1)
    shaded = np.asarray(sk.img).astype(np.float64) * (1.15 - 0.45 * t[..., None])
    sk.paint(shade, shaded)
    hub = ellipse_mask(sk, (cx - 6.5, cy - 6.5, cx + 6.5, cy + 6.5))
    sk.radial(hub, (255, 240, 170), (190, 130, 30), cx - 2, cy - 2, 8)
    d.ellipse(sk.box(cx - 6.5, cy - 6.5, cx + 6.5, cy + 6.5), outline=(90, 56, 20), width=sk.w(0.6))
    for i in range(8):
        a = math.radians(45 * i)
        d.line(sk.pts([(cx + math.cos(a) * 2.5, cy + math.sin(a) * 2.5),
                       (cx + math.cos(a) * 5.5, cy + math.sin(a) * 5.5)]),
               fill=(150, 90, 20), width=sk.w(0.5))
    d.ellipse(sk.box(cx - 1.8, cy - 1.8, cx + 1.8, cy + 1.8), fill=(200, 60, 30))
    return make_corner_rare(sk.finish())


def draw_ring(sk, cx, cy, r, colours, count, start):
    d = sk.draw
    step = 360 / count
    for i in range(count):
        a0 = start + i * step
        d.pieslice(sk.box(cx - r, cy - r, cx + r, cy + r), a0, a0 + step,
                   fill=colours[i % len(colours)], outline=(50, 30, 20), width=sk.w(0.6))



def glyph4(scale=1):
    """A carved wooden ladle, boat-shaped, handle rising at the right."""
    white = (255, 255, 255)
    sk = Sketch(84 * scale, 69 * scale, white, design=(84, 69))
    d = sk.draw
    dark = (70, 36, 14)
    ow = sk.w(0.6)

    # prow: a duck's neck and head rising at the left end
    prow = [(13, 27), (8, 22), (4.5, 15.5), (3.2, 11), (5, 8.2), (8.6, 8.4), (10, 11),
            (9, 14.5), (11.5, 19.5), (17, 24)]
    pm = polygon_mask(sk, prow)
    sk.linear(pm, (190, 120, 60), (110, 60, 26), 4, 10, 14, 26)
    d.polygon(sk.pts(prow), outline=dark, width=ow)
    d.polygon(sk.pts([(3.4, 10.2), (0.8, 11.6), (3.6, 12.4)]), fill=(150, 84, 36), outline=dark)
    d.ellipse(sk.box(6, 10, 7.4, 11.4), fill=dark)

    hull = [(8, 25.5)]
    for t in np.linspace(0, 1, 48):
        hull.append((8 + 58 * t, 26 + 23 * math.sin(math.pi * t) ** 0.6 - 1.5 * t))
    hull += [(66, 24.5)]
    m = polygon_mask(sk, hull)
    sk.linear(m, (200, 130, 66), (92, 48, 20), 0, 27, 0, 46)
    sk.texture(m, 6, seed=41)
    d.line(sk.pts([(14, 33), (60, 33)]), fill=(236, 176, 112, 110), width=sk.w(1.2))

    handle = [(58, 26), (63.5, 24.8), (70, 14), (73.8, 7.2), (78.6, 7.6), (76, 13),
              (69.5, 25), (66, 29)]
    hm = polygon_mask(sk, handle)
    sk.linear(hm, (194, 124, 62), (112, 60, 26), 60, 28, 78, 6)
    d.polygon(sk.pts(handle), outline=dark, width=ow)
    for t in (0.35, 0.55, 0.75):
        x, y = 63 + 11 * t, 26 - 17 * t
        d.line(sk.pts([(x - 1.8, y - 1.1), (x + 1.6, y + 1.0)]), fill=dark, width=ow)
    knob = (73.6, 1.4, 80.6, 8.4)
    km = ellipse_mask(sk, knob)
    sk.radial(km, (200, 132, 70), (110, 58, 24), 75.5, 3.5, 6)
    d.ellipse(sk.box(*knob), outline=dark, width=ow)
    d.ellipse(sk.box(75.9, 3.7, 78.3, 6.1), fill=white, outline=dark, width=ow)

    bowl = (9, 19.5, 66, 31)
    d.ellipse(sk.box(*bowl), fill=(166, 102, 50))
    inside = ellipse_mask(sk, (11.5, 21, 63.5, 30))
    sk.radial(inside, (130, 74, 32), (54, 26, 8), 50, 28, 34)
    d.polygon(sk.pts(hull), outline=dark, width=ow)
    d.ellipse(sk.box(*bowl), outline=dark, width=sk.w(0.5))
    # carved zigzag band under the rim and a row of notches along the belly
    zig = [(13 + i * 2.5, 33.2 + (1.5 if i % 2 else 0)) for i in range(21)]
    d.line(sk.pts(zig), fill=dark, width=sk.w(0.5), joint="curve")
    for i in range(8):
        x = 19 + i * 4.6
        y = 37.5 + 5 * math.sin(math.pi * (x - 8) / 58) ** 0.6
        d.polygon(sk.pts([(x, y), (x + 2.1, y), (x + 1.05, y + 2)]), fill=dark)
    # drawn high for convenience; centre it in height
    img = Image.new("RGB", (84 * scale, 69 * scale), white)
    img.paste(sk.finish().crop((0, 0, 84 * scale, 62 * scale)), (0, 7 * scale))
    corner_is_background(img, white)
    return img



COIN_BACKGROUND = (246, 244, 238)


def glyph5(scale=1):
    """A worn copper coin with lettering."""
    sk = Sketch(84 * scale, 63 * scale, COIN_BACKGROUND, design=(84, 63))
    d = sk.draw
    cx, cy, r = 42, 31.5, 28
    d.ellipse(sk.box(cx - r + 0.8, cy - r + 1.2, cx + r + 0.8, cy + r + 1.2), fill=(200, 190, 176))
    disc = ellipse_mask(sk, (cx - r, cy - r, cx + r, cy + r))
    sk.radial(disc, (226, 150, 98), (112, 56, 26), cx - 10, cy - 12, 40)
    inner = ellipse_mask(sk, (cx - r + 3.2, cy - r + 3.2, cx + r - 3.2, cy + r - 3.2))
    sk.radial(inner, (190, 114, 66), (120, 62, 30), cx - 8, cy - 10, 34)
    d.ellipse(sk.box(cx - r, cy - r, cx + r, cy + r), outline=(90, 44, 20), width=sk.w(0.6))
    for i in range(60):
        a = 2 * math.pi * i / 60
        x, y = cx + math.cos(a) * (r - 2.3), cy + math.sin(a) * (r - 2.3)
        d.ellipse(sk.box(x - 0.45, y - 0.45, x + 0.45, y + 0.45), fill=(232, 166, 110, 200))

    lettering = "ДЕНЬГА ВСЕРОССIЙСКАЯ · 1812 · "
    for i, ch in enumerate(lettering):
        a = -math.pi / 2 - math.pi * 0.92 + 2 * math.pi * i / len(lettering)
        x, y = cx + math.cos(a) * (r - 7), cy + math.sin(a) * (r - 7)
        angle = -math.degrees(a) - 90
        sk.text((x + 0.25, y + 0.25), ch, 4.4, (250, 190, 140), angle=angle)
        sk.text((x, y), ch, 4.4, (76, 34, 14), angle=angle)
    for text, y, size in (("2", 27, 14), ("КОПѢЙКИ", 39, 4.3)):
        sk.text((cx + 0.4, y + 0.4), text, size, (245, 180, 130))
        sk.text((cx, y), text, size, (80, 36, 14), font=NAME_FONT if size > 10 else LETTERING_FONT)

    # wear: dark blotches, green patina and scratches, only on the metal
    wear = Image.new("RGB", sk.img.size, (60, 30, 12))
    blotch = Image.new("L", sk.img.size, 0)
    bd = ImageDraw.Draw(blotch)
    rng = random.Random(5)
    for _ in range(26):
        a, rr = rng.uniform(0, 2 * math.pi), rng.uniform(0, r - 3)
        x, y, s = cx + math.cos(a) * rr, cy + math.sin(a) * rr, rng.uniform(1.5, 5)
        bd.ellipse(sk.box(x - s, y - s * 0.7, x + s, y + s * 0.7), fill=rng.randint(60, 140))
    blotch = blotch.filter(sk.blur(1.5))
    blotch.paste(0, (0, 0), Image.eval(disc, lambda v: 255 - v))
    sk.img.paste(wear, (0, 0), blotch)
    for _ in range(7):
        a, rr = rng.uniform(0, 2 * math.pi), rng.uniform(4, r - 6)
        x, y, s = cx + math.cos(a) * rr, cy + math.sin(a) * rr, rng.uniform(0.8, 1.8)
        d.ellipse(sk.box(x - s, y - s, x + s, y + s), fill=(70, 130, 100, 120))
    for _ in range(9):
        a, rr = rng.uniform(0, 2 * math.pi), rng.uniform(0, r - 8)
        x, y, b = cx + math.cos(a) * rr, cy + math.sin(a) * rr, rng.uniform(0, math.pi)
        ln = rng.uniform(3, 9)
        d.line(sk.pts([(x, y), (x + math.cos(b) * ln, y + math.sin(b) * ln)]),
               fill=(250, 200, 160, 110), width=sk.w(0.3))
    sk.texture(disc, 9, seed=51)
    img = sk.finish()
    corner_is_background(img, COIN_BACKGROUND)
    return img



def glyph6(scale=1):
    """A man in a kaftan with the body spans marked and a long staff."""
    white = (255, 255, 255)
    sk = Sketch(68 * scale, 84 * scale, white, design=(68, 84))
    d = sk.draw
    ink, lw = (0, 0, 0), sk.w(0.75)

    def line(points, width=lw):
        d.line(sk.pts(points), fill=ink, width=width, joint="curve")

    # staff: behind the right hand, corner to corner
    line([(34, 83), (63, 2)], sk.w(1.1))

    # hat: fur band and a tall rounded crown
    d.chord(sk.box(20.5, 2.5, 33.5, 15), 180, 360, fill=white, outline=ink, width=lw)
    d.rounded_rectangle(sk.box(19.5, 8, 34.5, 11.5), radius=sk.w(1.4), fill=ink)
    # face with a beard
    d.ellipse(sk.box(22.5, 10.5, 31.5, 21), fill=white, outline=ink, width=lw)
    d.polygon(sk.pts([(23, 16.5), (31, 16.5), (29.5, 23.5), (27, 25), (24.5, 23.5)]),
              fill=white, outline=ink, width=lw)
    line([(25.5, 18.6), (27, 19.4), (28.5, 18.6)], sk.w(0.45))
    d.ellipse(sk.box(24.5, 13.6, 25.6, 14.7), fill=ink)
    d.ellipse(sk.box(28.4, 13.6, 29.5, 14.7), fill=ink)

    # arms: the left one stretched out level, the right one on the staff
    line([(21, 26), (4, 26.5)])
    line([(21, 29.5), (4, 29.5)])
    d.ellipse(sk.box(1.2, 25.6, 4.6, 30.4), fill=white, outline=ink, width=lw)
    line([(33, 26), (48.5, 33.6)])
    line([(33, 30), (47, 36.6)])
    d.ellipse(sk.box(47.6, 32.4, 52, 37.6), fill=white, outline=ink, width=lw)

    # kaftan: long coat flaring to the knees, belted, buttoned
    coat = [(21, 25), (33, 25), (35, 40), (40, 61), (14, 61), (19, 40)]
    d.polygon(sk.pts(coat), fill=white, outline=ink, width=lw)
    line([(27, 25), (27, 61)], sk.w(0.5))
    d.rectangle(sk.box(18.6, 38.5, 35.4, 40.5), fill=ink)
    for y in (28, 31, 34, 37):
        d.ellipse(sk.box(27.6, y - 0.6, 28.8, y + 0.6), fill=ink)
    for x0, x1 in ((18, 16), (22, 21), (32, 34), (36, 38)):
        line([(x0, 44), (x1, 60)], sk.w(0.35))
    d.polygon(sk.pts([(22, 25), (27, 31), (32, 25)]), fill=white, outline=ink, width=sk.w(0.5))

    # legs in a step and boots
    line([(21, 61), (18, 72)])
    line([(33, 61), (38, 72)])
    d.polygon(sk.pts([(15.5, 71), (21, 71), (21.5, 78), (12, 78), (12, 76.5), (15.5, 75.5)]), fill=ink)
    d.polygon(sk.pts([(36, 71), (41.5, 71), (42, 75.5), (46, 76.5), (46, 78), (36.5, 78)]), fill=ink)

    # spans: arm span over the arm, hand span at the hand, the step at the feet
    arrow(sk, 1.2, 20.5, 27, 20.5)
    arrow(sk, 1.2, 33.5, 7, 33.5)
    arrow(sk, 19.8, 67.5, 35.6, 67.5)
    line([(1.2, 18.5), (1.2, 35.5)], sk.w(0.35))
    line([(27, 18.5), (27, 22.5)], sk.w(0.35))
    line([(7, 31.5), (7, 35.5)], sk.w(0.35))
    img = sk.finish()
    corner_is_background(img, white)
    return img


def arrow(sk, x0, y0, x1, y1):
    """A thin double-headed arrow."""
    d = sk.draw
    d.line(sk.pts([(x0, y0), (x1, y1)]), fill=(0, 0, 0), width=sk.w(0.45))
    a = math.atan2(y1 - y0, x1 - x0)
    for (x, y), direction in (((x0, y0), 1), ((x1, y1), -1)):
        ux, uy = math.cos(a) * direction, math.sin(a) * direction
        head = [(x, y), (x + ux * 2.2 - uy * 1.0, y + uy * 2.2 + ux * 1.0),
                (x + ux * 2.2 + uy * 1.0, y + uy * 2.2 - ux * 1.0)]
        d.polygon(sk.pts(head), fill=(0, 0, 0))



def ico_bytes(img):
    """One 24-bit image in an ICO: a DIB with doubled height, then an
    all-opaque AND mask (Pillow would write PNG or 32-bit entries)."""
    width, height = img.size
    row = (width * 3 + 3) // 4 * 4
    mask_row = (width + 31) // 32 * 4
    pixels = bytearray()
    for y in range(height - 1, -1, -1):
        line = bytearray()
        for x in range(width):
            r, g, b = img.getpixel((x, y))
            line += bytes((b, g, r))
        pixels += line + bytes(row - len(line))
    mask = bytes(mask_row * height)
    dib = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, 24, 0,
                      len(pixels) + len(mask), 0, 0, 0, 0) + pixels + mask
    header = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", width, height, 0, 0, 1, 24, len(dib), 6 + 16)
    return header + entry + dib


DESKTOP_ICON_SIZES = (16, 32, 48, 64, 128, 256)
WEB_ICON_SIZES = (192, 512)
POSTER_FRAME = (2, 2, 78.5, 71.5)  # the outer edge of the pink frame, in design pixels


def desktop_icon(size):
    """The program icon's picture for desktops: square, the framed poster
    across the whole width without its margin, transparent above and below.
    Drawn large and scaled down, so every size shows the same picture; the
    lettering only where it is more than a smudge."""
    scale = 8
    poster = draw_poster(81 * scale, 74 * scale, lettering=size >= 128)
    x0, y0, x1, y1 = (edge * scale for edge in POSTER_FRAME)
    height = round(size * (y1 - y0) / (x1 - x0))
    picture = poster.resize((size, height), Image.LANCZOS, box=(x0, y0, x1, y1))
    icon = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    icon.paste(picture, (0, (size - height) // 2))
    return icon


def write_icons():
    with open(os.path.join(HERE, "mainicon.ico"), "wb") as f:
        f.write(ico_bytes(draw_poster(70, 64)))
    icons = os.path.join(HERE, "desktop", "icons")
    os.makedirs(icons, exist_ok=True)
    for size in DESKTOP_ICON_SIZES:
        desktop_icon(size).save(os.path.join(icons, f"{size}.png"), format="PNG", optimize=True)
    # The web page's, for a browser that installs it as an app.
    web = os.path.join(HERE, "web")
    os.makedirs(web, exist_ok=True)
    for size in WEB_ICON_SIZES:
        desktop_icon(size).save(os.path.join(web, f"icon-{size}.png"), format="PNG", optimize=True)



def portrait(scale=1):
    """A young man with short dark hair in a brown coat, painted."""
    yellow = (232, 196, 64)
    sk = Sketch(64 * scale, 64 * scale, yellow, design=(64, 64))
    d = sk.draw
    full = polygon_mask(sk, [(0, 0), (64, 0), (64, 64), (0, 64)])
    sk.linear(full, (240, 208, 84), (214, 170, 46), 0, 0, 64, 64)
    glow, gd = sk.mask()
    gd.ellipse(sk.box(-18, -18, 22, 20), fill=220)
    sk.img.paste(Image.new("RGB", sk.img.size, (62, 104, 186)), (0, 0),
                 glow.filter(sk.blur(5)))
    glow, gd = sk.mask()
    gd.ellipse(sk.box(-16, 40, 16, 78), fill=230)
    sk.img.paste(Image.new("RGB", sk.img.size, (196, 48, 36)), (0, 0),
                 glow.filter(sk.blur(4)))

    coat = [(2, 64), (4, 52), (12, 46), (24, 42.5), (40, 42.5), (52, 46), (60, 52), (62, 64)]
    m = polygon_mask(sk, coat)
    sk.radial(m, (150, 92, 52), (64, 36, 20), 26, 46, 30)
    d.polygon(sk.pts([(26, 42.5), (32, 54), (38, 42.5)]), fill=(222, 176, 138))
    d.line(sk.pts([(25, 42.5), (32, 55), (39, 42.5)]), fill=(70, 40, 22), width=sk.w(1.2))
    d.line(sk.pts([(32, 55), (32, 64)]), fill=(70, 40, 22), width=sk.w(0.8))

    neck = polygon_mask(sk, [(27, 34), (37, 34), (38, 44), (26, 44)])
    sk.linear(neck, (214, 160, 120), (170, 116, 82), 26, 0, 38, 0)
    for ex in (21.8, 42.2):
        d.ellipse(sk.box(ex - 2, 22, ex + 2, 29), fill=(212, 150, 112))
    head = ellipse_mask(sk, (22, 10, 42, 38))
    sk.radial(head, (244, 200, 164), (190, 128, 92), 29, 21, 17, gamma=1.2)
    hair = polygon_mask(sk, [(21.2, 22), (21.5, 14), (25, 8.5), (32, 6.5), (39, 8.5),
                             (42.5, 14), (42.8, 22), (40.5, 16), (36, 13.5), (29, 14), (24, 16.5)])
    sk.radial(hair, (82, 58, 42), (26, 18, 14), 28, 9, 14)
    brush_strokes(sk, seed=61)
    draw_face(sk)
    return sk.img.filter(sk.blur(0.35)).reduce(SS)


def draw_face(sk):
    """Features go on after the loose strokes so that they stay readable."""
    d = sk.draw
    for ex in (27.4, 36.6):
        d.ellipse(sk.box(ex - 2.4, 21.3, ex + 2.4, 24.5), fill=(246, 236, 226))
        d.ellipse(sk.box(ex - 1.3, 21.4, ex + 1.3, 24.4), fill=(74, 52, 36))
        d.ellipse(sk.box(ex - 0.6, 22.1, ex + 0.6, 23.5), fill=(20, 14, 10))
        d.line(sk.pts([(ex - 2.6, 21.3), (ex + 2.6, 21.3)]), fill=(120, 70, 50, 160), width=sk.w(0.5))
        d.line(sk.pts([(ex - 3, 19.2), (ex, 18.4), (ex + 2.8, 19)]), fill=(50, 34, 24), width=sk.w(0.9),
               joint="curve")
    d.line(sk.pts([(32.6, 22.5), (33.6, 28.6), (31.4, 29.6)]), fill=(150, 90, 64), width=sk.w(0.8),
           joint="curve")
    d.ellipse(sk.box(29.6, 28.6, 34.2, 30.2), fill=(200, 140, 110, 90))
    d.line(sk.pts([(28.6, 32.6), (32, 33.5), (35.4, 32.6)]), fill=(150, 56, 50), width=sk.w(1.0),
           joint="curve")
    d.line(sk.pts([(29.6, 34.4), (32, 34.8), (34.4, 34.4)]), fill=(200, 120, 100, 140), width=sk.w(0.6))
    d.ellipse(sk.box(23.5, 26, 28, 30.5), fill=(232, 140, 120, 60))
    d.ellipse(sk.box(36, 26, 40.5, 30.5), fill=(232, 140, 120, 60))
    d.line(sk.pts([(40.5, 16), (41, 24), (39.5, 32), (36, 36.5)]), fill=(150, 96, 70, 90), width=sk.w(1.5),
           joint="curve")


def brush_strokes(sk, seed):
    """Short strokes in the colours already under them, slightly varied. The
    same strokes at every size: drawn on the 1x canvas's grid, then scaled."""
    rng = random.Random(seed)
    base = sk.img.copy()
    scale = sk.kx / SS
    W, H = sk.img.size[0] / scale, sk.img.size[1] / scale
    for _ in range(4200):
        x, y = rng.uniform(0, W - 1) * scale, rng.uniform(0, H - 1) * scale
        r, g, b = base.getpixel((int(x), int(y)))
        j = rng.randint(-18, 18)
        colour = (max(0, min(255, r + j + rng.randint(-6, 6))),
                  max(0, min(255, g + j + rng.randint(-6, 6))),
                  max(0, min(255, b + j + rng.randint(-6, 6))), rng.randint(70, 150))
        a = rng.uniform(0, math.pi)
        ln = rng.uniform(1.5, 5) * SS * scale
        sk.draw.line([(x, y), (x + math.cos(a) * ln, y + math.sin(a) * ln)],
                     fill=colour, width=round(rng.randint(2, 5) * scale))


def write_gif(img, path):
    """GIF87a: a full 256-entry global table, one image, no extensions."""
    indexed = img.quantize(256, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    palette = indexed.getpalette()[:768]
    palette += [0] * (768 - len(palette))
    indexed.putpalette(palette)
    indexed.save(path, format="GIF", optimize=False, interlace=False)
    with open(path, "rb") as f:
        data = f.read()
    assert data[:6] == b"GIF87a", data[:6]
    assert data[10] & 0x87 == 0x87, hex(data[10])
    assert data[13 + 768] == 0x2C, "the image descriptor follows the global table"
    assert data[13 + 768 + 9] & 0xC0 == 0, "no local table, not interlaced"



ALPHABET = [
    [("А", "Азъ"), ("Б", "Боги"), ("В", "Вѣди"), ("Г", "Глаголи"), ("Д", "Добро"), ("Е", "Есть"), ("Є", "Есмь")],
    [("Ж", "Животъ"), ("Ѕ", "Ѕѣло"), ("З", "Землѧ"), ("И", "Иже"), ("І", "Іжеи"), ("Ї", "Їнить"), ("Ћ", "Гервь")],
    [("К", "Како"), ("Л", "Людїе"), ("М", "Мыслѣте"), ("Н", "Нашъ"), ("О", "Онъ"), ("П", "Покои"), ("Р", "Рѣци")],
    [("С", "Слово"), ("Т", "Твѣрдо"), ("Ꙋ", "Укъ"), ("Ѹ", "Оук"), ("Ф", "Ферть"), ("Х", "Хѣръ"), ("Ѿ", "Отъ")],
    [("Ц", "Ци"), ("Ч", "Чѣрваль"), ("Ш", "Ша"), ("Щ", "Шта"), ("Ъ", "Еръ"), ("Ы", "Еры"), ("Ь", "Ерь")],
    [("Ѣ", "Ѧть"), ("Ю", "Юнь"), ("Ꙗ", "Арь"), ("Э", "Эдо"), ("Ѡ", "Ом"), ("Ѧ", "Енъ"), ("Ѻ", "Одь")],
    [("Ѥ", "Ёта"), ("Ꙍ", "Ота"), ("Ѯ", "Кси"), ("Ѱ", "Пси"), ("Ѳ", "Ѳита"), ("Ѵ", "Ижица"), ("Ѩ", "Ижа")],
]
COLUMN_RULES = [0, 69, 137, 205, 275, 347, 417, 488]
ROW_RULES = [2, 70, 139, 204, 266, 331, 396, 461]
RULE = 4


def check_font_has(font, chars):
    """A character the face lacks comes out as the face's missing-glyph box."""
    def render(ch):
        tile = Image.new("L", (64, 64), 0)
        ImageDraw.Draw(tile).text((32, 32), ch, font=font, fill=255, anchor="mm")
        return tile.tobytes()

    missing = render("\U0010FFFD")
    for ch in set(chars):
        assert render(ch) != missing, f"{font.getname()} lacks {ch!r}"


ALPHABET_SIZE = (494, 463)


def alphabet(scale=1):
    """Drawn straight at its size: every rule lies on whole pixels."""
    width, height = (side * scale for side in ALPHABET_SIZE)
    img = Image.new("L", (width, height), 255)
    d = ImageDraw.Draw(img)
    letter_font = ImageFont.truetype(OLD_LETTER_FONT, 36 * scale)
    name_font = ImageFont.truetype(NAME_FONT, 12 * scale)
    check_font_has(letter_font, "".join(ch for row in ALPHABET for ch, _ in row))
    check_font_has(name_font, "".join(name for row in ALPHABET for _, name in row))
    for x in COLUMN_RULES:
        d.rectangle([x * scale, ROW_RULES[0] * scale, (x + RULE) * scale - 1, height - 1], fill=0)
    for y in ROW_RULES:
        d.rectangle([0, y * scale, (COLUMN_RULES[-1] + RULE) * scale - 1, min((y + RULE) * scale, height) - 1],
                    fill=0)
    for r, row in enumerate(ALPHABET):
        top, bottom = ROW_RULES[r] + RULE, ROW_RULES[r + 1]
        for c, (letter, name) in enumerate(row):
            centre = (COLUMN_RULES[c] + RULE + COLUMN_RULES[c + 1]) / 2
            d.text((centre * scale, (top + 22) * scale), letter, font=letter_font, fill=0, anchor="mm")
            d.text((centre * scale, (bottom - 5) * scale), name, font=name_font, fill=0, anchor="ms")
    return img.convert("RGB")


def write_jpeg(img, path, quality=None):
    """Baseline 4:2:0 JFIF 1.01 at 96 dpi, at the given quality or else at the
    one nearest 60 kB; returns the quality."""
    if quality is None:
        best = None
        for candidate in range(60, 97):
            img.save(path, format="JPEG", quality=candidate, dpi=(96, 96), subsampling=2,
                     progressive=False, optimize=False)
            size = os.path.getsize(path)
            if best is None or abs(size - 60000) < abs(best[1] - 60000):
                best = (candidate, size)
        quality = best[0]
    img.save(path, format="JPEG", quality=quality, dpi=(96, 96), subsampling=2,
             progressive=False, optimize=False)
    with open(path, "rb") as f:
        data = f.read()
    assert data[:2] == b"\xff\xd8" and data[6:11] == b"JFIF\0"
    assert data[11:13] == b"\x01\x01" and data[13] == 1 and data[14:18] == b"\0\x60\0\x60"
    sof = data.index(b"\xff\xc0")
    assert data[sof + 5:sof + 9] == struct.pack(">HH", img.size[1], img.size[0])
    assert data[sof + 9] == 3 and data[sof + 11] == 0x22 and data[sof + 14] == 0x11
    assert data[sof + 17] == 0x11
    return quality



# The installer's side picture on its welcome and finish pages, in the size
# its wizard lays out at 100 %.
WELCOME_SIZE = (164, 314)
BUTTON_FACE = (239, 239, 239)
BAND_GREY, BAND_LIGHT, BAND_SHADOW = (242, 242, 242), (255, 255, 255), (159, 159, 159)


def welcome_picture():
    """The main window in small: its bands, the poster as on the first
    button, the title in the old letters and four more picture buttons."""
    width, height = WELCOME_SIZE
    img = Image.new("RGB", WELCOME_SIZE, BAND_GREY)
    d = ImageDraw.Draw(img)
    bands = [(0, 146, BAND_GREY), (146, 196, (255, 255, 255)), (196, height, BAND_GREY)]
    for top, bottom, colour in bands:
        d.rectangle([0, top, width - 1, bottom - 1], fill=colour)
        d.line([(0, top), (width - 1, top)], fill=BAND_LIGHT)
        d.line([(0, top), (0, bottom - 1)], fill=BAND_LIGHT)
        d.line([(0, bottom - 1), (width - 1, bottom - 1)], fill=BAND_SHADOW)
        d.line([(width - 1, top), (width - 1, bottom - 1)], fill=BAND_SHADOW)

    poster = draw_poster(81 * 8, 74 * 8)
    poster_box = (14, 12, 150, 136)
    picture_button(img, poster_box, poster, key=None)

    title = Sketch(width, 50, (255, 255, 255))
    title.text((width / 2, 27), "Стародавки", 27, (120, 40, 70), font=OLD_LETTER_FONT)
    img.paste(title.finish().crop((1, 1, width - 1, 49)), (1, 147))

    glyphs = [(glyph2, False), (glyph3, False), (glyph4, True), (glyph5, True)]
    for index, (make, keyed) in enumerate(glyphs):
        column, row = index % 2, index // 2
        left, top = 10 + column * 76, 206 + row * 53
        picture = make(4)
        key = picture.getpixel((0, picture.size[1] - 1)) if keyed else None
        picture_button(img, (left, top, left + 68, top + 48), picture, key)
    return img


def picture_button(img, box, picture, key):
    """A raised button face with the picture shrunk to cover it, centred and
    clipped inside the edge; pixels of the key colour let the face through."""
    left, top, right, bottom = box
    d = ImageDraw.Draw(img)
    d.rectangle([left, top, right - 1, bottom - 1], fill=BUTTON_FACE, outline=(150, 150, 150))
    d.line([(left + 1, bottom - 2), (right - 2, bottom - 2)], fill=(204, 204, 204))
    d.line([(right - 2, top + 1), (right - 2, bottom - 2)], fill=(204, 204, 204))
    d.line([(left + 1, top + 1), (right - 2, top + 1)], fill=(255, 255, 255))
    d.line([(left + 1, top + 1), (left + 1, bottom - 2)], fill=(255, 255, 255))
    inner = (right - left - 4, bottom - top - 4)
    scale = max(inner[0] / picture.size[0], inner[1] / picture.size[1])
    size = (round(picture.size[0] * scale), round(picture.size[1] * scale))
    shrunk = picture.resize(size, Image.LANCZOS)
    mask = None
    if key is not None:
        pixels = np.asarray(picture)
        opaque = Image.fromarray(np.where((pixels == key).all(axis=2), 0, 255).astype(np.uint8), "L")
        mask = opaque.resize(size, Image.LANCZOS)
    at = ((size[0] - inner[0]) // 2, (size[1] - inner[1]) // 2)
    crop = (at[0], at[1], at[0] + inner[0], at[1] + inner[1])
    img.paste(shrunk.crop(crop), (left + 2, top + 2), None if mask is None else mask.crop(crop))


# A screen scaled above 100 % shows the windows' pictures from a drawing at
# twice their size rather than from enlarged 1x pixels; "@2x" is Qt's naming
# for such a file. Each 2x glyph keeps its 1x rules: its lower-left pixel's
# colour is as rare, or as much the background, as on the 1x glyph.
DOUBLE = "@2x"


def main():
    glyphs = [glyph1, glyph2, glyph3, glyph4, glyph5, glyph6]
    for number, make in enumerate(glyphs, start=1):
        save_bmp(make(), f"glyph{number}.bmp")
        save_bmp(make(2), f"glyph{number}{DOUBLE}.bmp")
    write_icons()
    write_gif(portrait(), os.path.join(HERE, "contact.gif"))
    write_gif(portrait(2), os.path.join(HERE, f"contact{DOUBLE}.gif"))
    quality = write_jpeg(alphabet(), os.path.join(HERE, "alphabet.jpg"))
    # The same compression as the 1x picture, rather than the same file size.
    write_jpeg(alphabet(2), os.path.join(HERE, f"alphabet{DOUBLE}.jpg"), quality)
    # Not embedded: the installer takes it for its welcome and finish pages.
    os.makedirs(os.path.join(HERE, "installer"), exist_ok=True)
    save_bmp(welcome_picture(), os.path.join("installer", "welcome.bmp"))


if __name__ == "__main__":
    main()
