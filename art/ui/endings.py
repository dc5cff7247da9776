"""The screens around the game: the ending (ClearScene), the credits
(CreditScene) and the splash (SplashScene), their pictures and their scene
files.

The ending is one large picture, "clear_back", that the game moves like a
camera: it holds it at full size for 2 s, draws back over 8 s to half size
(where the whole picture fills the screen), then in 0.2 s either leans in
to 1.3 times in place (the ending) or moves it up to (370, 2077) at twice
its size (the ending with all eight rabbits found). VIEWS holds those four
framings, and the picture is composed so that each reads on its own: the
moon and the garden first, the room's open shutters around them as it draws
back, the moon with its rabbits and the raccoon dog for the ending, and for
the bonus the eight rabbits pounding mochi on the veranda. That last
framing is shown at twice the picture's scale, so a tile of it is drawn
again at twice the resolution and laid over the picture, where it matches.

The words are drawn into their pictures in the brush face, like the
title's; the keys are the interface's, with titles the engine writes.
Coordinates are SVG's (y down) in pictures, and the scene files' (y up) in
VIEWS and on screen.
"""

import math
import random
from dataclasses import dataclass

import layout
import night
from layout import Rect
from night import NIGHT
from pieces import Panel, button, seal
from scenes import document, point
from style import FONT_DISPLAY, PALETTE, rgb, svg

SCREEN = layout.SCREEN
W, H = 2 * SCREEN[0], 2 * SCREEN[1]     # the ending's picture, at half size the screen


@dataclass(frozen=True)
class View:
    """A framing of the ending's picture: the scale the game gives it and
    where it puts the picture's middle (its anchor) on the screen, y up."""

    scale: float
    middle: tuple

    def region(self):
        """The part of the picture on screen, in the picture's SVG space."""
        s, (mx, my) = self.scale, self.middle
        return Rect(W / 2 - mx / s, H / 2 - (SCREEN[1] - my) / s, SCREEN[0] / s, SCREEN[1] / s)


HOME = (SCREEN[0] / 2, SCREEN[1] / 2)
VIEWS = {
    "opening": View(1.0, HOME),
    "whole": View(0.5, HOME),
    "ending": View(1.3, HOME),
    "bonus": View(2.0, (370, 2077)),
}

# ---- the picture's composition, in its own points (y down) -----------------------
MOON = (640, 930, 175)              # centre and radius
RIDGES = (1300, 1480)               # the hills' ridges lie between these
POST = 70                           # the room's corner posts, left and right
OPENING = Rect(170, 360, 940, 1675)  # between the shutters, under the lintel, to the sill
VERANDA = (1700, 2035)              # from its outer edge to the sill
TATAMI = 2072                       # below the sill, the room's floor
# The carved board over the lintel, and its round window.
TRANSOM = Rect(130, 60, W - 260, OPENING.y - 130)
POND = (640, 1558, 200, 28)
# The raccoon dog rides the mist by the moon, as the princess of the tale
# went home on a cloud: its feet, sunk in the mist, and its height.
TANUKI = (796, 1050, 104)
# The bonus framing's region, and round it the tile drawn twice as fine.
DETAIL = Rect(440, 1590, 352, 600)
DETAIL_SCALE = 2


def _sky():
    """The night seen through the opening, starred but for round the moon."""
    o = OPENING
    return (f'<defs>{night.sky_gradient("sky", RIDGES[1])}</defs>'
            f'<rect x="0" y="0" width="{W}" height="{RIDGES[1] + 40}" fill="url(#sky)"/>'
            + night.stars(random.Random(21), (o.x, o.y, o.width, RIDGES[1] - o.y), 170,
                          keep_clear=(MOON[0], MOON[1], MOON[2] * 1.45)))


def _mists():
    """Gold-rimmed mist across the sky: one band above the moon, one across
    its foot carrying the raccoon dog, one along the hills."""
    return (night.mist(300, 640, 300, 34, [(90, 30, 250)])
            + night.raccoon_dog(*TANUKI)
            + night.mist(720, 1030, 300, 30, [(-80, 26, 260), (40, 52, 190)])
            # Along the hills, wide of the ending's words (see WORDS_CLEAR).
            + night.mist(20, 1250, 340, 30, [(40, 26, 300)])
            + night.mist(915, 1300, 300, 28, [(20, 24, 250)]))


def _garden():
    """The garden under the moon, beyond the veranda: hills and trees, the
    pond with the moon in it, a stone lantern, and pampas rising high enough
    to frame the moon."""
    return (night.hills(W, *RIDGES, seed=6)
            + f'<rect x="0" y="{RIDGES[1] + 20}" width="{W}" height="{VERANDA[0] - RIDGES[1]}" '
            f'fill="{NIGHT["garden"]}"/>'
            + night.pond(*POND, moon_x=MOON[0])
            + night.stone_lantern(270, 1650, 150)
            # The clumps stand wide of the ending's words and its hint.
            + night.pampas(330, 1700, 520, 0.2, seed=1, plumes=6, scale=1.4)
            + night.pampas(990, 1700, 470, -0.2, seed=2, plumes=5, scale=1.3)
            + night.pampas(205, 1710, 300, 0.1, seed=3, plumes=3)
            + night.pampas(1040, 1710, 280, -0.1, seed=4, plumes=3)
            + night.pampas(120, 1710, 420, 0.3, seed=7, plumes=4, scale=1.2)
            + night.pampas(1120, 1710, 400, -0.4, seed=8, plumes=4, scale=1.2))


