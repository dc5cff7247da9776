"""The front: the desk with the laptop, the button box and the drawer whose
lock the room copies; the low table with sushi before the television; the
balloon with the key, out of reach; the shutters onto the veranda, where
the moon rises once they open."""
import math

from ..kit import materials as M
from ..kit import props as P
from ..kit import stage
from ..kit.shapes import box, cylinder, empty, parent_all, slab, sphere, torus
from . import HALF
from .shell import LINTEL_Z, wall

OPENING = (0.3, 1.85, 0.05, LINTEL_Z)   # the veranda's opening: x0, x1, z0, z1
SHAPES = ("circle", "triangle", "square", "diamond", "star")   # the box's five buttons
GRID_ROWS = 4                            # the drawer lock's pyramid of cells
GRID_PITCH = 0.047
GRID_CELL = 0.038
GRID_ORIGIN = (-0.965, 1.445, 0.44)      # centre of the pyramid's top cell
MOON = (2.35, 8.6, 2.55)


def build(side):
    with side.part("base"):
        wall(side, [OPENING])
        _sill()
        _veranda()
        P.cushion("desk cushion", (-1.3, 1.05, 0.05), turn=8, colour=(0.2, 0.28, 0.55), parent=side.frame)
        _andon("andon", (0.1, 1.78), side.frame)
    with side.part("desk"):
        _desk()
        _laptop_stand()
        _grid_holes()
    with side.part("tv_corner"):
        _tv_corner()
    with side.part("laptop_shut"):
        _laptop(open_=False)
    with side.part("laptop_open"):
        _laptop(open_=True)
    with side.part("desk_rabbit"):
        P.rabbit("desk rabbit", (-1.28, 1.05, 0.14), turn=12, scale=1.1, parent=side.frame)
    with side.part("shutters_shut"):
        _shutters(open_=False)
    with side.part("shutters_open"):
        _shutters(open_=True)
    with side.part("stand_empty"):
        P.offering_stand("stand", (0.8, 2.55, 0.06), turn=-15, scale=1.2, parent=side.frame)
    with side.part("stand_full"):
        P.offering_stand("stand", (0.8, 2.55, 0.06), turn=-15, scale=1.2, dumplings=6, parent=side.frame)
    with side.part("moon_gazers"):
        P.rabbit("gazer 1", (0.55, 2.75, 0.06), turn=160, scale=0.9, pose="gaze", parent=side.frame)
        P.rabbit("gazer 2", (1.08, 2.8, 0.06), turn=200, scale=0.8, pose="gaze", parent=side.frame)
    with side.part("veranda_princess"):
        P.princess("princess", (1.5, 2.55, 0.06), turn=-20, scale=0.95, shamisen=True, parent=side.frame)
    with side.part("moon"):
        sphere("moon", 0.5, MOON, M.moonlight())
        sphere("moon halo", 0.85, (MOON[0], MOON[1] + 0.4, MOON[2]), M.glowing("halo", (0.35, 0.35, 0.5), 1.0),
               scale=(1, 0.05, 1))
    with side.part("balloon"):
        P.balloon("balloon", (1.05, 1.25, 2.12), parent=side.frame)
    with side.part("grid_cell"):
        _cell((0, 0, 0))
    for r, c in grid_cells():
        with side.part(f"cell {r}.{c}"):
            _cell(grid_centre(r, c))


def grid_cells():
    """(row, cell) from 1, in the lock's order: rows of 1, 2, 3 and 4."""
    return [(r, c) for r in range(1, GRID_ROWS + 1) for c in range(1, r + 1)]


def grid_centre(r, c):
    x0, y, z0 = GRID_ORIGIN
    return (x0 + (c - (r + 1) / 2) * GRID_PITCH, y, z0 - (r - 1) * GRID_PITCH)


