"""The interface's pieces, each a function from its size to an SVG document:
a framed paper panel, buttons in two ranks and two states, and icons.

Coordinates are SVG's (y down) in design points. The pieces leave the
middle of a button and the paper of a panel plain, because the game writes
its titles and messages there.
"""

import math
import random
from dataclasses import dataclass

from style import BAND, FONT_BODY, FONT_DISPLAY, PALETTE, RADIUS, STROKE, svg

# Room kept around a piece for the shadow it casts.
SHADOW_MARGIN = 16
# How far in from a panel's left edge the rabbit peeks: clear of the rounded
# corner and of a boss.
RABBIT_X = 92
# How far the peeking rabbit's ears rise above the edge it peeks over.
RABBIT_RISE = 58


@dataclass
class Panel:
    """A framed panel: lamp-lit paper in a gold rim on a starry indigo band,
    a vermilion seal stamped over its top-right corner (unless a key takes
    that corner), a rabbit peeking over its top edge on the left, and, when
    boss_radius is set, a round indigo boss over the middle of that edge
    (the place for an icon). Sizes are the body's, without shadow, rabbit or
    boss. A centred panel leaves as much room below the body as above, so
    the picture's middle is the paper's: the game centres things by the
    picture."""

    width: int
    height: int
    boss_radius: int = 0
    seal: bool = True
    centred: bool = False

    @property
    def overhang(self):
        """How far the boss or the rabbit's ears rise above the body's top
        edge, beyond the shadow's margin."""
        return max(0, self.boss_radius + 4 - BAND // 2, RABBIT_RISE - SHADOW_MARGIN)

    @property
    def picture_size(self):
        m = SHADOW_MARGIN
        below = self.overhang if self.centred else 0
        return self.width + 2 * m, self.height + 2 * m + self.overhang + below

    @property
    def body_origin(self):
        """The body's top-left corner in the picture."""
        return SHADOW_MARGIN, SHADOW_MARGIN + self.overhang

    def to_node_space(self, x, y):
        """A point given from the body's bottom-left corner (y up), in the
        space of a sprite showing the picture: the children's space."""
        below = self.overhang if self.centred else 0
        return [round(SHADOW_MARGIN + x), round(SHADOW_MARGIN + below + y)]

    @property
    def boss_centre(self):
        """The boss's centre from the body's bottom-left corner (y up)."""
        return self.width // 2, self.height - BAND // 2

    def svg(self):
        x0, y0 = self.body_origin
        w, h = self.width, self.height
        px, py, pw, ph = x0 + BAND, y0 + BAND, w - 2 * BAND, h - 2 * BAND
        parts = [
            # Drawn first, so that the body hides the rabbit's lower half;
            # its paws, drawn last, hold on to the edge.
            peeking_rabbit(x0 + RABBIT_X, y0),
            '<g filter="url(#shadow)">',
            f'<rect x="{x0}" y="{y0}" width="{w}" height="{h}" rx="{RADIUS["panel"]}" fill="{PALETTE["indigo"]}"/>',
            '</g>',
            f'<rect x="{x0}" y="{y0}" width="{w}" height="{h}" rx="{RADIUS["panel"]}" fill="url(#waves)"/>',
            stars(x0, y0, w, h),
            f'<rect x="{x0 + 1}" y="{y0 + 1}" width="{w - 2}" height="{h - 2}" rx="{RADIUS["panel"] - 1}" '
            f'fill="none" stroke="url(#gold)" stroke-width="{STROKE["hairline"] * 1.5}"/>',
            # The paper, then its gold rim and a fine second line inside
            # it, like the mount of a hanging scroll.
            f'<rect x="{px}" y="{py}" width="{pw}" height="{ph}" rx="{RADIUS["paper"]}" '
            f'fill="url(#paper_glow)" filter="url(#washi)"/>',
            fibres(px, py, pw, ph),
            f'<rect x="{px}" y="{py}" width="{pw}" height="{ph}" rx="{RADIUS["paper"]}" '
            f'fill="none" stroke="url(#gold)" stroke-width="{STROKE["rim"]}"/>',
            f'<rect x="{px + 8}" y="{py + 8}" width="{pw - 16}" height="{ph - 16}" rx="{RADIUS["paper"] - 6}" '
            f'fill="none" stroke="{PALETTE["gold"]}" stroke-width="{STROKE["hairline"]}" opacity="0.55"/>',
            seal(px + pw - 30, py + 2, 44, "月") if self.seal else "",
            rabbit_paws(x0 + RABBIT_X, y0),
        ]
        if self.boss_radius:
            bx, by = self.boss_centre
            parts.append(boss(x0 + bx, y0 + h - by, self.boss_radius))
        return svg(*self.picture_size, "\n".join(parts),
                   ["gold", "paper_glow", "washi", "shadow", "waves", "stamp"])


def stars(x0, y0, w, h):
    """A few gold stars scattered along the indigo band, always the same."""
    rng = random.Random(8)
    stars = []
    for _ in range(26):
        # Pick a point on the band's midline by walking its perimeter.
        t = rng.uniform(0, 2 * (w + h))
        if t < w:
            x, y = x0 + t, y0 + BAND / 2
        elif t < w + h:
            x, y = x0 + w - BAND / 2, y0 + t - w
        elif t < 2 * w + h:
            x, y = x0 + 2 * w + h - t, y0 + h - BAND / 2
        else:
            x, y = x0 + BAND / 2, y0 + 2 * (w + h) - t
        # Keep clear of the rounded corners, where the band curves away.
        if min(x - x0, x0 + w - x) < RADIUS["panel"] and min(y - y0, y0 + h - y) < RADIUS["panel"]:
            continue
        r = rng.choice([0.8, 1.0, 1.3])
        stars.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r}" fill="{PALETTE["gold_light"]}" '
                     f'opacity="{rng.uniform(0.5, 0.95):.2f}"/>')
    return "\n".join(stars)