def _veranda():
    """The veranda's boards, running along it, moonlit at the outer edge and
    warm where the room's lamp reaches them, the sill, and the tatami."""
    top, sill = VERANDA
    seams = []
    for k in range(1, 9):
        y = top + 22 + (sill - top - 22) * (k / 9) ** 1.35
        seams.append(f'<path d="M0 {y:.1f} H{W}" stroke="{NIGHT["wood_dark"]}" stroke-width="{1 + k * 0.25:.1f}" '
                     f'opacity="0.55"/><path d="M0 {y + 2 + k * 0.3:.1f} H{W}" stroke="{NIGHT["wood_pale"]}" '
                     f'stroke-width="1" opacity="0.18"/>')
    boards = (f'<linearGradient id="boards" x1="0" y1="0" x2="0" y2="1">'
              f'<stop offset="0" stop-color="{NIGHT["board_moonlit"]}"/>'
              f'<stop offset="0.35" stop-color="#6a5038"/>'
              f'<stop offset="1" stop-color="{NIGHT["board_lamplit"]}"/></linearGradient>'
              f'<linearGradient id="tatami" x1="0" y1="0" x2="0" y2="1">'
              f'<stop offset="0" stop-color="{NIGHT["tatami"]}"/>'
              f'<stop offset="1" stop-color="{NIGHT["tatami_dark"]}"/></linearGradient>')
    weave = "".join(f'<path d="M0 {y} H{W}" stroke="{NIGHT["tatami_dark"]}" stroke-width="1" opacity="0.45"/>'
                    for y in range(TATAMI + 40, H, 7))
    border = "".join(f'<path d="M{x} {TATAMI + 14} l8 -6 l8 6 l-8 6 Z" fill="{PALETTE["gold"]}" opacity="0.7"/>'
                     for x in range(6, W, 36))
    return (f'<defs>{boards}</defs>'
            f'<rect x="0" y="{top}" width="{W}" height="{sill - top}" fill="url(#boards)"/>' + "".join(seams)
            # The outer edge: the end of the boards, catching the moon on top.
            + f'<rect x="0" y="{top}" width="{W}" height="22" fill="#2a2134"/>'
            f'<path d="M0 {top + 1} H{W}" stroke="{NIGHT["leaf_lit"]}" stroke-width="2.5"/>'
            # The sill, with the groove the shutters run in.
            f'<rect x="0" y="{sill}" width="{W}" height="{TATAMI - sill}" fill="{NIGHT["wood"]}"/>'
            f'<path d="M0 {sill + 2} H{W}" stroke="{NIGHT["wood_pale"]}" stroke-width="3" opacity="0.7"/>'
            f'<path d="M0 {sill + 14} H{W} M0 {sill + 22} H{W}" stroke="{NIGHT["wood_dark"]}" stroke-width="3"/>'
            f'<rect x="0" y="{TATAMI}" width="{W}" height="{H - TATAMI}" fill="url(#tatami)"/>' + weave
            # The tatami's border cloth, indigo with a gold lozenge.
            + f'<rect x="0" y="{TATAMI}" width="{W}" height="28" fill="{PALETTE["indigo"]}"/>' + border)


def _offering(cx, feet):
    """The moon-viewing offering on its stand: a pyramid of white dumplings
    on paper, and beside it a vase of pampas."""
    wood, pale, dark = NIGHT["wood_light"], NIGHT["wood_pale"], NIGHT["wood_dark"]
    stand = (f'<path d="M{cx - 46} {feet} L{cx - 40} {feet - 44} H{cx + 40} L{cx + 46} {feet} Z" fill="{wood}" '
             f'stroke="{dark}" stroke-width="2"/>'
             f'<path d="M{cx - 14} {feet} Q{cx} {feet - 30} {cx + 14} {feet} Z" fill="{dark}"/>'
             f'<rect x="{cx - 56}" y="{feet - 56}" width="112" height="14" fill="{pale}" stroke="{dark}" '
             'stroke-width="2"/>'
             f'<path d="M{cx - 48} {feet - 56} L{cx} {feet - 66} L{cx + 48} {feet - 56} Z" fill="{PALETTE["paper"]}"/>')
    dumplings = ""
    for row, count in enumerate((4, 3, 2, 1)):
        for i in range(count):
            x = cx + (i - (count - 1) / 2) * 22
            y = feet - 68 - row * 18
            dumplings += (f'<circle cx="{x:.1f}" cy="{y}" r="11.5" fill="url(#fur)" '
                          f'stroke="{PALETTE["fur_shade"]}" stroke-width="1.4"/>')
    vx, vf = cx - 92, feet
    vase = (f'<path d="M{vx - 20} {vf} Q{vx - 28} {vf - 50} {vx - 10} {vf - 74} H{vx + 10} Q{vx + 28} {vf - 50} '
            f'{vx + 20} {vf} Z" fill="{PALETTE["indigo_light"]}" stroke="{PALETTE["indigo_base"]}" stroke-width="2"/>'
            f'<path d="M{vx - 14} {vf - 60} Q{vx - 20} {vf - 34} {vx - 10} {vf - 10}" fill="none" '
            f'stroke="{PALETTE["gold_light"]}" stroke-width="2" opacity="0.5"/>')
    stems = night.pampas(vx, vf - 70, 240, 0.5, seed=9, plumes=4, scale=0.8)
    return stems + vase + stand + dumplings


