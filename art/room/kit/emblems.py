"""Shapes that a clue and its lock must draw alike, made once.

A lock carries an emblem and its clue repeats it somewhere else in the
room, so the two are built from one definition here:
- `mark`: the two marks on the courier's cargo box, worn again by the
  rabbits on the moon;
- `digit`: the digits of the princess door's keypad, which the noodles
  left in the soba bowl spell again;
- `box_icon`: the four pictures a cell of the princess's box steps
  through, and `box_picture`: the four pictures over its cells;
- `paper_cut`: the window's four paper-cut figures, each named by
  `PAPER_CUT_NAMES`; the rice cooker wears the old man again;
- `nigiri`: a piece of sushi, over the tiles of the shelf's left lock,
  whose clue is the sushi on the low table.

Each maker builds flat against a face that looks towards -y (the player),
centred on `centre`, `size` metres tall, unless it says otherwise.
"""
import math

from . import materials as M
from .shapes import box, cylinder, slab, sphere, torus, tube

# The cargo box's buttons "1" and "2", left to right.
MARKS = ("crescent", "leaf")


def mark(name, kind, centre, size, mat, depth=0.003):
    """A raised mark: the crescent moon or the maple leaf."""
    outline = {"crescent": _crescent, "leaf": _maple_leaf}[kind]()
    slab(f"{name}.{kind}", _scaled(outline, size), depth, centre, mat, bevel=0.0)


def _crescent(steps=48):
    """The part of a disc that a second, offset disc leaves: a moon two
    days from new, its horns to the upper right."""
    outer, inner, (cx, cz) = 0.5, 0.43, (0.2, 0.12)
    gap = math.atan2(cz, cx)
    rim = [(outer * math.cos(a), outer * math.sin(a))
           for a in (gap + 2 * math.pi * k / steps for k in range(1, steps))]
    rim = [p for p in rim if math.hypot(p[0] - cx, p[1] - cz) > inner]
    hollow = [(cx + inner * math.cos(a), cz + inner * math.sin(a))
              for a in (gap + 2 * math.pi * k / steps for k in range(steps))]
    hollow = [p for p in hollow if math.hypot(*p) < outer]
    # Round the outside from one horn to the other, then back inside.
    if math.dist(hollow[0], rim[-1]) > math.dist(hollow[-1], rim[-1]):
        hollow.reverse()
    return _anticlockwise(rim + hollow)


def _maple_leaf():
    """Five pointed lobes, toothed, on a short stem."""
    # (angle in degrees, radius) round the right half, from the stem up;
    # the left half mirrors it.
    right = [(-60, 0.14), (-45, 0.26), (-25, 0.37), (-8, 0.27), (5, 0.17), (18, 0.34), (35, 0.49),
             (52, 0.35), (64, 0.2), (76, 0.37), (90, 0.52)]
    half = [(0.024, -0.52), (0.02, -0.12)] + [(r * math.cos(math.radians(a)), r * math.sin(math.radians(a)))
                                              for a, r in right]
    left = [(-x, z) for x, z in reversed(half[:-1])]
    return _anticlockwise(half + left)


# Each digit as strokes through points in a box 0.6 wide and 1 tall round
# its centre, drawn as if with one long noodle; corners are rounded off.
DIGITS = {
    0: [[(0.0, 0.5), (-0.24, 0.36), (-0.28, 0.0), (-0.24, -0.36), (0.0, -0.5), (0.24, -0.36), (0.28, 0.0),
         (0.24, 0.36), (0.0, 0.5)]],
    1: [[(-0.16, 0.3), (0.04, 0.5), (0.04, -0.5)]],
    2: [[(-0.25, 0.28), (-0.12, 0.46), (0.06, 0.5), (0.22, 0.38), (0.24, 0.18), (0.08, -0.02), (-0.26, -0.5),
         (0.28, -0.5)]],
    3: [[(-0.25, 0.4), (-0.02, 0.5), (0.2, 0.4), (0.2, 0.16), (-0.04, 0.03), (0.22, -0.1), (0.25, -0.34),
         (0.04, -0.5), (-0.26, -0.4)]],
    4: [[(0.12, -0.5), (0.12, 0.5), (-0.28, -0.16), (0.3, -0.16)]],
    5: [[(0.25, 0.5), (-0.2, 0.5), (-0.24, 0.04), (0.04, 0.1), (0.24, -0.04), (0.27, -0.3), (0.08, -0.5),
         (-0.26, -0.42)]],
    6: [[(0.22, 0.44), (0.0, 0.5), (-0.2, 0.32), (-0.27, -0.08), (-0.2, -0.42), (0.02, -0.5), (0.22, -0.38),
         (0.25, -0.17), (0.1, -0.02), (-0.1, -0.03), (-0.26, -0.16)]],
    7: [[(-0.27, 0.5), (0.27, 0.5), (-0.02, -0.5)]],
    8: [[(0.0, 0.03), (-0.19, 0.16), (-0.21, 0.38), (0.0, 0.5), (0.21, 0.38), (0.19, 0.16), (0.0, 0.03),
         (-0.25, -0.14), (-0.26, -0.38), (0.0, -0.5), (0.26, -0.38), (0.25, -0.14), (0.0, 0.03)]],
    9: [[(0.25, 0.2), (0.1, 0.04), (-0.12, 0.04), (-0.26, 0.22), (-0.2, 0.42), (0.0, 0.5), (0.2, 0.42),
         (0.26, 0.2), (0.2, -0.2), (0.0, -0.48), (-0.2, -0.44)]],
}


