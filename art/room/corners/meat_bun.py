"""The back wall's meat-bun corner: the cupboard with the steamer on top,
the small door on the cupboard whose four counters are a lock, the roped
box on the floor before it, with its lantern lock on the lid and the cloth
that the cut rope lets down over its front, and four small cushions of the
same cloth before the box.

Its clues read from here: the steamer's tiers hold TIERS buns, the small
door's answer; each cushion hides a character under its pattern, and the
cloth gives the patterns in the calligraphy's order.
"""
from ..kit import materials as M
from ..kit import props as P
from ..kit.shapes import _current, box, brush_text, cylinder, empty, lathe, parent_all, slab, sphere, torus, tube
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
DOOR_SWING = 100                # degrees the small door stands open
TIER_PITCH, TIER_H = 0.085, 0.08
BUN_R = 0.04
# The cushions before the box, left to right: the pattern on each and the
# character it hides. The cloth the cut rope lets down gives the patterns
# in the calligraphy's order; the cushions lie in another.
CUSHIONS = (("dots", "姫"), ("rings", "月"), ("waves", "翁"), ("checks", "兎"))
CLOTH_ORDER = ("waves", "checks", "dots", "rings")
# Near enough to the player that the lantern lock's close-up leaves them out.
CUSHION_SIZE, CUSHION_PITCH, CUSHION_Y = 0.13, 0.15, 0.99
MAT_TOP = 0.05                  # the tatami's face, which the cushions lie on


def door_bun(k, j):
    """The part of bun j (1 to 4, bottom up) in counter k (1 to 4, left to right)."""
    return f"door_bun_{k}_{j}"


def cushion_part(i, lifted=False):
    """The part of cushion i (1 to 4, left to right), down or lifted."""
    return f"bun_cushion_{'lift_' if lifted else ''}{i}"


CUSHION_PARTS = [cushion_part(i) for i in range(1, 5)]


def build(side):
    # The corner as the room and the views that pass it see it; the views
    # that open the steamer or the small door take the same pieces apart.
    with side.part("bun_corner"):
        _cupboard()
        _small_door(swing=0)
        _steamer(open_tier=None)
    with side.part("bun_cupboard"):
        _cupboard()
    with side.part("small_door_shut"):
        _small_door(swing=0)
    with side.part("small_door_open"):
        _small_door(swing=DOOR_SWING)
    with side.part("bun_cutter"):
        _cutter()
    with side.part("steamer"):
        _steamer(open_tier=None)
    for k in range(1, 5):
        with side.part(f"steamer_open_{k}"):
            _steamer(open_tier=k)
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
    with side.part("bun_driver"):
        _driver()
    with side.part("bun_box_bonus"):
        # One of the little rabbits, sitting in the emptied box.
        P.small_rabbit("bun box bonus", (BOX[0] + 0.04, BOX[1] - 0.02, 0.2), turn=-20, parent=side.frame)
    for i in range(1, 5):
        with side.part(cushion_part(i)):
            _cushion(i, lifted=False)
        with side.part(cushion_part(i, lifted=True)):
            _cushion(i, lifted=True)
    toggle_locks.build_box_lanterns(side, BOX)


def _cupboard():
    """The cupboard under the steamer: boards round an opening in its front
    for the small door, and a dark shelf inside."""
    wood = M.wood("cupboard", (0.4, 0.24, 0.1), (0.64, 0.44, 0.22))
    inside = M.wood("cupboard inside", (0.12, 0.07, 0.03), (0.22, 0.13, 0.06))
    cx, height = CUPBOARD
    w, h, z0 = SMALL_DOOR
    y0, y1 = HALF - 0.41, HALF - 0.01
    ym = (y0 + y1) / 2
    box("cupboard foot", (0.62, 0.4, z0 - 0.005), (cx, ym, (z0 - 0.005) / 2 + 0.005), wood, bevel=0.015)
    box("cupboard top", (0.62, 0.4, height - z0 - h), (cx, ym, (z0 + h + height) / 2 + 0.0025), wood, bevel=0.006)
    side_w = (0.62 - w) / 2
    for s in (-1, 1):
        box("cupboard side", (side_w, 0.4, h - 0.004), (cx + s * (w / 2 + side_w / 2), ym, z0 + h / 2), wood, bevel=0.004)
    box("cupboard back", (w - 0.004, 0.03, h - 0.004), (cx, y1 - 0.02, z0 + h / 2), inside, bevel=0.002)
    box("cupboard shelf", (w - 0.006, 0.34, 0.01), (cx, ym + 0.01, z0 + 0.003), inside, bevel=0.002)