def _cell(at):
    """A white glazed button; the room tints it with the lock's colour."""
    cylinder("cell", GRID_CELL / 2, 0.012, at, M.plain("cell glaze", (0.95, 0.95, 0.95), rough=0.3),
             rotation=(90, 0, 0), bevel=0.004)


def _sill():
    wood = M.wood("cedar")
    x0, x1, z0, z1 = OPENING
    box("sill", (x1 - x0 + 0.1, 0.16, 0.05), ((x0 + x1) / 2, HALF + 0.04, 0.025), wood, bevel=0.008)
    for x in (x0 - 0.04, x1 + 0.04):
        box("jamb", (0.08, 0.16, z1 - z0), (x, HALF + 0.04, (z0 + z1) / 2), M.wood("post"), bevel=0.01)


def _desk():
    wood = M.wood("desk", (0.36, 0.19, 0.08), (0.62, 0.38, 0.18))
    box("desk top", (1.12, 0.56, 0.05), (-1.3, 1.7, 0.705), wood, bevel=0.012)
    for x in (-1.82, -0.78):
        for y in (1.47, 1.93):
            if x > -1 and y < 1.5:
                continue
            box("desk leg", (0.05, 0.05, 0.66), (x, y, 0.35), wood, bevel=0.01)
    # The drawer cabinet under the right end, with the lock's pyramid on its front.
    box("desk cabinet", (0.4, 0.5, 0.62), (-0.965, 1.71, 0.36), wood, bevel=0.01)
    box("drawer front", (0.34, 0.02, 0.3), (-0.965, 1.452, 0.39), M.wood("drawer", (0.5, 0.28, 0.12), (0.74, 0.5, 0.26)), bevel=0.008)
    cylinder("drawer knob", 0.018, 0.03, (-0.965, 1.43, 0.2), M.brass(), rotation=(90, 0, 0))
    box("desk lamp base", (0.12, 0.12, 0.02), (-1.76, 1.86, 0.74), M.brass(), bevel=0.005)
    # The button box: five buttons, each with a raised shape.
    lac = M.lacquer("box lacquer", (0.42, 0.05, 0.04))
    box("button box", (0.28, 0.17, 0.14), (-0.98, 1.78, 0.8), lac, bevel=0.015)
    ink = M.plain("gold leaf", (0.9, 0.7, 0.25), rough=0.35, metal=0.6)
    for i, shape in enumerate(SHAPES):
        x = -0.98 + (i - 2) * 0.05
        cylinder(f"button {shape}", 0.017, 0.012, (x, 1.692, 0.79), M.plain("button ivory", (0.93, 0.88, 0.74), rough=0.4),
                 rotation=(90, 0, 0), bevel=0.003)
        # Marks large enough to read at the box's close-up, raised off the ivory.
        _shape_mark(shape, (x, 1.683, 0.79), 0.024, ink)
    books = [(0.07, (0.2, 0.3, 0.5)), (0.05, (0.55, 0.2, 0.15)), (0.06, (0.25, 0.42, 0.25))]
    x = -1.8
    for w, c in books:
        box("book", (w, 0.2, 0.26), (x + w / 2, 1.87, 0.86), M.plain(f"book {c}", c, rough=0.7), bevel=0.008)
        x += w + 0.005


def _shape_mark(shape, at, size, mat):
    x, y, z = at
    s = size / 2
    if shape == "circle":
        torus("mark circle", s * 0.6, s * 0.15, at, mat, rotation=(90, 0, 0))
        return
    points = {
        "triangle": [(0, 0.8), (-0.75, -0.5), (0.75, -0.5)],
        "square": [(-0.6, -0.6), (0.6, -0.6), (0.6, 0.6), (-0.6, 0.6)],
        "diamond": [(0, 0.85), (-0.6, 0), (0, -0.85), (0.6, 0)],
        "star": [(math.sin(a) * r, math.cos(a) * r) for k in range(10)
                 for a, r in [(math.pi * k / 5, 0.9 if k % 2 == 0 else 0.4)]],
    }[shape]
    outline = [(px * s, pz * s) for px, pz in points]
    outline = outline if _anticlockwise(outline) else outline[::-1]
    slab(f"mark {shape}", outline, 0.004, at, mat, bevel=0.0)


