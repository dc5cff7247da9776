"""The front's low table before the television: the old set on its stand,
and on the table the sushi board with six pieces, each fish draped over
its rice.

The sushi is the little drawer's clue: under some fish lies a dab of
wasabi, under the others plain rice. Each fish is a part of its own, down
on its rice, and each piece has a second part with its fish lifted back
and what it covered in sight, so that a close-up can show one piece
lifted while the others stay down. The wasabi is a raised, swirled dab
with its own shadow, so it reads by its shape as well as by its green.
"""
import math

from ..kit import materials as M
from ..kit import props as P
from ..kit.shapes import box, cylinder, empty, parent_all, sphere, torus

PIECES = 6
# The pieces, left to right from 1, that hide wasabi: the cells that the
# little drawer's lock wants green.
WASABI = (2, 4, 5, 6)
FISH_PARTS = [f"sushi_fish_{i}" for i in range(1, PIECES + 1)]

TABLE = (-0.1, 0.75)          # the low table's centre
TABLE_TOP = 0.32              # its top face
BOARD = (-0.12, 0.72)         # the sushi board's centre
PITCH = 0.078                 # from one piece to the next
RICE = (0.058, 0.1, 0.038)    # a piece's rice, across, deep, tall
RICE_Z = 0.389                # its centre
FISH = (0.066, 0.118, 0.014)  # the fish over it
FISH_Z = 0.413
TV = (-0.3, 1.8)              # the set's centre on the floor plan


def piece_x(i):
    """The centre across the board of piece `i` (from 1, left to right)."""
    return BOARD[0] + (i - 3.5) * PITCH


def build(side):
    with side.part("tv_corner"):
        _television()
        _table()
    for i in range(1, PIECES + 1):
        with side.part(f"sushi_fish_{i}"):
            _fish(i, lifted=False)
        with side.part(f"sushi_lift_{i}"):
            _fish(i, lifted=True)
            if i in WASABI:
                _wasabi(i)
    with side.part("sushi_bonus"):
        # One of the little rabbits, peeking over the board's far edge.
        P.rabbit("sushi bonus", (BOARD[0] + 0.17, BOARD[1] + 0.2, TABLE_TOP + 0.02), turn=-12, scale=0.42,
                 parent=side.frame)


def _television():
    wood = M.wood("cedar")
    x, y = TV
    box("tv stand", (0.62, 0.38, 0.26), (x, y - 0.02, 0.18), wood, bevel=0.012)
    body = M.plain("tv body", (0.55, 0.2, 0.12), rough=0.4, clearcoat=0.5)
    box("tv", (0.46, 0.36, 0.36), (x, y, 0.5), body, bevel=0.04)
    glass = (x - 0.03, 1.615, 0.5)   # the screen's centre, 0.34 across and 0.26 high
    box("tv glass", (0.34, 0.03, 0.26), glass, M.glowing("tv glass", (0.05, 0.09, 0.22), 0.6, base=(0.04, 0.05, 0.08)),
        bevel=0.03)
    # On the screen, faintly: the moon over a low hill, kept clear of the
    # glass's rounded edges.
    face = 1.598
    cylinder("tv picture moon", 0.032, 0.002, (glass[0] + 0.06, face, 0.56), M.glowing("tv moon", (0.8, 0.78, 0.6), 0.5),
             rotation=(90, 0, 0), bevel=0.0)
    sphere("tv picture hill", 0.13, (glass[0] - 0.01, face + 0.001, 0.425), M.glowing("tv hill", (0.02, 0.04, 0.05), 0.4),
           scale=(1.0, 0.015, 0.22))
    ivory = M.plain("dial", (0.9, 0.85, 0.7))
    for k in range(2):
        cylinder("tv dial", 0.02, 0.02, (x + 0.18, 1.62, 0.56 - k * 0.08), ivory, rotation=(90, 0, 0))
        box("tv dial notch", (0.004, 0.006, 0.016), (x + 0.18, 1.609, 0.567 - k * 0.08), M.plain("keys", (0.15, 0.15, 0.17)),
            bevel=0.0)
    # The speaker's slats under the dials.
    for k in range(4):
        box("tv grille", (0.05, 0.006, 0.006), (x + 0.18, 1.618, 0.43 - k * 0.016), M.plain("grille", (0.2, 0.08, 0.05)),
            bevel=0.002)
    for s in (-1, 1):
        cylinder("tv antenna", 0.006, 0.32, (x + s * 0.08, y + 0.02, 0.8), M.brass(), rotation=(0, s * 28, 0))
        sphere("tv antenna tip", 0.012, (x + s * (0.08 + 0.16 * math.sin(math.radians(28))), y + 0.02,
                                         0.8 + 0.16 * math.cos(math.radians(28))), M.brass())