def _small_door(swing):
    """The small door on its left hinge, shut or swung `swing` degrees out
    into the room; its four counters and their numerals go with it."""
    cx, _ = CUPBOARD
    w, h, z0 = SMALL_DOOR
    front = HALF - 0.42
    hinge = empty("small door hinge", (cx - w / 2, front, 0), (0, 0, -swing))
    start = len(_current[-1])
    door = M.wood("small door", (0.3, 0.16, 0.07), (0.52, 0.32, 0.16))
    box("small door", (w - 0.004, 0.02, h - 0.004), (w / 2, 0.01, z0 + h / 2), door, bevel=0.008)
    channel = M.plain("bun channel", (0.1, 0.05, 0.03), rough=0.8)
    ink = M.plain("matt ink", (0.03, 0.025, 0.02), rough=0.95)
    for k in range(1, 5):
        x = counter_x(k) - (cx - w / 2)
        box(f"counter {k}", (0.056, 0.004, 4 * BUN_PITCH + 0.01), (x, -0.0005, FIRST_BUN_Z + 1.5 * BUN_PITCH), channel,
            bevel=0.002)
        brush_text(f"counter {k} numeral", NUMERALS[k - 1], (x, -0.002, z0 + h - 0.04), 0.05, ink, depth=0.001)
    for z in (z0 + 0.05, z0 + h - 0.05):
        box("small door hinge plate", (0.02, 0.008, 0.04), (0.012, -0.003, z), M.brass(), bevel=0.002)
    box("small door pull", (0.012, 0.012, 0.05), (w - 0.022, -0.006, z0 + h / 2), M.brass(), bevel=0.004)
    parent_all(_current[-1][start:], hinge)


def _cutter():
    """The box cutter on the cupboard's shelf: a vermilion handle with a
    gold slider, its steel blade out."""
    cx, _ = CUPBOARD
    _, _, z0 = SMALL_DOOR
    rig = empty("cutter rig", (cx + 0.02, HALF - 0.26, z0 + 0.018), (0, 0, 24))
    start = len(_current[-1])
    box("cutter handle", (0.13, 0.03, 0.018), (0, 0, 0), M.plain("cutter red", (0.8, 0.12, 0.06), rough=0.35, clearcoat=0.5),
        bevel=0.008)
    box("cutter slider", (0.03, 0.012, 0.006), (-0.02, 0, 0.011), M.brass(), bevel=0.002)
    slab("cutter blade", [(0.06, -0.011), (0.095, -0.011), (0.11, 0.011), (0.06, 0.011)], 0.003, (0, 0, 0),
         M.plain("blade steel", (0.75, 0.77, 0.8), rough=0.18, metal=1.0), rotation=(90, 0, 0), bevel=0.0006)
    parent_all(_current[-1][start:], rig)