def fibres(x0, y0, w, h):
    """The long pale fibres of washi, a few hundred short curved strokes in
    the paper's edge colour, always the same. Strokes rather than noise:
    they look like paper and cost little in a PNG."""
    rng = random.Random(5)
    inset = RADIUS["paper"] / 2
    strokes = []
    for _ in range(int(w * h / 900)):
        x, y = rng.uniform(x0 + inset, x0 + w - inset), rng.uniform(y0 + inset, y0 + h - inset)
        length, bend = rng.uniform(8, 26), rng.uniform(-5, 5)
        dx, dy = rng.uniform(-1, 1), rng.uniform(-1, 1)
        norm = max(1e-6, (dx * dx + dy * dy) ** 0.5)
        dx, dy = dx / norm * length, dy / norm * length
        strokes.append(f'M{x:.1f} {y:.1f} q{dx / 2 - dy * bend / length:.1f} {dy / 2 + dx * bend / length:.1f} '
                       f'{dx:.1f} {dy:.1f}')
    return (f'<path d="{" ".join(strokes)}" fill="none" stroke="{PALETTE["paper_edge"]}" '
            f'stroke-width="0.9" stroke-linecap="round" opacity="0.9"/>')


def peeking_rabbit(cx, cy):
    """A round white rabbit peeking over an edge at cy, its eyes just above
    it: one of the room's toys, keeping the player company."""
    ear = (f'<ellipse cx="0" cy="-30" rx="7.5" ry="19" fill="{PALETTE["fur"]}" stroke="{PALETTE["fur_shade"]}" '
           f'stroke-width="1"/><ellipse cx="0" cy="-28" rx="3.6" ry="13" fill="{PALETTE["blush"]}"/>')
    return (f'<g transform="translate({cx} {cy - 8})" filter="url(#shadow)">'
            f'<g transform="rotate(-14 -9 -14) translate(-9 0)">{ear}</g>'
            f'<g transform="rotate(10 9 -14) translate(9 0)">{ear}</g>'
            f'<ellipse cx="0" cy="0" rx="26" ry="22" fill="{PALETTE["fur"]}" stroke="{PALETTE["fur_shade"]}" '
            f'stroke-width="1"/>'
            # Red eyes with a glint, like the room's toy rabbits.
            f'<circle cx="-9" cy="-5" r="2.9" fill="{PALETTE["rabbit_eye"]}"/><circle cx="9" cy="-5" r="2.9" fill="{PALETTE["rabbit_eye"]}"/>'
            f'<circle cx="-8.2" cy="-6.2" r="0.9" fill="{PALETTE["paper"]}"/><circle cx="9.8" cy="-6.2" r="0.9" fill="{PALETTE["paper"]}"/>'
            f'<ellipse cx="-16" cy="1" rx="4.5" ry="3" fill="{PALETTE["blush"]}" opacity="0.8"/>'
            f'<ellipse cx="16" cy="1" rx="4.5" ry="3" fill="{PALETTE["blush"]}" opacity="0.8"/>'
            f'<ellipse cx="0" cy="0" rx="2" ry="1.5" fill="{PALETTE["blush"]}"/></g>')