def _anticlockwise(points):
    return sum(x0 * z1 - x1 * z0 for (x0, z0), (x1, z1) in zip(points, points[1:] + points[:1])) > 0


def _grid_holes():
    """The pyramid's sockets on the drawer; the cells sit in them."""
    dark = M.plain("socket", (0.12, 0.06, 0.03), rough=0.7)
    for r, c in grid_cells():
        x, y, z = grid_centre(r, c)
        cylinder("socket", GRID_CELL / 2 + 0.005, 0.006, (x, y + 0.004, z), dark, rotation=(90, 0, 0), bevel=0.002)


LAPTOP = (-1.36, 1.7, 0.73)   # the stand's footprint centre on the desk top
LAPTOP_TILT = 13               # degrees the stand raises the laptop's back


def _laptop_stand():
    """A wooden stand that tips the laptop towards the player, so its lid
    shows from across the room and not only its edge."""
    x, y, z = LAPTOP
    wood = M.wood("desk", (0.36, 0.19, 0.08), (0.62, 0.38, 0.18))
    rise = 0.3 * math.sin(math.radians(LAPTOP_TILT))
    for s in (-1, 1):
        slab(f"laptop stand side {s}", [(-0.15, 0.0), (0.15, 0.0), (0.15, rise + 0.012), (-0.15, 0.012)], 0.02,
             (x + s * 0.17, y, z), wood, rotation=(0, 0, 90), bevel=0.003)
    box("laptop stand lip", (0.38, 0.015, 0.025), (x, y - 0.158, z + 0.0125), wood, bevel=0.004)


def _laptop(open_):
    """The laptop on its stand, shut (a moon sticker on its lid, its light
    glowing at the front) or open on its bright screen."""
    x, y, z = LAPTOP
    rise = 0.15 * math.sin(math.radians(LAPTOP_TILT))
    rig = empty("laptop", (x, y, z + 0.012 + rise + 0.003), (LAPTOP_TILT, 0, 0))
    made = []
    shell = M.plain("laptop shell", (0.75, 0.76, 0.8), rough=0.35, metal=0.4)
    made.append(box("laptop base", (0.42, 0.29, 0.024), (0, 0, 0.012), shell, bevel=0.006))
    made.append(box("laptop light", (0.03, 0.004, 0.005), (0.15, -0.146, 0.012), M.glowing("laptop light", (0.3, 0.9, 0.5), 4.0), bevel=0.0))
    if not open_:
        made.append(box("laptop lid", (0.42, 0.29, 0.014), (0, 0, 0.031), shell, bevel=0.005))
        made.append(box("laptop seam", (0.4, 0.004, 0.004), (0, -0.146, 0.024), M.plain("keys", (0.15, 0.15, 0.17)), bevel=0.0))
        made.append(cylinder("laptop sticker", 0.04, 0.002, (0.0, 0.02, 0.0392), M.plain("gold leaf", (0.9, 0.7, 0.25), rough=0.35, metal=0.6)))
    else:
        lean = math.radians(10)
        lid = box("laptop lid", (0.42, 0.014, 0.29), (0, 0.145 + 0.145 * math.sin(lean), 0.024 + 0.145 * math.cos(lean)), shell,
                  rotation=(-10, 0, 0), bevel=0.005)
        screen = box("laptop screen", (0.38, 0.004, 0.24), (0, -0.009, 0.005), M.glowing("screen", (0.35, 0.6, 1.0), 1.6), bevel=0.0)
        screen.parent = lid
        made += [lid, screen]
        made.append(box("keyboard", (0.36, 0.13, 0.004), (0, -0.03, 0.025), M.plain("keys", (0.15, 0.15, 0.17)), bevel=0.001))
    parent_all(made, rig)


