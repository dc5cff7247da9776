"""The night outside the room, drawn as flat shapes in the interface's style:
the sky, the full moon with its rabbits pounding mochi, gold mist, pampas
grass, the garden, the veranda, and the creatures of the story (the round
white rabbits and the raccoon dog who played the princess). The ending, the
credits and the splash are composed from these (endings.py).

SVG coordinates (y down), in the points of whatever picture draws them.
Each piece returns SVG markup; a piece that needs gradients or filters
carries its own, with ids it is given or that are its own name, so that one
picture can hold several.
"""

import math
import random

from style import PALETTE

# The illustration's own colours, beyond the interface's palette: the wood
# and tatami of the room as the lamp lights them, the garden as the moon
# does, and the raccoon dog's fur.
NIGHT = {
    "sky_top": "#0a0f27",
    "sky_mid": "#17214b",
    "sky_low": "#2d3d7c",
    "sky_horizon": "#41549a",
    "hill_far": "#212f62",
    "hill_near": "#141d41",
    "garden": "#10183a",
    "leaf": "#18244a",
    "leaf_lit": "#4b5c9c",
    "moonlit_sky": "#8797d6",
    "moon_core": "#fffcf0",
    "moon_rim": "#f1dea6",
    "moon_sea": "#e4cf95",
    "moon_shadow": "#cfb06e",
    "mist": "#33427c",
    "wood_dark": "#3a2718",
    "wood": "#6e4a2c",
    "wood_light": "#a8794a",
    "wood_pale": "#d9b47c",
    "board_moonlit": "#3b3552",
    "board_lamplit": "#a9784a",
    "shoji": "#f3e2b8",
    "tatami": "#b3aa6e",
    "tatami_dark": "#8a8150",
    "lamp": "#fff3cf",
    "fur_brown": "#8b6a48",
    "fur_dark": "#4a3526",
    "fur_belly": "#e3cfaa",
    "stone": "#2a3566",
}


def sky_gradient(gid, height):
    """The night deepening upwards: lightest at the horizon, almost black at
    the top, over a height of the picture."""
    return (f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="{height}">'
            f'<stop offset="0" stop-color="{NIGHT["sky_top"]}"/>'
            f'<stop offset="0.45" stop-color="{NIGHT["sky_mid"]}"/>'
            f'<stop offset="0.82" stop-color="{NIGHT["sky_low"]}"/>'
            f'<stop offset="1" stop-color="{NIGHT["sky_horizon"]}"/></linearGradient>')


def glint(x, y, size):
    """The path of a four-pointed glint at (x, y), its points size away,
    its sides curving in."""
    return (f'M{x:.1f} {y - size:.1f} Q{x:.1f} {y:.1f} {x + size:.1f} {y:.1f} Q{x:.1f} {y:.1f} {x:.1f} {y + size:.1f} '
            f'Q{x:.1f} {y:.1f} {x - size:.1f} {y:.1f} Q{x:.1f} {y:.1f} {x:.1f} {y - size:.1f} Z')


def stars(rng, box, count, keep_clear=None):
    """Stars scattered over a box (x, y, width, height): most of them faint
    points, a few brighter with a four-pointed glint. None within the circle
    keep_clear (cx, cy, r), where the moon outshines them."""
    x0, y0, w, h = box
    marks = []
    while len(marks) < count:
        x, y = rng.uniform(x0, x0 + w), rng.uniform(y0, y0 + h)
        if keep_clear and math.hypot(x - keep_clear[0], y - keep_clear[1]) < keep_clear[2]:
            continue
        # Fainter towards the horizon, where the sky is lighter.
        fade = 1 - 0.6 * (y - y0) / h
        if rng.random() < 0.06:
            marks.append(f'<path d="{glint(x, y, rng.uniform(5, 9))}" fill="{PALETTE["gold_light"]}" '
                         f'opacity="{0.9 * fade:.2f}"/>')
        else:
            marks.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{rng.choice([0.9, 1.2, 1.5, 2.0])}" '
                         f'fill="{PALETTE["paper"]}" opacity="{rng.uniform(0.35, 0.9) * fade:.2f}"/>')
    return "".join(marks)


