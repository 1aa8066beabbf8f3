#!/usr/bin/env python3
"""Renders the game's art set from the SVG sources under art/ into a data folder's Art/ folder.

Every picture is composed from the shared parts (art/parts/*.svg) and the palette
(art/palette.json, one outline width for all) and drawn from the data tables: furniture by
category and variant, the ordinary guests by their look number, staff as cats in their uniforms.
Pictures of a sprite set go into one sheet image with the set's JSON beside it (named
rectangles); the others are single PNGs at their sprite name. Each file is rendered by
rsvg-convert under a temporary name and then renamed; a file whose SVG source has not changed
is not rendered again (the stamps are kept in Art/.stamps.json).

    tools/gen_art.py --out DIR [--only TEXT] [--contact DIR]

--out DIR      the folder to write (the build writes data/Art)
--only TEXT    only the files holding a picture whose name holds TEXT
--contact DIR  also one captioned contact sheet PNG per family
"""

import argparse
import ctypes
import ctypes.util
import hashlib
import json
import math
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
ART = ROOT / "art"
DATA = ROOT / "data"
PAL = json.loads((ART / "palette.json").read_text())
OUTLINE = PAL["outline"]
OUTLINE_W = PAL["outline_width"]
PARTS = {p.stem: p.read_text() for p in (ART / "parts").glob("*.svg")}
SHEET_SIDE = 2048


class Pic:
    """One picture: its name, its size in pixels and its SVG body in that box."""

    def __init__(self, family, name, w, h, body):
        self.family, self.name, self.w, self.h, self.body = family, name, int(w), int(h), body


def part(name, box, x, y, w, h, **fill):
    """A shared part (drawn in a `box` = (bw, bh) square of its own) placed at x, y, w, h."""
    s = min(w / box[0], h / box[1])
    text = PARTS[name]
    text = re.sub(r"<!--.*?-->", "", text, flags=re.S)
    values = {"outline": OUTLINE, "sw": f"{OUTLINE_W / s:.2f}"}
    values.update(fill)
    body = re.sub(r"\{(\w+)\}", lambda m: str(values.get(m.group(1), "")), text)
    ox = x + (w - box[0] * s) / 2
    oy = y + (h - box[1] * s) / 2
    return f'<g transform="translate({ox:.1f} {oy:.1f}) scale({s:.4f})">{body}</g>'


def stroke(extra="", width=None):
    return f'stroke="{OUTLINE}" stroke-width="{width or OUTLINE_W}" stroke-linejoin="round" {extra}'


def rect(x, y, w, h, fill, r=0, extra=""):
    return f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{r:.1f}" fill="{fill}" {stroke(extra)}/>'


def ellipse(cx, cy, rx, ry, fill, extra=""):
    return f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="{fill}" {stroke(extra)}/>'


def shade(c, k):
    """A colour made darker (k < 1) or lighter (k > 1)."""
    r, g, b = (int(c[i:i + 2], 16) for i in (1, 3, 5))
    if k < 1:
        r, g, b = (int(v * k) for v in (r, g, b))
    else:
        r, g, b = (int(v + (255 - v) * (k - 1)) for v in (r, g, b))
    return f"#{min(r, 255):02x}{min(g, 255):02x}{min(b, 255):02x}"


def stars(n, x, y, size):
    """Small gold stars in a row: a furnishing's variant shows as its step up."""
    out = []
    for i in range(n):
        cx = x + i * size * 1.1
        pts = []
        for k in range(10):
            r = size / 2 if k % 2 == 0 else size / 4.5
            a = -math.pi / 2 + k * math.pi / 5
            pts.append(f"{cx + r * math.cos(a):.1f},{y + r * math.sin(a):.1f}")
        out.append(f'<polygon points="{" ".join(pts)}" fill="{PAL["metal"][1]}" {stroke()}/>')
    return "".join(out)


# --- cats ---------------------------------------------------------------------------------------