def rabbit_paws(cx, cy):
    """The peeking rabbit's two paws, over the edge at cy."""
    return "".join(f'<ellipse cx="{cx + dx}" cy="{cy + 2}" rx="7" ry="5" fill="{PALETTE["fur"]}" '
                   f'stroke="{PALETTE["fur_shade"]}" stroke-width="1"/>' for dx in (-14, 14))


def seal(cx, cy, size, character):
    """A square vermilion seal with its character cut out in paper colour,
    stamped a little askew."""
    s = size
    return (f'<g transform="translate({cx} {cy}) rotate(-6)" filter="url(#stamp)">'
            f'<rect x="{-s / 2}" y="{-s / 2}" width="{s}" height="{s}" rx="4" fill="{PALETTE["vermilion"]}"/>'
            f'<rect x="{-s / 2 + 3}" y="{-s / 2 + 3}" width="{s - 6}" height="{s - 6}" rx="2" fill="none" '
            f'stroke="{PALETTE["paper"]}" stroke-width="1.2"/>'
            f'<text x="0" y="{s * 0.29:.1f}" text-anchor="middle" font-family="{FONT_DISPLAY}" font-weight="bold" '
            f'font-size="{s * 0.72:.1f}" fill="{PALETTE["paper"]}">{character}</text></g>')


def boss(cx, cy, r):
    """The round indigo boss over a panel's top edge: a night-sky disc in a
    gold ring, where the icon sits like the moon."""
    return (f'<g filter="url(#shadow)"><circle cx="{cx}" cy="{cy}" r="{r}" fill="{PALETTE["night"]}"/></g>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#waves)" opacity="0.6"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r - 1.5}" fill="none" stroke="url(#gold)" stroke-width="{STROKE["rim"]}"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r - 8}" fill="none" stroke="{PALETTE["gold"]}" '
            f'stroke-width="{STROKE["hairline"]}" opacity="0.6"/>')


# A button's face is lifted off its base; pressed, it sits on the base.
BUTTON_LIFT = 6
BUTTON_RANKS = {
    # rank: (top of the face, bottom of the face, base)
    "primary": ("vermilion_light", "vermilion", "vermilion_base"),
    "secondary": ("indigo_light", "indigo", "indigo_base"),
    # Lamp-lit paper on a bronze base: a key that carries ink (a digit, a
    # tool), drawn dark on its face.
    "paper": ("fur", "paper_edge", "gold_dark"),
}