def moon(cx, cy, r, gid="moon"):
    """The full moon: a warm white disc in a wide glow of paler sky, its
    seas faint, and on its face the rabbits pounding mochi."""
    defs = (f'<radialGradient id="{gid}_glow" cx="{cx}" cy="{cy}" r="{r * 3.2}" gradientUnits="userSpaceOnUse">'
            f'<stop offset="0.3" stop-color="{NIGHT["moonlit_sky"]}" stop-opacity="0.55"/>'
            f'<stop offset="0.55" stop-color="{NIGHT["moonlit_sky"]}" stop-opacity="0.16"/>'
            f'<stop offset="1" stop-color="{NIGHT["moonlit_sky"]}" stop-opacity="0"/></radialGradient>'
            f'<radialGradient id="{gid}_face" cx="0.42" cy="0.38" r="0.68">'
            f'<stop offset="0" stop-color="{NIGHT["moon_core"]}"/><stop offset="0.72" stop-color="#fbf1d2"/>'
            f'<stop offset="1" stop-color="{NIGHT["moon_rim"]}"/></radialGradient>'
            f'<clipPath id="{gid}_disc"><circle cx="{cx}" cy="{cy}" r="{r}"/></clipPath>'
            f'<filter id="{gid}_blur" x="-50%" y="-50%" width="200%" height="200%">'
            f'<feGaussianBlur stdDeviation="{r * 0.08:.1f}"/></filter>')
    seas = "".join(f'<ellipse cx="{cx + dx * r:.1f}" cy="{cy + dy * r:.1f}" rx="{rx * r:.1f}" ry="{ry * r:.1f}" '
                   f'transform="rotate({a} {cx + dx * r:.1f} {cy + dy * r:.1f})"/>'
                   for dx, dy, rx, ry, a in ((-0.5, -0.5, 0.26, 0.16, -20), (0.5, -0.46, 0.22, 0.15, 25),
                                             (0.62, 0.3, 0.16, 0.26, 10), (-0.64, 0.3, 0.15, 0.22, -5)))
    return (f'<defs>{defs}</defs>'
            f'<circle cx="{cx}" cy="{cy}" r="{r * 3.2}" fill="url(#{gid}_glow)"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r * 1.05}" fill="{PALETTE["gold_light"]}" opacity="0.6" '
            f'filter="url(#{gid}_blur)"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#{gid}_face)"/>'
            f'<g clip-path="url(#{gid}_disc)">'
            f'<g fill="{NIGHT["moon_sea"]}" opacity="0.4" filter="url(#{gid}_blur)">{seas}</g>'
            # A group's opacity, so that the rabbits' overlapping parts are
            # one shadow.
            f'<g transform="translate({cx} {cy + r * 0.42:.1f}) scale({r * 0.0082:.4f})" fill="{NIGHT["moon_shadow"]}" '
            f'opacity="0.5">{_moon_rabbits(NIGHT["moon_shadow"], "#fbf1d2")}</g></g>')


def _moon_rabbit(eye):
    """A rabbit in profile, facing right, as a shadow on the moon: about 90
    units tall with its feet at 0, sitting up, its long ears laid back."""
    return ('<ellipse cx="-4" cy="-24" rx="21" ry="24" transform="rotate(-12 -4 -24)"/>'   # haunch and back
            '<ellipse cx="8" cy="-46" rx="13" ry="16" transform="rotate(25 8 -46)"/>'      # chest
            '<ellipse cx="18" cy="-66" rx="14" ry="12" transform="rotate(15 18 -66)"/>'    # head
            '<ellipse cx="0" cy="-90" rx="5" ry="20" transform="rotate(-40 0 -90)"/>'
            '<ellipse cx="8" cy="-93" rx="5" ry="20" transform="rotate(-24 8 -93)"/>'
            '<ellipse cx="6" cy="-3" rx="17" ry="4.5"/>'                                   # hind foot
            '<circle cx="-25" cy="-18" r="7"/>'                                           # tail
            f'<circle cx="23" cy="-69" r="2.4" fill="{eye}"/>')