def digit(name, d, centre, size, mat, thickness=0.07, across=(1, 0, 0), up=(0, 0, 1)):
    """A digit of round strokes, `thickness` of its height thick. `across`
    and `up` are the directions of its width and height: by default it
    stands facing -y; (1, 0, 0) and (0, 1, 0) lay it on a table."""
    x, y, z = centre
    normal = (across[1] * up[2] - across[2] * up[1], across[2] * up[0] - across[0] * up[2],
              across[0] * up[1] - across[1] * up[0])
    for k, stroke in enumerate(DIGITS[d]):
        points = [(x + size * (u * across[0] + v * up[0]), y + size * (u * across[1] + v * up[1]),
                   z + size * (u * across[2] + v * up[2])) for u, v in _rounded(stroke)]
        tube(f"{name}.stroke{k}", points, size * thickness / 2, mat, segments=16, normal=normal)
        # Round ends, as a noodle's are, rather than the tube's flat caps;
        # a stroke that closes on itself has none.
        if points[0] != points[-1]:
            for end in (points[0], points[-1]):
                sphere(f"{name}.stroke{k} end", size * thickness / 2 * 1.04, end, mat, segments=16)


def _rounded(points, passes=2):
    """Cuts every corner (Chaikin's way), keeping the ends where they are."""
    closed = points[0] == points[-1]
    for _ in range(passes):
        cut = [] if closed else [points[0]]
        for (ax, az), (bx, bz) in zip(points, points[1:]):
            cut += [(0.75 * ax + 0.25 * bx, 0.75 * az + 0.25 * bz), (0.25 * ax + 0.75 * bx, 0.25 * az + 0.75 * bz)]
        points = cut + ([cut[0]] if closed else [points[-1]])
    return points


# The princess's box: what each cell shows, in the order a tap steps
# through them (the lock's picture codes 0 to 3), with the picture files
# the game loads for them.
BOX_ICONS = ("gray", "button", "right", "left")
BOX_ICON_FILES = ("kaguyaBoxInput_button_gray.png", "kaguyaBoxInput_button.png", "kaguyaBoxInput_right.png",
                  "kaguyaBoxInput_left.png")


def box_icon(name, kind, centre, size):
    """One cell's tile: black lacquer in a gold rim, and on it the icon.
    The gray button is a flat dull disc; the button is a domed red one in
    a gold ring, so the two differ in shape as well as colour. Every icon
    stays inside its tile, so all four pictures come out one size."""
    x, y, z = centre
    s = size
    gold = M.plain("gold leaf", (0.9, 0.7, 0.25), rough=0.35, metal=0.6)
    box(f"{name}.tile", (s, 0.016, s), centre, M.lacquer("black lacquer", (0.03, 0.02, 0.02)), bevel=0.003)
    for k, (dx, dz, w, h) in enumerate(((0, 0.46, 0.96, 0.05), (0, -0.46, 0.96, 0.05),
                                        (0.46, 0, 0.05, 0.96), (-0.46, 0, 0.05, 0.96))):
        box(f"{name}.rim{k}", (w * s, 0.004, h * s), (x + dx * s, y - 0.009, z + dz * s), gold, bevel=0.0)
    face = y - 0.008
    if kind == "gray":
        cylinder(f"{name}.gray", 0.27 * s, 0.004, (x, face - 0.002, z), M.plain("dull gray", (0.3, 0.3, 0.31), rough=0.8),
                 rotation=(90, 0, 0), bevel=0.001)
    elif kind == "button":
        torus(f"{name}.ring", 0.33 * s, 0.035 * s, (x, face - 0.002, z), gold, rotation=(90, 0, 0))
        sphere(f"{name}.dome", 0.25 * s, (x, face, z), M.plain("button red", (0.8, 0.12, 0.08), rough=0.25, clearcoat=0.6),
               scale=(1, 0.45, 1))
    else:
        flip = 1 if kind == "right" else -1
        arrow = [(-0.34, -0.09), (0.06, -0.09), (0.06, -0.26), (0.36, 0.0), (0.06, 0.26), (0.06, 0.09), (-0.34, 0.09)]
        slab(f"{name}.{kind}", _anticlockwise([(flip * u * s, v * s) for u, v in arrow]), 0.004, (x, face - 0.002, z),
             gold, bevel=0.0)