def button(width, height, rank, pressed, content="", round_face=False):
    """A rounded toy-like key: a coloured face with a gold rim, lifted off
    a darker base; pressed, the face sits on the base. The engine writes the
    title at the picture's middle, a little below the raised face's middle
    and a little above the pressed one's, so the title seems to ride the
    face down; without content the middle stays plain for it. Content (an
    icon, a fixed label) is SVG drawn about the face's middle, so it rides
    down with the face. A round face is as rounded as its height allows: a
    disc when the picture is BUTTON_LIFT taller than wide."""
    top, bottom, base = (PALETTE[c] for c in BUTTON_RANKS[rank])
    fw, fh = width - 4, height - BUTTON_LIFT - 4
    fy = 2 + (BUTTON_LIFT if pressed else 0)
    r = fh / 2 if round_face else min(RADIUS["button"], fh / 2)
    gradients = (f'<linearGradient id="face" x1="0" y1="0" x2="0" y2="1">'
                 f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>'
                 '<linearGradient id="sheen" x1="0" y1="0" x2="0" y2="1">'
                 '<stop offset="0" stop-color="#ffffff" stop-opacity="0.28"/>'
                 '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></linearGradient>')
    face = f'x="2" y="{fy}" width="{fw}" height="{fh}" rx="{r}"'
    parts = [gradients,
             f'<rect x="2" y="{2 + BUTTON_LIFT}" width="{fw}" height="{fh}" rx="{r}" fill="{base}"/>',
             f'<rect {face} fill="url(#face)"/>']
    if pressed:
        # Held down, the face darkens, as if out of the lamp's light.
        parts.append(f'<rect {face} fill="{PALETTE["night"]}" opacity="0.25"/>')
    else:
        # A soft sheen along the top, as on a lacquered toy.
        parts.append(f'<rect x="{2 + r * 0.5}" y="{fy + 4}" width="{fw - r}" height="{fh * 0.42:.1f}" '
                     f'rx="{fh * 0.21:.1f}" fill="url(#sheen)"/>')
    parts.append(f'<rect {face} fill="none" stroke="url(#gold)" stroke-width="{STROKE["button_rim"]}"/>')
    if content:
        parts.append(f'<g transform="translate({2 + fw / 2} {fy + fh / 2})">{content}</g>')
    return svg(width, height, "\n".join(parts), ["gold"])


# Icons are drawn on a 240-point square with a margin, so that they sit in a
# round boss or on a button: one bold shape in a warm colour (vermilion, or
# gold lit from within), outlined in gold or bronze at the icon stroke, with
# details in paper white or vermilion. They read on paper and on indigo.
ICON_SIZE = 240


def icon_warning():
    """A warning: a vermilion triangle with a paper-white mark."""
    s = STROKE["icon"]
    body = (f'<path d="M120 34 L214 198 L26 198 Z" fill="{PALETTE["vermilion"]}" stroke="url(#gold)" '
            f'stroke-width="{s}" stroke-linejoin="round"/>'
            f'<path d="M120 90 L120 146" stroke="{PALETTE["paper"]}" stroke-width="{s * 1.6}" stroke-linecap="round"/>'
            f'<circle cx="120" cy="174" r="{s * 0.9}" fill="{PALETTE["paper"]}"/>')
    return svg(ICON_SIZE, ICON_SIZE, body, ["gold"])


def light_bulb():
    """The bulb's drawing on the icon square, as SVG to place in another
    picture: a glowing bulb with a vermilion filament and gold rays."""
    s = STROKE["icon"]
    rays = "".join(
        f'<path d="M120 22 L120 6" transform="rotate({a} 120 100)" stroke="{PALETTE["gold_light"]}" '
        f'stroke-width="{s * 0.7}" stroke-linecap="round"/>' for a in (-90, -55, -20, 20, 55, 90))
    glass = (f'<radialGradient id="glass" cx="0.4" cy="0.35" r="0.7">'
             f'<stop offset="0" stop-color="#fffbe8"/><stop offset="0.55" stop-color="{PALETTE["gold_light"]}"/>'
             f'<stop offset="1" stop-color="{PALETTE["gold"]}"/></radialGradient>')
    return (glass + rays +
            f'<path d="M120 38 C78 38 52 68 52 104 C52 130 66 146 80 160 C88 168 90 176 90 186 L150 186 '
            f'C150 176 152 168 160 160 C174 146 188 130 188 104 C188 68 162 38 120 38 Z" fill="url(#glass)" '
            f'stroke="{PALETTE["gold_dark"]}" stroke-width="{s * 0.6}" stroke-linejoin="round"/>'
            f'<path d="M102 178 L102 138 L112 124 L120 138 L128 124 L138 138 L138 178" fill="none" '
            f'stroke="{PALETTE["vermilion"]}" stroke-width="{s * 0.55}" stroke-linejoin="round" stroke-linecap="round"/>'
            f'<rect x="88" y="186" width="64" height="36" rx="8" fill="{PALETTE["gold"]}" '
            f'stroke="{PALETTE["gold_dark"]}" stroke-width="{s * 0.45}"/>'
            f'<path d="M90 198 L150 198 M90 210 L150 210" stroke="{PALETTE["gold_dark"]}" stroke-width="{s * 0.4}"/>'
            f'<path d="M106 222 L134 222 L126 232 L114 232 Z" fill="{PALETTE["gold_dark"]}"/>')


