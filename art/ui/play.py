"""The play screen's pieces: the header's item bar with its six slots, the
footer band and its keys, the bonus counter and the moon crest that keeps
its corner until the first escape, the item close-up's key and overlays,
and the two plain pictures the game loads by name (an emptied slot, the
memo's paper).

Drawn to the measures in layout.py, which are y up; these are SVG's
coordinates, y down, so each piece turns a measure over at its height.
"""

import math
import random

import layout
from pieces import SHADOW_MARGIN, button, peeking_rabbit
from style import FONT_BODY, FONT_DISPLAY, PALETTE, STROKE, svg

# A slot's well and its frame share their corners.
WELL_RADIUS = 14
# How far a band's shade reaches onto the room.
SHADE_DEPTH = 16


def band(width, height, rim_at_top, seed):
    """A lacquered indigo band with faint waves and a scatter of stars, its
    gold rim (a bright line and a fine one inside it) on the room's side."""
    rng = random.Random(seed)
    stars = "".join(
        f'<circle cx="{rng.uniform(6, width - 6):.1f}" cy="{rng.uniform(6, height - 10):.1f}" '
        f'r="{rng.choice([0.8, 1.0, 1.3])}" fill="{PALETTE["gold_light"]}" opacity="{rng.uniform(0.35, 0.8):.2f}"/>'
        for _ in range(34))
    rim_y, line_y = (1.5, 7) if rim_at_top else (height - 1.5, height - 7)
    return (f'<rect width="{width}" height="{height}" fill="url(#lacquer)"/>'
            f'<rect width="{width}" height="{height}" fill="url(#waves)" opacity="0.5"/>'
            + stars +
            f'<path d="M0 {rim_y} H{width}" stroke="{PALETTE["gold"]}" stroke-width="{STROKE["rim"]}"/>'
            f'<path d="M0 {line_y} H{width}" stroke="{PALETTE["gold"]}" stroke-width="{STROKE["hairline"]}" '
            f'opacity="0.55"/>')


def pampas(x, ground, heights, lean):
    """Autumn pampas grass, the moon-viewing plant: a tuft of gold blades
    with feathery plumes, leaning as if in a breeze."""
    stems = []
    for i, h in enumerate(heights):
        bx = x + (i - len(heights) / 2) * 5
        tip_x, tip_y = bx + lean * h * (0.4 + 0.12 * i), ground - h
        stems.append(f'<path d="M{bx:.1f} {ground} Q{bx + lean * h * 0.05:.1f} {ground - h * 0.6:.1f} '
                     f'{tip_x:.1f} {tip_y:.1f}" fill="none" stroke="{PALETTE["gold"]}" stroke-width="1.6" '
                     f'stroke-linecap="round"/>')
        # The plume: fine strokes combed back along the stem's top.
        for k in range(5):
            t = k / 5
            px, py = tip_x - lean * 9 * t, tip_y + 14 * t
            stems.append(f'<path d="M{px:.1f} {py:.1f} q{lean * 4:.1f} -5 {lean * 10:.1f} -4" fill="none" '
                         f'stroke="{PALETTE["gold_light"]}" stroke-width="1.1" stroke-linecap="round"/>')
    return f'<g opacity="0.7">{"".join(stems)}</g>'


def well(x, y, size):
    """A slot's recess in the lacquer, with a bronze rim: the slot reads as
    one even when its frame is dimmed or gone."""
    return (f'<rect x="{x}" y="{y}" width="{size}" height="{size}" rx="{WELL_RADIUS}" '
            f'fill="{PALETTE["indigo_base"]}" filter="url(#inset)"/>'
            f'<rect x="{x}" y="{y}" width="{size}" height="{size}" rx="{WELL_RADIUS}" fill="none" '
            f'stroke="{PALETTE["gold_dark"]}" stroke-width="1.5"/>')