def _lantern(cx, feet):
    """A paper lantern set down on the boards, glowing."""
    return (f'<defs><radialGradient id="lantern_glow"><stop offset="0" stop-color="{PALETTE["gold_light"]}" '
            f'stop-opacity="0.55"/><stop offset="1" stop-color="{PALETTE["gold_light"]}" stop-opacity="0"/>'
            f'</radialGradient></defs>'
            f'<circle cx="{cx}" cy="{feet - 40}" r="130" fill="url(#lantern_glow)"/>'
            f'<rect x="{cx - 22}" y="{feet - 8}" width="44" height="8" rx="2" fill="{NIGHT["wood_dark"]}"/>'
            f'<rect x="{cx - 18}" y="{feet - 84}" width="36" height="8" rx="2" fill="{NIGHT["wood_dark"]}"/>'
            f'<ellipse cx="{cx}" cy="{feet - 42}" rx="32" ry="36" fill="{NIGHT["lamp"]}" '
            f'stroke="{PALETTE["gold"]}" stroke-width="2"/>'
            + "".join(f'<path d="M{cx - 30} {feet - 42 + dy} Q{cx} {feet - 38 + dy} {cx + 30} {feet - 42 + dy}" '
                      f'fill="none" stroke="{PALETTE["gold"]}" stroke-width="1.2" opacity="0.7"/>'
                      for dy in (-22, -11, 0, 11, 22))
            + f'<path d="M{cx - 10} {feet - 54} h20 M{cx} {feet - 62} v30" stroke="{PALETTE["vermilion"]}" '
            'stroke-width="4" stroke-linecap="round"/>')


def _mortar(cx, feet):
    """The wooden mortar, heaped with mochi."""
    wood, dark = NIGHT["wood_light"], NIGHT["wood_dark"]
    return (f'<ellipse cx="{cx}" cy="{feet}" rx="44" ry="7" fill="{PALETTE["indigo_base"]}" opacity="0.35"/>'
            f'<path d="M{cx - 36} {feet - 52} Q{cx - 26} {feet - 26} {cx - 34} {feet} H{cx + 34} '
            f'Q{cx + 26} {feet - 26} {cx + 36} {feet - 52} Z" fill="{wood}" stroke="{dark}" stroke-width="2"/>'
            f'<path d="M{cx - 31} {feet - 12} H{cx + 31} M{cx - 32} {feet - 42} H{cx + 32}" stroke="{dark}" '
            'stroke-width="3"/>'
            f'<ellipse cx="{cx}" cy="{feet - 52}" rx="36" ry="9" fill="{NIGHT["wood_pale"]}" stroke="{dark}" '
            'stroke-width="2"/>'
            f'<ellipse cx="{cx}" cy="{feet - 57}" rx="26" ry="11" fill="url(#fur)" stroke="{PALETTE["fur_shade"]}" '
            'stroke-width="1.4"/>')


def _mallet(x, y, angle):
    """A mochi mallet, its handle's end at (x, y), tilted by angle."""
    wood, dark = NIGHT["wood_pale"], NIGHT["wood_dark"]
    return (f'<g transform="translate({x} {y}) rotate({angle})">'
            f'<rect x="-3.5" y="-70" width="7" height="72" rx="3" fill="{wood}" stroke="{dark}" stroke-width="1.5"/>'
            f'<rect x="-24" y="-88" width="48" height="22" rx="8" fill="{NIGHT["wood_light"]}" stroke="{dark}" '
            'stroke-width="2"/></g>')


def _mochi(x, y, r=8):
    """A round of mochi, plump and soft-edged."""
    return (f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 0.78:.1f}" fill="url(#fur)" '
            f'stroke="{PALETTE["fur_shade"]}" stroke-width="1.2"/>')


def _fan(cx, cy, r, angle):
    """The folding fan that blew the leaf off the princess's head, left open
    on the tatami: vermilion paper on bamboo ribs, a gold moon on it."""
    inner = r * 0.3
    a0, a1 = math.radians(200), math.radians(340)

    def at(radius, a):
        return f"{radius * math.cos(a):.1f} {radius * math.sin(a):.1f}"

    ribs = "".join(f'<path d="M{at(inner * 0.2, a0 + (a1 - a0) * k / 8)} L{at(r, a0 + (a1 - a0) * k / 8)}"/>'
                   for k in range(9))
    return (f'<g transform="translate({cx} {cy}) rotate({angle}) scale(1 0.55)">'
            f'<path d="M{at(r, a0)} A{r} {r} 0 0 1 {at(r, a1)} '
            f'L{at(inner, a1)} A{inner} {inner} 0 0 0 {at(inner, a0)} Z" '
            f'fill="{PALETTE["vermilion"]}" stroke="{PALETTE["gold"]}" stroke-width="2.5"/>'
            f'<g stroke="{PALETTE["vermilion_base"]}" stroke-width="1" opacity="0.6">{ribs}</g>'
            f'<circle cx="0" cy="{-r * 0.66:.1f}" r="{r * 0.16:.1f}" fill="{PALETTE["gold_light"]}"/>'
            f'<path d="M{at(inner, a0)} L0 0 L{at(inner, a1)}" fill="none" stroke="{NIGHT["wood_pale"]}" '
            'stroke-width="3"/>'
            f'<circle cx="0" cy="0" r="3" fill="{PALETTE["gold_dark"]}"/></g>')