def _tv_corner():
    wood = M.wood("cedar")
    box("tv stand", (0.62, 0.38, 0.26), (-0.3, 1.78, 0.18), wood, bevel=0.012)
    body = M.plain("tv body", (0.55, 0.2, 0.12), rough=0.4, clearcoat=0.5)
    box("tv", (0.46, 0.36, 0.36), (-0.3, 1.8, 0.5), body, bevel=0.04)
    box("tv glass", (0.34, 0.03, 0.26), (-0.33, 1.615, 0.5), M.glowing("tv glass", (0.12, 0.2, 0.3), 0.6, base=(0.05, 0.06, 0.07)), bevel=0.03)
    for k in range(2):
        cylinder("tv dial", 0.02, 0.02, (-0.12, 1.62, 0.56 - k * 0.08), M.plain("dial", (0.9, 0.85, 0.7)), rotation=(90, 0, 0))
    for s in (-1, 1):
        cylinder("antenna", 0.006, 0.32, (-0.3 + s * 0.08, 1.82, 0.8), M.brass(), rotation=(0, s * 28, 0))
    # The low table before it, with the sushi board.
    table = M.lacquer("table lacquer", (0.3, 0.09, 0.05))
    cylinder("low table top", 0.38, 0.04, (-0.1, 0.75, 0.3), table, bevel=0.012, segments=48)
    for a in range(4):
        t = math.radians(45 + 90 * a)
        box("low table leg", (0.05, 0.05, 0.26), (-0.1 + 0.25 * math.cos(t), 0.75 + 0.25 * math.sin(t), 0.15), table, bevel=0.01)
    # The sushi: six big pieces on a footed board, each fish draped over
    # its rice, so they read as sushi from across the room.
    board = M.wood("sushi board", (0.7, 0.55, 0.35), (0.88, 0.74, 0.52))
    box("sushi board", (0.52, 0.22, 0.03), (-0.12, 0.72, 0.355), board, bevel=0.006)
    for s in (-1, 1):
        box("sushi board foot", (0.04, 0.2, 0.03), (-0.12 + s * 0.2, 0.72, 0.325), board, bevel=0.005)
    rice = M.plain("rice", (0.96, 0.95, 0.9), rough=0.8)
    fish = [M.plain("tuna", (0.8, 0.15, 0.15), rough=0.3), M.plain("salmon", (0.95, 0.45, 0.25), rough=0.3),
            M.plain("tamago", (0.95, 0.78, 0.2), rough=0.5)]
    nori = M.plain("nori", (0.05, 0.08, 0.05), rough=0.6)
    for i in range(6):
        x = -0.12 + (i - 2.5) * 0.078
        box("nigiri rice", (0.058, 0.1, 0.038), (x, 0.72, 0.389), rice, bevel=0.017)
        box("nigiri fish", (0.066, 0.118, 0.014), (x, 0.72, 0.413), fish[i % 3], rotation=(4, 0, 0), bevel=0.006)
        if i % 3 == 2:
            box("nigiri nori", (0.07, 0.016, 0.056), (x, 0.72, 0.398), nori, bevel=0.004)
    cylinder("teacup", 0.03, 0.055, (0.2, 0.9, 0.348), M.plain("celadon", (0.45, 0.62, 0.52), rough=0.3), radius2=0.035)


def _andon(name, at, parent):
    """A floor lantern: a paper box in a wooden frame, glowing warm, with
    the flame inside lighting the wall and floor round it."""
    x, y = at
    frame = M.wood("post")
    shade = box(f"{name}.paper", (0.22, 0.22, 0.42), (x, y, 0.42), M.glowing("andon paper", (1.0, 0.62, 0.28), 3.0, base=(1, 0.9, 0.7)), bevel=0.004)
    shade.visible_shadow = False
    stage.lamp(f"{name}.flame", (x, y, 0.42), parent, power=16.0, radius=0.08)
    for sx in (-1, 1):
        for sy in (-1, 1):
            box(f"{name}.leg", (0.025, 0.025, 0.72), (x + sx * 0.115, y + sy * 0.115, 0.39), frame, bevel=0.005)
    box(f"{name}.top", (0.26, 0.26, 0.02), (x, y, 0.74), frame, bevel=0.005)