def header_bar():
    """The item bar, the whole header: six wells on a tray across the top
    tier, and below them a quiet tier of lacquer for the counter (left) and
    the menu key (right)."""
    width, height = layout.BAND_SIZE
    inset = (layout.SLOT - layout.SLOT_FRAME) / 2
    wells = []
    for n in range(1, 7):
        r = layout.slot(n)
        wells.append(well(r.x + inset, height - r.top + inset, layout.SLOT_FRAME))
    first, last = layout.slot(1), layout.slot(6)
    tray_top, tray_bottom = height - first.top - 2, height - first.y + 2
    tray = (f'<rect x="{first.x - 4}" y="{tray_top}" width="{last.right - first.x + 8}" '
            f'height="{tray_bottom - tray_top}" rx="{WELL_RADIUS + 6}" fill="{PALETTE["night"]}" opacity="0.55"/>'
            f'<rect x="{first.x - 4}" y="{tray_top}" width="{last.right - first.x + 8}" '
            f'height="{tray_bottom - tray_top}" rx="{WELL_RADIUS + 6}" fill="none" stroke="url(#gold)" '
            f'stroke-width="{STROKE["hairline"] * 1.5}"/>')
    body = band(width, height, rim_at_top=False, seed=21) + tray + "".join(wells)
    return svg(width, height, body, ["lacquer", "waves", "gold", "inset"])


def slot_frame():
    """The frame a slot's button draws over its well. The game sets the
    button's opacity to show the slot's state, and the item's picture keeps
    its own: at full opacity (the selected item) a bright gold frame with a
    warm glow and a vermilion knot; at a quarter (held, or empty) a faint
    gold line over the well's bronze rim; at none, only the well."""
    s, f = layout.SLOT, layout.SLOT_FRAME
    o = (s - f) / 2
    square = f'x="{o}" y="{o}" width="{f}" height="{f}" rx="{WELL_RADIUS}"'
    knot = (f'<g transform="translate({s / 2} {o}) rotate(45)">'
            f'<rect x="-5" y="-5" width="10" height="10" rx="1.5" fill="{PALETTE["vermilion"]}" '
            f'stroke="{PALETTE["gold_light"]}" stroke-width="1.2"/></g>')
    body = ('<filter id="glow" x="-10%" y="-10%" width="120%" height="120%">'
            '<feGaussianBlur stdDeviation="2.2"/></filter>'
            f'<rect {square} fill="none" stroke="{PALETTE["gold_light"]}" stroke-width="7" filter="url(#glow)"/>'
            f'<rect x="{o + 4}" y="{o + 4}" width="{f - 8}" height="{f - 8}" rx="{WELL_RADIUS - 3}" fill="none" '
            f'stroke="{PALETTE["gold"]}" stroke-width="6" opacity="0.35" filter="url(#glow)"/>'
            f'<rect {square} fill="none" stroke="url(#gold)" stroke-width="4"/>'
            f'<rect x="{o + 3.5}" y="{o + 3.5}" width="{f - 7}" height="{f - 7}" rx="{WELL_RADIUS - 3}" fill="none" '
            f'stroke="{PALETTE["gold_light"]}" stroke-width="{STROKE["hairline"]}" opacity="0.8"/>'
            + knot)
    return svg(s, s, body, ["gold"])


def emptied_slot():
    """black.jpg, the picture of an emptied slot: the middle of a well as the
    bar draws it, at twice the size it is shown, so an emptied slot looks
    like one that never held anything."""
    shown, frame = layout.ITEM_SHOWN, layout.SLOT_FRAME
    o = (frame - shown) / 2
    body = f'<g transform="scale(2) translate({-o} {-o})">{well(0, 0, frame)}</g>'
    return svg(2 * shown, 2 * shown, body, ["inset"])


def memo_paper():
    """white.jpg, the memo's text box, shown at its size: lamp-lit paper in
    a fine gold line, a card laid on the memo's sheet while one types."""
    width, height = 640, 250
    return svg(width, height,
               f'<rect width="{width}" height="{height}" fill="url(#paper_glow)"/>'
               f'<rect x="6" y="6" width="{width - 12}" height="{height - 12}" rx="6" fill="none" '
               f'stroke="{PALETTE["gold"]}" stroke-width="{STROKE["hairline"]}" opacity="0.7"/>', ["paper_glow"])