def cat_fill(look, mood="calm", accessory=None, uniform=None):
    """The fills of a cat part for one look number: fur colour, pattern, accessory."""
    fur_i = look % len(PAL["fur"])
    pattern = (look // len(PAL["fur"])) % 5
    fur, dark = PAL["fur"][fur_i], PAL["fur_dark"][fur_i]
    head_pattern = body_pattern = ""
    if pattern == 1:  # tabby stripes
        head_pattern = "".join(f'<path d="M{x} 30 L{x + 4} 46" stroke="{dark}" stroke-width="5" fill="none"/>' for x in (88, 100, 112))
        body_pattern = "".join(f'<path d="M{x} 110 Q{x + 10} 130 {x} 150" stroke="{dark}" stroke-width="5" fill="none"/>' for x in (60, 136))
    elif pattern == 2:  # a patch over one eye
        head_pattern = f'<ellipse cx="124" cy="62" rx="22" ry="18" fill="{dark}" stroke="none"/>'
        body_pattern = f'<ellipse cx="72" cy="128" rx="16" ry="20" fill="{dark}" stroke="none"/>'
    elif pattern == 3:  # spots
        body_pattern = "".join(f'<circle cx="{x}" cy="{y}" r="7" fill="{dark}" stroke="none"/>' for x, y in ((66, 120), (134, 126), (70, 160), (132, 164)))
        head_pattern = f'<circle cx="76" cy="44" r="7" fill="{dark}" stroke="none"/>'
    elif pattern == 4:  # a white mask and socks
        head_pattern = f'<path d="M70 100 Q100 52 130 100 Z" fill="{PAL["belly"]}" stroke="none"/>'
        body_pattern = f'<ellipse cx="80" cy="182" rx="12" ry="7" fill="{PAL["belly"]}" stroke="none"/><ellipse cx="120" cy="182" rx="12" ry="7" fill="{PAL["belly"]}" stroke="none"/>'
    eye = PAL["eye"]
    if mood == "sleep":
        eyes = f'<path d="M70 70 Q78 76 86 70" fill="none"/><path d="M114 70 Q122 76 130 70" fill="none"/>'
    elif mood == "happy":
        eyes = f'<path d="M70 72 Q78 62 86 72" fill="none"/><path d="M114 72 Q122 62 130 72" fill="none"/>'
    elif mood == "angry":
        eyes = (f'<ellipse cx="78" cy="70" rx="9" ry="10" fill="#ffffff"/><ellipse cx="122" cy="70" rx="9" ry="10" fill="#ffffff"/>'
                f'<ellipse cx="78" cy="71" rx="6" ry="8" fill="{eye}"/><ellipse cx="122" cy="71" rx="6" ry="8" fill="{eye}"/>'
                f'<path d="M66 56 L88 64" fill="none"/><path d="M134 56 L112 64" fill="none"/>')
    else:
        eyes = (f'<ellipse cx="78" cy="70" rx="10" ry="12" fill="#ffffff"/><ellipse cx="122" cy="70" rx="10" ry="12" fill="#ffffff"/>'
                f'<ellipse cx="78" cy="71" rx="7" ry="9" fill="{eye}"/><ellipse cx="122" cy="71" rx="7" ry="9" fill="{eye}"/>'
                f'<circle cx="80" cy="67" r="2.5" fill="#ffffff" stroke="none"/><circle cx="124" cy="67" r="2.5" fill="#ffffff" stroke="none"/>')
    mouth = '<path d="M92 90 Q100 96 100 88 Q100 96 108 90" fill="none"/>'
    if mood == "angry":
        mouth = '<path d="M90 96 Q100 88 110 96" fill="none"/>'
    elif mood == "happy":
        mouth = f'<path d="M90 90 Q100 104 110 90 Z" fill="{PAL["nose"]}"/>'
    acc = ""
    a = PAL["accent"]
    if uniform:
        colour, kind = uniform
        acc += f'<path d="M62 108 Q100 130 138 108 L146 176 Q100 192 54 176 Z" fill="{colour}"/>'
        if kind == "hair":
            acc += f'<path d="M86 112 L100 150 L114 112" fill="#ffffff"/><circle cx="100" cy="160" r="5" fill="{a[2]}"/>'
        elif kind == "business":
            acc += f'<path d="M92 112 L100 124 L108 112 Z" fill="#ffffff"/><path d="M97 124 L103 124 L106 160 L100 168 L94 160 Z" fill="{a[0]}"/>'
        else:
            acc += f'<path d="M70 112 Q100 124 130 112" fill="none" stroke="#ffffff" stroke-width="6"/>'
            acc += f'<rect x="84" y="140" width="32" height="20" rx="4" fill="#ffffff"/>'
    if accessory is not None:
        k = accessory % 6
        c = a[(accessory // 6 + look) % len(a)]
        if k == 0:  # a bow on the ear
            acc += f'<path d="M126 30 L146 20 L146 40 Z" fill="{c}"/><path d="M126 30 L106 20 L106 40 Z" fill="{c}"/><circle cx="126" cy="30" r="5" fill="{c}"/>'
        elif k == 1:  # a scarf
            acc += f'<path d="M58 106 Q100 126 142 106 L142 118 Q100 138 58 118 Z" fill="{c}"/><path d="M120 120 L130 150 L114 150 Z" fill="{c}"/>'
        elif k == 2:  # a little hat
            acc += f'<ellipse cx="100" cy="32" rx="40" ry="8" fill="{c}"/><rect x="76" y="4" width="48" height="28" rx="6" fill="{c}"/>'
        elif k == 3:  # round glasses
            acc += f'<circle cx="78" cy="70" r="14" fill="none"/><circle cx="122" cy="70" r="14" fill="none"/><path d="M92 70 L108 70" fill="none"/>'
        elif k == 4:  # a collar with a bell
            acc += f'<path d="M64 110 Q100 124 136 110" fill="none" stroke="{c}" stroke-width="8"/><circle cx="100" cy="124" r="8" fill="{PAL["metal"][1]}"/>'
        else:  # a flower on the head
            acc += "".join(f'<circle cx="{70 + 10 * math.cos(t):.1f}" cy="{30 + 10 * math.sin(t):.1f}" r="7" fill="{c}"/>' for t in (0, 1.26, 2.51, 3.77, 5.03))
            acc += f'<circle cx="70" cy="30" r="6" fill="{a[2]}"/>'
    return dict(fur=fur, fur_dark=dark, belly=PAL["belly"], blush=PAL["blush"], nose=PAL["nose"],
                head_pattern=head_pattern, body_pattern=body_pattern, eyes=eyes, mouth=mouth,
                accessory=acc, tail_w=18, tail_in=12)


def cat_picture(family, name, w, h, look, **kw):
    return Pic(family, name, w, h, part("cat_sitting", (200, 200), 4, 4, w - 8, h - 8, **cat_fill(look, **kw)))


# --- special guests -----------------------------------------------------------------------------

def special(kind, w, h, variant=0):
    """A special guest as what it is, in a 200 x 200 box scaled to w x h."""
    a = PAL["accent"]
    out = []
    if kind in ("HumanBird", "Humanbird_Partner"):
        wing = a[2] if kind == "HumanBird" else a[5]
        out.append(ellipse(40, 120, 34, 20, wing, 'transform="rotate(-30 40 120)"'))
        out.append(ellipse(160, 120, 34, 20, wing, 'transform="rotate(30 160 120)"'))
        out.append(part("cat_sitting", (200, 200), 30, 20, 140, 170, **cat_fill(6 + variant, accessory=1)))
        out.append(f'<path d="M92 84 L108 84 L100 98 Z" fill="{a[2]}" {stroke()}/>')
    elif kind == "EmperorNyang":
        out.append(f'<path d="M40 190 L60 90 L140 90 L160 190 Z" fill="{a[4]}" {stroke()}/>')
        out.append(part("cat_sitting", (200, 200), 20, 20, 160, 170, **cat_fill(0 + variant)))
        out.append(f'<path d="M66 40 L72 8 L88 26 L100 4 L112 26 L128 8 L134 40 Z" fill="{PAL["metal"][1]}" {stroke()}/>')
    elif kind == "Hotdog":
        out.append(rect(20, 110, 160, 50, "#e9b872", 25))
        out.append(rect(10, 96, 180, 34, "#c0553a", 17))
        out.append(f'<path d="M30 104 Q60 94 90 104 Q120 114 150 104" stroke="{a[2]}" stroke-width="6" fill="none"/>')
        out.append(ellipse(170, 100, 24, 22, "#c0553a"))
        out.append('<circle cx="176" cy="96" r="4" fill="#2f2a24"/>')
    elif kind == "Giraffe":
        out.append(rect(84, 20, 28, 120, "#f2c14e", 12))
        out.append(ellipse(100, 150, 56, 36, "#f2c14e"))
        out.append(ellipse(104, 24, 26, 18, "#f2c14e"))
        for x, y in ((96, 60), (104, 96), (80, 150), (120, 144), (100, 170)):
            out.append(f'<ellipse cx="{x}" cy="{y}" rx="8" ry="6" fill="#b5742c"/>')
        out.append('<circle cx="110" cy="20" r="4" fill="#2f2a24"/>')
    elif kind == "Spaceship":
        out.append(ellipse(100, 80, 40, 34, "#bfe6f7"))
        out.append(ellipse(100, 110, 90, 28, PAL["metal"][0]))
        for x in (50, 100, 150):
            out.append(ellipse(x, 112, 8, 6, a[2]))
        out.append(f'<path d="M70 136 L50 190 L150 190 L130 136 Z" fill="#fff6c8" opacity="0.6"/>')
    elif kind == "Spacerabbit":
        out.append(ellipse(80, 40, 12, 36, "#ffffff"))
        out.append(ellipse(120, 40, 12, 36, "#ffffff"))
        out.append(ellipse(100, 140, 50, 50, "#ffffff"))
        out.append(ellipse(100, 96, 42, 36, "#ffffff"))
        out.append(ellipse(100, 96, 58, 52, "#bfe6f7", 'fill-opacity="0.35"'))
        out.append('<circle cx="86" cy="92" r="5" fill="#2f2a24"/><circle cx="114" cy="92" r="5" fill="#2f2a24"/>')
    elif kind == "Polibear":
        out.append(ellipse(100, 140, 60, 52, "#f4f4f0"))
        out.append(ellipse(62, 50, 16, 16, "#f4f4f0"))
        out.append(ellipse(138, 50, 16, 16, "#f4f4f0"))
        out.append(ellipse(100, 78, 50, 42, "#f4f4f0"))
        out.append(rect(60, 26, 80, 24, a[1], 6))
        out.append(ellipse(100, 90, 14, 10, "#e8e0d0"))
        out.append('<circle cx="84" cy="74" r="5" fill="#2f2a24"/><circle cx="116" cy="74" r="5" fill="#2f2a24"/>')
        out.append('<circle cx="100" cy="86" r="5" fill="#2f2a24"/>')
    else:  # the cricket
        out.append(ellipse(110, 130, 64, 30, a[3]))
        out.append(ellipse(52, 110, 30, 26, a[3]))
        out.append(f'<path d="M40 90 Q20 40 60 20 M56 88 Q56 40 90 24" {stroke()} fill="none"/>')
        out.append(f'<path d="M120 150 L160 190 M90 150 L70 190" {stroke(width=6)} fill="none"/>')
        out.append('<circle cx="44" cy="106" r="5" fill="#2f2a24"/>')
    s = min(w / 200, h / 200)
    return f'<g transform="translate({(w - 200 * s) / 2:.1f} {(h - 200 * s) / 2:.1f}) scale({s:.4f})" stroke-width="{OUTLINE_W / s:.2f}">{"".join(out)}</g>'


SPECIAL_KINDS = ["HumanBird", "EmperorNyang", "Hotdog", "Giraffe", "Spaceship", "Spacerabbit", "Polibear", "Cricket",
                 "Humanbird_Partner"]


# --- furniture ----------------------------------------------------------------------------------

def furniture(kind, variant, w, h):
    """A furnishing of one category; each variant a visible step up (richer colour, trim, stars)."""
    v = variant - 1
    wood = PAL["wood"][v % len(PAL["wood"])]
    cloth = PAL["cloth"][v % len(PAL["cloth"])]
    gold = PAL["metal"][1]
    trim = f'stroke-dasharray="{4 + v * 2} 4"' if v else ""
    out = []
    if kind == "bed":
        # The table: legs, frame and its bare top; the mat laid on it brings the cloth and pillow.
        out.append(rect(w * .08, h * .55, w * .06, h * .38, shade(wood, .8), 3))
        out.append(rect(w * .86, h * .55, w * .06, h * .38, shade(wood, .8), 3))
        out.append(rect(w * .04, h * .35, w * .92, h * .28, wood, 10))
        out.append(rect(w * .08, h * .26, w * .84, h * .14, shade(wood, 1.25), 8))
        if v:
            out.append(f'<path d="M{w*.1:.1f} {h*.48:.1f} L{w*.9:.1f} {h*.48:.1f}" stroke="{gold}" stroke-width="{OUTLINE_W + v}" {trim} fill="none"/>')
    elif kind == "mat":
        # The mat on the table: a padded cloth with one pillow.
        out.append(rect(w * .06, h * .2, w * .88, h * .36, cloth, 16))
        out.append(rect(w * .1, h * .44, w * .8, h * .06, shade(cloth, .85), 3))
        out.append(ellipse(w * .2, h * .3, w * .1, h * .08, "#ffffff"))
        if v:
            out.append(f'<path d="M{w*.12:.1f} {h*.38:.1f} L{w*.88:.1f} {h*.38:.1f}" stroke="{gold}" stroke-width="{OUTLINE_W + v}" {trim} fill="none"/>')
    elif kind == "counter":
        out.append(rect(w * .06, h * .3, w * .88, h * .62, wood, 8))
        out.append(rect(w * .02, h * .22, w * .96, h * .14, shade(wood, 1.3), 6))
        out.append(rect(w * .6, h * .04, w * .24, h * .2, PAL["metal"][0], 4))
        out.append(rect(w * .2, h * .45, w * .6, h * .3, cloth, 6))
    elif kind == "window":
        out.append(rect(w * .06, h * .06, w * .88, h * .88, shade(wood, 1.2), 6))
        out.append(rect(w * .12, h * .12, w * .76, h * .76, "#bfe6f7", 4))
        out.append(f'<path d="M{w/2:.1f} {h*.12:.1f} V{h*.88:.1f} M{w*.12:.1f} {h/2:.1f} H{w*.88:.1f}" {stroke()} fill="none"/>')
        if v:
            out.append(f'<path d="M{w*.06:.1f} {h*.06:.1f} Q{w*.3:.1f} {h*.5:.1f} {w*.14:.1f} {h*.94:.1f} L{w*.06:.1f} {h*.94:.1f} Z" fill="{cloth}" {stroke()}/>')
            out.append(f'<path d="M{w*.94:.1f} {h*.06:.1f} Q{w*.7:.1f} {h*.5:.1f} {w*.86:.1f} {h*.94:.1f} L{w*.94:.1f} {h*.94:.1f} Z" fill="{cloth}" {stroke()}/>')
    elif kind == "frame":
        out.append(rect(w * .1, h * .08, w * .8, h * .84, gold if v > 1 else wood, 4))
        out.append(rect(w * .18, h * .16, w * .64, h * .68, "#fff7e6", 2))
        out.append(part("cat_sitting", (200, 200), w * .22, h * .2, w * .56, h * .6, **cat_fill(v * 3 + 1)))
    elif kind == "rug":
        out.append(rect(w * .04, h * .04, w * .92, h * .92, cloth, min(w, h) * .2))
        out.append(rect(w * .12, h * .12, w * .76, h * .76, shade(cloth, 1.4), min(w, h) * .15, trim))
    elif kind == "pond":
        out.append(ellipse(w / 2, h * .6, w * .46, h * .32, PAL["metal"][2]))
        out.append(ellipse(w / 2, h * .58, w * .38, h * .24, "#7cc7e8"))
        out.append(ellipse(w * .4, h * .55, w * .08, h * .04, "#f2994a"))
        for i in range(v):
            out.append(ellipse(w * (.55 + .1 * i), h * .62, w * .05, h * .03, PAL["accent"][i]))
    elif kind in ("display", "prop"):
        out.append(rect(w * .3, h * .62, w * .4, h * .32, wood, 6))
        out.append(ellipse(w / 2, h * .4, w * .3, h * .28, PAL["cloth"][(v + 3) % 6]))
        out.append(f'<path d="M{w/2:.1f} {h*.62:.1f} V{h*.3:.1f}" {stroke()} fill="none"/>')
    elif kind == "chair":
        out.append(rect(w * .25, h * .08, w * .5, h * .42, cloth, 14))
        out.append(rect(w * .18, h * .45, w * .64, h * .18, shade(cloth, .85), 8))
        out.append(rect(w * .46, h * .62, w * .08, h * .24, PAL["metal"][0], 2))
        out.append(rect(w * .26, h * .84, w * .48, h * .08, PAL["metal"][2], 4))
    elif kind == "mirror":
        out.append(ellipse(w / 2, h / 2, w * .42, h * .44, gold if v else wood))
        out.append(ellipse(w / 2, h / 2, w * .34, h * .36, "#dff3fb"))
        out.append(f'<path d="M{w*.36:.1f} {h*.3:.1f} L{w*.46:.1f} {h*.22:.1f}" stroke="#ffffff" stroke-width="{OUTLINE_W * 2}" fill="none"/>')
    elif kind == "lamp":
        out.append(f'<path d="M{w*.2:.1f} {h*.45:.1f} L{w*.35:.1f} {h*.08:.1f} L{w*.65:.1f} {h*.08:.1f} L{w*.8:.1f} {h*.45:.1f} Z" fill="{cloth}" {stroke()}/>')
        out.append(rect(w * .46, h * .45, w * .08, h * .4, wood, 2))
        out.append(rect(w * .3, h * .84, w * .4, h * .1, shade(wood, .8), 4))
    elif kind == "salestand":
        out.append(rect(w * .06, h * .45, w * .88, h * .48, wood, 6))
        out.append(f'<path d="M{w*.02:.1f} {h*.3:.1f} L{w*.98:.1f} {h*.3:.1f} L{w*.9:.1f} {h*.06:.1f} L{w*.1:.1f} {h*.06:.1f} Z" fill="{PAL["accent"][v % 8]}" {stroke()}/>')
        for i in range(3):
            out.append(ellipse(w * (.25 + .25 * i), h * .45, w * .08, h * .08, PAL["cloth"][(i + v) % 6]))
    elif kind == "train":
        out.append(rect(w * .1, h * .3, w * .8, h * .45, PAL["accent"][(v + 1) % 8], 10))
        out.append(rect(w * .55, h * .12, w * .25, h * .25, PAL["accent"][(v + 2) % 8], 4))
        out.append(ellipse(w * .3, h * .8, w * .1, h * .1, PAL["metal"][2]))
        out.append(ellipse(w * .7, h * .8, w * .1, h * .1, PAL["metal"][2]))
    elif kind == "cushion":
        out.append(ellipse(w / 2, h * .6, w * .46, h * .3, cloth))
        out.append(ellipse(w / 2, h * .55, w * .32, h * .18, shade(cloth, 1.3), trim))
    elif kind in ("bookcase", "snackbar"):
        out.append(rect(w * .06, h * .06, w * .88, h * .88, wood, 6))
        for row in range(3):
            y = h * (.12 + .27 * row)
            out.append(rect(w * .12, y, w * .76, h * .22, shade(wood, .7), 2))
            for i in range(4 + v):
                c = PAL["accent"][(i + row + v) % 8] if kind == "bookcase" else PAL["cloth"][(i + row) % 6]
                bw = w * .76 / (4 + v)
                if kind == "bookcase":
                    out.append(rect(w * .12 + i * bw + 2, y + 4, bw - 4, h * .22 - 6, c, 2))
                else:
                    out.append(ellipse(w * .12 + (i + .5) * bw, y + h * .14, bw * .35, h * .07, c))
    elif kind == "facerug":
        out.append(ellipse(w / 2, h / 2, w * .46, h * .44, cloth))
        out.append(part("cat_sitting", (200, 200), w * .25, h * .1, w * .5, h * .8, **cat_fill(v * 5 + 2, mood="happy")))
    else:
        out.append(rect(w * .1, h * .1, w * .8, h * .8, cloth, 10))
    if v:
        out.append(stars(v, w * .12, h * .1, min(w, h) * .12))
    return "".join(out)


# --- backdrops ----------------------------------------------------------------------------------

def backdrop(room, w, h, night=False):
    r = PAL["room"]
    wall, floor, trim = r[room + "_wall"], r[room + "_floor"], r[room + "_trim"]
    horizon = h * .3
    out = [f'<rect x="0" y="0" width="{w}" height="{horizon:.0f}" fill="{wall}"/>',
           f'<rect x="0" y="{horizon:.0f}" width="{w}" height="{h - horizon:.0f}" fill="{floor}"/>']
    for i in range(0, int(w), 60):  # wall panels
        out.append(f'<rect x="{i + 8}" y="{h*.04:.0f}" width="44" height="{horizon - h*.08:.0f}" rx="6" fill="{shade(wall, 1.15)}"/>')
    for j in range(int(horizon) + 60, int(h), 80):  # floor boards
        out.append(f'<path d="M0 {j} H{w}" stroke="{shade(floor, .88)}" stroke-width="{OUTLINE_W}"/>')
    for i in range(0, int(w), 120):
        out.append(f'<path d="M{i} {horizon:.0f} L{i - 80} {h}" stroke="{shade(floor, .92)}" stroke-width="{OUTLINE_W}"/>')
    out.append(f'<rect x="0" y="{horizon - 14:.0f}" width="{w}" height="20" fill="{trim}" {stroke()}/>')
    if night:
        out.append(f'<rect x="0" y="0" width="{w}" height="{h}" fill="{r["night"]}" opacity="0.45"/>')
    return "".join(out)


def night_overlay(w, h):
    return (f'<rect x="0" y="0" width="{w}" height="{h}" fill="{PAL["room"]["night"]}" opacity="0.55"/>'
            + "".join(f'<circle cx="{(37 * i) % w}" cy="{(53 * i) % int(h * .3)}" r="2" fill="#fff6c8"/>' for i in range(1, 30)))


# --- icons and the UI skin ----------------------------------------------------------------------

GLYPHS = [  # (words in the name, drawing in a 100 x 100 box)
    # The HUD buttons' own pictures ("HUD_Icon_..."), ahead of the general words they hold.
    (("hud_icon_menu",), lambda: "".join(rect(18, y, 64, 12, "#fff6e8", 6) for y in (24, 44, 64))),
    (("hud_icon_facility",), lambda: rect(12, 44, 76, 26, PAL["cloth"][0], 10) + rect(18, 30, 40, 18, "#ffffff", 8) + rect(18, 68, 8, 18, PAL["wood"][1], 2) + rect(74, 68, 8, 18, PAL["wood"][1], 2)),
    (("hud_icon_staff",), lambda: f'<path d="M22 44 L26 14 L44 30 Q50 28 56 30 L74 14 L78 44 Q84 80 50 84 Q16 80 22 44 Z" fill="{PAL["fur"][0]}" {stroke()}/>' + ellipse(38, 52, 4, 6, PAL["eye"]) + ellipse(62, 52, 4, 6, PAL["eye"]) + ellipse(50, 64, 5, 3, PAL["nose"])),
    (("hud_icon_promote",), lambda: f'<path d="M16 40 H34 L74 18 V82 L34 60 H16 Z" fill="{PAL["accent"][2]}" {stroke()}/>' + rect(26, 60, 12, 22, PAL["accent"][0], 4) + f'<path d="M82 38 Q90 50 82 62" {stroke()} fill="none"/>'),
    (("hud_icon_store",), lambda: rect(18, 44, 64, 40, "#fff6e8", 4) + rect(40, 58, 20, 26, PAL["wood"][1], 2) + "".join(f'<path d="M{12 + 19 * i} 24 H{31 + 19 * i} V44 Q{21.5 + 19 * i} 54 {12 + 19 * i} 44 Z" fill="{("#e0523a", "#fff6e8")[i % 2]}" {stroke()}/>' for i in range(4))),
    (("hud_icon_camera",), lambda: rect(12, 30, 76, 52, PAL["metal"][2], 10) + rect(34, 20, 30, 14, PAL["metal"][2], 4) + ellipse(50, 56, 18, 18, "#ffffff") + ellipse(50, 56, 9, 9, PAL["accent"][1])),
    # The facility shop's empty place, the business staff's jobs and the rest sign.
    (("facility_empty",), lambda: rect(10, 10, 80, 80, PAL["ui"]["panel_edge"], 14, 'stroke-dasharray="10 8"') + f'<path d="M50 32 V68 M32 50 H68" stroke="{PAL["metal"][2]}" stroke-width="10" stroke-linecap="round"/>'),
    (("promot",), lambda: f'<path d="M16 40 H34 L74 18 V82 L34 60 H16 Z" fill="{PAL["accent"][2]}" {stroke()}/>' + rect(26, 60, 12, 22, PAL["accent"][0], 4) + f'<path d="M82 38 Q90 50 82 62" {stroke()} fill="none"/>'),
    (("work_cleaning",), lambda: rect(46, 8, 8, 54, PAL["wood"][1], 3) + f'<path d="M30 60 H70 L80 90 H20 Z" fill="{PAL["metal"][1]}" {stroke()}/>' + "".join(f'<path d="M{32 + 9 * i} 66 L{28 + 11 * i} 88" {stroke()} fill="none"/>' for i in range(5))),
    (("work_counter",), lambda: rect(14, 46, 72, 40, PAL["wood"][0], 6) + rect(24, 20, 40, 26, PAL["metal"][2], 4) + rect(30, 26, 28, 12, "#ffffff", 2) + ellipse(72, 34, 12, 12, PAL["metal"][1])),
    (("work_service",), lambda: ellipse(50, 80, 40, 8, PAL["metal"][0]) + f'<path d="M22 46 H70 V60 Q70 78 46 78 Q22 78 22 60 Z" fill="#ffffff" {stroke()}/>' + f'<path d="M70 52 Q86 52 84 62 Q82 70 70 68" {stroke()} fill="none"/>' + f'<path d="M36 24 Q42 32 36 40 M52 20 Q58 30 52 40" {stroke()} fill="none" stroke-linecap="round"/>'),
    (("icon_rest",), lambda: f'<path d="M62 14 A38 38 0 1 0 86 64 A30 30 0 1 1 62 14 Z" fill="{PAL["accent"][2]}" {stroke()}/>' + f'<path d="M58 30 H74 L58 46 H74" {stroke(width=5)} fill="none"/>'),
    (("apple",), lambda: ellipse(50, 58, 32, 30, "#e0523a") + f'<path d="M50 30 Q54 16 64 12" {stroke()} fill="none"/>' + ellipse(62, 24, 10, 5, "#59b36b")),
    (("wool", "yarn"), lambda: ellipse(50, 52, 32, 32, "#c7b8ea") + "".join(f'<path d="M{22 + 12 * i} 30 Q50 {52 + 4 * i} {78 - 4 * i} {70 + 3 * i}" {stroke()} fill="none"/>' for i in range(4))),
    (("churu", "fish", "snack"), lambda: f'<path d="M14 50 Q44 20 74 50 Q44 80 14 50 Z M74 50 L92 34 L92 66 Z" fill="#7fb8e0" {stroke()}/>' + '<circle cx="30" cy="46" r="4" fill="#2f2a24"/>'),
    (("honor", "medal", "grade", "rank"), lambda: f'<path d="M36 8 L50 40 L64 8 Z" fill="#3f8fd2" {stroke()}/>' + ellipse(50, 62, 28, 28, "#f2c14e") + stars(1, 50, 62, 30)),
    (("time", "clock", "reservation", "cool"), lambda: ellipse(50, 52, 36, 36, "#ffffff") + f'<path d="M50 52 V28 M50 52 L66 60" {stroke()} fill="none"/>'),
    (("lock",), lambda: rect(24, 44, 52, 40, "#f2c14e", 8) + f'<path d="M34 44 V32 Q50 10 66 32 V44" {stroke()} fill="none"/>'),
    (("close", "exit", "x_"), lambda: ellipse(50, 50, 38, 38, "#e0523a") + f'<path d="M34 34 L66 66 M66 34 L34 66" stroke="#ffffff" stroke-width="10" stroke-linecap="round"/>'),
    (("arrow", "next", "guide"), lambda: f'<path d="M20 40 H56 V22 L86 50 L56 78 V60 H20 Z" fill="#f2c14e" {stroke()}/>'),
    (("new", "red_dot", "dot", "notice"), lambda: ellipse(50, 50, 30, 30, "#e0523a")),
    (("upgrade", "plus", "add"), lambda: ellipse(50, 50, 38, 38, "#59b36b") + f'<path d="M50 28 V72 M28 50 H72" stroke="#ffffff" stroke-width="12" stroke-linecap="round"/>'),
    (("check", "ok", "received"), lambda: ellipse(50, 50, 38, 38, "#59b36b") + f'<path d="M30 52 L45 66 L72 36" stroke="#ffffff" stroke-width="10" fill="none" stroke-linecap="round"/>'),
    (("heart", "like", "happy"), lambda: f'<path d="M50 84 L18 50 Q8 26 32 22 Q46 22 50 36 Q54 22 68 22 Q92 26 82 50 Z" fill="#f07fb0" {stroke()}/>'),
    (("trash", "litter"), lambda: f'<path d="M20 70 Q30 40 50 52 Q64 30 80 70 Z" fill="#a58b6f" {stroke()}/>' + ellipse(40, 64, 8, 5, "#8a6f55")),
    (("cut", "scissor"), lambda: ellipse(30, 70, 12, 12, "#3f8fd2") + ellipse(70, 70, 12, 12, "#3f8fd2") + f'<path d="M36 60 L70 14 M64 60 L30 14" {stroke(width=8)} fill="none"/>'),
    (("perm",), lambda: "".join(f'<path d="M{20 + 20 * i} 20 Q{34 + 20 * i} 50 {20 + 20 * i} 80" {stroke(width=8)} fill="none"/>' for i in range(4))),
    (("shampoo", "bubble", "foam", "cloud", "puff"), lambda: "".join(ellipse(x, y, r, r, "#ffffff") for x, y, r in ((36, 58, 20), (62, 52, 24), (48, 36, 16)))),
    (("skill", "hand", "massage"), lambda: f'<path d="M30 86 V44 Q30 36 38 36 V22 Q38 14 46 14 Q52 14 52 22 V18 Q52 10 60 10 Q68 12 68 20 V30 Q76 26 80 34 V66 Q78 86 58 86 Z" fill="#f6c9a8" {stroke()}/>'),
    (("star", "grade", "achievement", "quest", "daily"), lambda: stars(1, 50, 52, 70)),
    (("sound", "music", "bgm", "sfx"), lambda: f'<path d="M36 74 V28 L74 20 V66" {stroke(width=6)} fill="none"/>' + ellipse(30, 74, 10, 8, "#2f2a24") + ellipse(68, 66, 10, 8, "#2f2a24")),
    (("facebook", "share", "login", "cloud_data", "internet"), lambda: ellipse(50, 50, 38, 38, "#3f8fd2") + ellipse(50, 50, 16, 16, "#ffffff")),
    (("ad", "video", "boost"), lambda: rect(14, 24, 72, 52, "#4bbfbf", 10) + f'<path d="M42 36 L64 50 L42 64 Z" fill="#ffffff" {stroke()}/>'),
    (("gift", "reward", "attend", "box"), lambda: rect(18, 40, 64, 44, "#e0523a", 6) + rect(12, 30, 76, 16, "#f07fb0", 4) + rect(44, 30, 12, 54, "#f2c14e")),
    (("wig", "hair"), lambda: f'<path d="M18 70 Q14 20 50 16 Q86 20 82 70 Q70 50 50 52 Q30 50 18 70 Z" fill="#c98b4f" {stroke()}/>'),
]


def glyph_for(name):
    low = name.lower()
    for words, draw in GLYPHS:
        if any(word in low for word in words):
            return draw
    h = int(hashlib.md5(name.encode()).hexdigest(), 16)
    colour = PAL["accent"][h % 8]
    sides = 3 + h // 8 % 5
    pts = " ".join(f"{50 + 34 * math.cos(2 * math.pi * k / sides - math.pi / 2):.1f},{52 + 34 * math.sin(2 * math.pi * k / sides - math.pi / 2):.1f}" for k in range(sides))
    return lambda: f'<polygon points="{pts}" fill="{colour}" {stroke()}/>' + ellipse(50, 52, 10, 10, "#ffffff")


def box_pixels(box):
    """A picture's size for a room box in units: 100 pixels to the unit, within the budget of
    102,400 pixels and at least 16 pixels a side."""
    w, h = box[0] * 100, box[1] * 100
    k = max(1, 16 / min(w, h))
    k = min(k, math.sqrt(102400 / (w * h)))
    return round(w * k), round(h * k)


def board(name, w, h):
    """A room picture of a shape other than square: a rail, a beam of light, a sign board (its
    words are a label over it), a gown or a hood over a seated guest, else the name's glyph."""
    low = name.lower()
    cloth = shade(PAL["accent"][int(hashlib.md5(name.encode()).hexdigest(), 16) % 8], 1.3)
    if "rail" in low:
        return rect(1, 1, w - 2, h - 2, PAL["metal"][0], min(w, h) / 2)
    if "beam" in low:
        return f'<path d="M{w * .35:.1f} 2 H{w * .65:.1f} L{w - 2} {h - 2} H2 Z" fill="#fff2a8" fill-opacity="0.6" {stroke()}/>'
    if "sign" in low:
        return rect(3, 3, w - 6, h - 6, PAL["wood"][1], min(w, h) * .3) + rect(10, 10, w - 20, h - 20, shade(PAL["wood"][1], 1.25), min(w, h) * .22)
    if "gown" in low:  # a cape from the neck down, open at the neck
        return (f'<path d="M{w * .38:.1f} {h * .08:.1f} H{w * .62:.1f} L{w - 3} {h - 3} H3 Z" fill="{cloth}" {stroke()}/>'
                + ellipse(w / 2, h * .1, w * .14, h * .07, PAL["belly"]))
    if "hood" in low:
        return f'<path d="M3 {h - 3} Q3 3 {w / 2:.1f} 3 Q{w - 3} 3 {w - 3} {h - 3} Z" fill="{cloth}" {stroke()}/>'
    side = min(w, h) * .9
    return f'<g transform="translate({(w - side) / 2:.1f} {(h - side) / 2:.1f})">{icon(name, side, side)}</g>'


def in_box(body, w, h):
    """A drawing of a 100 x 100 box scaled into the middle of a w x h picture, its outline kept."""
    s = min(w, h) / 100
    return f'<g transform="translate({(w - 100 * s) / 2:.1f} {(h - 100 * s) / 2:.1f}) scale({s:.3f})" stroke-width="{OUTLINE_W / s:.2f}">{body}</g>'


def icon(name, w, h):
    back = ""
    number = re.search(r"_(\d+)$", name)
    if number:  # numbered icons of one kind each on their own colour
        back = ellipse(50, 52, 46, 46, shade(PAL["accent"][int(number.group(1)) % 8], 1.5))
    return in_box(back + glyph_for(name)(), w, h)


SOUND_SWITCH = re.compile(r"UI/Btn_(BGM|SFX)_(On|Off)")


def sound_switch(name, w, h):
    """The option window's music or effects switch, in its box's proportions: a note or a
    speaker on a track with its knob to the right (on, green), or struck through with the knob to
    the left (off, grey)."""
    what, state = SOUND_SWITCH.fullmatch(name).groups()
    on = state == "On"
    r = h / 2 - 3
    track = rect(3, 3, w - 6, h - 6, shade(PAL["accent"][3], 1.2) if on else PAL["metal"][0], r)
    knob = ellipse(w - 3 - r if on else 3 + r, h / 2, r - 5, r - 5, PAL["ui"]["button"])
    gx = 6 + r * .2 if on else w - 2 * r - 6
    s = (2 * r - 6) / 100
    if what == "BGM":
        glyph = (f'<path d="M36 74 V28 L74 20 V66" {stroke(width=8)} fill="none"/>'
                 + ellipse(30, 74, 11, 9, PAL["eye"]) + ellipse(68, 66, 11, 9, PAL["eye"]))
    else:
        glyph = (f'<path d="M18 38 H34 L58 18 V82 L34 62 H18 Z" fill="{PAL["ui"]["button"]}" {stroke()}/>'
                 + f'<path d="M68 36 Q78 50 68 64 M78 26 Q94 50 78 74" {stroke(width=7)} fill="none" stroke-linecap="round"/>')
    if not on:
        glyph += f'<path d="M16 84 L84 16" stroke="{PAL["accent"][0]}" stroke-width="12" stroke-linecap="round"/>'
    return track + knob + f'<g transform="translate({gx:.1f} {h / 2 - 50 * s:.1f}) scale({s:.3f})">{glyph}</g>'


def medal(name, w, h):
    """A leaderboard medal, gold, silver or bronze by its name."""
    colour = {"silver": PAL["metal"][0], "bronze": PAL["wood"][0]}.get(name.rsplit("_", 1)[-1].lower(), PAL["metal"][1])
    body = (f'<path d="M36 8 L50 40 L64 8 Z" fill="{PAL["accent"][1]}" {stroke()}/>' + ellipse(50, 62, 28, 28, colour)
            + ellipse(50, 62, 19, 19, shade(colour, 1.25)) + stars(1, 50, 62, 22))
    return in_box(body, w, h)


def cleared(name, w, h):
    """A quest line's HUD button once its line is done: its own picture with a green tick."""
    tick = (ellipse(w * .76, h * .76, w * .2, h * .2, PAL["accent"][3])
            + f'<path d="M{w * .67:.1f} {h * .77:.1f} L{w * .74:.1f} {h * .84:.1f} L{w * .86:.1f} {h * .68:.1f}" stroke="{PAL["ui"]["button"]}" stroke-width="{w * .05:.1f}" fill="none" stroke-linecap="round"/>')
    return ui_piece(name[:-len("_Clear")], w, h) + tick


def ui_kind(name):
    """What a UI skin picture is: "panel", "button", "bar", or None for an icon."""
    low = name.lower()
    if SOUND_SWITCH.fullmatch(name) or "close" in low:  # a switch or a round close button, never stretched
        return None
    if any(k in low for k in ("panel", "popup", "board", "back", "bg", "frame", "box", "card", "slot", "tile", "entry")):
        return "panel"
    if any(k in low for k in ("btn", "button", "tab", "toggle")):
        return "button"
    if any(k in low for k in ("bar", "gauge", "fill", "slider")):
        return "bar"
    return None


def ui_border(name, w, h):
    """The corners (left, bottom, right, top pixels) a skin picture keeps when it is stretched:
    its rounding and outline; None for an icon, which keeps its proportions instead."""
    kind = ui_kind(name)
    if kind == "panel":
        b = math.ceil(min(w, h) * .12 + 12)
    elif kind == "button":
        b = math.ceil(min(w, h) * .35 + 6)
    elif kind == "bar":
        b = math.ceil(h / 2)
    else:
        return None
    return [b, b, b, b]


def ui_piece(name, w, h):
    """The UI skin: light pictures the windows tint (a tint multiplies), with a dark outline."""
    low = name.lower()
    ui = PAL["ui"]
    kind = ui_kind(name)
    if "close" in low:  # a round button with its cross, light so a window's tint colours it
        return in_box(ellipse(50, 52, 44, 44, shade(ui["button"], .8)) + ellipse(50, 48, 44, 44, ui["button"])
                      + f'<path d="M33 31 L67 65 M67 31 L33 65" {stroke(width=12)} stroke-linecap="round" fill="none"/>', w, h)
    if kind == "panel":
        r = min(w, h) * .12
        return rect(3, 3, w - 6, h - 6, ui["panel"], r) + rect(10, 10, w - 20, h - 20, "none", r * .7, f'stroke-opacity="0.25"')
    if kind == "button":
        r = min(w, h) * .35
        face = ui["button"]
        for word, colour in (("green", PAL["accent"][3]), ("blue", PAL["accent"][1]), ("yellow", PAL["accent"][2]),
                             ("red", PAL["accent"][0]), ("grey", PAL["metal"][0]), ("gray", PAL["metal"][0])):
            if word in low:
                face = shade(colour, 1.3)
        return rect(3, 6, w - 6, h - 9, shade(face, .8), r) + rect(3, 3, w - 6, h - 12, face, r)
    if kind == "bar":
        return rect(2, 2, w - 4, h - 4, ui["panel"], h / 2 - 2)
    return icon(name, w, h)


# --- what to draw -------------------------------------------------------------------------------

def table_rows(stem):
    return json.loads((DATA / "00_Json" / f"JsonData_{stem}.json").read_text())


def variants(stem, category):
    return sum(1 for r in table_rows(stem) if int(r["index"]) // 100 == category)


MASSAGE_OBJECTS = "SpriteAtlas/Massage/Sprite Atlas - Massage Objects"
HAIR_OBJECTS = "SpriteAtlas/Hair/Sprite Atlas - Hair Object"
REST_OBJECTS = "SpriteAtlas/Restroom/Sprite Atlas - Restroom Object"

# (sprite set, name prefix, table, category, kind, suffix, width, height)
FURNISHINGS = [
    (MASSAGE_OBJECTS, "Massage_object_mat_", "01_object_massage", 101, "mat", "", 208, 120),
    (MASSAGE_OBJECTS, "Massage_object_counter_", "01_object_massage", 107, "counter", "", 160, 160),
    (MASSAGE_OBJECTS, "Massage_object_window_", "01_object_massage", 108, "window", "", 200, 120),
    (MASSAGE_OBJECTS, "Massage_object_frame_", "01_object_massage", 109, "frame", "", 150, 122),
    (MASSAGE_OBJECTS, "Massage_object_rug_", "01_object_massage", 110, "rug", "", 60, 300),
    (MASSAGE_OBJECTS, "Massage_object_pond_", "01_object_massage", 111, "pond", "", 160, 160),
    (MASSAGE_OBJECTS, "Massage_Object_display_", "01_object_massage", 112, "display", "", 160, 160),
    (HAIR_OBJECTS, "Hair_object_Salestand_", "03_object_hair", 201, "salestand", "", 224, 128),
    (HAIR_OBJECTS, "Hair_object_chair_", "03_object_hair", 202, "chair", "", 160, 160),
    (HAIR_OBJECTS, "Hair_object_Mirror_", "03_object_hair", 206, "mirror", "", 168, 120),
    (HAIR_OBJECTS, "Hair_object_prop_", "03_object_hair", 210, "prop", "", 160, 160),
    (HAIR_OBJECTS, "Hair_object_Lamp_", "03_object_hair", 211, "lamp", "", 134, 160),
    (HAIR_OBJECTS, "Hair_object_Train_", "03_object_hair", 212, "train", "_01", 160, 160),
    (REST_OBJECTS, "Restroom_object_cushion_", "02_object_restroom", 301, "cushion", "", 210, 140),
    (REST_OBJECTS, "Restroom_object_bookcase_", "02_object_restroom", 304, "bookcase", "", 232, 160),
    (REST_OBJECTS, "Restroom_object_snackbar_", "02_object_restroom", 305, "snackbar", "", 232, 160),
    (REST_OBJECTS, "Restroom_object_rug_", "02_object_restroom", 306, "rug", "", 300, 222),
    (REST_OBJECTS, "Restroom_Object_facerug_", "02_object_restroom", 307, "facerug", "", 218, 140),
]

# Scene pictures of one furnishing drawn as its first variant: (name, kind, width, height).
SCENE_FURNISHINGS = [
    ("Massage_Bed_0", "bed", 238, 168), ("Massage_Window", "window", 200, 120), ("Massage_Frame", "frame", 150, 122),
    ("Massage_Rug", "rug", 60, 300), ("Massage_Pond", "pond", 160, 160), ("Massage_Prop", "display", 160, 160),
    ("HairChair", "chair", 160, 160), ("Restroom_Rug", "rug", 300, 222), ("Restroom_Bookcase", "bookcase", 232, 160),
    ("Restroom_Snackbar", "snackbar", 232, 160), ("Restroom_FaceRug", "facerug", 218, 140),
    ("Hair_Salestand_Field", "salestand", 224, 128), ("Hair_Salestand_Building", "salestand", 224, 128),
    ("Restroom_Computer", "counter", 176, 144), ("Employee_Desk", "counter", 176, 144),
]

# The facility shop's categories (the index without its variant) and what they hold.
FACILITY_KINDS = {**{c: "mat" for c in range(101, 107)}, 107: "counter", 108: "window", 109: "frame", 110: "rug",
                  111: "pond", 112: "display", 201: "salestand", **{c: "chair" for c in range(202, 206)},
                  **{c: "mirror" for c in range(206, 210)}, 210: "prop", 211: "lamp", 212: "train",
                  **{c: "cushion" for c in (301, 302, 303, 308)}, 304: "bookcase", 305: "snackbar", 306: "rug",
                  307: "facerug"}

STAFF_UNIFORMS = {"massage": PAL["cloth"][0], "hair": PAL["accent"][4], "business": PAL["accent"][1]}
FOOT_MASSAGE_FROM = 10  # massage looks from 10 on massage feet (with a roller), the others with their paws
BUSINESS_JOBS = ["Counter", "Promote", "Service", "Cleaning", "Wig"]  # in the business staff table's order
STAFF_POSE = 112  # a staff frame's side in pixels: the figures stand in boxes of about 0.7 units
STAFF_NAP = (144, 96)  # a nap frame: curled up along its cushion, in a box of about 1.1 x 0.73 units
STAFF_WORK_FRAMES = 4  # one kneading, snipping or sweeping cycle, at 10 frames a second
STAFF_REST_FRAMES = 4  # breathing in and out, played there and back at 8 frames a second


def limb(x0, y0, x1, y1, fur):
    """A foreleg from the shoulder to a paw, in the sitting cat's 200 x 200 box."""
    line = f"M{x0:.1f} {y0:.1f} L{x1:.1f} {y1:.1f}"
    return (f'<path d="{line}" stroke="{OUTLINE}" stroke-width="22" stroke-linecap="round" fill="none"/>'
            f'<path d="{line}" stroke="{fur}" stroke-width="{22 - 2 * OUTLINE_W}" stroke-linecap="round" fill="none"/>'
            f'<ellipse cx="{x1:.1f}" cy="{y1:.1f}" rx="13" ry="10" fill="{fur}"/>')


def staff_tool(tool, frame, fur):
    """What a member of staff does with its paws in one frame (the sitting cat's box): kneading
    with both paws, rolling a foot roller, snipping scissors, or the business jobs' props."""
    t = frame / STAFF_WORK_FRAMES * 2 * math.pi
    a, w, m = PAL["accent"], PAL["wood"], PAL["metal"]
    if tool == "hand":  # both paws press down in turn on the guest beside it
        return limb(66, 122, 30, 150 + 9 * math.sin(t), fur) + limb(82, 128, 54, 162 - 9 * math.sin(t), fur)
    if tool == "foot":  # a wooden roller pushed to and fro
        dx = 12 * math.sin(t)
        roller = (rect(-8 + dx, 166, 14, 12, w[2], 4) + rect(86 + dx, 166, 14, 12, w[2], 4) + rect(4 + dx, 160, 84, 24, w[3], 12)
                  + "".join(f'<path d="M{x + dx:.1f} 162 L{x + dx:.1f} 182" {stroke()}/>' for x in (26, 46, 66)))
        return limb(66, 122, 28 + dx, 156, fur) + limb(84, 128, 62 + dx, 158, fur) + roller
    if tool == "hair":  # scissors raised to the guest's head, opening and closing
        angle = 6 + 16 * (0.5 + 0.5 * math.cos(t))
        blade = f'<ellipse cx="24" cy="78" rx="24" ry="5" fill="{m[0]}" {stroke()}/>'
        scissors = (f'<g transform="rotate({-angle:.1f} 48 80)">{blade}</g><g transform="rotate({angle:.1f} 48 80)">{blade}</g>'
                    f'<circle cx="52" cy="86" r="7" fill="none" stroke="{a[0]}" stroke-width="5"/>'
                    f'<circle cx="60" cy="78" r="7" fill="none" stroke="{a[0]}" stroke-width="5"/>')
        return limb(70, 120, 56, 88, fur) + scissors
    if tool == "counter":  # tapping the counter's bell
        dy = 8 * max(0.0, math.sin(t))
        bell = f'<path d="M14 170 Q14 144 36 144 Q58 144 58 170 Z" fill="{m[1]}" {stroke()}/>' + rect(8, 168, 56, 8, w[2], 3)
        return bell + limb(66, 122, 36, 134 + dy, fur)
    if tool == "promote":  # waving a little pennant
        angle = -20 * math.sin(t)
        flag = (f'<g transform="rotate({angle:.1f} 40 140)"><path d="M40 140 L40 60" stroke="{w[2]}" stroke-width="6" fill="none"/>'
                f'<path d="M40 62 L4 74 L40 88 Z" fill="{a[0]}" {stroke()}/></g>')
        return flag + limb(66, 122, 40, 136, fur)
    if tool == "service":  # a tray with a cup, carried with a bob
        dy = 5 * math.sin(t)
        tray = (f'<ellipse cx="36" cy="{118 + dy:.1f}" rx="34" ry="7" fill="{m[0]}" {stroke()}/>'
                + rect(22, 96 + dy, 24, 20, PAL["belly"], 5) + f'<path d="M46 {102 + dy:.1f} Q56 {106 + dy:.1f} 46 {112 + dy:.1f}" fill="none" {stroke()}/>')
        return tray + limb(66, 122, 38, 126 + dy, fur)
    if tool == "cleaning":  # sweeping with a broom
        angle = 14 * math.sin(t)
        broom = (f'<g transform="rotate({angle:.1f} 44 100)"><path d="M44 100 L30 176" stroke="{w[1]}" stroke-width="7" fill="none"/>'
                 f'<path d="M14 170 L46 170 L52 196 L8 196 Z" fill="{m[1]}" {stroke()}/></g>')
        return broom + limb(66, 122, 42, 118, fur)
    if tool == "wig":  # turning a wig over to show it
        sx = 0.7 + 0.3 * abs(math.cos(t / 2))
        wig = (f'<g transform="translate(34 110) scale({sx:.2f} 1)"><path d="M-28 20 Q-30 -22 0 -26 Q30 -22 28 20 Q16 4 0 6 Q-16 4 -28 20 Z" '
               f'fill="{PAL["fur"][4]}" {stroke()}/></g>')
        return wig + limb(66, 122, 40, 140, fur)
    return ""


def staff_pose(name, look, kind, tool, frame):
    """One frame of a member of staff in its uniform: at work with its tool (`tool`), else at
    rest: massage and hair staff asleep on their cushion, business staff at ease."""
    fill = cat_fill(look, mood="happy" if tool else "sleep", uniform=(STAFF_UNIFORMS[kind], kind))
    size = STAFF_POSE
    if tool:
        fill["accessory"] += staff_tool(tool, frame, fill["fur"])
        lean = -4 - 3 * math.sin(frame / STAFF_WORK_FRAMES * 2 * math.pi)
        body = part("cat_sitting", (200, 200), 12, 4, size - 14, size - 8, **fill)
        return Pic("poses", name, size, size, f'<g transform="rotate({lean:.1f} {size / 2} {size - 4})">{body}</g>')
    if kind == "business":  # at ease between jobs (they stroll while resting): a slow bob
        fill = cat_fill(look, uniform=(STAFF_UNIFORMS[kind], kind))
        body = part("cat_sitting", (200, 200), 4, 4 + 2 * frame, size - 8, size - 8, **fill)
        return Pic("poses", name, size, size, body)
    # Curled up in its uniform, breathing: the body sinks a little, a bubble grows and rises.
    colour = STAFF_UNIFORMS[kind]
    fill["body_pattern"] = (f'<path d="M84 62 Q112 52 150 60 L160 100 Q112 116 70 102 Z" fill="{colour}"/>'
                            f'<path d="M84 64 Q96 80 90 100" fill="none" stroke="#ffffff" stroke-width="6"/>')
    fill["head_pattern"] = ""
    w, h = STAFF_NAP
    squash = 1 - 0.03 * frame
    body = part("cat_lying", (200, 120), 2, 12, w - 4, h - 14, **fill)
    bubble = f'<circle cx="{12 + 2 * frame}" cy="{16 - 3 * frame}" r="{3 + 1.2 * frame:.1f}" fill="#ffffff" fill-opacity="0.85" {stroke()}/>'
    return Pic("poses", name, w, h, f'<g transform="translate(0 {(h - 2) * (1 - squash):.1f}) scale(1 {squash:.3f})">{body}</g>{bubble}')


def collect():
    """Every picture: (sprite set or None, Pic)."""
    pics = []

    def add(set_path, pic):
        pics.append((set_path, pic))

    # Backdrops.
    add(None, Pic("backdrops", "BG_Massage_Room", 540, 960, backdrop("massage", 540, 960)))
    add(None, Pic("backdrops", "Rest_Backdrop", 540, 960, backdrop("rest", 540, 960)))
    add(None, Pic("backdrops", "BG_Night_Massage_Room", 540, 960, backdrop("massage", 540, 960, night=True)))
    add(None, Pic("backdrops", "BG_Hair_Salon", 540, 960, backdrop("hair", 540, 960)))
    add(None, Pic("backdrops", "Night_Overlay", 540, 960, night_overlay(540, 960)))
    add(None, Pic("backdrops", "BG_Water_Park", 540, 960, backdrop("water", 540, 960)))

    # Furniture by category and variant.
    for set_path, prefix, stem, cat, kind, suffix, w, h in FURNISHINGS:
        for v in range(1, variants(stem, cat) + 1):
            add(set_path, Pic("furniture", f"{prefix}{v:02d}{suffix}", w, h, furniture(kind, v, w, h)))
    # Second frames of the animated furnishings: the pond's fish swum on, the train's wheels turned.
    for v in range(1, variants("01_object_massage", 111) + 1):
        add(MASSAGE_OBJECTS, Pic("furniture", f"Massage_object_pond_{v:02d}_b", 160, 160,
                                 f'<g transform="translate(160 0) scale(-1 1)">{furniture("pond", v, 160, 160)}</g>'))
    for v in range(1, variants("03_object_hair", 212) + 1):
        add(HAIR_OBJECTS, Pic("furniture", f"Hair_object_Train_{v:02d}_02", 160, 160,
                              f'<g transform="translate(0 -4)">{furniture("train", v, 160, 160)}</g>'))
    for name, kind, w, h in SCENE_FURNISHINGS:
        names = [f"{name}{k}" for k in range(1, 7)] if name.endswith("_0") else [name]
        for n in names:
            add(None, Pic("furniture", n, w, h, furniture(kind, 1, w, h)))

    # The ordinary guests by look number; the special guests.
    looks = sorted({int(r["Guest_Sprite_Num"]) for r in table_rows("13_Guest")} | set(range(39)))
    for look in looks:
        if look < 39:
            add(None, cat_picture("guests", f"Guest_{look:02d}", 200, 200, look, accessory=look))
    # Their poses in the room, in the guest's box (its proportions, at its size on the screen):
    # standing, walking (4 steps), frowning (a stamp), smiling on the way out (4 steps), lying on a
    # table and sitting in a salon chair.
    for look in range(39):
        for pic in guest_poses(look):
            add(None, pic)
    for k in range(16):
        # On a coloured ground shadow, not a tile: the book shows an unmet guest as its outline.
        add(None, Pic("special", f"Special_Guest_{k:02d}", 200, 200,
                      ellipse(100, 184, 76, 12, shade(PAL["accent"][k % 8], 1.2))
                      + special(SPECIAL_KINDS[k % len(SPECIAL_KINDS)], 200, 200, k // len(SPECIAL_KINDS) * 3)))
    for kind in SPECIAL_KINDS:
        add(None, Pic("special", f"Guest_Special_{kind}", 200, 200, special(kind, 200, 200)))

    # Staff: cats in their uniforms, one look each, in the dictionary and the rooms' sheets.
    for k in range(20):
        for kind, list_name in (("massage", "Staff_Massage_"), ("hair", "Staff_Hair_")):
            add(None, cat_picture("staff", f"{list_name}{k:02d}", 200, 200, k + (7 if kind == "massage" else 19), uniform=(STAFF_UNIFORMS[kind], kind)))
        add(None, cat_picture("staff", f"Sprite_Farewell_Massage_{k:02d}", 200, 200, k + 7, mood="happy", uniform=(STAFF_UNIFORMS["massage"], "massage")))
        add(None, cat_picture("staff", f"Sprite_Farewell_Hair_{k:02d}", 200, 200, k + 19, mood="happy", uniform=(STAFF_UNIFORMS["hair"], "hair")))
        add("SpriteAtlas/Massage/Sprite Atlas - Massage Staff", cat_picture("staff", f"massage_{k + 1:02d}", 160, 160, k + 7, uniform=(STAFF_UNIFORMS["massage"], "massage")))
        add("SpriteAtlas/Massage/Sprite Atlas - Massage Staff Rest", cat_picture("staff", f"M_{k + 1:02d}_01", 160, 160, k + 7, mood="sleep", uniform=(STAFF_UNIFORMS["massage"], "massage")))
        add("SpriteAtlas/Hair/Sprite Atlas - Hair Staff", cat_picture("staff", f"Sprite_Popup_HairStaff_{k:02d}", 160, 160, k + 19, uniform=(STAFF_UNIFORMS["hair"], "hair")))
        add("SpriteAtlas/Hair/Sprite Atlas - Hair Staff Rest", cat_picture("staff", f"H_{k + 1:02d}_01", 160, 160, k + 19, mood="sleep", uniform=(STAFF_UNIFORMS["hair"], "hair")))
    # The frames the staff's controllers play: at work and at rest.
    for k in range(20):
        for kind, prefix, base in (("massage", "Massage_Work_", 7), ("hair", "Hair_Work_", 19)):
            tool = "hair" if kind == "hair" else ("foot" if k >= FOOT_MASSAGE_FROM else "hand")
            for f in range(STAFF_WORK_FRAMES):
                add(None, staff_pose(f"{prefix}{k + 1:02d}_{f}", k + base, kind, tool, f))
            rest = "M_" if kind == "massage" else "H_"
            for f in range(STAFF_REST_FRAMES):
                add(None, staff_pose(f"{rest}{k + 1:02d}_Rest_{f}", k + base, kind, None, f))
    for k, job in enumerate(BUSINESS_JOBS):
        for f in range(STAFF_WORK_FRAMES):
            add(None, staff_pose(f"Business_{job}_Work_{f}", k + 30, "business", job.lower(), f))
        for f in range(STAFF_REST_FRAMES):
            add(None, staff_pose(f"Business_{job}_Rest_{f}", k + 30, "business", None, f))
    for k in range(1, 4):
        for f in range(3):
            add(None, Pic("poses", f"Loading_Cat_{k}_{f}", 200, 200,
                          f'<g transform="rotate({(f - 1) * 8} 100 190)">{part("cat_sitting", (200, 200), 4, 4, 192, 192, **cat_fill(k * 3, mood="happy", accessory=k))}</g>'))
    for k in range(5):
        add(None, cat_picture("staff", f"Staff_Business_{k:02d}", 200, 200, k + 30, uniform=(STAFF_UNIFORMS["business"], "business")))
        add("SpriteAtlas/Business/Sprite Atlas - Staff Business", cat_picture("staff", f"business_{k + 1:02d}", 160, 160, k + 30, uniform=(STAFF_UNIFORMS["business"], "business")))
    for n, mood in (("Popup_Staff_08", "happy"), ("Popup_Staff_05", "calm"), ("Popup_Staff_07", "angry")):
        add("SpriteAtlas/Popup/Sprite Atlas - Popup_Staff", cat_picture("staff", n, 160, 160, 9, mood=mood, uniform=(STAFF_UNIFORMS["massage"], "massage")))

    # Clip sheets: a sheet named after a clip gives its frames in order.
    for f in range(3):
        burst = "".join(f'<path d="M64 64 L{64 + (20 + 14 * f) * math.cos(k * math.pi / 4):.1f} {64 + (20 + 14 * f) * math.sin(k * math.pi / 4):.1f}" {stroke(width=6)} fill="none"/>' for k in range(8))
        add("Effect_Hit", Pic("effects", f"Effect_Hit_{f}", 128, 128, burst + stars(1, 64, 64, 30 + 10 * f)))
        drops = "".join(ellipse(64 + (18 + 12 * f) * math.cos(k * 1.2), 80 - (10 + 14 * f) * abs(math.sin(k * 1.2)), 8, 10, "#7cc7e8") for k in range(5))
        add("Splash", Pic("effects", f"Splash_{f}", 128, 128, drops))
        for g in range(3):
            for clip, dy in (("Idle", 2 * f), ("Swim", 8 * f)):
                add(f"Waterpark_Guest_{g:02d}_{clip}", Pic("effects", f"Waterpark_Guest_{g:02d}_{clip}_{f}", 160, 160,
                    f'<g transform="translate(0 {dy})">{part("cat_sitting", (200, 200), 4, 4, 152, 152, **cat_fill(g * 9 + 1, mood="happy", accessory=g))}</g>'
                    + (ellipse(80, 150, 76, 12, "#7cc7e8", 'fill-opacity="0.7"') if clip == "Swim" else "")))

    # The water park's palm tree (its states name their clips): swaying, shaken, dropping a coconut.
    for clip, angles in (("Idle", (-3, 0, 3)), ("Action", (-12, 0, 12)), ("Special", (-8, 8, 0))):
        for f, angle in enumerate(angles):
            palm = (rect(90, 90, 20, 104, PAL["wood"][1], 8)
                    + "".join(ellipse(100 + 44 * math.cos(t), 70 + 26 * math.sin(t), 46, 14, PAL["accent"][3],
                                      f'transform="rotate({t * 57.3:.0f} {100 + 44 * math.cos(t):.1f} {70 + 26 * math.sin(t):.1f})"')
                              for t in (3.6, 4.4, 5.0, 5.8, 0.5, 2.6))
                    + (ellipse(120, 150 if clip == "Special" and f == 2 else 96, 10, 10, PAL["wood"][4]) if clip != "Idle" else ""))
            add(clip, Pic("effects", f"Palmtree_{clip}_{f}", 200, 200, f'<g transform="rotate({angle} 100 194)">{palm}</g>'))

    # Portraits: one face per character across its four moods.
    for k in range(1, 10):
        add("SpriteAtlas/Popup/Sprite Atlas - Popup_Tutorial", cat_picture("portraits", f"Tutorial_Image_{k:02d}", 300, 300, 4, mood=("calm", "happy", "angry")[k % 3], accessory=2))
    for who, look in (("Luna", 2), ("Messy", 11), ("Mai", 21)):
        for k, mood in enumerate(("calm", "happy", "angry", "sleep")):
            add("SpriteAtlas/Popup/Sprite Atlas - Popup_Story", cat_picture("portraits", f"{who}_{k:02d}", 300, 300, look, mood=mood, accessory=look))
    add("SpriteAtlas/Popup/Sprite Atlas - Popup_Story", cat_picture("portraits", "Alie_03", 300, 300, 27, mood="sleep", accessory=27))

    # Skill icons and the report pictures (small scenes: a guest and what the report counts).
    for k in range(1, 41):
        add("SpriteAtlas/Massage/Sprite Atlas - Massage Skill", Pic("icons", f"Skill_icon_{k:02d}", 96, 96,
            rect(3, 3, 90, 90, PAL["cloth"][k % 6], 18) + icon("skill" if k % 2 else "heart", 96, 96) + stars(min(3, (k - 1) // 10), 14, 14, 14)))
    for k, (room, night, items) in enumerate(REPORT_SCENES):
        add("SpriteAtlas/Popup/Sprite Atlas - Popup_CutScene", Pic("reports", f"Cut_Scene_{k:02d}", 288, 216, report_scene(f"report{k}", room, night, items)))
    for k in range(1, 17):
        add(HAIR_OBJECTS, Pic("icons", f"Hair_Wig_{k:02d}", 96, 96,
            f'<g transform="scale(0.96)"><path d="M18 70 Q14 20 50 16 Q86 20 82 70 Q70 50 50 52 Q30 50 18 70 Z" fill="{PAL["fur"][k % 8]}" {stroke()}/></g>' + stars(min(3, k // 5), 14, 84, 12)))
    return pics


# --- report pictures ----------------------------------------------------------------------------

# What each report tells, as a small scene in its room: (room, at night, [items]). An item is
# (what, its argument, x, y, size) in the 288 x 216 picture, the floor starting at y 120:
#   guest: (look, mood), staff: (uniform, look, mood), lie: look on a massage table,
#   sit: look in a salon chair, nap: look asleep on a cushion, furn: (furnishing, variant), special: its kind, icon: its name.
REPORT_SCENES = [
    ("massage", False, [("furn", ("counter", 1), 10, 60, 80), ("guest", (0, "happy"), 96, 96, 70), ("guest", (9, "calm"), 150, 100, 66), ("guest", (17, "calm"), 202, 104, 62), ("icon", "star", 214, 14, 56)]),
    ("massage", False, [("lie", 3, 20, 70, 140), ("staff", ("massage", 2, "happy"), 160, 70, 100), ("icon", "skill_hand", 226, 16, 50)]),
    ("rest", False, [("furn", ("cushion", 1), 40, 110, 200), ("nap", 12, 70, 76, 140)]),
    ("rest", False, [("furn", ("cushion", 2), 30, 116, 190), ("nap", 20, 50, 84, 130), ("icon", "churu", 176, 18, 44), ("icon", "churu", 222, 38, 40), ("icon", "churu", 196, 70, 36)]),
    ("massage", False, [("guest", (4, "happy"), 40, 90, 84), ("guest", (12, "happy"), 150, 90, 84), ("icon", "time_clock", 118, 14, 56), ("icon", "heart", 236, 30, 40)]),
    ("massage", False, [("lie", 7, 60, 76, 150), ("icon", "shampoo_bubble", 30, 22, 56), ("icon", "bubble", 200, 14, 50)]),
    ("massage", False, [("staff", ("business", 3, "happy"), 100, 80, 100), ("icon", "star", 40, 40, 36), ("icon", "star", 212, 30, 40), ("icon", "star", 228, 120, 30)]),
    ("rest", False, [("staff", ("massage", 9, "happy"), 50, 70, 100), ("staff", ("hair", 11, "happy"), 146, 76, 94), ("icon", "plus_add", 118, 10, 50)]),
    ("massage", False, [("guest", (6, "angry"), 110, 76, 104), ("icon", "close_x_", 40, 30, 50), ("furn", ("window", 1), 196, 20, 80)]),
    ("massage", False, [("lie", 10, 10, 78, 140), ("staff", ("massage", 12, "calm"), 150, 72, 100), ("icon", "honor_medal", 230, 10, 50)]),
    ("hair", False, [("sit", 14, 30, 70, 110), ("staff", ("hair", 3, "happy"), 120, 70, 92), ("icon", "scissor_cut", 210, 20, 56), ("guest", (20, "calm"), 214, 110, 64)]),
    ("massage", False, [("guest", (1, "happy"), 10, 104, 70), ("guest", (8, "happy"), 74, 96, 72), ("guest", (23, "calm"), 140, 100, 70), ("guest", (30, "happy"), 204, 104, 70), ("icon", "heart", 120, 14, 52)]),
    ("massage", False, [("guest", (25, "happy"), 90, 70, 110), ("icon", "heart", 200, 30, 54), ("icon", "heart", 40, 50, 36)]),
    ("massage", False, [("guest", (5, "angry"), 40, 90, 90), ("guest", (13, "calm"), 130, 100, 70), ("guest", (21, "calm"), 196, 104, 66), ("icon", "time_clock", 150, 14, 56)]),
    ("rest", False, [("staff", (u, 2 + 3 * i, "happy"), 6 + 56 * i, 100 + 10 * (i % 2), 66) for i, u in enumerate(("massage", "hair", "business", "massage", "hair"))]),
    ("massage", False, [("staff", ("business", 6, "happy"), 70, 76, 100), ("icon", "trash_litter", 180, 130, 60), ("icon", "music_note", 200, 20, 48)]),
    ("hair", False, [("furn", ("mirror", 1), 30, 36, 110), ("guest", (15, "happy"), 150, 70, 104), ("icon", "wig", 172, 24, 50)]),
    ("hair", False, [("furn", ("chair", 3), 20, 80, 110), ("furn", ("chair", 4), 150, 80, 110), ("icon", "star", 124, 14, 44)]),
    ("massage", False, [("staff", ("massage", 14, "happy"), 20, 80, 100)] + [("icon", f"skill_icon_{k}", 130 + 50 * (k % 3), 20 + 56 * (k // 3), 46) for k in range(6)]),
    ("massage", False, [("staff", ("business", 9, "happy"), 30, 76, 104), ("icon", "sound_music", 136, 20, 56), ("guest", (2, "happy"), 190, 100, 74)]),
    ("hair", False, [("guest", (16, "angry"), 70, 70, 110), ("icon", "perm", 190, 20, 64)]),
    ("hair", False, [("guest", (k, "happy"), 10 + 92 * i, 90, 84) for i, k in enumerate((18, 26, 33))] + [("icon", "wig", 30 + 92 * i, 40, 44) for i in range(3)]),
    ("massage", False, [("furn", ("bed", 1), 20, 100, 130), ("special", "Spacerabbit", 150, 40, 130)]),
    ("massage", False, [("furn", ("counter", 2), 40, 70, 110), ("staff", ("business", 12, "calm"), 150, 70, 96)] + [("icon", "apple", 40 + 30 * i, 30, 34) for i in range(3)]),
    ("rest", False, [("furn", ("cushion", 3), 20, 110, 250), ("nap", 8, 30, 86, 120), ("nap", 26, 140, 90, 116)]),
    ("massage", False, [("guest", (27, "happy"), 40, 84, 96), ("guest", (34, "happy"), 150, 84, 96), ("icon", "heart", 120, 20, 48)]),
    ("hair", False, [("furn", ("salestand", 2), 20, 80, 170), ("icon", "wig", 196, 20, 60), ("icon", "apple", 220, 110, 44)]),
    ("rest", False, [("furn", ("bookcase", 2), 10, 40, 150), ("staff", ("business", 15, "happy"), 170, 80, 96), ("icon", "star", 232, 20, 40)]),
    ("hair", False, [("staff", ("hair", 13, "calm"), 40, 66, 110), ("icon", "scissor_cut", 160, 30, 70), ("furn", ("chair", 1), 200, 110, 80)]),
    ("massage", False, [("furn", ("bed", 5), 60, 70, 170), ("guest", (3, "happy"), 10, 110, 60), ("guest", (19, "happy"), 220, 110, 60), ("icon", "star", 130, 10, 40)]),
    ("massage", False, [("special", "EmperorNyang", 70, 30, 150), ("icon", "honor_medal", 220, 20, 50)]),
    ("massage", False, [("guest", (22, "calm"), 70, 76, 104), ("icon", "check_ok", 190, 30, 56), ("icon", "star", 196, 100, 40)]),
    ("hair", False, [("staff", ("hair", 16, "happy"), 30, 70, 104), ("icon", "wig", 150, 40, 56), ("icon", "wig", 210, 70, 50)]),
    ("massage", False, [("furn", ("frame", 1), 150, 20, 100), ("guest", (24, "calm"), 30, 90, 80), ("furn", ("bed", 2), 120, 110, 140), ("icon", "heart", 100, 30, 30)]),
    ("massage", False, [("staff", ("business", 18, "happy"), 30, 76, 100), ("icon", "check_ok", 150, 20, 50), ("icon", "trash_litter", 140, 140, 44), ("icon", "trash_litter", 200, 150, 40)]),
    ("rest", False, [("furn", ("cushion", 1), 20, 120, 150), ("staff", ("massage", 17, "happy"), 180, 70, 90), ("icon", "heart", 60, 40, 50)]),
    ("hair", False, [("furn", ("mirror", 2), 10, 30, 110), ("furn", ("chair", 2), 130, 80, 100), ("icon", "scissor_cut", 230, 20, 50), ("icon", "star", 236, 130, 36)]),
    ("hair", False, [("sit", 28, 40, 70, 110), ("icon", "trash_litter", 170, 140, 56), ("icon", "close_x_", 200, 30, 40)]),
    ("rest", False, [("furn", ("counter", 3), 20, 60, 130), ("icon", "close_x_", 60, 20, 40), ("staff", ("business", 4, "angry"), 170, 70, 96)]),
    ("massage", False, [("icon", "apple", 30 + 42 * i, 120 - 30 * (i % 2), 54) for i in range(5)] + [("icon", "honor_medal", 120, 14, 56)]),
    ("massage", False, [("lie", 29, 20, 74, 150), ("staff", ("massage", 19, "happy"), 170, 70, 96), ("icon", "heart", 120, 14, 40)]),
    ("rest", False, [("staff", ("massage", 4, "angry"), 40, 70, 104), ("icon", "skill_hand", 160, 40, 56), ("icon", "star", 230, 30, 40)]),
    ("massage", False, [("staff", ("business", 7, "happy"), 30, 76, 100), ("guest", (31, "happy"), 160, 84, 92), ("icon", "heart", 130, 20, 40)]),
    ("massage", False, [("staff", ("business", 10, "happy"), 20, 70, 100), ("icon", "sound_music", 120, 20, 44)] + [("guest", (k, "calm"), 130 + 50 * i, 110, 56) for i, k in enumerate((35, 36, 37))]),
    ("rest", False, [("staff", ("hair", 10, "calm"), 50, 70, 100), ("icon", "plus_add", 170, 30, 50), ("icon", "plus_add", 210, 90, 44)]),
    ("rest", False, [("staff", ("massage", 13, "angry"), 20, 80, 90), ("staff", ("hair", 15, "angry"), 100, 84, 86), ("icon", "churu", 200, 110, 56), ("icon", "time_clock", 206, 20, 50)]),
    ("hair", False, [("furn", ("salestand", 4), 10, 80, 160), ("icon", "wig", 170, 20, 44), ("icon", "wig", 220, 50, 44), ("guest", (38, "happy"), 200, 110, 70)]),
    ("massage", True, [("staff", ("business", 1, "calm"), 90, 70, 104), ("icon", "star", 30, 20, 30), ("icon", "star", 230, 30, 26)]),
    ("hair", False, [("staff", ("hair", 1, "happy"), 30, 74, 100), ("staff", ("hair", 5, "happy"), 150, 74, 100), ("icon", "heart", 122, 20, 40)]),
    ("massage", False, [("furn", ("counter", 4), 30, 70, 110), ("icon", "gift_box", 160, 30, 60), ("icon", "ad_video", 220, 110, 50)]),
    ("massage", True, [("staff", ("business", 13, "happy"), 40, 76, 100), ("guest", (32, "happy"), 160, 84, 90)]),
    ("massage", False, [("staff", ("business", 16, "happy"), 20, 70, 110), ("icon", "sound_music", 140, 20, 50), ("guest", (11, "calm"), 190, 100, 74)]),
    ("massage", False, [("staff", ("business", 19, "happy"), 10, 76, 90), ("icon", "gift_box", 110, 16, 44)] + [("guest", (k, "happy"), 100 + 46 * i, 104, 60) for i, k in enumerate((7, 14, 28, 29))]),
    ("massage", False, [("special", "Giraffe", 80, 10, 180), ("icon", "heart", 30, 40, 44)]),
    ("massage", False, [("special", "Hotdog", 60, 40, 150), ("icon", "churu", 210, 30, 50)]),
    ("massage", False, [("special", "Polibear", 30, 40, 150), ("icon", "trash_litter", 200, 130, 54), ("icon", "close_x_", 210, 40, 44)]),
    ("rest", False, [("furn", ("cushion", 4), 30, 120, 220), ("special", "Polibear", 80, 40, 130), ("icon", "heart", 230, 20, 40)]),
]


def report_scene(key, room, night, items):
    """A report picture: its room's wall and floor in a rounded frame and what the report tells."""
    r = PAL["room"]
    out = [f'<clipPath id="{key}"><rect x="2" y="2" width="284" height="212" rx="16"/></clipPath><g clip-path="url(#{key})">',
           f'<rect x="0" y="0" width="288" height="216" fill="{r[room + "_wall"]}"/>',
           f'<rect x="0" y="120" width="288" height="96" fill="{r[room + "_floor"]}"/>',
           f'<rect x="0" y="114" width="288" height="10" fill="{r[room + "_trim"]}" {stroke()}/>']
    for what, arg, x, y, size in items:
        if what == "guest":
            look, mood = arg
            out.append(part("cat_sitting", (200, 200), x, y, size, size, **cat_fill(look, mood=mood, accessory=look)))
        elif what == "staff":
            uniform, look, mood = arg
            out.append(part("cat_sitting", (200, 200), x, y, size, size,
                            **cat_fill(look, mood=mood, uniform=(STAFF_UNIFORMS[uniform], uniform))))
        elif what == "lie":
            out.append(f'<g transform="translate({x} {y + size * .25:.1f})">{furniture("bed", 1, size, size * .7)}</g>')
            lying = cat_fill(arg, mood="sleep", accessory=arg)
            out.append(part("cat_lying", (200, 120), x + size * .1, y, size * .8, size * .48, **lying))
        elif what == "nap":  # a member of staff asleep on a cushion
            out.append(part("cat_lying", (200, 120), x, y, size, size * .6, **cat_fill(arg, mood="sleep", accessory=arg)))
        elif what == "sit":
            out.append(f'<g transform="translate({x} {y})">{furniture("chair", 1, size, size)}</g>')
            out.append(part("cat_sitting", (200, 200), x + size * .15, y - size * .2, size * .7, size * .7,
                            **cat_fill(arg, mood="happy", accessory=arg)))
        elif what == "furn":
            kind, variant = arg
            h = size * (.7 if kind in ("bed", "mat", "cushion", "salestand", "counter") else 1)
            out.append(f'<g transform="translate({x} {y})">{furniture(kind, variant, size, h)}</g>')
        elif what == "special":
            out.append(f'<g transform="translate({x} {y}) scale({size / 200:.4f})">{special(arg, 200, 200)}</g>')
        elif what == "icon":
            out.append(f'<g transform="translate({x} {y})">{icon(arg, size, size)}</g>')
    if night:
        out.append(f'<rect x="0" y="0" width="288" height="216" fill="{r["night"]}" opacity="0.4"/>'
                   + ellipse(250, 34, 16, 16, PAL["metal"][1]) + f'<circle cx="258" cy="28" r="14" fill="{shade(r["night"], 1.4)}"/>')
    out.append("</g>" + rect(2, 2, 284, 212, "none", 16))
    return "".join(out)


POSE_W, POSE_H = 72, 92
WALK_STEPS = ((0, -5), (-3, 0), (0, 5), (-3, 0))  # (rise in pixels, lean in degrees) per step


def guest_poses(look):
    """A look's pose frames, each POSE_W x POSE_H."""
    name = f"Guest_{look:02d}"

    def standing(mood, dy=0, lean=0, dx=0):
        body = part("cat_sitting", (200, 200), 1, 10, POSE_W - 2, POSE_H - 11, **cat_fill(look, mood=mood, accessory=look))
        return f'<g transform="translate({dx} {dy}) rotate({lean} {POSE_W / 2} {POSE_H - 2})">{body}</g>'

    out = [Pic("poses", f"{name}_Stand", POSE_W, POSE_H, standing("calm"))]
    for k, (dy, lean) in enumerate(WALK_STEPS):
        out.append(Pic("poses", f"{name}_Walk_{k}", POSE_W, POSE_H, standing("calm", dy, lean)))
        out.append(Pic("poses", f"{name}_Happy_{k}", POSE_W, POSE_H, standing("happy", dy, lean)))
    for k, dx in enumerate((-2, 2)):
        out.append(Pic("poses", f"{name}_Angry_{k}", POSE_W, POSE_H, standing("angry", -2 * k, 0, dx)))
    lying = cat_fill(look, accessory=look)
    pattern = (look // len(PAL["fur"])) % 5
    lying["body_pattern"] = "" if pattern == 0 else (
        f'<ellipse cx="{100 + 12 * pattern}" cy="66" rx="{14 + 4 * pattern}" ry="9" fill="{lying["fur_dark"]}" stroke="none"/>')
    lying["head_pattern"] = ""
    # Lying at the top of its frame: the guest stands at the bed point, so it lies on the mat.
    out.append(Pic("poses", f"{name}_Lie", POSE_W, POSE_H, part("cat_lying", (200, 120), 1, 2, POSE_W - 2, 45, **lying)))
    out.append(Pic("poses", f"{name}_Sit", POSE_W, POSE_H,
                   part("cat_sitting", (200, 200), 1, 10, POSE_W - 2, POSE_H - 11, **cat_fill(look, mood="happy", accessory=look))))
    return out


def guest_controller(look):
    """A guest's animator: standing in line, walking while "Walk" is set, frowning while "Angry"
    is (its angry mark shows), smiling while "Happy" is (leaving after paying), lying on a table
    while "Massage" is set and sitting in a salon chair while "Hair" is. Steps at 10 a second."""
    name = f"Guest_{look:02d}"
    step = 0.1
    states = {"Idle": {"length": 1.0, "loop": True, "frames": [name + "_Stand"]},
              "Walk": {"length": step * 4, "loop": True, "frames": [f"{name}_Walk_{k}" for k in range(4)]},
              "Happy": {"length": step * 4, "loop": True, "frames": [f"{name}_Happy_{k}" for k in range(4)]},
              "Angry": {"length": step * 2, "loop": True, "frames": [f"{name}_Angry_{k}" for k in range(2)]},
              "Massage": {"length": 1.0, "loop": True, "frames": [name + "_Lie"]},
              "Hair": {"length": 1.0, "loop": True, "frames": [name + "_Sit"]}}
    transitions = []

    def on(frm, to, flag, value=True):
        transitions.append({"from": frm, "to": to, "bool": flag, "value": value})

    # The table and the chair come first; then a mood over walking; walking over standing.
    for frm in ("Idle", "Walk", "Happy", "Angry"):
        on(frm, "Massage", "Massage")
        on(frm, "Hair", "Hair")
    on("Massage", "Idle", "Massage", False)
    on("Hair", "Idle", "Hair", False)
    for frm in ("Idle", "Walk", "Happy"):
        on(frm, "Angry", "Angry")
    on("Angry", "Idle", "Angry", False)
    for frm in ("Idle", "Walk"):
        on(frm, "Happy", "Happy")
    on("Happy", "Idle", "Happy", False)
    on("Idle", "Walk", "Walk")
    on("Walk", "Idle", "Walk", False)
    return {"default": "Idle", "bools": {b: False for b in ("Massage", "Hair", "Walk", "Angry", "Happy")},
            "states": states, "transitions": transitions}


def looping(state, frames, length):
    return {"default": state, "states": {state: {"length": length, "loop": True, "frames": frames}}}


def controllers():
    """The animation controllers the set brings: {relative path: JSON text}. Staff at work and at
    rest and the loading cat play their frames at 8 to 10 a second."""
    out = {f"Animation/Guest/Guest_{look:02d}.json": guest_controller(look) for look in range(39)}
    work_length = STAFF_WORK_FRAMES / 10
    breath = list(range(STAFF_REST_FRAMES)) + list(range(STAFF_REST_FRAMES - 2, 0, -1))  # there and back
    rest_length = len(breath) / 8

    def working(prefix):
        return [f"{prefix}{f}" for f in range(STAFF_WORK_FRAMES)]

    def resting(prefix):
        return [f"{prefix}{f}" for f in breath]

    for k in range(1, 21):
        out[f"Animation/Massage/Working/massage_{k:02d}.json"] = looping("Working", working(f"Massage_Work_{k:02d}_"), work_length)
        out[f"Animation/Hair/Working/hair_staff_{k:02d}.json"] = looping("Working", working(f"Hair_Work_{k:02d}_"), work_length)
        out[f"Animation/Massage/Rest/M_{k:02d}.json"] = looping("Rest", resting(f"M_{k:02d}_Rest_"), rest_length)
        out[f"Animation/Hair/Rest/H_{k:02d}.json"] = looping("Rest", resting(f"H_{k:02d}_Rest_"), rest_length)
    # The business staff: the manager sets "Working" while they rest and clears it while they work.
    for job in BUSINESS_JOBS:
        figure = looping("Working", working(f"Business_{job}_Work_"), work_length)
        figure["states"]["Resting"] = {"length": rest_length, "loop": True, "frames": resting(f"Business_{job}_Rest_")}
        figure["bools"] = {"Working": False}
        figure["transitions"] = [{"from": "Working", "to": "Resting", "bool": "Working", "value": True},
                                 {"from": "Resting", "to": "Working", "bool": "Working", "value": False}]
        out[f"Animation/Business/Business_Staff_{job}.json"] = figure
    for k in range(1, variants("01_object_massage", 111) + 1):
        out[f"Animation/Massage/Objects/Pond/Massage_object_pond_{k:02d}.json"] = looping(
            "Idle", [f"Massage_object_pond_{k:02d}", f"Massage_object_pond_{k:02d}_b"], 1.0)
    for k in range(1, variants("03_object_hair", 212) + 1):
        train = looping("Hair_object_Train_Action", [f"Hair_object_Train_{k:02d}_01", f"Hair_object_Train_{k:02d}_02"], 0.25)
        train["bools"] = {"Return": False}
        out[f"Animation/Hair/Objects/Train/Hair_object_Train_{k:02d}.json"] = train
    for k in range(1, 4):
        out[f"Animation/Loading/loading_{k:02d}.json"] = looping("Loading", [f"Loading_Cat_{k}_{f}" for f in range(3)], 0.375)
    return {rel: json.dumps(c, indent=1) + "\n" for rel, c in out.items()}


def design_names():
    """The single sprites the designs and the start-up scene name, with the box they show in: a
    room sprite's object scale (its box in units), else None."""
    found = {}

    def visit(j, scale=None):
        if isinstance(j, list):
            for e in j:
                visit(e, scale)
        elif isinstance(j, dict):
            if isinstance(j.get("components"), list):
                sc = j.get("scale")
                scale = (abs(sc[0]), abs(sc[1])) if isinstance(sc, list) and len(sc) >= 2 and sc[0] and sc[1] else (1, 1)
            if isinstance(j.get("type"), str):
                for key in ("sprite", "texture"):
                    v = j.get(key)
                    if isinstance(v, str) and v and not j.get("sprite_set"):
                        box = scale if j["type"] == "SpriteRenderer" else None
                        if found.get(v) is None:
                            found[v] = box
            for key, v in j.items():
                if isinstance(v, list) and v and all(isinstance(e, str) for e in v):
                    low = key.lower()
                    if "anim" in low or "path" in low or "list_" in low or v[0].startswith("Sprites/"):
                        continue
                    if any(w in low for w in ("sprite", "icon", "grade")):
                        for e in v:
                            found.setdefault(e, None)
                elif isinstance(v, (dict, list)):
                    visit(v, scale)

    for folder in (DATA / "designs", DATA / "developer" / "designs"):
        for f in sorted(folder.rglob("*.json")):
            visit(json.loads(f.read_text()))
    # The rich-text icon sets name pictures without images: drawn by name.
    for f in sorted((DATA / "Sprites").glob("*.json")):
        for e in json.loads(f.read_text()).get("sprites", []):
            found.setdefault(e["name"], None)
    return found


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f'{body}</svg>\n')


def pack(pics):
    """Shelf packing into one sheet no wider than SHEET_SIDE: (positions, width, height)."""
    x = y = shelf = 0
    width = 0
    at = []
    for p in pics:
        if x + p.w > SHEET_SIDE:
            x, y, shelf = 0, y + shelf + 2, 0
        at.append((x, y))
        x += p.w + 2
        shelf = max(shelf, p.h)
        width = max(width, x)
    return at, width, y + shelf


def plan(pics):
    """The files to write: {relative path: (svg text or None, json text or None, [picture names])}."""
    files = {}
    sets = {}
    singles = []
    for set_path, p in pics:
        if set_path:
            sets.setdefault(set_path, []).append(p)
        else:
            singles.append(p)
    for p in singles:
        files[p.name + ".png"] = (svg(p.w, p.h, p.body), [p.name], p.family)
    for set_path, members in sets.items():
        at, w, h = pack(members)
        assert w <= SHEET_SIDE and h <= SHEET_SIDE, set_path
        body = "".join(f'<g transform="translate({x} {y})">{p.body}</g>' for p, (x, y) in zip(members, at))
        sprites = []
        for p, (x, y) in zip(members, at):
            # The sheet's rectangles start at the image's lower-left corner; each picture is drawn
            # in its own proportions inside the one-unit square its object's scale makes into its
            # place in the room.
            sprites.append({"name": p.name, "width": 100, "height": 100, "pixels_per_unit": 100,
                            "image": set_path, "source": [x, h - y - p.h, p.w, p.h]})
        files[set_path + ".png"] = (svg(w, h, body), [p.name for p in members], members[0].family)
        files[set_path + ".json"] = (json.dumps({"sprites": sprites}, indent=1) + "\n", [p.name for p in members], None)
    return files


def write_atomic(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    fd, tmp = tempfile.mkstemp(dir=path.parent, prefix=".tmp-")
    with os.fdopen(fd, "wb") as f:
        f.write(data)
    os.chmod(tmp, 0o644)
    os.replace(tmp, path)


class _PngImage(ctypes.Structure):
    """libpng's simplified reader's state (png_image)."""
    _fields_ = [("opaque", ctypes.c_void_p), ("version", ctypes.c_uint32), ("width", ctypes.c_uint32),
                ("height", ctypes.c_uint32), ("format", ctypes.c_uint32), ("flags", ctypes.c_uint32),
                ("colormap_entries", ctypes.c_uint32), ("warning_or_error", ctypes.c_uint32),
                ("message", ctypes.c_char * 64)]


def _libpng():
    name = ctypes.util.find_library("png16")
    if not name:
        sys.exit("gen_art: libpng not found (Debian's libpng16-16; scripts/setup installs libpng-dev)")
    lib = ctypes.CDLL(name)
    lib.png_image_begin_read_from_memory.argtypes = [ctypes.POINTER(_PngImage), ctypes.c_void_p, ctypes.c_size_t]
    lib.png_image_finish_read.argtypes = [ctypes.POINTER(_PngImage), ctypes.c_void_p, ctypes.c_void_p,
                                          ctypes.c_int32, ctypes.c_void_p]
    lib.png_image_free.argtypes = [ctypes.POINTER(_PngImage)]
    return lib


LIBPNG = None
# Each row stored as it is (no prediction filter): flat-coloured art packs smaller so, and the
# game decodes it about twice as fast as rsvg-convert's adaptively filtered rows.
PNG_ENCODING = "rgba8-unfiltered-z9"


def rgba_pixels(png):
    """(width, height, RGBA bytes, top row first) of a PNG file's bytes."""
    image = _PngImage(version=1)  # PNG_IMAGE_VERSION
    data = ctypes.create_string_buffer(png, len(png))
    if not LIBPNG.png_image_begin_read_from_memory(ctypes.byref(image), data, len(png)):
        raise RuntimeError("gen_art: rsvg-convert's PNG does not read: " + image.message.decode(errors="replace"))
    image.format = 3  # PNG_FORMAT_RGBA
    pixels = ctypes.create_string_buffer(image.width * image.height * 4)
    ok = LIBPNG.png_image_finish_read(ctypes.byref(image), None, pixels, image.width * 4, None)
    LIBPNG.png_image_free(ctypes.byref(image))
    if not ok:
        raise RuntimeError("gen_art: rsvg-convert's PNG does not decode: " + image.message.decode(errors="replace"))
    return image.width, image.height, pixels.raw


def png_bytes(w, h, rgba):
    """An 8-bit RGBA PNG of the pixels, every row unfiltered, at zlib's best compression."""
    stride = w * 4
    rows = b"".join(b"\0" + rgba[y * stride:(y + 1) * stride] for y in range(h))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def render(svg_text, target):
    drawn = subprocess.run(["rsvg-convert", "-f", "png"], input=svg_text.encode(), check=True,
                           capture_output=True).stdout
    write_atomic(target, png_bytes(*rgba_pixels(drawn)))


def contact_sheets(pics, out):
    families = {}
    for _, p in pics:
        families.setdefault(p.family, []).append(p)
    out.mkdir(parents=True, exist_ok=True)
    for family, members in families.items():
        cell = 120
        cols = 10
        rows = (len(members) + cols - 1) // cols
        body = [f'<rect width="{cols * cell}" height="{rows * (cell + 24)}" fill="#ffffff"/>']
        for i, p in enumerate(members):
            x, y = i % cols * cell, i // cols * (cell + 24)
            s = min((cell - 10) / p.w, (cell - 10) / p.h)
            body.append(f'<g transform="translate({x + (cell - p.w * s) / 2:.1f} {y + 5 + (cell - 10 - p.h * s) / 2:.1f}) scale({s:.4f})">{p.body}</g>')
            body.append(f'<text x="{x + cell / 2}" y="{y + cell + 14}" font-size="9" font-family="DejaVu Sans" text-anchor="middle">{p.name}</text>')
        render(svg(cols * cell, rows * (cell + 24), "".join(body)), out / f"{family}.png")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", required=True, type=Path)
    ap.add_argument("--only", default="")
    ap.add_argument("--contact", type=Path)
    args = ap.parse_args()
    if not shutil.which("rsvg-convert"):
        sys.exit("gen_art: rsvg-convert not found (Debian's librsvg2-bin; scripts/setup installs it)")
    pics = collect()
    drawn = {p.name for set_path, p in pics if not set_path}
    in_sheets = {p.name: p for set_path, p in pics if set_path}
    extra = ["UI/Quest_Aily", "UI/Quest_Glow", "UI/Quest_Guide", "UI/Quest_Luna"]  # the quest lines' HUD buttons
    # Names the code puts into windows without their sets: the leaderboard's medals, the business
    # staff's pictures in their detail window.
    extra += ["UI/Rank_Medal_Silver", "UI/Rank_Medal_Bronze"] + [f"business_{k:02d}" for k in range(1, 6)]
    # ... the quest lines' buttons once done, the sound switches turned off, the train's rewards.
    extra += [f"UI/Quest_{line}_Clear" for line in ("Guide", "Luna", "Aily")] + ["UI/Btn_BGM_Off", "UI/Btn_SFX_Off"]
    extra += ["Train_Reward_Churu", "Train_Reward_Wool"]
    # A controller's frames show by name wherever its animator is: a sheet's frame gets its own file too.
    for text in controllers().values():
        for state in json.loads(text)["states"].values():
            extra += state.get("frames", [])
    boxes = design_names()
    for name in list(boxes) + extra:
        if name in in_sheets and name not in drawn:  # a sheet's picture the designs also show on its own
            pics.append((None, in_sheets[name]))
            drawn.add(name)
            continue
        if name not in drawn:
            w = h = 128
            box = boxes.get(name)
            facility = re.fullmatch(r"Facility_(\d{3})(\d{2})", name)
            if facility:  # a furnishing's tile in the facility shop: the furnishing itself
                w = h = 128
                body = rect(3, 3, w - 6, h - 6, "#fff7e6", 16) + f'<g transform="translate(14 14)">{furniture(FACILITY_KINDS.get(int(facility.group(1)), "rug"), int(facility.group(2)) + 1, 100, 100)}</g>'
                pic = Pic("furniture", name, w, h, body)
            elif name.endswith("Background"):
                w, h = 540, 960
                pic = Pic("backdrops", name, w, h, backdrop("water" if "water" in name.lower() else "massage", w, h))
            elif name in ("Title/Logo", "Loading/Cat"):
                w = h = 320
                pic = cat_picture("portraits", name, w, h, 0, mood="happy", accessory=0)
            elif SOUND_SWITCH.fullmatch(name):
                w, h = 240, 100
                pic = Pic("ui", name, w, h, sound_switch(name, w, h))
            elif name.startswith("UI/Rank_Medal_"):
                pic = Pic("ui", name, w, h, medal(name, w, h))
            elif name.startswith("UI/Quest_") and name.endswith("_Clear"):
                pic = Pic("ui", name, w, h, cleared(name, w, h))
            elif box and abs(box[0] / box[1] - 1) > .15:  # a room sprite in a box of its own proportions
                w, h = box_pixels(box)
                pic = Pic("icons", name, w, h, board(name, w, h))
            elif name.startswith("UI/") or "/" in name:
                pic = Pic("ui", name, w, h, ui_piece(name, w, h))
            else:
                pic = Pic("icons", name, w, h, icon(name, w, h))
            pics.append((None, pic))
            drawn.add(name)
    files = plan(pics)
    # The skin pictures shown sliced: a set of their corners (each picture stays its own file).
    sliced = [{"name": p.name, "width": p.w, "height": p.h, "border": ui_border(p.name, p.w, p.h)}
              for s, p in pics if not s and p.family == "ui" and ui_border(p.name, p.w, p.h)]
    files["UI/Sliced.json"] = (json.dumps({"sprites": sliced}, indent=1) + "\n", [p["name"] for p in sliced], None)
    for rel, text in controllers().items():
        files[rel] = (text, [Path(rel).stem], None)
    out = args.out
    stamps_file = out / ".stamps.json"
    stamps = json.loads(stamps_file.read_text()) if stamps_file.exists() else {}
    global LIBPNG
    LIBPNG = _libpng()
    version = subprocess.run(["rsvg-convert", "--version"], capture_output=True, text=True).stdout.strip()
    version += " " + PNG_ENCODING
    jobs = []
    for rel, (text, names, family) in sorted(files.items()):
        if args.only and not any(args.only in n for n in names):
            continue
        key = hashlib.sha256((version + text).encode()).hexdigest()
        target = out / rel
        if stamps.get(rel) == key and target.exists():
            continue
        jobs.append((rel, text, target, key))

    def run(job):
        rel, text, target, key = job
        if rel.endswith(".json"):
            write_atomic(target, text.encode())
        else:
            render(text, target)
        return rel, key

    with ThreadPoolExecutor(max_workers=min(8, os.cpu_count() or 1)) as pool:
        for rel, key in pool.map(run, jobs):
            stamps[rel] = key
    if not args.only:
        for rel in list(stamps):
            if rel not in files:
                (out / rel).unlink(missing_ok=True)
                del stamps[rel]
    write_atomic(stamps_file, (json.dumps(stamps, indent=0, sort_keys=True) + "\n").encode())
    credits = out / "CREDITS.md"
    text = ("# Art credits\n\nEvery picture here is drawn by this project (art/, rendered by tools/gen_art.py);"
            " none comes from another set.\n").encode()
    if not credits.exists() or credits.read_bytes() != text:
        write_atomic(credits, text)
    if args.contact:
        contact_sheets([(s, p) for s, p in pics if not args.only or args.only in p.name], args.contact)
    print(f"gen_art: {len(files)} files, {len(jobs)} rendered")


if __name__ == "__main__":
    main()