def _shutters(open_):
    """Four board shutters; open, they stand stacked in their box at the right."""
    x0, x1, z0, z1 = OPENING
    board = M.wood("shutter", (0.35, 0.22, 0.12), (0.55, 0.38, 0.22), boards=0.13)
    width = (x1 - x0) / 4
    for i in range(4):
        if open_:
            cx, cy = x1 + 0.02 + width / 2, HALF + 0.2 + i * 0.035
        else:
            cx, cy = x0 + width * (i + 0.5), HALF + 0.04 + (i % 2) * 0.035
        box(f"shutter {i}", (width + (0.004 if not open_ else 0), 0.03, z1 - z0 - 0.02), (cx, cy, (z0 + z1) / 2), board, bevel=0.006)
        for k in range(5):
            box(f"shutter {i} batten", (width - 0.02, 0.012, 0.03), (cx, cy - 0.02, z0 + 0.2 + k * 0.36), M.wood("post"), bevel=0.004)
    if open_:
        return
    cylinder("shutter lock", 0.012, 0.03, (x0 + 2 * width, HALF + 0.0, 1.0), M.brass(), rotation=(90, 0, 0))


def _veranda():
    """Outside: the veranda's boards, a rail, the garden and the night."""
    boards = M.wood("veranda", (0.3, 0.2, 0.12), (0.5, 0.36, 0.22))
    for k in range(8):
        box("veranda board", (3.2, 0.14, 0.05), (1.2, HALF + 0.25 + k * 0.145, 0.025), boards, bevel=0.006)
    post = M.wood("post")
    for x in (-0.4, 0.9, 2.2):
        box("rail post", (0.07, 0.07, 0.5), (x, HALF + 1.3, 0.3), post, bevel=0.01)
    box("rail", (3.2, 0.06, 0.05), (1.2, HALF + 1.3, 0.55), post, bevel=0.01)
    box("garden", (14, 8, 0.1), (1.5, HALF + 5.4, -0.5), M.plain("garden", (0.03, 0.05, 0.06), rough=1.0), bevel=0)
    box("sky", (30, 0.1, 14), (1.5, HALF + 8.0, 3.0), M.night_sky(), bevel=0)
    grass = M.plain("pampas", (0.75, 0.62, 0.42), rough=0.9)
    vase = M.plain("vase", (0.2, 0.25, 0.35), rough=0.3, clearcoat=0.5)
    cylinder("vase", 0.09, 0.3, (1.6, HALF + 1.0, 0.2), vase, radius2=0.06)
    for k in range(7):
        lean = (k - 3) * 9
        cylinder("pampas stem", 0.006, 0.9, (1.6 + math.sin(math.radians(lean)) * 0.45, HALF + 1.0, 0.8), grass, rotation=(0, lean, 0))
        sphere("pampas plume", 0.03, (1.6 + math.sin(math.radians(lean)) * 0.9, HALF + 1.0, 0.35 + math.cos(math.radians(lean)) * 0.9),
               grass, scale=(1, 1, 3.5), rotation=(0, lean, 0))
    geta = M.wood("geta", (0.55, 0.4, 0.22), (0.75, 0.58, 0.36))
    for s in (-1, 1):
        box("geta", (0.09, 0.2, 0.03), (0.4 + s * 0.06, HALF + 0.5, 0.08), geta, bevel=0.01)
        box("geta strap", (0.02, 0.06, 0.02), (0.4 + s * 0.06, HALF + 0.46, 0.105), M.plain("strap", (0.7, 0.1, 0.1)), bevel=0.006)