def _moon_rabbits(shadow, eye):
    """The pair on the moon's face, some 130 units wide and tall, their
    feet at 0: on the left one lifts the mallet over the mortar;
    on the right the other turns the mochi with a paw."""
    mortar = ('<path d="M-20 -34 L20 -34 L15 0 L-15 0 Z"/>'
              '<rect x="-24" y="-40" width="48" height="8" rx="3"/>'
              '<ellipse cx="0" cy="-42" rx="15" ry="7"/>')          # the mochi, heaped
    mallet = (f'<path d="M-40 -58 L-14 -112" stroke="{shadow}" stroke-width="5" stroke-linecap="round"/>'
              '<rect x="-32" y="-124" width="38" height="18" rx="5" transform="rotate(26 -13 -115)"/>')
    lifted_paws = '<ellipse cx="-36" cy="-62" rx="5" ry="11" transform="rotate(30 -36 -62)"/>'
    turning_paw = '<ellipse cx="20" cy="-44" rx="9" ry="4.5" transform="rotate(20 20 -44)"/>'
    return (f'<g transform="translate(-56 0)">{_moon_rabbit(eye)}</g>' + mallet + lifted_paws + mortar
            + f'<g transform="translate(50 0) scale(-0.92 0.92)">{_moon_rabbit(eye)}</g>'
            + turning_paw)


def mist(x, y, width, height, steps, fill=None, rim=None):
    """A band of mist as old screens paint it: long rounded bars in steps,
    one over another, outlined once around the whole in gold. steps lists
    (dx, dy, width) for each bar after the first, from the band's (x, y)."""
    fill = fill or NIGHT["mist"]
    rim = rim or PALETTE["gold"]
    bars = [(0, 0, width)] + list(steps)
    shapes = []
    for dx, dy, w in bars:
        r = height / 2
        shapes.append(f'M{x + dx + r:.1f} {y + dy:.1f} H{x + dx + w - r:.1f} '
                      f'A{r:.1f} {r:.1f} 0 0 1 {x + dx + w - r:.1f} {y + dy + height:.1f} '
                      f'H{x + dx + r:.1f} A{r:.1f} {r:.1f} 0 0 1 {x + dx + r:.1f} {y + dy:.1f} Z')
    # The rim is every bar's outline drawn wide, then covered by all the
    # fills: what stays is the outline of the union.
    outline = "".join(f'<path d="{d}" fill="none" stroke="{rim}" stroke-width="5"/>' for d in shapes)
    body = "".join(f'<path d="{d}" fill="{fill}"/>' for d in shapes)
    sheen = "".join(f'<path d="M{x + dx + height:.1f} {y + dy + height * 0.3:.1f} H{x + dx + w - height:.1f}" '
                    f'stroke="{PALETTE["gold_light"]}" stroke-width="1.4" opacity="0.35"/>' for dx, dy, w in bars)
    return f'<g opacity="0.88">{outline}{body}{sheen}</g>'


def hills(width, top, bottom, seed):
    """Two ranges of low wooded hills: a far one, paler in the moonlight,
    and a near one, dark, with the round crowns of trees along its ridge.
    Their ridges lie between top and bottom; the near range is filled down
    to bottom + 400, under whatever is drawn in front."""
    rng = random.Random(seed)

    def ridge(y0, amplitude, bumps):
        points = [(0, y0)]
        for i in range(1, bumps + 1):
            points.append((width * i / bumps, y0 + rng.uniform(-amplitude, amplitude)))
        d = f"M-20 {bottom + 400} L-20 {points[0][1]:.1f}"
        for (xa, ya), (xb, yb) in zip(points, points[1:]):
            d += f" Q{(xa + xb) / 2:.1f} {min(ya, yb) - amplitude * 0.8:.1f} {xb:.1f} {yb:.1f}"
        return d + f" L{width + 20} {bottom + 400} Z"

    far = ridge(top + (bottom - top) * 0.25, (bottom - top) * 0.25, 5)
    near_y = top + (bottom - top) * 0.7
    near = ridge(near_y, (bottom - top) * 0.12, 7)
    crowns = "".join(f'<circle cx="{x:.1f}" cy="{near_y + rng.uniform(-6, 10):.1f}" r="{rng.uniform(16, 34):.1f}"/>'
                     for x in range(0, width + 40, 38))
    return (f'<path d="{far}" fill="{NIGHT["hill_far"]}"/>'
            f'<g fill="{NIGHT["hill_near"]}">{crowns}<path d="{near}"/></g>')