def _tatami_things():
    """Left on the tatami inside, in the foot of the bonus framing: the fan,
    and a plate of mochi the rabbits have not reached yet."""
    plate = (f'<ellipse cx="712" cy="2136" rx="40" ry="11" fill="{PALETTE["indigo"]}" stroke="{PALETTE["gold"]}" '
             'stroke-width="2"/>' + "".join(_mochi(x, 2128, 10) for x in (696, 716, 736)) + _mochi(716, 2116, 10))
    return _fan(548, 2150, 78, -8) + plate


def _eight_rabbits():
    """All eight mischievous rabbits, out of hiding on the veranda: two
    pounding mochi at the mortar, one with a lantern, one cheering, and in
    front one with a tray of mochi, one eating, one with a skewer of
    dumplings, and one waving goodbye. Laid out in the bonus framing."""
    back, front = 1885, 2018
    tray = (f'<rect x="-28" y="-40" width="52" height="8" rx="3" fill="{PALETTE["vermilion"]}" '
            f'stroke="{PALETTE["vermilion_base"]}" stroke-width="1.5"/>'
            + "".join(_mochi(x, -45, 7.5) for x in (-16, -2, 12)))
    skewer = (f'<path d="M20 -40 L40 -108" stroke="{NIGHT["wood_pale"]}" stroke-width="3" stroke-linecap="round"/>'
              + "".join(f'<circle cx="{20 + 20 * t:.1f}" cy="{-40 - 68 * t:.1f}" r="8" fill="{c}" '
                        f'stroke="{PALETTE["fur_shade"]}" stroke-width="1"/>'
                        for t, c in ((0.55, "#9ccf7e"), (0.72, PALETTE["fur"]), (0.89, PALETTE["blush"]))))
    # Held up beside the head, behind the raised paw.
    stick = (f'<path d="M36 -34 L36 -128" stroke="{NIGHT["wood_dark"]}" stroke-width="3"/>'
             f'<ellipse cx="36" cy="-120" rx="10" ry="12" fill="{NIGHT["lamp"]}" stroke="{PALETTE["gold"]}"/>'
             f'<path d="M31 -120 h10" stroke="{PALETTE["vermilion"]}" stroke-width="2"/>')
    return "".join([
        # The back row, round the mortar.
        f'<g transform="translate(486 {back}) scale(0.92)">{stick}</g>' + night.rabbit(486, back, 92, 1, "wave"),
        _mallet(588, back - 50, 32),
        night.rabbit(560, back, 100, 1, "pound"),
        _mortar(622, back + 4),
        night.rabbit(690, back, 100, -1, "hold"),
        night.rabbit(742, back - 6, 88, -1, "cheer"),
        # The front row.
        night.rabbit(500, front, 104, 1, "sit") + _mochi(516, front - 34, 9),
        night.rabbit(575, front, 104, 1, "hold") + f'<g transform="translate(575 {front}) scale(1.04)">{tray}</g>',
        night.rabbit(650, front, 104, -1, "hold")
        + f'<g transform="translate(650 {front}) scale(-1.04 1.04)">{skewer}</g>',
        night.rabbit(728, front, 104, -1, "wave"),
    ])


