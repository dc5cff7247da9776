"""The bowl shelf on the left wall, and the target on the wall above it.

A low open shelf: on its top a glazed bowl with the first arcade coin in
it and a jar; in its upper compartment the two lock plaques
(corners/toggle_locks.py); its lower compartment shut by two sliding
panels, the left one over the seal and its ink pad, the right one over a
round fan. The left panel runs in the front track and the right one in the
back track: the right panel opens by sliding left, behind the left one, and
the left panel opens by sliding right, in front of it.

The shelf's close-up puts the panels where the game's code moves them, by
number: shut, the two meet in the middle of the picture, each 277 points
wide and standing on the picture's bottom edge. So the close-up's camera
and the panels' sizes are worked out here together (`CAMERA`), the back
panel a little larger than the front one, so that both come out one width.

High on the wall above hangs a target of ten numbered rings with three
arrows in it, each fletched as one of the kit's fletchings; the laptop
lock's dials bear those fletchings, and the ring each arrow struck is the
digit of its dial (`arrows.RINGS`).
"""
import math

from ..kit import arrows as A
from ..kit import emblems as E
from ..kit import materials as M
from ..kit.shapes import box, cylinder, lathe, sphere, torus
from . import HALF, toggle_locks

SHELF_X = 0.05
SHELF_BACK_FACE = HALF - 0.035   # the face of the shelf's back board
BOARD_TOP = 0.09                 # the lower compartment's floor

# The close-up's numbers, in points of its 640 x 736 picture: the panels
# meet at x 320, each as wide as it slides, standing on the bottom edge.
VIEW_W, VIEW_H = 640, 736
PANEL_POINTS = 277
LENS = 26.0
SEAM_X = SHELF_X - 0.008            # where the two shut panels meet
PANEL_T = 0.022
FRONT_W = 0.4                       # the left panel, in the front track
PANEL_H = 0.4
FRONT_FACE = HALF - 0.358         # just inside the shelf's front edge
BACK_FACE = HALF - 0.332
_FOCAL = LENS / 36.0 * VIEW_W       # points per metre at one metre away
_FRONT_D = _FOCAL * FRONT_W / PANEL_POINTS
CAMERA_Y = FRONT_FACE - _FRONT_D
CAMERA_Z = BOARD_TOP + (VIEW_H / 2) * FRONT_W / PANEL_POINTS
# The back panel, further off, is made larger to come out as wide.
BACK_W = PANEL_POINTS * (BACK_FACE - CAMERA_Y) / _FOCAL
BACK_H = (CAMERA_Z - BOARD_TOP) * (1 - (BACK_FACE - CAMERA_Y) / _FRONT_D) + PANEL_H * (BACK_FACE - CAMERA_Y) / _FRONT_D
CAMERA = dict(location=(SEAM_X, CAMERA_Y, CAMERA_Z), target=(SEAM_X, HALF, CAMERA_Z), lens=LENS)

BOWL_XY = (SHELF_X + 0.12, HALF - 0.17)
BOWL_Z = 0.95                    # the top board's face

# Small and high above the shelf: from before it, too far to read.
TARGET_X, TARGET_Z = SHELF_X - 0.15, 1.255
TARGET_R = 0.09
RINGS = 10
BOSS_DEPTH = 0.025
TARGET_FACE = HALF - 0.004 - BOSS_DEPTH   # the face the arrows strike
# Where each arrow struck, as an angle round the centre (degrees,
# anticlockwise from the right), clear of the numbers at left and right;
# and the way each leans out of the target (degrees from straight out).
STRIKES = {"round": 110, "swallow": 235, "saw": 40}
LEANS = {"round": (-16, 14), "swallow": (18, -10), "saw": (8, 14)}   # across, up
ARROW_SCALE = 0.26


def ring_radius(n):
    """The outer radius of ring n: 1 the outermost, 10 the gold centre."""
    return TARGET_R * (RINGS + 1 - n) / RINGS