def pampas(x, ground, height, lean, seed, plumes=5, scale=1.0):
    """A clump of pampas grass, the plant of the moon-viewing night: dark
    blades arching out of the ground, and tall stems whose feathery plumes,
    lit by the moon behind them, droop with the breeze (lean, -1 to 1)."""
    rng = random.Random(seed)
    parts = []
    for _ in range(int(14 * scale)):
        # A blade: a long tapering crescent, curving away from the clump.
        side = rng.choice((-1, 1))
        length = height * rng.uniform(0.35, 0.7)
        spread = side * length * rng.uniform(0.25, 0.8) + lean * length * 0.3
        bx = x + rng.uniform(-8, 8) * scale
        w = rng.uniform(3.5, 6.5) * scale
        tip = (bx + spread, ground - length * rng.uniform(0.6, 0.95))
        mid = (bx + spread * 0.15, ground - length * 0.75)
        parts.append(f'<path d="M{bx - w:.1f} {ground} Q{mid[0] - w:.1f} {mid[1]:.1f} {tip[0]:.1f} {tip[1]:.1f} '
                     f'Q{mid[0] + w:.1f} {mid[1] + w * 2:.1f} {bx + w:.1f} {ground} Z" fill="{NIGHT["leaf"]}" '
                     f'stroke="{NIGHT["leaf_lit"]}" stroke-width="{0.8 * scale:.1f}" stroke-opacity="0.6"/>')
    for i in range(plumes):
        h = height * rng.uniform(0.75, 1.0)
        bx = x + (i - plumes / 2) * 7 * scale
        sway = lean * h * rng.uniform(0.2, 0.38) + rng.uniform(-12, 12) * scale
        tip = (bx + sway, ground - h)
        ctrl = (bx + sway * 0.1, ground - h * 0.6)
        parts.append(f'<path d="M{bx:.1f} {ground} Q{ctrl[0]:.1f} {ctrl[1]:.1f} {tip[0]:.1f} {tip[1]:.1f}" '
                     f'fill="none" stroke="{PALETTE["gold_dark"]}" stroke-width="{1.8 * scale:.1f}"/>')
        parts.append(_plume(tip, lean or 0.3, h * 0.22, rng, scale))
    return "".join(parts)


def _plume(tip, lean, length, rng, scale):
    """A pampas plume: a spine bending over from the stem's tip with fine
    silky threads combed back from it, pale gold, the brightest where the
    moonlight catches them."""
    tx, ty = tip
    direction = 1 if lean >= 0 else -1
    # The spine droops outwards over the plume's length.
    end = (tx + direction * length * 0.55, ty + length * 0.7)
    threads = []
    for k in range(int(16 * max(scale, 0.6))):
        t = k / 16
        px = tx + (end[0] - tx) * t
        py = ty + (end[1] - ty) * t - math.sin(t * math.pi) * length * 0.12
        reach = length * (0.18 + 0.3 * math.sin(t * math.pi + 0.4)) * rng.uniform(0.7, 1.1)
        for side in (-1, 1):
            angle = math.radians(70 + side * rng.uniform(15, 40))
            dx, dy = direction * math.cos(angle) * reach * side * 0.6, math.sin(angle) * reach
            threads.append(f'M{px:.1f} {py:.1f} q{dx * 0.3:.1f} {dy * 0.6:.1f} {dx:.1f} {dy:.1f}')
    return (f'<path d="M{tx:.1f} {ty:.1f} Q{tx + direction * length * 0.1:.1f} {ty + length * 0.4:.1f} '
            f'{end[0]:.1f} {end[1]:.1f}" fill="none" stroke="{PALETTE["gold"]}" stroke-width="{1.6 * scale:.1f}"/>'
            f'<path d="{" ".join(threads)}" fill="none" stroke="{PALETTE["gold_light"]}" '
            f'stroke-width="{1.1 * scale:.1f}" stroke-linecap="round" opacity="0.85"/>')