def _room():
    """The room around the opening, as the view draws back: the posts, the
    shutters slid aside (paper lit by the lamp), the lintel and the carved
    transom over it, the lamp in the corner."""
    o, t = OPENING, TRANSOM
    mx, my = t.centre
    wood, dark, light = NIGHT["wood"], NIGHT["wood_dark"], NIGHT["wood_light"]
    grad = (f'<linearGradient id="post" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="{dark}"/>'
            f'<stop offset="0.75" stop-color="{wood}"/><stop offset="1" stop-color="{light}"/></linearGradient>'
            f'<linearGradient id="post_r" x1="1" y1="0" x2="0" y2="0"><stop offset="0" stop-color="{dark}"/>'
            f'<stop offset="0.75" stop-color="{wood}"/><stop offset="1" stop-color="{light}"/></linearGradient>'
            f'<radialGradient id="andon_glow">'
            f'<stop offset="0" stop-color="{PALETTE["gold_light"]}" stop-opacity="0.5"/>'
            f'<stop offset="1" stop-color="{PALETTE["gold_light"]}" stop-opacity="0"/></radialGradient>'
            f'<pattern id="transom" width="40" height="20" patternUnits="userSpaceOnUse">'
            f'<path d="M0 20 a20 20 0 0 1 40 0 M8 20 a12 12 0 0 1 24 0 M16 20 a4 4 0 0 1 8 0" fill="none" '
            f'stroke="{light}" stroke-width="2.4"/><path d="M-20 10 a20 20 0 0 1 40 0 M20 10 a20 20 0 0 1 40 0" '
            f'fill="none" stroke="{light}" stroke-width="2.4"/></pattern>')

    # Where the paper of the shutters ends and their wooden foot begins.
    kick = o.y + o.height - 215

    def shutter_stack(x0, x1):
        """Two shutters slid aside between x0 and x1, one half over the other."""
        panels = ""
        width = (x1 - x0) / 1.6
        for k, left in enumerate((x0, x1 - width)):
            lattice = "".join(f'<path d="M{left + dx:.1f} {o.y} V{kick}" stroke="{light}" stroke-width="3"/>'
                              for dx in (width / 3, 2 * width / 3))
            lattice += "".join(f'<path d="M{left} {y} H{left + width:.1f}" stroke="{light}" stroke-width="3"/>'
                               for y in range(o.y + 70, kick, 90))
            panels += (f'<rect x="{left}" y="{o.y}" width="{width:.1f}" height="{o.height}" fill="{NIGHT["shoji"]}" '
                       f'opacity="{0.92 - k * 0.08}"/>' + lattice
                       + f'<rect x="{left}" y="{kick}" width="{width:.1f}" height="{o.y + o.height - kick}" '
                       f'fill="{wood}"/>'
                       f'<rect x="{left}" y="{o.y}" width="{width:.1f}" height="{o.height}" fill="none" '
                       f'stroke="{dark}" stroke-width="10"/>')
        return panels

    # The paper lamp standing on the tatami in the corner, lighting the room.
    ax, af = 190, 2230
    andon = (f'<circle cx="{ax}" cy="{af - 200}" r="300" fill="url(#andon_glow)"/>'
             f'<rect x="{ax - 56}" y="{af - 310}" width="112" height="250" fill="{NIGHT["lamp"]}" stroke="{dark}" '
             f'stroke-width="8"/><path d="M{ax} {af - 310} V{af - 60} M{ax - 56} {af - 185} H{ax + 56}" '
             f'stroke="{dark}" stroke-width="4"/>'
             f'<path d="M{ax - 60} {af - 60} V{af} M{ax + 60} {af - 60} V{af}" stroke="{dark}" stroke-width="10"/>'
             f'<rect x="{ax - 66}" y="{af - 66}" width="132" height="12" fill="{wood}"/>')
    return (f'<defs>{grad}</defs>'
            + shutter_stack(POST, o.x) + shutter_stack(o.right, W - POST)
            + f'<rect x="0" y="0" width="{POST}" height="{H}" fill="url(#post)"/>'
            f'<rect x="{W - POST}" y="0" width="{POST}" height="{H}" fill="url(#post_r)"/>'
            # The transom: waves carved through a board, the night behind.
            f'<rect x="0" y="0" width="{W}" height="{o.y}" fill="{NIGHT["wood"]}"/>'
            f'<rect x="{t.x}" y="{t.y}" width="{t.width}" height="{t.height}" fill="{PALETTE["indigo_base"]}"/>'
            f'<rect x="{t.x}" y="{t.y}" width="{t.width}" height="{t.height}" fill="url(#transom)"/>'
            f'<circle cx="{mx}" cy="{my}" r="{t.height / 2 - 14}" fill="{PALETTE["indigo_base"]}" '
            f'stroke="{PALETTE["gold"]}" stroke-width="5"/>'
            f'<rect x="{t.x}" y="{t.y}" width="{t.width}" height="{t.height}" fill="none" stroke="{dark}" '
            'stroke-width="12"/>'
            f'<rect x="0" y="0" width="{W}" height="36" fill="{dark}"/>'
            f'<rect x="0" y="{o.y - 70}" width="{W}" height="70" fill="{wood}"/>'
            f'<path d="M0 {o.y - 4} H{W}" stroke="{dark}" stroke-width="8"/>'
            f'<path d="M0 {o.y - 66} H{W}" stroke="{light}" stroke-width="3" opacity="0.6"/>'
            + andon)


def _transom_rabbit():
    """The rabbit carved in the transom's round window, in gold."""
    cx, cy = TRANSOM.centre
    return (f'<g transform="translate({cx} {cy + 8}) scale(0.9)" fill="{PALETTE["gold"]}">'
            '<ellipse cx="0" cy="10" rx="34" ry="24"/><circle cx="30" cy="-10" r="18"/>'
            '<ellipse cx="22" cy="-40" rx="6" ry="22" transform="rotate(-25 22 -40)"/>'
            '<ellipse cx="32" cy="-42" rx="6" ry="22" transform="rotate(-8 32 -42)"/>'
            f'<circle cx="36" cy="-12" r="3" fill="{PALETTE["indigo_base"]}"/></g>')


def _vignette():
    """The lamp's light falling off into the picture's corners."""
    return (f'<defs><radialGradient id="vignette" cx="0.5" cy="0.5" r="0.72">'
            f'<stop offset="0.6" stop-color="{PALETTE["indigo_base"]}" stop-opacity="0"/>'
            f'<stop offset="1" stop-color="{PALETTE["indigo_base"]}" stop-opacity="0.5"/></radialGradient></defs>'
            f'<rect width="{W}" height="{H}" fill="url(#vignette)"/>')


def _glints(box, count, seed):
    """Gold glints in the air over the rabbits, as if the night were glad."""
    rng = random.Random(seed)
    marks = []
    for _ in range(count):
        x, y = rng.uniform(box.x, box.right), rng.uniform(box.y, box.y + box.height)
        marks.append(f'<path d="{night.glint(x, y, rng.uniform(3, 6))}"/>')
    return f'<g fill="{PALETTE["gold_light"]}" opacity="0.85">{"".join(marks)}</g>'


def _ending_body():
    """The whole picture, back to front: the night and the moon, the garden,
    the veranda with its rabbits, the room round the opening."""
    return (f'<defs>{night.fur_gradient()}</defs>'
            + _sky() + night.moon(*MOON) + _mists() + _garden() + _veranda()
            + _offering(385, 1975) + _lantern(900, 1990) + _eight_rabbits()
            + _glints(Rect(462, 1770, 306, 90), 9, seed=12) + _tatami_things()
            + _room() + _transom_rabbit() + _vignette())


def ending_picture():
    """The escape under the moon, the whole of it."""
    return svg(W, H, _ending_body(), [])


def ending_detail():
    """The bonus framing's tile, twice as fine, to lay over the picture."""
    d, k = DETAIL, DETAIL_SCALE
    return svg(int(d.width * k), int(d.height * k),
               f'<g transform="scale({k}) translate({-d.x} {-d.y})">{_ending_body()}</g>', [])


