"""Arrows and their fletchings, made once.

The room has two kinds of arrow: the player's, banded white and brown,
which lies in the desk drawer and is shot from the bow; and the three
already stuck in the far-off target, each fletched its own way. Those
three fletchings are also the emblems over the laptop lock's dials, and
the clue picture of the target shows them on their arrows, so each one is
drawn by one maker here, whether it sits round a shaft or lies flat as an
emblem.

Each fletching differs from the others by its cut, not only its colour:
a round shield, a forked swallow-tail, a saw-toothed edge.
"""
import math

from . import materials as M
from .shapes import box, cylinder, empty, parent_all, rod, slab, _current

LENGTH = 0.62                               # nock to the foot of the point
SHAFT = 0.011                               # the shaft's radius
FLETCHINGS = ("round", "swallow", "saw")    # in the order of the lock's dials
# The ring of the target each of those arrows struck: the lock's code, dial
# by dial (the code's PcInput::CORRECT_PASSWORDS), for the target's picture.
RINGS = {"round": 8, "swallow": 2, "saw": 6}
COLOURS = {
    "round": (0.694, 0.063, 0.025),        # vermilion
    "swallow": (0.05, 0.09, 0.3),          # indigo
    "saw": (0.9, 0.62, 0.12),              # gold
}
# Where a vane runs along the shaft, from the nock (x0) towards the point.
VANE_X0, VANE_X1, VANE_TALL = 0.035, 0.195, 0.05


def vane_outline(kind, x0=VANE_X0, x1=VANE_X1, tall=VANE_TALL, base=0.0):
    """One vane of a fletching, as an anticlockwise (x, z) outline: its
    foot along the shaft at height `base`, its back (x0) towards the nock."""
    length = x1 - x0
    foot = [(x0 + length * 0.04, base), (x1, base)]
    if kind == "round":
        # A shield: rising steeply from the back, sweeping down to the front.
        top = [(x0 + length * u, base + tall * math.sin(math.pi * (0.08 + 0.92 * u)) ** 0.7 * (1.05 - 0.25 * u))
               for u in (k / 16 for k in range(16, -1, -1))]
        return foot + top[1:]
    if kind == "swallow":
        # Tall at the back and forked there into two points.
        return foot + [(x0 + length * 0.55, base + tall * 0.85), (x0, base + tall * 1.05),
                       (x0 + length * 0.2, base + tall * 0.5), (x0 - length * 0.02, base + tall * 0.2)]
    if kind == "saw":
        # A slope from the front up to the back, cut into three teeth.
        return foot + [(x0 + length * u, base + tall * h) for u, h in
                       ((0.95, 0.25), (0.7, 0.55), (0.67, 0.3), (0.4, 0.8), (0.37, 0.52), (0.08, 1.05), (0.0, 0.6))]
    raise ValueError(f"no fletching {kind}")


def arrow(name, location=(0, 0, 0), rotation=(0, 0, 0), fletching="bands", scale=1.0, parent=None):
    """An arrow along its rig's +x from the nock at the origin: a bamboo
    shaft with nodes, vermilion bindings, a steel point, and three vanes
    round the shaft. "bands" is the player's arrow, cut straight in bands
    of white and brown; the others are one of FLETCHINGS."""
    start = len(_current[-1]) if _current else 0
    rig = empty(name, location, rotation)
    rig.scale = (scale, scale, scale)
    if parent is not None:
        rig.parent = parent
    shaft = M.plain("bamboo", (0.8, 0.65, 0.38), rough=0.7)
    node = M.plain("bamboo node", (0.62, 0.46, 0.24), rough=0.6)
    thread = M.plain("arrow thread", (0.694, 0.063, 0.025), rough=0.7)
    steel = M.plain("steel", (0.75, 0.75, 0.78), rough=0.3, metal=1.0)
    r, L = SHAFT, LENGTH
    rod("arrow shaft", [(0, 0, 0), (L, 0, 0)], [r, r], shaft, normal=(0, 0, 1), segments=12)
    for x in (0.28, 0.42, 0.53):
        cylinder("arrow node", r + 0.0012, 0.008, (x, 0, 0), node, rotation=(0, 90, 0), bevel=0.002)
    cylinder("arrow nock", r + 0.0005, 0.02, (0.006, 0, 0), M.lacquer("black lacquer", (0.03, 0.02, 0.02)),
             rotation=(0, 90, 0), bevel=0.003)
    for x in (0.026, 0.2):
        cylinder("arrow binding", r + 0.0015, 0.012, (x, 0, 0), thread, rotation=(0, 90, 0), bevel=0.002)
    cylinder("arrow collar", r + 0.002, 0.012, (L - 0.004, 0, 0), steel, rotation=(0, 90, 0), bevel=0.002)
    cylinder("arrow point", r + 0.003, 0.05, (L + 0.027, 0, 0), steel, rotation=(0, 90, 0), bevel=0.002, radius2=0.0005)
    for vane in range(3):
        if fletching == "bands":
            _banded_vane(vane * 120, r * 0.6)
        else:
            slab("arrow vane", vane_outline(fletching, base=r * 0.6), 0.0016, (0, 0, 0), feather(fletching),
                 rotation=(vane * 120, 0, 0), bevel=0)
    made = _current[-1][start:] if _current else []
    parent_all([o for o in made if o is not rig], rig)
    return rig


def _banded_vane(turn, base):
    """The player's arrow: a straight-cut vane in bands of white and brown."""
    white = M.plain("feather white", (0.93, 0.9, 0.84), rough=0.8, sheen=0.5)
    brown = M.plain("feather brown", (0.22, 0.11, 0.05), rough=0.8, sheen=0.5)
    x0, x1, tall = VANE_X0, VANE_X1, VANE_TALL

    def height(x):
        u = (x - x0) / (x1 - x0)
        return tall * (0.75 + 0.25 * u) * min(1.0, (1 - u) / 0.22) ** 0.8

    bands = [x0, 0.065, 0.09, 0.12, 0.145, 0.172, x1]
    for b, (xa, xb) in enumerate(zip(bands, bands[1:])):
        xs = [xa + (xb - xa) * j / 4 for j in range(5)]
        outline = [(x, base) for x in xs] + [(x, base + max(height(x), 0.002)) for x in reversed(xs)]
        slab("arrow vane", outline, 0.0016, (0, 0, 0), brown if b % 2 else white, rotation=(turn, 0, 0), bevel=0)


def feather(kind):
    return M.plain(f"feather {kind}", COLOURS[kind], rough=0.8, sheen=0.5)


def emblem(name, kind, centre, width, mat, shaft_mat, depth=0.0015):
    """A fletching lying flat, as a sign: the nock end of a shaft across,
    one vane above it and its mirror below, about `width` long, facing -y."""
    cx, y, cz = centre
    s = 0.85 * width / (VANE_X1 - VANE_X0)
    half_bar = SHAFT * s * 0.8
    shift = cx - s * (VANE_X0 + VANE_X1) / 2
    for sign in (1, -1):
        outline = [(shift + s * x, cz + sign * (half_bar + s * z)) for x, z in vane_outline(kind)]
        if sign < 0:
            outline.reverse()   # mirrored, it must still run anticlockwise
        slab(f"{name} vane", outline, depth, (0, y, 0), mat, bevel=0)
    box(f"{name} shaft", (width, depth, 2 * half_bar), (cx + 0.1 * width, y, cz), shaft_mat, bevel=0)