def pond(cx, cy, rx, ry, moon_x):
    """A still garden pond, pale with the sky, where the full moon lies in
    broken gold lines."""
    lines = []
    rng = random.Random(4)
    for k in range(9):
        y = cy - ry * 0.6 + k * ry * 0.15
        half = rx * 0.16 * (1 - abs(k - 3) / 7) * rng.uniform(0.7, 1.2)
        lines.append(f'<path d="M{moon_x - half:.1f} {y:.1f} H{moon_x + half:.1f}" stroke="{PALETTE["gold_light"]}" '
                     f'stroke-width="{2.6 - k * 0.15:.1f}" stroke-linecap="round" opacity="{0.9 - k * 0.07:.2f}"/>')
    return (f'<ellipse cx="{cx}" cy="{cy}" rx="{rx + 10}" ry="{ry + 5}" fill="{NIGHT["stone"]}"/>'
            f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{NIGHT["sky_low"]}"/>'
            f'<ellipse cx="{cx}" cy="{cy - ry * 0.25:.1f}" rx="{rx * 0.9:.1f}" ry="{ry * 0.55:.1f}" '
            f'fill="{NIGHT["sky_horizon"]}" opacity="0.5"/>' + "".join(lines))


def stone_lantern(cx, base, size):
    """A garden's stone lantern in silhouette, its fire box lit."""
    s = size / 100
    return (f'<g transform="translate({cx} {base}) scale({s:.3f})">'
            f'<ellipse cx="0" cy="-52" rx="34" ry="26" fill="{PALETTE["gold_light"]}" opacity="0.18"/>'
            f'<g fill="{NIGHT["stone"]}">'
            '<rect x="-22" y="-8" width="44" height="8" rx="2"/>'
            '<rect x="-8" y="-36" width="16" height="30"/>'
            '<path d="M-24 -38 H24 L18 -44 H-18 Z"/>'
            '<rect x="-16" y="-66" width="32" height="24"/>'
            '<path d="M-32 -66 Q0 -84 32 -66 L22 -72 Q0 -90 -22 -72 Z"/>'
            '<circle cx="0" cy="-88" r="6"/></g>'
            f'<rect x="-8" y="-62" width="16" height="16" fill="{PALETTE["gold_light"]}"/>'
            f'<rect x="-8" y="-62" width="16" height="16" fill="{PALETTE["gold"]}" opacity="0.45"/></g>')