def strike(kind):
    """The point on the target's face where the arrow of that fletching struck."""
    ring = A.RINGS[kind]
    r = (ring_radius(ring) + ring_radius(ring + 1)) / 2 if ring < RINGS else ring_radius(RINGS) / 2
    a = math.radians(STRIKES[kind])
    return TARGET_X + r * math.cos(a), TARGET_FACE, TARGET_Z + r * math.sin(a)


def ring_struck(kind):
    """The ring in which the arrow of that fletching stands, read back from
    where it struck: what the target's picture shows."""
    x, _, z = strike(kind)
    r = math.hypot(x - TARGET_X, z - TARGET_Z)
    return max(n for n in range(1, RINGS + 1) if r < ring_radius(n))


def build(side):
    with side.part("shelf"):
        _shelf()
        toggle_locks.shelf_plaques(SHELF_X, SHELF_BACK_FACE)
    toggle_locks.build_shelf_faces(side, SHELF_X, SHELF_BACK_FACE)
    with side.part("bowl_coin"):
        _coin()
    with side.part("seal"):
        _seal()
    with side.part("fan"):
        _fan()
    for k, slid in ((1, False), (1, True), (2, False), (2, True)):
        with side.part(f"panel{k}_{'open' if slid else 'shut'}"):
            _panel(k, slid)


def _shelf():
    wood = M.wood("shelf", (0.36, 0.2, 0.09), (0.6, 0.38, 0.18))
    x = SHELF_X
    # The boards and the back end inside the sides, never flush with their
    # faces, nor the back's top with the top board's: faces on one plane
    # render black.
    box("shelf back", (0.86, 0.03, 0.89), (x, HALF - 0.02, 0.495), wood, bevel=0.006)
    for s in (-1, 1):
        box("shelf side", (0.04, 0.36, 0.9), (x + s * 0.43, HALF - 0.18, 0.5), wood, bevel=0.008)
    for z in (0.07, 0.52, 0.93):
        box("shelf board", (0.86, 0.358, 0.04), (x, HALF - 0.181, z), wood, bevel=0.008)
    bx, by = BOWL_XY
    glaze = M.plain("bowl glaze", (0.16, 0.26, 0.55), rough=0.2, clearcoat=0.7)
    inside = M.plain("bowl inside", (0.85, 0.82, 0.72), rough=0.3, clearcoat=0.5)
    # Glazed indigo outside, a cream glaze within, so the coin shows in it.
    lathe("bowl", [(0.0, 0.0), (0.04, 0.0), (0.045, 0.012), (0.075, 0.03), (0.1, 0.066), (0.104, 0.072), (0.097, 0.071),
                   (0.075, 0.043), (0.045, 0.024), (0.0, 0.02)], (bx, by, BOWL_Z), glaze)
    lathe("bowl inside", [(0.0, 0.0215), (0.045, 0.0255), (0.075, 0.0445), (0.095, 0.068), (0.0955, 0.069), (0.076, 0.0455),
                          (0.046, 0.0265), (0.0, 0.0225)], (bx, by, BOWL_Z), inside)
    jar = M.plain("jar", (0.55, 0.35, 0.2), rough=0.4)
    cylinder("shelf jar", 0.055, 0.13, (SHELF_X + 0.36, HALF - 0.2, BOWL_Z + 0.065), jar, radius2=0.042)
    cylinder("jar lid", 0.045, 0.02, (SHELF_X + 0.36, HALF - 0.2, BOWL_Z + 0.14), M.wood("jar lid"), bevel=0.006)


def _coin():
    """The first arcade coin, lying in the bowl: a gold token with a raised
    rim and a rabbit's head struck in the middle, as the item shows it."""
    bx, by = BOWL_XY
    gold = M.plain("coin gold", (0.95, 0.68, 0.2), rough=0.25, metal=1.0)
    z = BOWL_Z + 0.0285
    cylinder("coin", 0.03, 0.006, (bx + 0.008, by - 0.006, z), gold, bevel=0.002)
    torus("coin rim", 0.027, 0.0018, (bx + 0.008, by - 0.006, z + 0.003), gold)
    sphere("coin head", 0.009, (bx + 0.008, by - 0.01, z + 0.003), gold, scale=(1.05, 0.92, 0.3))
    for s in (-1, 1):
        sphere("coin ear", 0.004, (bx + 0.008 + s * 0.0045, by - 0.001, z + 0.003), gold, scale=(0.62, 2.0, 0.3))


