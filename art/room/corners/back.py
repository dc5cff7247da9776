"""The back: the arcade cabinet with its two sliding drawers and the
meat-bun corner (each in its own module), the exit door with its key and the moonlit
garden it opens on, and five bottles before the paper screens that hide
the racket."""
import math

from ..kit import materials as M
from ..kit import props as P
from ..kit.shapes import _current, box, cylinder, empty, parent_all, sphere, torus
from . import HALF, arcade, meat_bun
from .shell import LINTEL_Z, wall

DOOR = (-0.35, 0.45, 0.05, LINTEL_Z)
DOOR_SWING = 80                 # degrees the door stands open, out on its left hinge
KEYHOLE = (DOOR[1] - 0.12, 1.02)   # x, z
SCREENS = (0.65, 1.85, 0.05, 1.8)
# Behind the cabinet's left drawer three of the box's shapes, behind the
# right one two: read left to right they are the box's answer.
HIDDEN_SHAPES = (("star", "triangle", "star"), ("square", "diamond"))
BOTTLES = list(P.LOCK_COLOURS)   # the colours of fusuma_bottle1 to 5
START_ORDER = (3, 4, 1, 5, 2)   # the bottles' pictures at the start, by bottle file number
BOTTLE_Y = 1.7
BOTTLE_SCALE = 1.35
# The bottles' pictures are rendered head-on this many pixels tall: large
# enough for the lock's close-up, and scaled down in the room.
BOTTLE_SPRITE = 240


def build(side):
    with side.part("base"):
        wall(side, [DOOR, SCREENS], colour=(0.72, 0.55, 0.37))
        _closet()
        _jambs()
        P.cushion("back cushion", (0.1, 0.85, 0.05), turn=10, colour=(0.35, 0.18, 0.4), parent=side.frame)
    arcade.build(side, HIDDEN_SHAPES)
    meat_bun.build(side)
    with side.part("exit_door"):
        _exit_door(0)
    with side.part("exit_open"):
        _exit_door(DOOR_SWING)
        _night_garden()
    with side.part("exit_bonus"):
        # Sitting on the veranda's rail, half behind the door's right jamb.
        P.small_rabbit("exit bonus", (0.57, HALF + 1.0, 0.575), turn=-30, parent=side.frame)
    # The key in the lock, as put in (its bit down the keyhole's slot) and
    # as turned a quarter clockwise; its bow stands out of the keyhole.
    for state, turn in (("key_in", 90), ("key_turned", 180)):
        with side.part(state):
            P.brass_key(state, (KEYHOLE[0], HALF - 0.076, KEYHOLE[1]), rotation=(90, turn, 0), parent=side.frame)
    with side.part("screens_shut"):
        _screens(0.0)
    with side.part("screens_open"):
        _screens(0.88)
    # Each screen alone, shut, for the lock's close-up, which slides them.
    for s, name in ((-1, "left"), (1, "right")):
        with side.part(f"screen_{name}_shut"):
            _screen(s, 0.0)
    with side.part("screen_pockets"):
        _screen_pockets()
    with side.part("racket"):
        _racket()
    for i, number in enumerate(START_ORDER):
        with side.part(f"bottle_slot_{i + 1}"):
            P.lock_bottle(f"bottle {i + 1}", BOTTLES[number - 1], (0.74 + i * 0.18, BOTTLE_Y, 0.05), scale=BOTTLE_SCALE,
                          parent=side.frame)
    for number, colour_name in enumerate(BOTTLES, start=1):
        with side.part(f"bottle_{number}"):
            P.lock_bottle(f"bottle {colour_name}", colour_name, (0, 0.5, 0.05), scale=BOTTLE_SCALE, parent=side.frame)