def rabbit(cx, feet, size, facing=1, pose="sit", gid="fur"):
    """One of the round white rabbits, sitting, in three-quarter view: a
    plump body, a round head three quarters its width, ears as long as the
    head is wide, lined with pink, red eyes, rosy cheeks, a pink nose, and
    the vermilion scarf every mischievous rabbit wears: the room's toy
    rabbit, drawn flat. size is
    its height to the ear tips; facing 1 looks right, -1 left. pose sets
    the paws: "sit" (folded at the chest), "wave" (one raised), "cheer"
    (both raised), "hold" (held out in front, for something to carry),
    "pound" (both out to one side, round a mallet's handle). The
    gradient gid (fur_gradient) shades the fur."""
    s = size / 100
    fur, shade, ink = f"url(#{gid})", PALETTE["fur_shade"], PALETTE["ink"]
    line = f'stroke="{shade}" stroke-width="1.6"'
    ear = (f'<ellipse cx="0" cy="-15" rx="7" ry="19" fill="{fur}" {line}/>'
           f'<ellipse cx="0" cy="-14" rx="3.4" ry="13.5" fill="{PALETTE["blush"]}"/>')
    paws = {
        "sit": [(-10, -38, 0), (12, -38, 0)],
        "wave": [(-10, -38, 0), (36, -86, -35)],
        "cheer": [(-30, -88, 25), (36, -90, -25)],
        "hold": [(-8, -44, 70), (16, -44, 70)],
        "pound": [(24, -46, -40), (32, -52, -40)],
    }[pose]
    paw_marks = "".join(f'<ellipse cx="{px}" cy="{py}" rx="7" ry="9.5" transform="rotate({a} {px} {py})" '
                        f'fill="{fur}" {line}/>' for px, py, a in paws)
    body = (
        # The shadow it sits in.
        f'<ellipse cx="2" cy="0" rx="36" ry="6" fill="{PALETTE["indigo_base"]}" opacity="0.35"/>'
        f'<ellipse cx="-26" cy="-14" rx="9" ry="8" fill="{fur}" {line}/>'                  # tail
        f'<ellipse cx="0" cy="-27" rx="30" ry="27" fill="{fur}" {line}/>'                  # body
        f'<ellipse cx="-13" cy="-3" rx="11" ry="5.5" fill="{fur}" {line}/>'                # feet
        f'<ellipse cx="14" cy="-3" rx="11" ry="5.5" fill="{fur}" {line}/>'
        f'<g transform="translate(-2 -72) rotate(-12)">{ear}</g>'
        f'<g transform="translate(12 -73) rotate(12)">{ear}</g>'
        f'<ellipse cx="5" cy="-58" rx="23" ry="21.5" fill="{fur}" {line}/>'               # head
        # The scarf: a band under the chin, its knot's tail flying behind.
        f'<path d="M-15 -42 Q5 -33 24 -43" fill="none" stroke="{PALETTE["vermilion"]}" stroke-width="7" '
        'stroke-linecap="round"/>'
        f'<path d="M-12 -40 q-8 6 -14 14" fill="none" stroke="{PALETTE["vermilion"]}" stroke-width="5.5" '
        'stroke-linecap="round"/>'
        f'<path d="M-15 -42 Q5 -33 24 -43" fill="none" stroke="{PALETTE["vermilion_light"]}" stroke-width="1.6" '
        'opacity="0.8" stroke-linecap="round"/>'
        f'<ellipse cx="0.5" cy="-59" rx="3.6" ry="4" fill="{PALETTE["rabbit_eye"]}"/>'                  # eyes
        f'<ellipse cx="17" cy="-59" rx="3.2" ry="3.8" fill="{PALETTE["rabbit_eye"]}"/>'
        f'<circle cx="1.6" cy="-60.6" r="1.1" fill="{PALETTE["paper"]}"/>'
        f'<circle cx="18" cy="-60.6" r="1" fill="{PALETTE["paper"]}"/>'
        f'<ellipse cx="-6" cy="-50" rx="5" ry="3" fill="{PALETTE["blush"]}" opacity="0.85"/>'
        f'<ellipse cx="23" cy="-50" rx="4" ry="3" fill="{PALETTE["blush"]}" opacity="0.85"/>'
        f'<ellipse cx="9" cy="-53" rx="2.2" ry="1.7" fill="{PALETTE["blush"]}"/>'                 # nose
        f'<path d="M7.5 -50.5 q1.5 1.8 3 0" fill="none" stroke="{ink}" stroke-width="1.1" stroke-linecap="round"/>'
        + paw_marks)
    return f'<g transform="translate({cx} {feet}) scale({facing * s:.3f} {s:.3f})">{body}</g>'


def fur_gradient(gid="fur"):
    """White fur, brightest where the lamp behind the viewer falls on it."""
    return (f'<radialGradient id="{gid}" cx="0.42" cy="0.3" r="0.8">'
            f'<stop offset="0" stop-color="#ffffff"/><stop offset="0.7" stop-color="{PALETTE["fur"]}"/>'
            f'<stop offset="1" stop-color="#e9e2d6"/></radialGradient>')