# ---- words ------------------------------------------------------------------------
# Drawn into their pictures in the brush face, on the night, with the kit's
# halo under the letters; a veil darkens the sky behind a block of words.
_WORDS_DEFS = f"""<defs>
<radialGradient id="veil" cx="0.5" cy="0.5" r="0.5">
  <stop offset="0" stop-color="{PALETTE['indigo_base']}" stop-opacity="0.7"/>
  <stop offset="0.55" stop-color="{PALETTE['indigo_base']}" stop-opacity="0.5"/>
  <stop offset="0.85" stop-color="{PALETTE['indigo_base']}" stop-opacity="0.12"/>
  <stop offset="1" stop-color="{PALETTE['indigo_base']}" stop-opacity="0"/>
</radialGradient>
</defs>"""


def _text(y, size, content, fill, weight="normal", spacing=0):
    """A line of words in the brush face, centred across the screen."""
    return (f'<text x="{SCREEN[0] / 2}" y="{y}" text-anchor="middle" font-family="{FONT_DISPLAY}" '
            f'font-weight="{weight}" '
            f'font-size="{size}" letter-spacing="{spacing}" fill="{fill}">{content}</text>')


def _rule(y, half_gap, reach=150):
    """Gold hairlines either side of the middle, each ending in a small
    diamond towards it, half_gap from the middle."""
    mid, d = SCREEN[0] / 2, 5
    parts = []
    for side in (-1, 1):
        inner, outer = mid + side * half_gap, mid + side * (half_gap + reach)
        parts.append(f'<path d="M{outer} {y} H{inner}" stroke="{PALETTE["gold"]}" stroke-width="1.6"/>'
                     f'<path d="M{inner - d} {y} L{inner} {y - d} L{inner + d} {y} L{inner} {y + d} Z" '
                     f'fill="{PALETTE["gold"]}"/>')
    return "".join(parts)


def _hint(y, content):
    """What a tap does now, small and quiet under the words."""
    return f'<g opacity="0.8">{_text(y, 21, content, PALETTE["paper"], spacing=1)}</g>'


def _words(top, height, lines):
    """Words on a band of the screen, from top down for height, on a soft
    veil of night that fades to nothing at the band's edges; lines are SVG
    drawn from the band's top. The picture is the whole screen, clear
    beyond the band, because the game makes it the tap that goes on: a
    tap anywhere does."""
    w, h = SCREEN
    body = (_WORDS_DEFS
            + f'<g transform="translate(0 {top})">'
            + f'<ellipse cx="{w / 2}" cy="{height / 2}" rx="{w / 2}" ry="{height / 2}" fill="url(#veil)"/>'
            + f'<g filter="url(#halo)">{"".join(lines)}</g></g>')
    return svg(w, h, body, ["stamp", "halo", "moonlit"])


# Each band of words: how far below the screen's top, and how tall. The
# ending's sits under the moon and above the panel; the bonus ending's
# over the garden's dark, above the rabbits.
SENTENCE_BAND = (530, 340)
GINGER_BAND = (14, 320)


def sentence():
    """The ending's words: the escape, and what became of the princess."""
    gold, paper = PALETTE["gold_light"], PALETTE["paper"]
    return _words(*SENTENCE_BAND, [
        _text(66, 46, "你逃出了月见之间！", "url(#moonlit)", "bold", 4),
        _text(104, 25, "You escaped the moon-viewing room!", gold, spacing=1),
        _rule(132, 28), seal(SCREEN[0] / 2, 132, 30, "月"),
        _text(178, 26, "原来公主是一只狸猫变的，", paper),
        _text(212, 26, "月亮上的兔子们捣着年糕为你庆祝。", paper),
        _text(246, 21, "The princess was a raccoon dog in disguise,", gold),
        _text(274, 21, "and the moon's rabbits pound mochi for you.", gold),
        # The hint lies where the thanks panel comes in: the panel, drawn
        # over the words, covers it as it fades in, so the hint is gone
        # once a tap no longer goes on.
        _hint(HINT_Y - SENTENCE_BAND[0], "点击继续 · Tap to continue"),
    ])


def ginger():
    """The bonus ending's words: every rabbit found, and thanks."""
    gold, paper = PALETTE["gold_light"], PALETTE["paper"]
    return _words(*GINGER_BAND, [
        _text(70, 44, "八只小兔子全都找到了！", "url(#moonlit)", "bold", 3),
        _text(108, 25, "You found all eight mischievous rabbits!", gold, spacing=1),
        _rule(136, 28), seal(SCREEN[0] / 2, 136, 30, "兎"),
        _text(184, 26, "谢谢你陪我们度过这个热闹的月夜。", paper),
        _text(218, 21, "Thank you for a merry night under the moon.", gold),
        _hint(290, "点击回到标题 · Tap to return to the title"),
    ])


# ---- the ending's panels -------------------------------------------------------------
# The panel that closes the ending: thanks, and the key back to the title.
PANEL = Panel(width=470, height=180)
PANEL_WORDS_Y = 128                  # from the body's foot, y up
KEY_Y = 60
WIDE_KEY = (300, layout.BUTTON["size"][1])
# At the screen's foot, clear of the words above.
PANEL_CENTRE_Y = 130
# The ending's hint, from the screen's top: on the panel's middle line.
HINT_Y = SCREEN[1] - PANEL_CENTRE_Y + 7