def _steamer(open_tier):
    """The bamboo steamer on the cupboard: four tiers numbered bottom up, as
    the small door's counters are, each holding its buns (TIERS), under a
    lid. With `open_tier` k the lid and the tiers above k are lifted off,
    and tier k shows its buns."""
    cx, height = CUPBOARD
    y = HALF - 0.21
    bamboo = M.plain("bamboo", (0.8, 0.65, 0.38), rough=0.7)
    slats = M.plain("bamboo slats", (0.62, 0.48, 0.26), rough=0.8)
    band = M.plain("bamboo band", (0.55, 0.4, 0.2), rough=0.6)
    ink = M.plain("matt ink", (0.03, 0.025, 0.02), rough=0.95)
    bun = M.plain("steamed bun", (0.9, 0.85, 0.74), rough=0.7, sheen=0.2)
    tag = M.plain("tier tag", (0.93, 0.9, 0.82), rough=0.9)
    top = 4 if open_tier is None else open_tier
    for k in range(1, top + 1):
        zb = height + 0.01 + (k - 1) * TIER_PITCH
        lathe(f"steamer tier {k}", [(0.147, zb + 0.006), (0.16, zb), (0.16, zb + TIER_H), (0.147, zb + TIER_H),
                                    (0.147, zb + 0.006)], (cx, y, 0), bamboo, segments=48)
        torus(f"steamer tier {k} band", 0.161, 0.004, (cx, y, zb + TIER_H - 0.012), band)
        cylinder(f"steamer tier {k} floor", 0.146, 0.006, (cx, y, zb + 0.01), slats, bevel=0.002)
        # Numbered bottom up, as the small door's counters are, large on a
        # paper tag on the front, to be read from across the room.
        box(f"steamer tier {k} tag", (0.075, 0.004, 0.062), (cx, y - 0.1615, zb + TIER_H / 2), tag, bevel=0.0015)
        brush_text(f"steamer tier {k} numeral", NUMERALS[k - 1], (cx, y - 0.1662, zb + TIER_H / 2 - 0.002), 0.066, ink, depth=0.001)
        for n, (dx, dy) in enumerate(_bun_places(TIERS[k - 1])):
            bx, by, bz = cx + dx, y + dy, zb + 0.013 + BUN_R * 0.7
            sphere(f"steamer bun {k}.{n}", BUN_R, (bx, by, bz), bun, scale=(1, 1, 0.7))
            cylinder(f"steamer bun {k}.{n} twist", 0.01, 0.012, (bx, by, bz + BUN_R * 0.7), bun, radius2=0.002, bevel=0.002)
    if open_tier is None:
        zl = height + 0.01 + 3 * TIER_PITCH + TIER_H
        cylinder("steamer lid", 0.165, 0.05, (cx, y, zl + 0.026), bamboo, radius2=0.1)
        cylinder("steamer lid knob", 0.025, 0.02, (cx, y, zl + 0.06), band)


def _bun_places(count):
    """Where `count` buns sit on a tier's floor, apart enough to count."""
    d = 0.062
    return {1: [(0, 0)], 2: [(-d, 0), (d, 0)], 3: [(-d, -0.04), (d, -0.04), (0, 0.065)],
            4: [(-d, -d), (d, -d), (-d, d), (d, d)]}[count]


def _driver():
    """The screwdriver in the opened box: a yellow handle, a steel shaft."""
    x, y = BOX
    rig = empty("driver rig", (x - 0.1, y - 0.03, 0.215), (0, 90, 14))
    start = len(_current[-1])
    lathe("bun driver handle", [(0, 0), (0.014, 0), (0.017, 0.01), (0.016, 0.07), (0.011, 0.085), (0, 0.087)], (0, 0, 0),
          M.plain("driver yellow", (0.95, 0.72, 0.08), rough=0.35, clearcoat=0.4))
    steel = M.plain("driver steel", (0.75, 0.77, 0.8), rough=0.2, metal=1.0)
    cylinder("bun driver shaft", 0.004, 0.1, (0, 0, 0.135), steel, bevel=0.001)
    box("bun driver blade", (0.009, 0.0025, 0.012), (0, 0, 0.19), steel, bevel=0.0008)
    parent_all(_current[-1][start:], rig)


def cushion_x(i):
    return BOX[0] + (i - 2.5) * CUSHION_PITCH


