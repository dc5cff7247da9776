"""The front: the desk with the laptop, the button box and the drawer whose
lock the room copies; the low table with sushi before the television; the
balloon with the key, out of reach; the shutters onto the veranda, where
the moon rises once they open."""
import math

from ..kit import arrows
from ..kit import materials as M
from ..kit import props as P
from ..kit import stage
from ..kit.shapes import _current, box, cylinder, empty, parent_all, slab, sphere, torus
from . import HALF, low_table, veranda
from .shell import LINTEL_Z, wall

OPENING = (0.3, 1.85, 0.05, LINTEL_Z)   # the veranda's opening: x0, x1, z0, z1
SHAPES = ("circle", "triangle", "square", "diamond", "star")   # the box's five buttons
GRID_ROWS = 4                            # the drawer lock's pyramid of cells
GRID_PITCH = 0.047
GRID_CELL = 0.038
GRID_ORIGIN = (-0.965, 1.445, 0.44)      # centre of the pyramid's top cell
# The drawer lock's answer, row by row: 0 white, 1 dark, 2 red (the code's
# DrawerInput::CORRECT_PASSWORDS); the pulled-out drawer shows it, since
# the drawer opens only once it is entered.
GRID_ANSWER = ((2,), (1, 0), (0, 2, 1), (1, 0, 0, 2))
# The three colours as the code tints the white cells, as linear light.
GRID_TINTS = ((1.0, 1.0, 1.0), (0.0467, 0.0382, 0.0222), (0.651, 0.0704, 0.0319))
CELL_GLOW = 0.4
BOX = (-0.94, 1.78)                      # the button box's centre on the desk
BOX_FLOOR = 0.745                        # the box's inside floor
DRAWER = (-0.965, 1.452)                 # the drawer's front, shut
DRAWER_OUT = 0.3                         # how far it pulls out
DRAWER_FLOOR = 0.45                      # its tray's floor


def build(side):
    with side.part("base"):
        wall(side, [OPENING])
        _sill()
        _veranda(side)
        P.cushion("desk cushion", (-1.3, 1.05, 0.05), turn=8, colour=(0.2, 0.28, 0.55), parent=side.frame)
        _andon("andon", (0.1, 1.78), side.frame)
    with side.part("desk"):
        _desk()
        _laptop_stand()
    with side.part("box_shut"):
        _box_lid(open_=False)
    with side.part("box_open"):
        _box_lid(open_=True)
    with side.part("box_carrot"):
        # Lying in the box on its velvet, tip to the left.
        P.carrot("box carrot", (BOX[0] - 0.115, BOX[1] - 0.045, BOX_FLOOR + 0.031), rotation=(0, 90, 24), scale=0.38,
                 parent=side.frame)
    with side.part("drawer_shut"):
        _drawer(out=0.0)
    with side.part("drawer_open"):
        _drawer(out=DRAWER_OUT)
        _drawer_hollow()
    with side.part("drawer_arrow"):
        # Lying across the pulled-out tray, nock at the front, resting on two vanes.
        arrows.arrow("drawer arrow", (DRAWER[0] - 0.14, DRAWER[1] - DRAWER_OUT + 0.035, DRAWER_FLOOR + 0.016),
                     rotation=(0, 0, 43), scale=0.55, parent=side.frame)
    low_table.build(side)
    with side.part("laptop_shut"):
        _laptop(open_=False)
    with side.part("laptop_open"):
        lid = _laptop(open_=True)
    with side.part("screen_lock"):
        _on(lid, _screen_lock)
    with side.part("screen_shop"):
        _on(lid, _screen_shop)
    with side.part("screen_order"):
        _on(lid, _screen_order)
    with side.part("desk_rabbit"):
        # Asleep on the shut laptop, so its lid cannot be lifted.
        rabbit = P.rabbit("desk rabbit", LAPTOP_RABBIT, turn=12, scale=0.95, parent=side.frame)
        rabbit.rotation_euler[0] = math.radians(LAPTOP_TILT)
    with side.part("shutters_shut"):
        _shutters(open_=False)
    with side.part("shutters_open"):
        _shutters(open_=True)
    with side.part("stand_empty"):
        P.offering_stand("stand", (0.8, 2.55, 0.06), turn=-15, scale=1.2, parent=side.frame)
    with side.part("stand_full"):
        P.offering_stand("stand", (0.8, 2.55, 0.06), turn=-15, scale=1.2, dumplings=6, parent=side.frame)
    # Out on the veranda: the eaves, the rabbits, the princess, the moon.
    veranda.build(side)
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