def wide_key(pressed):
    """The title key, wider than the frame's so that its title fits in both
    languages at the frame's size."""
    return button(*WIDE_KEY, "primary", pressed)


def _key(name, picture, centre, title, font_size=layout.BUTTON["font_size"]):
    """One of a panel's keys. It starts untouchable: the panel stays clear
    until the game makes its keys answer, so no tap on the unseen panel
    ends the ending early."""
    return {"kind": "button", "name": name, "file": f"{picture}.png", "pressedFile": f"{picture}_pressed.png",
            "title": title, "fontSize": font_size, "textColor": rgb("paper"),
            "position": PANEL.to_node_space(*centre), "touchEnabled": False}


def _panel(name, keys):
    return {"kind": "image", "name": name, "file": "end_panel.png", "opacity": 0,
            "position": [SCREEN[0] // 2, PANEL_CENTRE_Y],
            "children": [{"kind": "text", "name": "words", "text": "谢谢游玩 · Thanks for playing",
                          "fontSize": 26, "textColor": rgb("ink"),
                          "position": PANEL.to_node_space(PANEL.width / 2, PANEL_WORDS_Y)}] + keys}


def frame_panel():
    """The ending's panel, which the game fades in after the words: the key
    back to the title. The game hides its review key (opacity 0) and yet
    lets it answer, so it lies under the title key, which takes its taps:
    an unseen key that opened a page would surprise the player."""
    mid = (PANEL.width / 2, KEY_Y)
    return _panel("frame", [
        _key("review", "ui_button_secondary", mid, "评价 Review"),
        _key("title", "end_key_wide", mid, "回到标题 · Title"),
    ])


def review_panel():
    """The bonus ending's panel. The game goes back to the title as soon as
    its words are tapped, so this one is never faded in; it stays clear and
    its keys untouchable. Were it shown, it would offer both keys."""
    spread = layout.BUTTON["spread"] - 10
    return _panel("review", [
        _key("review", "ui_button_secondary", (PANEL.width / 2 - spread, KEY_Y), "评价 Review", 26),
        _key("title", "ui_button_primary", (PANEL.width / 2 + spread, KEY_Y), "标题 Title", 26),
    ])


# ---- the scene files ---------------------------------------------------------------

def clear_scene():
    """The ending. The game finds "clear_back" (it scales and moves it, see
    VIEWS), "frame" or "review" (the panel it fades in and makes
    touchable; the other stays clear), "sentence" or "ginger" (the words it
    fades in once the picture has settled, and makes the tap that goes on),
    each panel's "title" and "review" keys, and "image", which it looks up
    and leaves alone. Everything but the picture starts clear."""
    d = DETAIL
    return document("ClearScene", [
        {"kind": "image", "name": "clear_back", "file": "end_back.jpg", "position": point(*HOME), "children": [
            # The bonus framing's tile, drawn twice as fine, where it lies
            # in the picture (the node's space is y up).
            {"kind": "image", "name": "detail", "file": "end_detail.jpg", "anchor": [0, 0],
             "size": [d.width, d.height], "position": point(d.x, H - d.y - d.height)}]},
        {"kind": "image", "name": "sentence", "file": "end_sentence.png", "opacity": 0, "position": point(*HOME)},
        {"kind": "image", "name": "ginger", "file": "end_ginger.png", "opacity": 0, "position": point(*HOME)},
        frame_panel(),
        review_panel(),
        {"kind": "image", "name": "image", "visible": False},
    ])


# ---- the credits ---------------------------------------------------------------
CREDIT_MOON = (320, 236, 120)


def credit_back():
    """The credits' night: the moon high with its rabbits, gold mist, the
    hills and pampas low, and the middle left calm for the words."""
    w, h = SCREEN
    return svg(w, h, (f'<defs>{night.sky_gradient("sky", h * 0.86)}</defs>'
                      f'<rect width="{w}" height="{h}" fill="url(#sky)"/>'
                      + night.stars(random.Random(3), (0, 0, w, h * 0.8), 120,
                                    keep_clear=(*CREDIT_MOON[:2], 190))
                      + night.moon(*CREDIT_MOON)
                      + night.mist(-40, 330, 260, 24, [(60, 20, 220)])
                      + night.mist(420, 300, 260, 24, [(-70, 20, 250)])
                      + night.hills(w, 940, 1040, seed=11)
                      + night.pampas(70, h + 10, 300, 0.5, seed=5, plumes=4, scale=0.9)
                      + night.pampas(575, h + 10, 280, -0.5, seed=6, plumes=4, scale=0.9)), [])


def credit_words():
    """The credits page, the whole screen so that a tap anywhere answers:
    the game's name, who made it and how, and thanks."""
    w, h = SCREEN
    gold, paper = PALETTE["gold_light"], PALETTE["paper"]

    def entry(y, heading, chinese, english):
        return (_text(y, 22, heading, PALETTE["gold"], spacing=2)
                + _text(y + 40, 30, chinese, paper)
                + _text(y + 74, 23, english, gold))

    return svg(w, h, _WORDS_DEFS + '<g filter="url(#halo)">'
               + _text(432, 38, "月见之间", "url(#gold)", "bold", 14)
               + _rule(418, 104, 120)
               + _text(528, 96, "Tovrin", "url(#moonlit)", "bold")
               + entry(600, "制作 · Made by", "Tovrin 制作组", "the Tovrin team")
               + entry(724, "画面 · Pictures", "用代码绘制，只用自由软件", "Drawn in code with free tools")
               + entry(848, "音乐与音效 · Music and sounds", "用代码谱写", "Composed in code")
               + _text(990, 32, "谢谢游玩！", "url(#moonlit)", "bold", 4)
               + _text(1026, 23, "Thank you for playing!", gold, spacing=1)
               + "</g>" + seal(w / 2 + 190, 522, 40, "兎")
               + _hint(1100, "点击回到标题 · Tap to return to the title"), ["gold", "stamp", "halo", "moonlit"])


def credit_scene():
    """The credits. The game finds "sentence" and, after 3 s, makes a tap
    on it go back to the title: it covers the screen."""
    return document("CreditScene", [
        {"kind": "image", "name": "back", "file": "credit_back.jpg", "position": point(*HOME)},
        {"kind": "image", "name": "sentence", "file": "credit_words.png", "position": point(*HOME)},
    ])


# ---- the splash ------------------------------------------------------------------
SPLASH_MOON = (320, 500, 118)


def splash():
    """The mark, alone on the night: the full moon with its rabbits in a
    gold ring, and the name under it."""
    w, h = SCREEN
    cx, cy, r = SPLASH_MOON
    return svg(w, h, (f'<defs>{night.sky_gradient("sky", h)}</defs>'
                      f'<rect width="{w}" height="{h}" fill="url(#sky)"/>'
                      + night.stars(random.Random(9), (0, 0, w, h), 90, keep_clear=(cx, cy, r * 2))
                      + night.moon(cx, cy, r)
                      + f'<circle cx="{cx}" cy="{cy}" r="{r + 16}" fill="none" stroke="url(#gold)" stroke-width="4"/>'
                      f'<circle cx="{cx}" cy="{cy}" r="{r + 26}" fill="none" stroke="{PALETTE["gold"]}" '
                      f'stroke-width="1.4" opacity="0.6"/>'
                      + _WORDS_DEFS + '<g filter="url(#halo)">'
                      + _text(cy + r + 160, 104, "Tovrin", "url(#moonlit)", "bold", 2)
                      + _rule(cy + r + 206, 92, 110)
                      + _text(cy + r + 218, 30, "月见之间", "url(#gold)", "bold", 12) + "</g>"),
               ["gold", "halo", "moonlit"])


def splash_scene():
    """The splash. The game fades "splash" in over 2 s, so it starts clear,
    then goes on to the title."""
    return document("SplashScene", [
        {"kind": "image", "name": "splash", "file": "splash.jpg", "position": point(*HOME), "opacity": 0},
    ])


# ---- what the build makes ---------------------------------------------------------

def check():
    """Stops the build when the ending's composition no longer fits the
    framings the game moves it through, or a tap target breaks its rule."""
    whole = VIEWS["whole"].region()
    assert (whole.x, whole.y, whole.width, whole.height) == (0, 0, W, H), \
        "at half size the picture must fill the screen"
    for name, view in VIEWS.items():
        r = view.region()
        assert r.x >= 0 and r.y >= 0 and r.right <= W and r.y + r.height <= H, f"the {name} framing leaves the picture"
    bonus = VIEWS["bonus"].region()
    assert DETAIL.x <= bonus.x and DETAIL.right >= bonus.right and DETAIL.y <= bonus.y and \
        DETAIL.y + DETAIL.height >= bonus.y + bonus.height, "the fine tile must cover the bonus framing"
    mx, my, mr = MOON
    for name in ("opening", "ending"):
        r = VIEWS[name].region()
        assert r.x <= mx - mr and mx + mr <= r.right and r.y <= my - mr and my + mr <= r.y + r.height, \
            f"the moon must be whole in the {name} framing"
    # The words are read, then tapped; the panel comes after, below them.
    panel_top = PANEL_CENTRE_Y + PANEL.picture_size[1] / 2
    top, height = SENTENCE_BAND
    assert SCREEN[1] - top - height >= panel_top, "the ending's words and panel overlap"
    # The hint's words, about 340 x 24 points round their baseline, lie on
    # the panel's paper (its body, centred by the picture's middle).
    body_middle = SCREEN[1] - (PANEL_CENTRE_Y - PANEL.picture_size[1] / 2 + PANEL.body_origin[0] + PANEL.height / 2)
    assert abs(HINT_Y - 8 - body_middle) + 12 <= PANEL.height / 2 - 20 and 170 <= PANEL.width / 2 - 20, \
        "the thanks panel must cover the ending's hint"
    assert min(WIDE_KEY) >= layout.MIN_TAP
    assert WIDE_KEY[0] >= layout.BUTTON["size"][0], "the title key must cover the review key under it"


# Below res/. The names are bare and unique across it, as everywhere.
PICTURES = {
    "ClearScene/end_back.jpg": ending_picture,
    "ClearScene/end_detail.jpg": ending_detail,
    "ClearScene/end_sentence.png": sentence,
    "ClearScene/end_ginger.png": ginger,
    "ClearScene/end_panel.png": PANEL.svg,
    "ClearScene/end_key_wide.png": lambda: wide_key(False),
    "ClearScene/end_key_wide_pressed.png": lambda: wide_key(True),
    "CreditScene/credit_back.jpg": credit_back,
    "CreditScene/credit_words.png": credit_words,
    "SplashScene/splash.jpg": splash,
}

SCENES = {
    "ClearScene/ClearScene.csb": clear_scene,
    "CreditScene/CreditScene.csb": credit_scene,
    "SplashScene/SplashScene.csb": splash_scene,
}