def band_shade():
    """The soft shade a band throws on the room beside it, darkest at the
    band (the picture's bottom). Stretched across the width."""
    body = ('<linearGradient id="fade" x1="0" y1="1" x2="0" y2="0">'
            f'<stop offset="0" stop-color="{PALETTE["night"]}" stop-opacity="0.5"/>'
            f'<stop offset="1" stop-color="{PALETTE["night"]}" stop-opacity="0"/></linearGradient>'
            f'<rect width="8" height="{SHADE_DEPTH}" fill="url(#fade)"/>')
    return svg(8, SHADE_DEPTH, body, [])


def footer_band():
    """The footer: the same lacquer, its rim at the top, and a faint moon
    between the arrows, where the back key sits in a close-up."""
    width, height = layout.BAND_SIZE
    cx, cy = width / 2, height / 2 + 4
    moon = (f'<g opacity="0.55"><circle cx="{cx}" cy="{cy}" r="30" fill="none" stroke="{PALETTE["gold"]}" '
            f'stroke-width="{STROKE["hairline"]}"/>'
            f'<circle cx="{cx}" cy="{cy}" r="25" fill="{PALETTE["gold"]}" opacity="0.3"/></g>'
            # Pampas either side, leaning away so the moon stays clear.
            + pampas(cx - 40, cy + 36, (36, 48, 30), -1) + pampas(cx + 40, cy + 36, (32, 44, 28), 1))
    body = band(width, height, rim_at_top=True, seed=34) + moon
    return svg(width, height, body, ["lacquer", "waves", "gold"])


