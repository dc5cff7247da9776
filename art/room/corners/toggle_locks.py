"""The three locks whose inputs each flip between two states, as the room
holds them.

On the back board of the bowl shelf's upper compartment (left wall) hang
two plaques, each over the sliding panel it frees: on the left, six glazed
tiles in a row under a little piece of sushi, each white or, once tapped,
green; on the right, six rain dolls on pins under a strip of eaves, each
upright or turned head down. On the lid of the meat-bun box (back wall)
stand six small paper lanterns in a row, each dark or lit.

The room draws the tiles white and the dolls upright where they sit (the
parts `shelf_tile_k` and `shelf_doll_k`); the locks' own close-ups place
a picture of one tile (`lock_tile`) or one doll (`rain_doll`), rendered
head-on, on each, since the code tints the tiles and turns the dolls. A
lantern's light is a part of its own (`box_lantern_k_lit`), drawn round
the dark lantern that the lid always carries.
"""
from ..kit import emblems as E
from ..kit import materials as M
from ..kit import props as P
from ..kit.shapes import box, cylinder, empty

INPUTS = range(1, 7)
PITCH = 0.056                 # from one input to the next along a plaque
PLAQUE = (0.36, 0.018, 0.2)   # width, thickness, height
PLAQUE_Z = 0.72               # the plaques' middle, in the shelf's upper compartment
TILE = 0.046
TILE_Z = PLAQUE_Z - 0.035
SUSHI = (PLAQUE_Z + 0.05, 0.1)   # the emblem's height and width
# The veranda's rain doll, small, on a short string from its pin.
DOLL_SCALE = 0.36
DOLL_DROP = 0.012
DOLL_TOP = PLAQUE_Z + 0.01
# The lanterns on the box's lid: their radius, where each stands across the
# lid from its middle (three to a side, clear of the rope that ties the
# lid), and how far in front of the lid's middle their row stands (clear
# of the rope's roll).
LANTERN_R = 0.021
LANTERN_XS = (-0.144, -0.092, -0.04, 0.04, 0.092, 0.144)
LANTERN_FRONT = 0.11


def shelf_tile(k):
    return f"shelf_tile_{k}"


def shelf_doll(k):
    return f"shelf_doll_{k}"


def box_lantern_lit(k):
    return f"box_lantern_{k}_lit"


# What the room shows of the shelf locks, as the game starts them.
SHELF_FACES = [shelf_tile(k) for k in INPUTS] + [shelf_doll(k) for k in INPUTS]


def _input_x(centre_x, k):
    return centre_x + (k - 3.5) * PITCH


def shelf_plaques(shelf_x, back_face_y):
    """The two plaques on the shelf's back board (whose face looks to -y at
    `back_face_y`), made in the part being built: the left one, over the
    seal's half, and the right one, over the fan's."""
    left, right = _plaque_x(shelf_x)
    face_y = back_face_y - 0.003 - PLAQUE[1]
    wood = M.wood("lock plaque", (0.45, 0.28, 0.13), (0.7, 0.5, 0.28))
    dark = M.plain("lock socket", (0.1, 0.06, 0.03), rough=0.8)
    for cx, which in ((left, "left"), (right, "right")):
        box(f"lock plaque {which}", PLAQUE, (cx, back_face_y - 0.003 - PLAQUE[1] / 2, PLAQUE_Z), wood, bevel=0.004)
    # The tiles' sockets, and the piece of sushi whose wasabi they tell.
    for k in INPUTS:
        box("tile socket", (TILE + 0.008, 0.002, TILE + 0.008), (_input_x(left, k), face_y - 0.001, TILE_Z), dark, bevel=0.001)
    E.nigiri("lock sushi", (left, face_y - 0.001, SUSHI[0]), SUSHI[1])
    # The dolls hang from pins under a strip of eaves, as the rain dolls on
    # the veranda hang from its eaves.
    eaves = M.wood("lock eaves", (0.16, 0.09, 0.05), (0.3, 0.18, 0.09))
    box("lock eaves", (PLAQUE[0] + 0.02, 0.03, 0.014), (right, face_y - 0.012, PLAQUE_Z + PLAQUE[2] / 2 - 0.02), eaves,
        rotation=(-12, 0, 0), bevel=0.003)
    for k in INPUTS:
        cylinder("doll pin", 0.006, 0.006, (_input_x(right, k), face_y - 0.003, DOLL_TOP), M.brass(), rotation=(90, 0, 0),
                 bevel=0.001)


def _plaque_x(shelf_x):
    return shelf_x - 0.2, shelf_x + 0.2


def build_shelf_faces(side, shelf_x, back_face_y):
    """The tiles and dolls at their places, a part each, and one of each
    alone for its head-on picture."""
    left, right = _plaque_x(shelf_x)
    face_y = back_face_y - 0.003 - PLAQUE[1]
    for k in INPUTS:
        with side.part(shelf_tile(k)):
            P.lock_tile(f"shelf tile {k}", (_input_x(left, k), face_y - 0.008, TILE_Z), TILE, parent=side.frame)
        with side.part(shelf_doll(k)):
            P.rain_doll(f"shelf doll {k}", (_input_x(right, k), face_y - 0.03, DOLL_TOP), drop=DOLL_DROP, scale=DOLL_SCALE,
                        parent=side.frame)
    with side.part("lock_tile"):
        P.lock_tile("lock tile", (0, 0, 0.5), TILE, parent=side.frame)
    with side.part("rain_doll"):
        P.rain_doll("rain doll", (0, 0, 0.5), drop=DOLL_DROP, scale=DOLL_SCALE, parent=side.frame)


def lid_lanterns(box_xy, opened):
    """The six dark lanterns on the lid of the meat-bun box, made in the
    part being built, on the lid shut or on the lid standing open (turned
    up at the back of the box, its top now to the front)."""
    x, y = box_xy
    hinge = empty("lid lanterns", (x, y + 0.14, 0.35) if opened else (x, y, 0.215), (75, 0, 0) if opened else (0, 0, 0))
    for k in INPUTS:
        P.paper_lantern(f"lid lantern {k}", _lantern_at(k), LANTERN_R, lit=False, parent=hinge)


def build_box_lanterns(side, box_xy):
    """Each lantern's light, a part each: a lit lantern round the dark one."""
    x, y = box_xy
    for k in INPUTS:
        with side.part(box_lantern_lit(k)):
            lx, ly, lz = _lantern_at(k)
            P.paper_lantern(f"lit lantern {k}", (x + lx, y + ly, 0.215 + lz), LANTERN_R * 1.08, lit=True, parent=side.frame)


def _lantern_at(k):
    """Where lantern k stands on the lid, from the lid's middle: standing
    on its top face, which is 0.015 above the middle."""
    return (LANTERN_XS[k - 1], -LANTERN_FRONT, 0.015 + LANTERN_R * 1.25)