def _seal():
    """The seal stone standing on its face by its lacquered ink pad, as the
    item shows them."""
    x = SHELF_X - 0.23
    y = HALF - 0.19
    stone = M.plain("seal stone", (0.85, 0.75, 0.55), rough=0.4)
    lathe("seal", [(0, 0), (0.03, 0), (0.032, 0.004), (0.032, 0.16), (0.027, 0.175), (0.015, 0.183), (0, 0.185)],
          (x, y, BOARD_TOP), stone)
    cylinder("seal ink", 0.031, 0.003, (x, y, BOARD_TOP + 0.0015), M.plain("seal red", (0.8, 0.1, 0.08)), bevel=0.001)
    case = M.lacquer("black lacquer", (0.03, 0.02, 0.02))
    lathe("ink pad case", [(0, 0), (0.062, 0), (0.066, 0.005), (0.066, 0.026), (0.06, 0.03), (0.055, 0.03), (0.055, 0.02),
                           (0, 0.02)], (x + 0.1, y + 0.02, BOARD_TOP), case)
    cylinder("ink pad", 0.055, 0.008, (x + 0.1, y + 0.02, BOARD_TOP + 0.023), M.plain("ink pad", (0.7, 0.06, 0.05), rough=0.9),
             bevel=0.002)


def _fan():
    """A round fan of orange paper with a cream moon, leaning on the back
    board on its bamboo handle."""
    x, y = SHELF_X + 0.22, HALF - 0.09
    lean = (78, 0, 0)
    paper = M.plain("fan paper", (0.95, 0.6, 0.2), rough=0.7)
    cylinder("fan face", 0.12, 0.008, (x, y, BOARD_TOP + 0.2), paper, rotation=lean, bevel=0.002)
    torus("fan rim", 0.12, 0.005, (x, y, BOARD_TOP + 0.2), M.plain("fan rim", (0.55, 0.25, 0.08), rough=0.5), rotation=lean)
    cylinder("fan moon", 0.05, 0.003, (x + 0.035, y - 0.006, BOARD_TOP + 0.235), M.plain("fan moon", (0.95, 0.9, 0.78), rough=0.7),
             rotation=lean, bevel=0.001)
    cylinder("fan handle", 0.012, 0.12, (x, y - 0.02, BOARD_TOP + 0.06), M.plain("bamboo", (0.8, 0.65, 0.38)), rotation=(-12, 0, 0),
             bevel=0.004)


def _panel(k, slid):
    """Panel 1 covers the fan's half and slides left, behind panel 2;
    panel 2 covers the seal's half and slides right, in front. Each has
    its round pull near its outer edge, where a finger slides it."""
    if k == 1:
        w, h, face_y = BACK_W, BACK_H, BACK_FACE
        x = SEAM_X + w / 2 - (w if slid else 0)
        pull = 1
    else:
        w, h, face_y = FRONT_W, PANEL_H, FRONT_FACE
        x = SEAM_X - w / 2 + (w if slid else 0)
        pull = -1
    y, t, stile = face_y + PANEL_T / 2, PANEL_T, 0.026
    frame = M.lacquer("panel frame", (0.1, 0.05, 0.03))
    face = M.paper("panel paper", (0.9, 0.83, 0.66), glow=0.05, behind=(1.0, 0.78, 0.5))
    box(f"shelf panel {k} face", (w - 0.03, t * 0.5, h - 0.03), (x, y, BOARD_TOP + h / 2), face, bevel=0.002)
    # Stiles the full height; rails between them, a little thinner, so
    # that no two faces meet on one plane.
    for s in (-1, 1):
        box(f"shelf panel {k} stile", (stile, t, h), (x + s * (w - stile) / 2, y, BOARD_TOP + h / 2), frame, bevel=0.005)
    for z in (BOARD_TOP + stile / 2, BOARD_TOP + h - stile / 2):
        box(f"shelf panel {k} rail", (w - 2 * stile + 0.004, t * 0.9, stile), (x, y, z), frame, bevel=0.004)
    cylinder(f"shelf panel {k} pull", 0.016, 0.004, (x + pull * (w / 2 - 0.06), face_y - 0.001, BOARD_TOP + h * 0.5), M.brass(),
             rotation=(90, 0, 0), bevel=0.001)