def _table():
    lacquer = M.lacquer("table lacquer", (0.3, 0.09, 0.05))
    x, y = TABLE
    cylinder("low table top", 0.38, 0.04, (x, y, TABLE_TOP - 0.02), lacquer, bevel=0.012, segments=48)
    for a in range(4):
        t = math.radians(45 + 90 * a)
        box("low table leg", (0.05, 0.05, 0.26), (x + 0.25 * math.cos(t), y + 0.25 * math.sin(t), 0.15), lacquer,
            bevel=0.01)
    # A footed board, and on it the rice of the six pieces; their fish are parts of their own.
    board = M.wood("sushi board", (0.7, 0.55, 0.35), (0.88, 0.74, 0.52))
    bx, by = BOARD
    box("sushi board", (0.52, 0.22, 0.03), (bx, by, 0.355), board, bevel=0.006)
    for s in (-1, 1):
        box("sushi board foot", (0.04, 0.2, 0.03), (bx + s * 0.2, by, 0.325), board, bevel=0.005)
    for i in range(1, PIECES + 1):
        box(f"nigiri {i} rice", RICE, (piece_x(i), by, RICE_Z), _rice(), bevel=0.017)
    # A little heap of pickled ginger at the board's end, and the tea.
    ginger = M.plain("ginger", (0.95, 0.7, 0.65), rough=0.5)
    for k in range(3):
        sphere("gari", 0.014, (bx + 0.23 - k * 0.008, by - 0.05 + k * 0.012, 0.377 + k * 0.004), ginger,
               scale=(1.2, 0.9, 0.35), rotation=(0, 0, 30 * k))
    cylinder("teacup", 0.03, 0.055, (0.2, 0.9, 0.348), M.plain("celadon", (0.45, 0.62, 0.52), rough=0.3), radius2=0.035)


def _rice():
    return M.plain("rice", (0.96, 0.95, 0.9), rough=0.8)


def _fish_material(i):
    return [M.plain("tuna", (0.8, 0.15, 0.15), rough=0.3), M.plain("salmon", (0.95, 0.45, 0.25), rough=0.3),
            M.plain("tamago", (0.95, 0.78, 0.2), rough=0.5)][(i - 1) % 3]


def _fish(i, lifted):
    """Piece i's fish: down over its rice, or lifted on its back edge and
    leaning back, so that the top of the rice shows. Every third piece is
    egg, tied on with a band of nori."""
    x, y = piece_x(i), BOARD[1]
    back = y + FISH[1] / 2
    # Down, the fish droops a little towards its front; lifted, it swings up
    # past upright and rests leaning back.
    hinge = empty(f"nigiri {i} hinge", (x, back, FISH_Z), (-115 if lifted else 4, 0, 0))
    made = [box(f"nigiri {i} fish", FISH, (0, -FISH[1] / 2, 0), _fish_material(i), bevel=0.006)]
    if i % 3 == 0:
        nori = M.plain("nori", (0.05, 0.08, 0.05), rough=0.6)
        if lifted:
            made.append(box(f"nigiri {i} nori", (FISH[0] + 0.004, 0.016, FISH[2] + 0.006), (0, -FISH[1] / 2, 0), nori,
                            bevel=0.003))
        else:
            made.append(box(f"nigiri {i} nori", (0.07, 0.016, 0.056), (0, -FISH[1] / 2, -0.015), nori, bevel=0.004))
    parent_all(made, hinge)


def _wasabi(i):
    """A dab of wasabi on the rice's top: a swirled mound, tall enough to
    cast a shadow, so that it stands out from plain rice by its shape."""
    x, y = piece_x(i), BOARD[1]
    top = RICE_Z + RICE[2] / 2
    green = M.plain("wasabi", (0.35, 0.55, 0.12), rough=0.65)
    sphere(f"nigiri {i} wasabi", 0.02, (x, y, top + 0.002), green, scale=(1.0, 1.15, 0.55))
    torus(f"nigiri {i} wasabi swirl", 0.013, 0.005, (x, y, top + 0.009), green)
    sphere(f"nigiri {i} wasabi tip", 0.007, (x + 0.002, y, top + 0.016), green, scale=(1, 1, 1.3))