BOX_PICTURES = ("dog", "cushion", "rabbit", "sandals")   # over the cells "1" to "4"


def box_picture(name, kind, centre, size, mat):
    """A small inlaid picture: a sitting dog, a plain cushion, a sitting
    rabbit or a pair of sandals, all in profile or from above as they read
    best, flat against the face."""
    x, y, z = centre
    s = size

    def at(u, v):
        return (x + u * s, y, z + v * s)

    if kind == "dog":
        # Standing, facing right: pricked ears, a muzzle, four legs and a
        # tail curled up over its back, so it reads as no bird or cat.
        flat(f"{name}.body", at(-0.06, -0.04), 0.24 * s, mat, scale=(1.35, 0.72))
        for k, u in enumerate((-0.3, -0.16, 0.1, 0.22)):
            flat(f"{name}.leg{k}", at(u, -0.26), 0.045 * s, mat, scale=(1, 3.0))
        flat(f"{name}.head", at(0.27, 0.17), 0.13 * s, mat)
        flat(f"{name}.muzzle", at(0.41, 0.12), 0.07 * s, mat, scale=(1.3, 0.75))
        cutout(f"{name}.ear", _scaled([(0.18, 0.24), (0.3, 0.26), (0.22, 0.42)], s), centre, mat, lift=0.0005)
        flat(f"{name}.tail", at(-0.36, 0.16), 0.05 * s, mat, scale=(0.9, 2.4), rotation=35)
    elif kind == "cushion":
        box(f"{name}.pad", (0.7 * s, 0.003, 0.56 * s), at(0, -0.05), mat, bevel=0.12 * s)
        for du in (-1, 1):
            for dv in (-1, 1):
                flat(f"{name}.tassel", at(du * 0.37, -0.05 + dv * 0.3), 0.05 * s, mat)
    elif kind == "rabbit":
        flat(f"{name}.body", at(-0.05, -0.2), 0.25 * s, mat, scale=(1.2, 1.0))
        flat(f"{name}.head", at(0.16, 0.08), 0.15 * s, mat)
        for k, lean in ((0, -8), (1, 14)):
            flat(f"{name}.ear{k}", at(0.1 + k * 0.1, 0.33), 0.05 * s, mat, scale=(1, 3.2), rotation=lean)
        flat(f"{name}.tail", at(-0.33, -0.16), 0.07 * s, mat)
    elif kind == "sandals":
        # Seen from above, toes up: two wooden soles, each with its thong.
        for side in (-1, 1):
            u = side * 0.2
            box(f"{name}.sole{side}", (0.26 * s, 0.003, 0.8 * s), at(u, 0), mat, bevel=0.1 * s)
            strap = M.plain("strap", (0.7, 0.1, 0.1))
            # The thong stands off the sole, so the two share no plane.
            thong = [(px, py - 0.003, pz) for px, py, pz in (at(u - 0.12, -0.05), at(u, 0.28), at(u + 0.12, -0.05))]
            tube(f"{name}.thong{side}", thong, 0.025 * s, strap)


def flat(name, centre, radius, mat, scale=(1, 1), rotation=0):
    """A round piece cut flat, lying against the face it is put on."""
    sphere(name, radius, centre, mat, scale=(scale[0], 0.04, scale[1]), rotation=(0, rotation, 0))


def cutout(name, outline, at, mat, lift=0.0, thickness=0.002):
    """A cut piece from an outline; `lift` stands it off the face a little
    further, so that overlapping pieces share no plane."""
    x, y, z = at
    slab(name, outline, thickness, (x, y - lift, z), mat, bevel=0.0)


# The window's four figures, left to right, as the paper cuts name them.
PAPER_CUTS = ("okina", "usagi", "hime", "tsuki")
# What the window writes under each figure: its character and its name.
# The alcove's calligraphy is written in the same characters.
PAPER_CUT_NAMES = {"okina": ("翁", "OKINA"), "usagi": ("兎", "USAGI"), "hime": ("姫", "HIME"), "tsuki": ("月", "TSUKI")}


def paper_cut(kind, at, mat, scale=1.0):
    """One of the window's paper-cut figures, standing on `at`: the old man
    (okina), the rabbit (usagi), the princess (hime) or the moon (tsuki).
    At scale 1 a figure is about 0.22 m tall; its depth scales with it."""
    {"okina": _old_man, "usagi": _rabbit, "hime": _princess, "tsuki": _moon}[kind](at, mat, scale)