def _cell(at, tint=(1.0, 1.0, 1.0)):
    """A glazed button, white unless tinted; the code tints the white one
    with the lock's colour. Its glaze glows a little, so that white reads
    white under the night's light and the three colours stay as far apart
    in lightness as they are in hue."""
    glaze = M.glowing(f"cell glaze {tint}", tint, CELL_GLOW, base=tuple(0.95 * t for t in tint))
    cylinder("cell", GRID_CELL / 2, 0.012, at, glaze, rotation=(90, 0, 0), bevel=0.004)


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
    # The drawer cabinet under the right end; its drawer carries the lock's pyramid.
    box("desk cabinet", (0.4, 0.5, 0.62), (-0.965, 1.71, 0.36), wood, bevel=0.01)
    box("desk lamp base", (0.12, 0.12, 0.02), (-1.76, 1.86, 0.74), M.brass(), bevel=0.005)
    _box_body()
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


def _box_body():
    """The button box: a lacquer box lined with velvet, its front set with
    five ivory buttons, each with a raised gold shape; its lid is a part of
    its own, shut or open."""
    lac = M.lacquer("box lacquer", (0.42, 0.05, 0.04))
    x, y = BOX
    w, d, wall = 0.28, 0.17, 0.015
    box("lacquer box floor", (w, d, BOX_FLOOR - 0.73), (x, y, (BOX_FLOOR + 0.73) / 2), lac, bevel=0.008)
    for sx in (-1, 1):
        box("lacquer box side", (wall, d - 2 * wall - 0.001, 0.11), (x + sx * (w - wall) / 2, y, 0.785), lac, bevel=0.006)
    for sy in (-1, 1):
        box("lacquer box wall", (w, wall, 0.11), (x, y + sy * (d - wall) / 2, 0.785), lac, bevel=0.006)
    box("lacquer box velvet", (w - 2 * wall - 0.002, d - 2 * wall - 0.002, 0.004), (x, y, BOX_FLOOR + 0.002),
        M.plain("velvet", (0.25, 0.03, 0.05), rough=0.9, sheen=0.8), bevel=0.001)
    ink = M.plain("gold leaf", (0.9, 0.7, 0.25), rough=0.35, metal=0.6)
    for i, shape in enumerate(SHAPES):
        bx = x + (i - 2) * 0.05
        cylinder(f"button {shape}", 0.017, 0.012, (bx, 1.692, 0.79), M.plain("button ivory", (0.93, 0.88, 0.74), rough=0.4),
                 rotation=(90, 0, 0), bevel=0.003)
        # Marks large enough to read at the box's close-up, raised off the ivory.
        _shape_mark(shape, (bx, 1.683, 0.79), 0.024, ink)


def _box_lid(open_):
    """The box's lid on its hinge along the back edge: shut, or swung up
    past upright so the carrot inside shows."""
    x, y = BOX
    hinge = empty("box hinge", (x, y + 0.085, 0.84), (-100 if open_ else 0, 0, 0))
    lid = box("lacquer box lid", (0.28, 0.17, 0.03), (0, -0.085, 0.015), M.lacquer("box lacquer", (0.42, 0.05, 0.04)),
              bevel=0.012)
    lining = box("lacquer box lid lining", (0.24, 0.13, 0.003), (0, -0.085, -0.0012),
                 M.plain("velvet", (0.25, 0.03, 0.05), rough=0.9, sheen=0.8), bevel=0.001)
    parent_all([lid, lining], hinge)


