"""The back wall's meat-bun corner: the cupboard with the steamer on top,
the small door on the cupboard whose four counters are a lock, and the
roped box on the floor before it, with its lantern lock on the lid and
the cloth that the cut rope lets down over its front."""
from ..kit import materials as M
from ..kit import props as P
from ..kit.shapes import box, brush_text, cylinder, sphere, tube
from . import HALF, toggle_locks

BOX = (-0.72, 1.4)              # the roped box on the floor, before the cupboard
TIERS = (2, 1, 4, 3)            # buns in the steamer's tiers, bottom up
# The cupboard under the steamer, and on it the small door: four counters
# side by side, numbered like the steamer's tiers, each a channel that
# holds up to four buns from the bottom up; the buns are its marks.
CUPBOARD = (-0.75, 0.64)        # x of its middle, its height
SMALL_DOOR = (0.34, 0.31, 0.31)   # width, height, z of its bottom
COUNTER_PITCH, BUN_PITCH, FIRST_BUN_Z = 0.072, 0.045, 0.356
NUMERALS = ("一", "二", "三", "四")


def door_bun(k, j):
    """The part of bun j (1 to 4, bottom up) in counter k (1 to 4, left to right)."""
    return f"door_bun_{k}_{j}"


def build(side):
    with side.part("bun_corner"):
        _bun_corner()
    for k in range(1, 5):
        for j in range(1, 5):
            with side.part(door_bun(k, j)):
                _door_bun(k, j)
    with side.part("roped_box"):
        box("bun box", (0.34, 0.26, 0.2), (BOX[0], BOX[1], 0.1), M.wood("box wood", (0.45, 0.3, 0.16), (0.7, 0.52, 0.32)), bevel=0.01)
    with side.part("lid_roped"):
        _lid(open_=False)
        _rope_and_roll()
    with side.part("lid_shut"):
        _lid(open_=False)
    with side.part("cloth_down"):
        _cloth()
    with side.part("lid_open"):
        _lid(open_=True)
    toggle_locks.build_box_lanterns(side, BOX)


def _bun_corner():
    wood = M.wood("cupboard", (0.4, 0.24, 0.1), (0.64, 0.44, 0.22))
    cx, height = CUPBOARD
    box("cupboard", (0.62, 0.4, height), (cx, HALF - 0.21, height / 2 + 0.005), wood, bevel=0.015)
    # The small door sits high, where the roped box before it hides none of it.
    w, h, z0 = SMALL_DOOR
    front = HALF - 0.42
    door = M.wood("small door", (0.3, 0.16, 0.07), (0.52, 0.32, 0.16))
    box("small door", (w, 0.02, h), (cx, front + 0.01, z0 + h / 2), door, bevel=0.008)
    channel = M.plain("bun channel", (0.1, 0.05, 0.03), rough=0.8)
    ink = M.plain("matt ink", (0.03, 0.025, 0.02), rough=0.95)
    for k in range(1, 5):
        x = counter_x(k)
        box(f"counter {k}", (0.056, 0.004, 4 * BUN_PITCH + 0.01), (x, front - 0.0005, FIRST_BUN_Z + 1.5 * BUN_PITCH), channel,
            bevel=0.002)
        brush_text(f"counter {k} numeral", NUMERALS[k - 1], (x, front - 0.002, z0 + h - 0.04), 0.05, ink, depth=0.001)
    for z in (z0 + 0.05, z0 + h - 0.05):
        box("small door hinge", (0.02, 0.008, 0.04), (cx - w / 2 + 0.012, front - 0.003, z), M.brass(), bevel=0.002)
    bamboo = M.plain("bamboo", (0.8, 0.65, 0.38), rough=0.7)
    for k in range(4):
        z = height + 0.05 + k * 0.085
        cylinder("steamer tier", 0.16, 0.08, (cx, HALF - 0.21, z), bamboo, bevel=0.01)
        # Numbered bottom up, as the small door's counters are.
        brush_text(f"steamer tier {k + 1} numeral", NUMERALS[k], (cx, HALF - 0.21 - 0.163, z), 0.045, ink, depth=0.001)
    cylinder("steamer lid", 0.165, 0.05, (cx, HALF - 0.21, height + 0.41), bamboo, radius2=0.1)


def counter_x(k):
    return CUPBOARD[0] + (k - 2.5) * COUNTER_PITCH


def _door_bun(k, j):
    """A little white bun in its channel, pleated to a point on top."""
    x, z = counter_x(k), FIRST_BUN_Z + (j - 1) * BUN_PITCH
    y = HALF - 0.42 - 0.012
    bun = M.plain("bun", (0.97, 0.94, 0.86), rough=0.6, sheen=0.3)
    sphere(f"door bun {k}.{j}", 0.02, (x, y, z - 0.002), bun, scale=(1.05, 0.6, 0.8))
    cylinder(f"door bun {k}.{j} twist", 0.006, 0.01, (x, y, z + 0.015), bun, radius2=0.001, bevel=0.001)


def _lid(open_):
    wood = M.wood("box wood", (0.45, 0.3, 0.16), (0.7, 0.52, 0.32))
    if open_:
        box("bun box lid", (0.36, 0.025, 0.28), (BOX[0], BOX[1] + 0.14, 0.35), wood, rotation=(-15, 0, 0), bevel=0.008)
        box("bun box inside", (0.3, 0.2, 0.01), (BOX[0], BOX[1], 0.195), M.plain("box inside", (0.15, 0.08, 0.04)), bevel=0)
    else:
        box("bun box lid", (0.36, 0.28, 0.03), (BOX[0], BOX[1], 0.215), wood, bevel=0.008)
    toggle_locks.lid_lanterns(BOX, opened=open_)


def _rope_and_roll():
    rope = M.plain("rope", (0.75, 0.55, 0.3), rough=0.9)
    x, y = BOX
    tube("rope across", [(x - 0.19, y, 0.0), (x - 0.19, y, 0.235), (x + 0.19, y, 0.235), (x + 0.19, y, 0.0)], 0.008, rope)
    tube("rope along", [(x, y - 0.15, 0.0), (x, y - 0.15, 0.235), (x, y + 0.15, 0.235), (x, y + 0.15, 0.0)], 0.008, rope)
    cylinder("cloth roll", 0.035, 0.32, (x, y - 0.05, 0.27), M.plain("cloth", (0.9, 0.86, 0.75), rough=0.8), rotation=(0, 90, 0))


def _cloth():
    """The cloth let down over the box's front: four bands, each with the
    pattern of one of the cushions, in the order the calligraphy asks."""
    x, y = BOX
    box("cloth", (0.32, 0.008, 0.2), (x, y - 0.136, 0.11), M.plain("cloth", (0.9, 0.86, 0.75), rough=0.8), bevel=0.002)
    ink = M.plain("cloth ink", (0.2, 0.22, 0.45), rough=0.7)
    for k, pattern in enumerate(("waves", "checks", "dots", "rings")):
        P.label_pattern(f"cloth {k}", pattern, (x - 0.12 + k * 0.08, y - 0.142, 0.11), 0.06, ink)