def _exit_door(swing):
    """The door, hung on its left edge and swung `swing` degrees outwards."""
    x0, x1, z0, z1 = DOOR
    w = x1 - x0
    hinge = empty("exit door hinge", (x0, HALF, 0), (0, 0, swing))
    start = len(_current[-1])
    dark = M.wood("door wood", (0.16, 0.08, 0.04), (0.32, 0.18, 0.09), boards=0.2)
    frame = M.lacquer("door frame", (0.35, 0.05, 0.04))
    box("exit door", (w, 0.06, z1 - z0), (w / 2, 0.03, (z0 + z1) / 2), dark, bevel=0.012)
    for k in range(3):
        box("door rail", (w - 0.02, 0.02, 0.06), (w / 2, -0.005, 0.35 + k * 0.6), frame, bevel=0.008)
    kx = KEYHOLE[0] - x0
    box("lock plate", (0.1, 0.02, 0.2), (kx, -0.01, 1.0), M.brass(), bevel=0.008)
    cylinder("keyhole", 0.012, 0.01, (kx, -0.021, KEYHOLE[1]), M.plain("dark", (0.01, 0.01, 0.01)), rotation=(90, 0, 0))
    box("keyhole slot", (0.008, 0.01, 0.03), (kx, -0.021, 0.995), M.plain("dark", (0.01, 0.01, 0.01)), bevel=0.002)
    torus("door moon", 0.09, 0.012, (w / 2, -0.01, 1.55), M.brass(), rotation=(90, 0, 0))
    parent_all(_current[-1][start:], hinge)


def _night_garden():
    """What the open door shows: the veranda under the eaves, its rail,
    and the garden asleep under the full moon."""
    boards = M.wood("veranda", (0.3, 0.2, 0.12), (0.5, 0.36, 0.22))
    for k in range(6):
        box("back veranda board", (2.6, 0.14, 0.05), (0.05, HALF + 0.2 + k * 0.145, 0.025), boards, bevel=0.006)
    post = M.wood("post")
    for x in (-0.9, 0.64, 1.6):
        box("back rail post", (0.07, 0.07, 0.5), (x, HALF + 1.0, 0.3), post, bevel=0.01)
    box("back rail", (2.8, 0.06, 0.05), (0.05, HALF + 1.0, 0.55), post, bevel=0.01)
    box("back garden", (14, 8, 0.1), (0, HALF + 5.0, -0.5), M.plain("garden", (0.03, 0.05, 0.06), rough=1.0), bevel=0)
    box("back sky", (30, 0.1, 14), (0, HALF + 8.0, 3.0), M.night_sky(), bevel=0)
    moon = (-0.35, HALF + 7.6, 2.9)
    sphere("back moon", 0.45, moon, M.moonlight())
    sphere("back moon halo", 0.8, (moon[0], moon[1] + 0.3, moon[2]), M.glowing("halo", (0.35, 0.35, 0.5), 1.0),
           scale=(1, 0.05, 1))
    # Dark shrubs and a stone lantern: shapes against the sky, nothing to read.
    leaves = M.plain("shrub", (0.04, 0.09, 0.07), rough=0.9)
    for x, y, r in ((-1.4, 4.6, 0.7), (-0.4, 5.6, 0.9), (0.8, 5.0, 0.75), (1.8, 5.9, 1.0)):
        sphere("back shrub", r, (x, HALF + y, -0.3), leaves, scale=(1.3, 1, 0.8))
    stone = M.plain("lantern stone", (0.32, 0.32, 0.3), rough=0.9)
    lx, ly = -0.05, HALF + 3.2
    cylinder("stone lantern foot", 0.08, 0.5, (lx, ly, -0.2), stone)
    box("stone lantern light", (0.22, 0.22, 0.18), (lx, ly, 0.14), M.glowing("stone lantern glow", (1.0, 0.7, 0.35), 1.6,
                                                                              base=(0.3, 0.3, 0.28)), bevel=0.02)
    cylinder("stone lantern roof", 0.24, 0.12, (lx, ly, 0.29), stone, radius2=0.04)
    grass = M.plain("pampas", (0.75, 0.62, 0.42), rough=0.9)
    for k in range(6):
        lean = (k - 2.5) * 10
        x = 0.3 + math.sin(math.radians(lean)) * 0.4
        cylinder("back pampas stem", 0.006, 0.8, (x, HALF + 2.0, 0.2), grass, rotation=(0, lean, 0))
        sphere("back pampas plume", 0.03, (0.3 + math.sin(math.radians(lean)) * 0.8, HALF + 2.0, -0.2 + math.cos(math.radians(lean)) * 0.8),
               grass, scale=(1, 1, 3.5), rotation=(0, lean, 0))