def _drawer(out):
    """The drawer under the desk: on its front the lock's pyramid of
    sockets and, below it, the knob; behind the front, a shallow tray at
    its top. Pulled out, it shows the answer in its sockets, as the lock
    has been opened by then."""
    x, y = DRAWER
    face = y - 0.01 - out                       # the front's face towards the player
    wood = M.wood("drawer", (0.5, 0.28, 0.12), (0.74, 0.5, 0.26))
    box("drawer front", (0.34, 0.02, 0.35), (x, y - out, 0.365), wood, bevel=0.008)
    top, depth = 0.535, 0.4
    box("drawer tray", (0.31, depth, 0.012), (x, y + 0.01 - out + depth / 2, DRAWER_FLOOR - 0.006), wood, bevel=0.003)
    for sx in (-1, 1):
        box("drawer side", (0.012, depth, top - DRAWER_FLOOR), (x + sx * 0.149, y + 0.01 - out + depth / 2, (top + DRAWER_FLOOR) / 2),
            wood, bevel=0.003)
    cylinder("drawer knob", 0.018, 0.03, (x, face - 0.015, 0.222), M.brass(), rotation=(90, 0, 0))
    dark = M.plain("socket", (0.12, 0.06, 0.03), rough=0.7)
    for r, c in grid_cells():
        cx, _, cz = grid_centre(r, c)
        cylinder("socket", GRID_CELL / 2 + 0.005, 0.003, (cx, face - 0.0003, cz), dark, rotation=(90, 0, 0), bevel=0.001)
        if out:
            _cell((cx, GRID_ORIGIN[1] - out, cz), GRID_TINTS[GRID_ANSWER[r - 1][c - 1]])


def _drawer_hollow():
    """The dark opening that the pulled-out drawer leaves in the cabinet."""
    x, y = DRAWER
    box("drawer hollow", (0.33, 0.004, 0.34), (x, 1.4575, 0.365), M.plain("hollow", (0.02, 0.012, 0.008), rough=1.0),
        bevel=0.001)


LAPTOP = (-1.36, 1.7, 0.73)   # the stand's footprint centre on the desk top
LAPTOP_TILT = 13               # degrees the stand raises the laptop's back
_LAPTOP_RIG_Z = LAPTOP[2] + 0.015 + 0.15 * math.sin(math.radians(LAPTOP_TILT))


def _on_lid(x, y):
    """A point on the shut lid's top, `x` across and `y` back from its middle."""
    t = math.radians(LAPTOP_TILT)
    top = 0.0402
    return (LAPTOP[0] + x, LAPTOP[1] + y * math.cos(t) - top * math.sin(t), _LAPTOP_RIG_Z + y * math.sin(t) + top * math.cos(t))


# Where the rabbit sleeps: on the back half of the lid, so that from across
# the room the lid's front, its sticker and its light still show it is a laptop.
LAPTOP_RABBIT = _on_lid(0.0, 0.06)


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
    glowing at the front) or open on its bright screen; answers the open
    lid, on which the screen's pictures hang."""
    x, y, _ = LAPTOP
    rig = empty("laptop", (x, y, _LAPTOP_RIG_Z), (LAPTOP_TILT, 0, 0))
    made = []
    shell = M.plain("laptop shell", (0.75, 0.76, 0.8), rough=0.35, metal=0.4)
    made.append(box("laptop base", (0.42, 0.29, 0.024), (0, 0, 0.012), shell, bevel=0.006))
    made.append(box("laptop light", (0.03, 0.004, 0.005), (0.15, -0.146, 0.012), M.glowing("laptop light", (0.3, 0.9, 0.5), 4.0), bevel=0.0))
    if not open_:
        made.append(box("laptop lid", (0.42, 0.29, 0.014), (0, 0, 0.031), shell, bevel=0.005))
        made.append(box("laptop seam", (0.4, 0.004, 0.004), (0, -0.146, 0.024), M.plain("keys", (0.15, 0.15, 0.17)), bevel=0.0))
        made.append(cylinder("laptop sticker", 0.032, 0.002, (0.12, -0.075, 0.0392), M.plain("gold leaf", (0.9, 0.7, 0.25), rough=0.35, metal=0.6)))
    else:
        lean = math.radians(10)
        lid = box("laptop lid", (0.42, 0.014, 0.29), (0, 0.145 + 0.145 * math.sin(lean), 0.024 + 0.145 * math.cos(lean)), shell,
                  rotation=(-10, 0, 0), bevel=0.005)
        screen = box("laptop screen", (0.38, 0.004, 0.24), (0, -0.009, 0.005), M.glowing("screen", (0.35, 0.6, 1.0), 1.6), bevel=0.0)
        screen.parent = lid
        made += [lid, screen]
        made.append(box("keyboard", (0.36, 0.13, 0.004), (0, -0.03, 0.025), M.plain("keys", (0.15, 0.15, 0.17)), bevel=0.001))
    parent_all(made, rig)
    return lid if open_ else None