def icon_light_bulb():
    """A hint: a glowing bulb with a vermilion filament and gold rays."""
    return svg(ICON_SIZE, ICON_SIZE, light_bulb(), ["gold"])


def _gear_path(cx, cy, outer, inner, teeth):
    """A cog's outline: teeth square-ish, the valleys on the inner circle."""
    points = []
    for k in range(teeth * 4):
        a = 2 * math.pi * k / (teeth * 4) - math.pi / 2
        r = outer if k % 4 in (1, 2) else inner
        points.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return "M" + " L".join(points) + " Z"


def gear_glyph(size):
    """A gold cog with a paper hub, about the origin and size across: the
    settings."""
    r = size / 2
    return (f'<path d="{_gear_path(0, 0, r, r * 0.74, 8)}" fill="url(#gold)" stroke="{PALETTE["gold_dark"]}" '
            f'stroke-width="{size * 0.04:.1f}" stroke-linejoin="round"/>'
            f'<circle r="{r * 0.36:.1f}" fill="{PALETTE["paper"]}" stroke="{PALETTE["gold_dark"]}" '
            f'stroke-width="{size * 0.04:.1f}"/>')


def bulb_glyph(size):
    """The hint's bulb (light_bulb) about the origin, size tall."""
    k = size / ICON_SIZE
    return f'<g transform="scale({k:.4f}) translate(-120 -120)">{light_bulb()}</g>'


def icon_music():
    """Music: two vermilion notes joined by a beam, rimmed in gold."""
    s = STROKE["icon"]
    rim = f'stroke="url(#gold)" stroke-width="{s * 0.7}" stroke-linejoin="round"'
    body = (f'<path d="M92 70 L196 44 L196 78 L92 104 Z" fill="{PALETTE["vermilion"]}" {rim}/>'
            f'<path d="M92 86 V170 M196 60 V146" stroke="{PALETTE["vermilion"]}" stroke-width="{s * 1.2}" '
            f'stroke-linecap="round"/>'
            f'<ellipse cx="72" cy="176" rx="30" ry="23" transform="rotate(-20 72 176)" fill="{PALETTE["vermilion"]}" {rim}/>'
            f'<ellipse cx="176" cy="152" rx="30" ry="23" transform="rotate(-20 176 152)" fill="{PALETTE["vermilion"]}" {rim}/>'
            f'<path d="M84 166 q-14 0 -22 8" fill="none" stroke="{PALETTE["vermilion_light"]}" stroke-width="5" '
            f'stroke-linecap="round"/>')
    return svg(ICON_SIZE, ICON_SIZE, body, ["gold"])


def icon_effects():
    """Sound effects: a gold speaker with vermilion sound waves."""
    s = STROKE["icon"]
    body = (f'<path d="M40 96 H80 L134 50 V190 L80 144 H40 Z" fill="url(#gold)" stroke="{PALETTE["gold_dark"]}" '
            f'stroke-width="{s * 0.6}" stroke-linejoin="round"/>'
            + "".join(f'<path d="M{158 + 22 * i} {120 - 26 - 20 * i} a{34 + 26 * i} {34 + 26 * i} 0 0 1 0 '
                      f'{52 + 40 * i}" fill="none" stroke="{PALETTE["vermilion"]}" stroke-width="{s}" '
                      f'stroke-linecap="round"/>' for i in range(2)))
    return svg(ICON_SIZE, ICON_SIZE, body, ["gold"])