def _cushion(i, lifted):
    """A small cushion of the box's cloth on the floor before the box, with
    the pattern of the character it hides on its top. Lifted, it is held
    up towards the player, tipped to show its pattern, and a slip of paper
    where it lay shows the character."""
    x, y = cushion_x(i), CUSHION_Y
    s = CUSHION_SIZE
    if lifted:
        hinge = empty(f"cushion {i} hinge", (x, y - s / 2 - 0.12, MAT_TOP + 0.035), (20, 0, 0))
    else:
        hinge = empty(f"cushion {i} hinge", (x, y - s / 2, MAT_TOP))
    start = len(_current[-1])
    box(f"bun cushion {i}", (s, s, 0.034), (0, s / 2, 0.018), M.plain("cushion cloth", (0.9, 0.86, 0.75), rough=0.85, sheen=0.5),
        bevel=0.012)
    pattern = empty(f"cushion {i} pattern", (0, s / 2, 0.036), (-90, 0, 0))
    pattern.parent = hinge
    marks = len(_current[-1])
    P.label_pattern(f"bun cushion {i} pattern", CUSHIONS[i - 1][0], (0, 0, 0), 0.085, M.plain("cloth ink", (0.2, 0.22, 0.45), rough=0.7))
    parent_all(_current[-1][marks:], pattern)
    parent_all(_current[-1][start:], hinge)
    if lifted:
        box(f"bun cushion {i} slip", (0.11, 0.11, 0.002), (x, y + 0.03, MAT_TOP + 0.002), M.plain("slip paper", (0.95, 0.93, 0.86), rough=0.9),
            bevel=0.0008)
        brush_text(f"bun cushion {i} character", CUSHIONS[i - 1][1], (x, y + 0.03, MAT_TOP + 0.0032), 0.09,
                   M.plain("slip ink", (0.03, 0.025, 0.02), rough=0.9), depth=0.0008, rotation=(0, 0, 0))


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
    rope = M.plain("rope", (0.62, 0.36, 0.16), rough=0.95, sheen=0.4)
    x, y = BOX
    tube("rope across", [(x - 0.19, y, 0.0), (x - 0.19, y, 0.238), (x + 0.19, y, 0.238), (x + 0.19, y, 0.0)], 0.01, rope)
    tube("rope along", [(x, y - 0.15, 0.0), (x, y - 0.15, 0.238), (x, y + 0.15, 0.238), (x, y + 0.15, 0.0)], 0.01, rope)
    # Tied where the two cross, in a knot with two loops and the ends hanging.
    sphere("rope knot", 0.02, (x, y, 0.245), rope, scale=(1.2, 1, 0.7))
    for s in (-1, 1):
        torus(f"rope loop {s}", 0.03, 0.008, (x + s * 0.04, y + 0.01, 0.25), rope, rotation=(70, 0, s * 25))
        tube(f"rope end {s}", [(x + s * 0.01, y - 0.01, 0.245), (x + s * 0.03, y - 0.05, 0.24), (x + s * 0.045, y - 0.09, 0.236)],
             0.008, rope)
    cylinder("cloth roll", 0.035, 0.32, (x, y - 0.05, 0.27), M.plain("cloth", (0.9, 0.86, 0.75), rough=0.8), rotation=(0, 90, 0))


def _cloth():
    """The cloth let down over the box's front: four bands, each with the
    pattern of one of the cushions, in the order the calligraphy asks."""
    x, y = BOX
    box("cloth", (0.32, 0.008, 0.2), (x, y - 0.136, 0.11), M.plain("cloth", (0.9, 0.86, 0.75), rough=0.8), bevel=0.002)
    ink = M.plain("cloth ink", (0.2, 0.22, 0.45), rough=0.7)
    for k, pattern in enumerate(CLOTH_ORDER):
        P.label_pattern(f"cloth {k}", pattern, (x - 0.12 + k * 0.08, y - 0.142, 0.11), 0.06, ink)