def _stroke(d, width, colour="paper"):
    return (f'<path d="{d}" fill="none" stroke="{PALETTE[colour]}" stroke-width="{width}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


def _embossed(d, width):
    """A paper-white mark with a dark edge below it, pressed into the face."""
    return (f'<g transform="translate(0 2.5)" opacity="0.6">{_stroke(d, width, "indigo_base")}</g>'
            + _stroke(d, width))


def arrow_key(direction, pressed):
    """A round indigo key with a bold paper chevron: turn the room."""
    d = "M9 -26 L-15 0 L9 26" if direction == "left" else "M-9 -26 L15 0 L-9 26"
    return button(*layout.ARROW, "secondary", pressed, _embossed(d, 15), round_face=True)


def back_key(pressed):
    """The vermilion key that steps out of a close-up: a return arrow and
    its words."""
    icon = _embossed("M-90 -6 H-68 A12 12 0 0 1 -68 18 H-82 M-80 -18 L-92 -6 L-80 6", 6)
    label = (f'<text x="26" y="10" text-anchor="middle" font-family="{FONT_BODY}" font-size="30" '
             f'fill="{PALETTE["paper"]}">返回 Back</text>')
    return button(int(layout.BACK.width), int(layout.BACK.height), "primary", pressed, icon + label)


def menu_key(pressed):
    """The menu key: three bars and its words on an indigo key."""
    bars = _embossed("M-74 -9 H-56 M-74 0 H-56 M-74 9 H-56", 4)
    label = (f'<text x="20" y="8" text-anchor="middle" font-family="{FONT_BODY}" font-size="24" '
             f'fill="{PALETTE["paper"]}">菜单 Menu</text>')
    return button(int(layout.MENU.width), int(layout.MENU.height), "secondary", pressed, bars + label)


def close_key(pressed):
    """The close-up's close key: a round vermilion key with a paper cross,
    over the corner where the message frame has its seal."""
    return button(*layout.CLOSE, "primary", pressed, _embossed("M-13 -13 L13 13 M13 -13 L-13 13", 9),
                  round_face=True)


def plaque_body(width, height):
    """The small lacquer plaque of the header's lower-left corner, drawn
    within its claim."""
    return (f'<rect x="4" y="4" width="{width - 8}" height="{height - 8}" rx="18" fill="url(#lacquer)"/>'
            f'<rect x="4" y="4" width="{width - 8}" height="{height - 8}" rx="18" fill="url(#waves)" opacity="0.5"/>'
            f'<rect x="4" y="4" width="{width - 8}" height="{height - 8}" rx="18" fill="none" stroke="url(#gold)" '
            f'stroke-width="{STROKE["button_rim"]}"/>')


def counter_plaque():
    """The bonus counter: a rabbit's face and a slip of paper for the count
    of the mischievous rabbits found."""
    r = layout.COUNTER
    fx, fy = layout.COUNTER_FACE
    paper = layout.COUNTER_PAPER
    face = f'<g transform="translate({fx} {r.height - fy + 6}) scale(0.78)">{peeking_rabbit(0, 8)}</g>'
    slip = (f'<rect x="{paper.x}" y="{r.height - paper.top}" width="{paper.width}" height="{paper.height}" rx="10" '
            f'fill="url(#paper_glow)" stroke="url(#gold)" stroke-width="2"/>')
    return svg(int(r.width), int(r.height), plaque_body(r.width, r.height) + face + slip,
               ["lacquer", "waves", "gold", "paper_glow", "shadow"])


def count(found):
    """The count on the counter's paper, "3/8": the number found large in
    vermilion brush, the whole small in ink; all found, gold stars beside."""
    p = layout.COUNTER_PAPER
    w, h = int(p.width), int(p.height)
    text = (f'<text x="{w / 2}" y="{h / 2 + 14}" text-anchor="middle" font-family="{FONT_DISPLAY}" '
            f'font-weight="bold" fill="{PALETTE["ink"]}">'
            f'<tspan font-size="40" fill="{PALETTE["vermilion"]}">{found}</tspan>'
            f'<tspan font-size="26" dx="2">/{layout.COUNTER_TOTAL}</tspan></text>')
    if found == layout.COUNTER_TOTAL:
        text += "".join(star(x, y, 5) for x, y in ((11, 14), (w - 11, h - 14)))
    return svg(w, h, text, [])


def star(cx, cy, r):
    """A five-pointed gold star."""
    points = " ".join(f"{cx + (r if k % 2 == 0 else r * 0.45) * math.sin(k * math.pi / 5):.1f},"
                      f"{cy - (r if k % 2 == 0 else r * 0.45) * math.cos(k * math.pi / 5):.1f}" for k in range(10))
    return f'<polygon points="{points}" fill="{PALETTE["gold"]}" stroke="{PALETTE["gold_dark"]}" stroke-width="0.8"/>'


def moon_crest():
    """What the counter's corner shows before the first escape: the full
    moon with its rabbit, a wisp of cloud and pampas, on the same plaque.
    The rabbits are still up there; after the escape they hide in the room."""
    r = layout.COUNTER
    fx, fy = layout.COUNTER_FACE
    cy = r.height - fy
    moon = ('<radialGradient id="moon" cx="0.42" cy="0.38" r="0.7">'
            f'<stop offset="0" stop-color="#fffbe8"/><stop offset="0.6" stop-color="{PALETTE["gold_light"]}"/>'
            f'<stop offset="1" stop-color="{PALETTE["gold"]}"/></radialGradient>'
            f'<circle cx="{fx}" cy="{cy}" r="30" fill="url(#moon)"/>'
            # The rabbit on the moon, pounding mochi, as a shadow on its face.
            f'<g transform="translate({fx - 4} {cy + 4})" fill="{PALETTE["gold_dark"]}" opacity="0.5">'
            '<ellipse cx="0" cy="4" rx="9" ry="8"/><ellipse cx="-4" cy="-7" rx="5.5" ry="5"/>'
            '<ellipse cx="-6" cy="-16" rx="2" ry="6" transform="rotate(-15 -6 -16)"/>'
            '<ellipse cx="-2" cy="-16" rx="2" ry="6" transform="rotate(10 -2 -16)"/>'
            f'<path d="M8 -2 L18 -12" stroke-width="2.4" stroke="{PALETTE["gold_dark"]}"/>'
            '<rect x="12" y="8" width="12" height="8" rx="2"/></g>'
            f'<path d="M{fx - 40} {cy + 16} q12 -8 26 -2 q10 -8 22 0 q10 -4 18 2" fill="none" '
            f'stroke="{PALETTE["indigo_light"]}" stroke-width="5" stroke-linecap="round" opacity="0.9"/>')
    grass = pampas(120, r.height - 10, (38, 50, 32), 1) + pampas(150, r.height - 10, (30, 42), -1)
    return svg(int(r.width), int(r.height), plaque_body(r.width, r.height) + moon + grass,
               ["lacquer", "waves", "gold"])


def item_shade():
    """Shamisen.csb's cover: night laid over the item, darker towards its
    edges, while the string comes off. Stretched over the item picture."""
    body = ('<radialGradient id="dusk" cx="0.5" cy="0.5" r="0.72">'
            f'<stop offset="0" stop-color="{PALETTE["night"]}" stop-opacity="0.5"/>'
            f'<stop offset="1" stop-color="{PALETTE["night"]}" stop-opacity="0.82"/></radialGradient>'
            '<rect width="100" height="100" fill="url(#dusk)"/>')
    return svg(100, 100, body, [])


# The cutter is drawn along +x with its blade's tip at the origin, then
# turned to the direction the game slides it; these bound the drawing.
_CUTTER_BOUNDS = (-196, -26, 2, 10)


def cutter_turn():
    """The cutter's angle in SVG degrees (clockwise), pointing from the
    start of its slide to its end (layout, y up)."""
    (x0, y0), (x1, y1) = layout.CUT_START, layout.CUT_END
    return -math.degrees(math.atan2(y1 - y0, x1 - x0))


def cutter_frame():
    """The cutter's picture size and its blade's tip in it (SVG's, y down),
    after the turn and with room for its shadow."""
    a = math.radians(cutter_turn())
    left, top, right, bottom = _CUTTER_BOUNDS
    corners = [(x * math.cos(a) - y * math.sin(a), x * math.sin(a) + y * math.cos(a))
               for x in (left, right) for y in (top, bottom)]
    m = SHADOW_MARGIN
    min_x, max_x = min(c[0] for c in corners) - m, max(c[0] for c in corners) + m
    min_y, max_y = min(c[1] for c in corners) - m, max(c[1] for c in corners) + m
    width, height = math.ceil(max_x - min_x), math.ceil(max_y - min_y)
    # The tip is the origin, so in the picture it lies at (-min_x, -min_y).
    return (width, height), (-min_x, -min_y)


def cutter():
    """A box cutter, ready to slit the box's tape: a vermilion handle with
    a gold slider and ribbed grip, and a snap-off steel blade, scored, its
    angled tip leading."""
    (width, height), (tx, ty) = cutter_frame()
    blade = (f'<path d="M-72 -14 L-17 -14 L0 0 L-72 0 Z" fill="{PALETTE["steel"]}" '
             f'stroke="{PALETTE["steel_dark"]}" stroke-width="1"/>'
             + "".join(f'<path d="M{x} -14 L{x + 14} 0" stroke="{PALETTE["steel_dark"]}" stroke-width="0.9"/>'
                       for x in range(-64, -20, 11))
             + '<path d="M-70 -11 L-20 -11" stroke="#ffffff" stroke-width="1.4" opacity="0.7"/>')
    handle = (f'<rect x="-190" y="-20" width="126" height="26" rx="9" fill="{PALETTE["vermilion"]}" '
              f'stroke="{PALETTE["vermilion_base"]}" stroke-width="1.5"/>'
              f'<rect x="-184" y="-17" width="114" height="8" rx="4" fill="{PALETTE["vermilion_light"]}" opacity="0.7"/>'
              + "".join(f'<path d="M{x} -6 V3" stroke="{PALETTE["vermilion_base"]}" stroke-width="2" '
                        f'stroke-linecap="round"/>' for x in range(-180, -150, 6))
              + f'<rect x="-74" y="-19" width="14" height="24" rx="3" fill="{PALETTE["steel_dark"]}"/>'
              f'<rect x="-138" y="-25" width="30" height="9" rx="4" fill="url(#gold)" '
              f'stroke="{PALETTE["gold_dark"]}" stroke-width="1"/>')
    body = (f'<g transform="translate({tx:.1f} {ty:.1f}) rotate({cutter_turn():.2f})" filter="url(#shadow)">'
            f'{handle}{blade}</g>')
    return svg(width, height, body, ["gold", "shadow"])