# A slider is the engine's: its bar, the filled part of the bar (shown from
# the left up to the percent) and the ball centred on the filled end. The
# ball is as tall as a finger, so the whole slider is a finger tall.
SLIDER_HEIGHT = 30
SLIDER_GROOVE = 18
SLIDER_BALL = 64
# The volumes go in steps of ten per cent; a dot marks each step.
SLIDER_STEPS = 10


def _slider_groove(width, fill, dots):
    y = (SLIDER_HEIGHT - SLIDER_GROOVE) / 2
    r = SLIDER_GROOVE / 2
    marks = "".join(f'<circle cx="{width * k / SLIDER_STEPS:.1f}" cy="{SLIDER_HEIGHT / 2}" r="2.4" fill="{dots}"/>'
                    for k in range(1, SLIDER_STEPS))
    return (f'<rect x="0.5" y="{y}" width="{width - 1}" height="{SLIDER_GROOVE}" rx="{r}" fill="{fill}"/>'
            + marks +
            f'<rect x="0.5" y="{y}" width="{width - 1}" height="{SLIDER_GROOVE}" rx="{r}" fill="none" '
            f'stroke="url(#gold)" stroke-width="{STROKE["hairline"] * 1.5}"/>')


def slider_bar(width):
    """A slider's bar: a groove of night cut into the lacquer, rimmed in
    gold, with a dot at each step of ten per cent."""
    body = _slider_groove(width, PALETTE["indigo_base"], PALETTE["indigo_light"])
    return svg(width, SLIDER_HEIGHT, body, ["gold"])


def slider_fill(width):
    """A slider's filled part, as wide as its bar: the groove lit gold, the
    steps in bronze. The engine shows it from the left to the percent."""
    body = ('<linearGradient id="lit" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{PALETTE["gold_light"]}"/><stop offset="1" stop-color="{PALETTE["gold"]}"/>'
            '</linearGradient>' + _slider_groove(width, "url(#lit)", PALETTE["gold_dark"]))
    return svg(width, SLIDER_HEIGHT, body, ["gold"])


def slider_ball():
    """A slider's ball: a round paper knob in a gold ring with a vermilion
    heart, like a small moon the finger pushes along the groove."""
    c = SLIDER_BALL / 2
    # A shadow of its own, small enough to stay inside the picture.
    body = ('<filter id="drop" x="-30%" y="-30%" width="160%" height="160%"><feGaussianBlur stdDeviation="2.5"/>'
            '</filter>'
            f'<circle cx="{c}" cy="{c + 1}" r="21" fill="{PALETTE["night"]}" opacity="0.45" filter="url(#drop)"/>'
            f'<circle cx="{c}" cy="{c - 2}" r="21" fill="url(#paper_glow)"/>'
            f'<circle cx="{c}" cy="{c - 2}" r="20" fill="none" stroke="url(#gold)" stroke-width="{STROKE["rim"]}"/>'
            f'<circle cx="{c}" cy="{c - 2}" r="6" fill="{PALETTE["vermilion"]}"/>')
    return svg(SLIDER_BALL, SLIDER_BALL, body, ["gold", "paper_glow"])


def menu_button(width, height, label, icon, rank="secondary", pressed=False):
    """A key of the menu: an icon (SVG about the origin, some 44 points
    across) at the left of the face and its bilingual label beside it, both
    riding down with the face when pressed."""
    face = width - 4
    left = -face / 2 + (height - BUTTON_LIFT) / 2 + 6
    content = (f'<g transform="translate({left:.1f} 0)">{icon}</g>'
               f'<text x="{left / 2 + face / 4 + 14:.1f}" y="10" text-anchor="middle" font-family="{FONT_BODY}" '
               f'font-size="30" fill="{PALETTE["paper"]}">{label}</text>')
    return button(width, height, rank, pressed, content)