def _old_man(at, mat, s):
    """Bent over a staff, with a round hat's brim and a beard."""
    x, y, z = at
    cutout("okina body", _scaled([(-0.045, 0.0), (0.03, 0.0), (0.035, 0.09), (0.0, 0.15), (-0.04, 0.12)], s), at, mat,
           thickness=0.002 * s)
    flat("okina head", (x + 0.015 * s, y, z + 0.175 * s), 0.025 * s, mat)
    flat("okina hat", (x + 0.015 * s, y, z + 0.2 * s), 0.045 * s, mat, scale=(1, 0.25))
    cutout("okina beard", _scaled([(0.01, 0.16), (0.045, 0.16), (0.03, 0.12)], s), at, mat, lift=0.003 * s,
           thickness=0.002 * s)
    box("okina staff", (0.008 * s, 0.002 * s, 0.2 * s), (x + 0.055 * s, y - 0.006 * s, z + 0.1 * s), mat, rotation=(0, -8, 0),
        bevel=0.0)


def _rabbit(at, mat, s):
    x, y, z = at
    flat("usagi body", (x, y, z + 0.05 * s), 0.045 * s, mat, scale=(1, 0.85))
    flat("usagi head", (x + 0.02 * s, y, z + 0.11 * s), 0.028 * s, mat)
    for k, lean in ((0, -10), (1, 12)):
        flat(f"usagi ear{k}", (x + (0.008 + k * 0.025) * s, y, z + 0.165 * s), 0.012 * s, mat, scale=(1, 2.6),
             rotation=lean)
    flat("usagi tail", (x - 0.045 * s, y, z + 0.04 * s), 0.014 * s, mat)


def _princess(at, mat, s):
    """In a wide robe, her long hair falling down her back."""
    x, y, z = at
    cutout("hime robe", _scaled([(-0.06, 0.0), (0.06, 0.0), (0.025, 0.13), (-0.025, 0.13)], s), at, mat, thickness=0.002 * s)
    flat("hime head", (x, y, z + 0.155 * s), 0.027 * s, mat)
    box("hime hair", (0.04 * s, 0.002 * s, 0.09 * s), (x - 0.012 * s, y - 0.003 * s, z + 0.12 * s), mat, bevel=0.0)
    for side in (-1, 1):
        flat(f"hime sleeve{side}", (x + side * 0.045 * s, y, z + 0.08 * s), 0.03 * s, mat, scale=(0.7, 1.2))


def _moon(at, mat, s):
    """The full moon, cut round so the night shows through it, over a wisp
    of cloud and a few blades of pampas."""
    x, y, z = at
    torus("tsuki moon", 0.042 * s, 0.007 * s, (x, y - 0.008 * s, z + 0.15 * s), mat, rotation=(90, 0, 0))
    flat("tsuki cloud", (x + 0.02 * s, y, z + 0.085 * s), 0.05 * s, mat, scale=(1.1, 0.18))
    for k in range(3):
        box(f"tsuki pampas{k}", (0.006 * s, 0.002 * s, 0.12 * s), (x + (-0.035 + k * 0.018) * s, y - 0.002 * k * s, z + 0.05 * s),
            mat, rotation=(0, (k - 1) * 12, 0), bevel=0.0)


def _scaled(points, s):
    return [(u * s, v * s) for u, v in points]


def _anticlockwise(points):
    area = sum(x0 * z1 - x1 * z0 for (x0, z0), (x1, z1) in zip(points, points[1:] + points[:1]))
    return points if area > 0 else points[::-1]


def nigiri(name, centre, size):
    """A piece of sushi seen from the side, `size` wide: a rounded block of
    rice under a slice of salmon with its pale stripes, tied with a band of
    nori."""
    x, y, z = centre
    rice = M.plain("emblem rice", (0.96, 0.95, 0.9), rough=0.8)
    fish = M.plain("emblem salmon", (0.95, 0.42, 0.22), rough=0.45, clearcoat=0.3)
    fat = M.plain("emblem salmon fat", (1.0, 0.8, 0.66), rough=0.5)
    nori = M.plain("emblem nori", (0.06, 0.1, 0.06), rough=0.7)
    s = size
    box(f"{name}.rice", (s * 0.82, 0.006, s * 0.34), (x, y, z - s * 0.1), rice, bevel=s * 0.12)
    box(f"{name}.fish", (s, 0.004, s * 0.24), (x, y - 0.004, z + s * 0.13), fish, bevel=s * 0.1)
    for k in (-1, 0, 1):
        box(f"{name}.fat{k}", (s * 0.04, 0.002, s * 0.2), (x + k * s * 0.26, y - 0.0065, z + s * 0.13), fat,
            rotation=(0, 25, 0), bevel=0.0005)
    box(f"{name}.nori", (s * 0.16, 0.008, s * 0.52), (x, y - 0.002, z), nori, bevel=0.001)