def raccoon_dog(cx, feet, size):
    """The princess as she really is: a round raccoon dog sitting up in the
    vermilion robe it wore, holding up the leaf that the fan blew off its
    head, scratching its head with the other paw, and grinning sheepishly."""
    s = size / 100
    brown, dark, belly = NIGHT["fur_brown"], NIGHT["fur_dark"], NIGHT["fur_belly"]
    red, red_dark, gold = PALETTE["vermilion"], PALETTE["vermilion_base"], PALETTE["gold"]
    line = f'stroke="{dark}" stroke-width="1.4"'
    robe_line = f'stroke="{red_dark}" stroke-width="1.4"'
    body = (
        f'<ellipse cx="0" cy="0" rx="42" ry="6" fill="{PALETTE["indigo_base"]}" opacity="0.45"/>'
        # The striped tail, curled round beside it.
        f'<path d="M16 -6 Q56 -4 54 -34 Q52 -58 32 -52 Q42 -30 14 -18 Z" fill="{brown}" {line}/>'
        f'<path d="M48 -16 L56 -22 M52 -34 L60 -36 M45 -48 L51 -55" stroke="{dark}" stroke-width="4" '
        'stroke-linecap="round"/>'
        # The robe: wide sleeves, the body closed left over right with a
        # paper-white collar, a gold sash, a scatter of gold roundels.
        f'<path d="M-24 -52 Q-48 -40 -44 -10 Q-40 -2 -30 -4 L-26 -40 Z" fill="{red}" {robe_line}/>'
        f'<path d="M24 -52 Q48 -40 44 -10 Q40 -2 30 -4 L26 -40 Z" fill="{red}" {robe_line}/>'
        f'<path d="M-24 -54 Q-36 -26 -32 0 H32 Q36 -26 24 -54 Q0 -62 -24 -54 Z" fill="{red}" {robe_line}/>'
        f'<path d="M-12 -56 L6 -26 M12 -56 L-4 -30" stroke="{PALETTE["paper"]}" stroke-width="5" '
        'stroke-linecap="round"/>'
        f'<rect x="-31" y="-26" width="62" height="9" fill="{gold}" stroke="{PALETTE["gold_dark"]}" stroke-width="1"/>'
        f'<g fill="none" stroke="{PALETTE["gold_light"]}" stroke-width="1.3" opacity="0.9">'
        '<circle cx="-20" cy="-8" r="4.5"/><circle cx="18" cy="-9" r="4.5"/><circle cx="-36" cy="-28" r="3.5"/>'
        '<circle cx="37" cy="-30" r="3.5"/><circle cx="0" cy="-6" r="3"/></g>'
        f'<ellipse cx="-12" cy="-1" rx="9" ry="4.5" fill="{dark}"/>'
        f'<ellipse cx="12" cy="-1" rx="9" ry="4.5" fill="{dark}"/>'
        # The head: round ears, the dark mask round the eyes, a pale muzzle.
        f'<circle cx="-20" cy="-84" r="8" fill="{dark}"/><circle cx="20" cy="-84" r="8" fill="{dark}"/>'
        f'<ellipse cx="0" cy="-68" rx="27" ry="23" fill="{brown}" {line}/>'
        f'<ellipse cx="-11" cy="-68" rx="10" ry="8" fill="{dark}" transform="rotate(20 -11 -68)"/>'
        f'<ellipse cx="11" cy="-68" rx="10" ry="8" fill="{dark}" transform="rotate(-20 11 -68)"/>'
        f'<ellipse cx="0" cy="-57" rx="12" ry="9" fill="{belly}"/>'
        f'<path d="M-14 -70 q3 -3 6 0 M8 -70 q3 -3 6 0" fill="none" stroke="{PALETTE["paper"]}" stroke-width="2" '
        'stroke-linecap="round"/>'                                 # eyes shut in a grin
        f'<ellipse cx="0" cy="-61" rx="3.5" ry="2.6" fill="{dark}"/>'
        f'<path d="M-5 -55 q5 4 10 0" fill="none" stroke="{dark}" stroke-width="1.4" stroke-linecap="round"/>'
        f'<ellipse cx="-17" cy="-57" rx="4" ry="2.5" fill="{PALETTE["blush"]}" opacity="0.7"/>'
        f'<ellipse cx="17" cy="-57" rx="4" ry="2.5" fill="{PALETTE["blush"]}" opacity="0.7"/>'
        # The paw raised with the leaf; the other scratching its head.
        '<path d="M32 -74 Q54 -98 46 -124 Q22 -106 32 -74 Z" fill="#5f8a4a" stroke="#2e4a2a" stroke-width="1.4"/>'
        '<path d="M33 -76 Q42 -98 45 -120" fill="none" stroke="#2e4a2a" stroke-width="1.2"/>'
        f'<ellipse cx="30" cy="-66" rx="7" ry="10" fill="{brown}" {line} transform="rotate(-25 30 -66)"/>'
        f'<ellipse cx="-26" cy="-84" rx="7" ry="10" fill="{brown}" {line} transform="rotate(30 -26 -84)"/>')
    return f'<g transform="translate({cx} {feet}) scale({s:.3f})">{body}</g>'