# The screen's pictures lie in the open lid's own space: x across, z up the
# screen (whose glass spans x -0.19 to 0.19, z -0.115 to 0.125), y out of it
# towards the player, a millimetre or two in front of the glass each.
SCREEN_Y = -0.0125
DIAL_X = (-0.115, 0.0, 0.115)     # the lock's three dials, left to right
DIAL_Z = 0.018                    # the middle of the dials' windows
DIAL_WINDOW = 0.07


def _on(lid, build):
    """Builds a picture of the screen and hangs it on the lid."""
    start = len(_current[-1])
    build()
    for obj in _current[-1][start:]:
        if obj.parent is None:
            obj.parent = lid


def _glow(name, colour, strength=1.2):
    return M.glowing(f"screen {name}", colour, strength)


def _screen_lock():
    """The lock on the night-blue screen: three dials, each a dark window
    for its digit under a card bearing one of the target's fletchings."""
    box("screen wallpaper", (0.372, 0.0015, 0.232), (0, SCREEN_Y, 0.005), _glow("indigo", (0.05, 0.08, 0.28), 1.0), bevel=0)
    for x, kind in zip(DIAL_X, arrows.FLETCHINGS):
        box(f"dial card {kind}", (0.09, 0.0015, 0.056), (x, SCREEN_Y - 0.0012, 0.087), _glow("card", (0.92, 0.9, 0.84), 1.1),
            bevel=0)
        arrows.emblem(f"dial emblem {kind}", kind, (x, SCREEN_Y - 0.0026, 0.087), 0.07,
                      _glow(kind, arrows.COLOURS[kind], 1.1), _glow("shaft", (0.55, 0.42, 0.25), 1.0))
        box(f"dial frame {kind}", (DIAL_WINDOW + 0.008, 0.0015, DIAL_WINDOW + 0.008), (x, SCREEN_Y - 0.0012, DIAL_Z),
            _glow("gold", (0.9, 0.65, 0.25), 1.0), bevel=0)
        box(f"dial window {kind}", (DIAL_WINDOW, 0.0015, DIAL_WINDOW), (x, SCREEN_Y - 0.0026, DIAL_Z),
            _glow("window", (0.01, 0.012, 0.03), 0.5), bevel=0)


def _truck_icon(name, centre, size, paint, wheel):
    """The courier's little truck, flat, facing right."""
    x, y, z = centre
    box(f"{name} cargo", (size * 0.6, 0.0012, size * 0.42), (x - size * 0.14, y, z + size * 0.06), paint, bevel=0)
    box(f"{name} cab", (size * 0.3, 0.0012, size * 0.3), (x + size * 0.33, y, z), paint, bevel=0)
    for wx in (-0.3, 0.3):
        cylinder(f"{name} wheel", size * 0.1, 0.0012, (x + wx * size, y - 0.0004, z - size * 0.17), wheel,
                 rotation=(90, 0, 0), bevel=0)


def _screen_shop():
    """Lit once the lock is open: the shop's card with the parcel that the
    courier will bring."""
    y = SCREEN_Y - 0.0012
    box("shop card", (0.17, 0.0015, 0.07), (-0.085, y, -0.068), _glow("card", (0.92, 0.9, 0.84), 1.1), bevel=0)
    box("shop parcel", (0.05, 0.0015, 0.04), (-0.135, y - 0.0014, -0.068), _glow("cardboard", (0.7, 0.45, 0.2), 1.0), bevel=0)
    box("shop parcel tape", (0.05, 0.0015, 0.008), (-0.135, y - 0.0026, -0.062), _glow("tape", (0.9, 0.75, 0.45), 1.0), bevel=0)
    _truck_icon("shop truck", (-0.05, y - 0.0014, -0.068), 0.075, _glow("truck", (0.95, 0.75, 0.15), 1.1),
                _glow("wheel", (0.1, 0.1, 0.12), 0.8))


def _screen_order():
    """The order button beside the card: the courier's truck on vermilion."""
    y = SCREEN_Y - 0.0012
    box("order button", (0.12, 0.0015, 0.058), (0.1, y, -0.068), _glow("vermilion", (0.85, 0.2, 0.1), 1.2), bevel=0)
    _truck_icon("order truck", (0.1, y - 0.0014, -0.068), 0.07, _glow("truck white", (0.98, 0.95, 0.88), 1.2),
                _glow("wheel", (0.1, 0.1, 0.12), 0.8))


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


def _veranda(side):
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
    for s in (-1, 1):
        P.geta("geta", (0.4 + s * 0.06, HALF + 0.5, 0.05), parent=side.frame)