# The rings in pairs of one colour, outside in, as a target is painted; the
# numbers on each ring are dark on the light rings and light on the dark.
RING_COLOURS = ((0.93, 0.92, 0.88), (0.06, 0.05, 0.06), (0.12, 0.3, 0.62), (0.7, 0.08, 0.06), (0.95, 0.72, 0.15))


def target():
    """The target: ten rings on a straw boss, numbered 1 (outside) to 10
    on the left and the right in round strokes, and the three fletched
    arrows in it. Made in the part being built."""
    x, z = TARGET_X, TARGET_Z
    boss = M.plain("target boss", (0.72, 0.6, 0.36), rough=0.9)
    cylinder("target boss", TARGET_R + 0.012, BOSS_DEPTH, (x, HALF - 0.004 - BOSS_DEPTH / 2, z), boss, rotation=(90, 0, 0),
             bevel=0.006)
    ink_dark = M.plain("number dark", (0.04, 0.03, 0.03), rough=0.7)
    ink_light = M.plain("number light", (0.97, 0.95, 0.9), rough=0.7)
    size = TARGET_R / RINGS * 0.62
    for n in range(1, RINGS + 1):
        band = (n - 1) // 2
        # Each inner ring a hair proud of the one round it: no shared planes.
        y = TARGET_FACE - 0.0012 - n * 0.0005
        cylinder(f"target ring {n}", ring_radius(n), 0.002, (x, y, z), M.plain(f"target ring {band}", RING_COLOURS[band], rough=0.6),
                 rotation=(90, 0, 0), bevel=0.0004, segments=72)
        ink = ink_dark if band in (0, 4) else ink_light
        if n > 1:
            # A fine line round each ring, so that the two of one colour
            # can be told apart.
            torus(f"target line {n}", ring_radius(n), 0.0004, (x, y - 0.0011, z), ink, rotation=(90, 0, 0))
        middle = (ring_radius(n) + (ring_radius(n + 1) if n < RINGS else 0)) / 2
        for s in ((-1, 1) if n < RINGS else (0,)):
            _number(f"target number {n}", n, (x + s * middle, y - 0.0012, z), size, ink)
    for kind in A.FLETCHINGS:
        _stuck_arrow(kind)


def _number(name, n, centre, size, ink):
    x, y, z = centre
    digits = str(n)
    for i, d in enumerate(digits):
        dx = (i - (len(digits) - 1) / 2) * size * 0.62
        E.digit(f"{name} {i}", int(d), (x + dx, y, z), size, ink, thickness=0.13)


def _stuck_arrow(kind):
    """The arrow of one fletching, its point sunk in the target where it
    struck, leaning out into the room."""
    sx, sy, sz = strike(kind)
    across, up = (math.radians(a) for a in LEANS[kind])
    # From the point out to the nock: straight out of the wall (-y), leaning.
    out = (math.sin(across), -math.cos(across) * math.cos(up), math.sin(up))
    norm = math.sqrt(sum(c * c for c in out))
    out = tuple(c / norm for c in out)
    length = (A.LENGTH + 0.02) * ARROW_SCALE   # nock to where the point goes in
    nock = (sx + out[0] * length, sy + out[1] * length, sz + out[2] * length)
    d = tuple(-c for c in out)                 # nock to point, the rig's +x
    beta = -math.asin(d[2])
    gamma = math.atan2(d[1], d[0])
    A.arrow(f"target arrow {kind}", nock, (0, math.degrees(beta), math.degrees(gamma)), fletching=kind, scale=ARROW_SCALE)