def _closet():
    """The shallow closet behind the screens."""
    x0, x1, z0, z1 = SCREENS
    inside = M.plaster("closet", (0.5, 0.4, 0.3))
    box("closet back", (x1 - x0, 0.04, z1), ((x0 + x1) / 2, HALF + 0.5, z1 / 2), inside, bevel=0)
    # Each a few millimetres clear of the faces of the wall's opening, so
    # that no two faces share a plane where the opening meets the closet.
    box("closet floor", (x1 - x0, 0.5, 0.05), ((x0 + x1) / 2, HALF + 0.25, 0.02), M.wood("cedar"), bevel=0)
    for s in (x0 - 0.025, x1 + 0.025):
        box("closet side", (0.04, 0.5, z1), (s, HALF + 0.25, z1 / 2), inside, bevel=0)
    box("closet top", (x1 - x0 + 0.1, 0.5, 0.04), ((x0 + x1) / 2, HALF + 0.25, z1 + 0.025), inside, bevel=0)


def _jambs():
    post = M.wood("post")
    for x0, x1, z0, z1 in (DOOR, SCREENS):
        for x in (x0 - 0.03, x1 + 0.03):
            box("jamb", (0.06, 0.14, z1 - z0 + 0.04), (x, HALF + 0.02, (z0 + z1) / 2), post, bevel=0.01)
        box("head jamb", (x1 - x0 + 0.12, 0.14, 0.05), ((x0 + x1) / 2, HALF + 0.02, z1 + 0.02), post, bevel=0.01)


def _screens(opened):
    """Two paper screens in one opening; `opened` is how far each slides
    apart, as a fraction of its width."""
    for s in (-1, 1):
        _screen(s, opened)


def _screen(s, opened):
    """The left (s = -1) or right (s = 1) screen, slid `opened` of its width
    outwards; the right one runs in the track behind the left one's."""
    x0, x1, z0, z1 = SCREENS
    w = (x1 - x0) / 2
    frame = M.wood("shoji frame", (0.55, 0.4, 0.24), (0.78, 0.62, 0.42))
    cx = (x0 + x1) / 2 + s * (w / 2 + opened * w)
    y = HALF + 0.06 + (0.035 if s > 0 else 0)
    box("shoji paper", (w - 0.03, 0.008, z1 - z0 - 0.03), (cx, y, (z0 + z1) / 2), M.paper(), bevel=0.001)
    for k in range(4):
        box("shoji bar", (0.02, 0.025, z1 - z0), (cx - w / 2 + 0.01 + k * (w - 0.02) / 3, y, (z0 + z1) / 2), frame, bevel=0.004)
    for k in range(6):
        box("shoji rail", (w, 0.025, 0.02), (cx, y, z0 + 0.01 + k * (z1 - z0 - 0.02) / 5), frame, bevel=0.004)


def _screen_pockets():
    """Where each screen goes when it slides open: into the wall beside the
    opening, up to its jamb's inner face. Never drawn; a close-up that
    slides the screens over its backdrop covers these places with the
    backdrop itself, so that the screens seem to go into the wall."""
    x0, x1, z0, z1 = SCREENS
    w = (x1 - x0) / 2
    for name, a, b in (("pocket left", x0 - w, x0), ("pocket right", x1, x1 + w)):
        box(name, (b - a, 0.2, z1 - z0 + 0.2), ((a + b) / 2, HALF - 0.05, (z0 + z1) / 2), M.plain("pocket", (0, 0, 0)), bevel=0)


def _racket():
    x, y = 1.25, HALF + 0.45
    box("racket blade", (0.2, 0.02, 0.22), (x, y, 0.95), M.plain("rubber red", (0.8, 0.1, 0.08), rough=0.5), bevel=0.08)
    box("racket handle", (0.045, 0.03, 0.14), (x, y, 0.78), M.wood("light cedar", (0.6, 0.42, 0.24), (0.82, 0.64, 0.42)), bevel=0.012)
    box("racket hook", (0.02, 0.04, 0.02), (x, y + 0.02, 1.08), M.brass(), bevel=0.005)
