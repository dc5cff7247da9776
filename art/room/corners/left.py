"""The left: the table-tennis table and the rice cooker; the shelf with
the bowl, its two sliding panels over the seal and the fan with a lock
over each, and the target with three arrows above it
(corners/bowl_shelf.py); the toy truck's track above a recess barred by
traffic cones."""
from ..kit import emblems as E
from ..kit import materials as M
from ..kit import props as P
from ..kit.shapes import box, brush_text, cylinder, sphere
from . import HALF, bowl_shelf
from .shell import wall

# Kept clear of the corners: the desk of the front wall stands at the
# right end; the table stands against the wall, clear of the bottles of
# the back wall near the left end.
RECESS = (0.75, 1.4, 0.05, 0.95)
TRACK_Z = 1.15


def build(side):
    with side.part("base"):
        wall(side, [RECESS], colour=(0.73, 0.56, 0.37))
        _recess_inside()
        bowl_shelf.target()
        _track_shelf()
        P.cushion("left cushion", (-0.5, 0.75, 0.05), turn=20, colour=(0.15, 0.35, 0.3), parent=side.frame)
    with side.part("tt_table"):
        _table()
    with side.part("ball"):
        sphere("ping pong ball", 0.03, (-0.62, 1.55, 0.515), M.plain("ball white", (0.98, 0.96, 0.9), rough=0.3))
    with side.part("cooker"):
        _cooker("body")
    with side.part("cooker_lid"):
        _cooker("lid")
    with side.part("cooker_open"):
        _cooker("open")
    bowl_shelf.build(side)
    with side.part("truck"):
        _truck()
    with side.part("carrier_shut"):
        _carrier_lid(open_=False)
    with side.part("carrier_open"):
        _carrier_lid(open_=True)
    with side.part("slip"):
        box("delivery slip", (0.12, 0.004, 0.16), (0.72, HALF - 0.005, 1.42), M.plain("slip", (0.96, 0.95, 0.9), rough=0.9), bevel=0.001)
        cylinder("slip seal", 0.025, 0.004, (0.72, HALF - 0.009, 1.4), M.plain("seal red", (0.8, 0.1, 0.08)), rotation=(90, 0, 0))
    with side.part("recess_shut"):
        _blind(rolled=False)
    with side.part("recess_open"):
        _blind(rolled=True)
    with side.part("cones"):
        _cones()
    with side.part("recess_princess"):
        P.princess("raccoon princess", (1.075, 2.3, 0.06), turn=0, scale=1.0, leaf=True, parent=side.frame)
    with side.part("track_bonus"):
        P.small_rabbit("track bonus", (1.45, 1.88, TRACK_Z + 0.04), turn=-15, parent=side.frame)


def _table():
    green = M.plain("table green", (0.05, 0.32, 0.22), rough=0.45)
    white = M.plain("line white", (0.95, 0.95, 0.92), rough=0.5)
    # Clear of the shelf at its right and of the cooker's stool at its left.
    x, y, z = -0.84, 1.62, 0.47
    length = 0.8
    box("tt top", (length, 0.66, 0.04), (x, y, z), green, bevel=0.008)
    box("tt line long", (length - 0.02, 0.012, 0.002), (x, y, z + 0.021), white, bevel=0)
    for s in (-1, 1):
        box("tt edge", (length, 0.015, 0.003), (x, y + s * 0.32, z + 0.0215), white, bevel=0)
    net = M.plain("net", (0.9, 0.9, 0.9), rough=0.8)
    box("tt net", (0.015, 0.7, 0.08), (x, y, z + 0.06), net, bevel=0.003)
    for sx in (-1, 1):
        for sy in (-1, 1):
            box("tt leg", (0.04, 0.04, z), (x + sx * (length / 2 - 0.07), y + sy * 0.26, z / 2), M.plain("leg", (0.15, 0.15, 0.15), metal=0.6), bevel=0.008)


COOKER = (-1.45, 1.75)          # x, y of the rice cooker's middle, on its stool
COOKER_R, COOKER_Z = 0.17, (0.302, 0.542)   # its radius; the bottom and top of its body
DIAL_SIZE, DIAL_PITCH, DIAL_Z = 0.044, 0.052, 0.375
COOKER_FRONT = COOKER[1] - COOKER_R - 0.01   # the face of its control panel


def _cooker(part):
    """The rice cooker on its stool: "body", its "lid" shut, or "open" with
    the lid standing up over steaming rice. On the body's control panel,
    five letter windows (the lock's dials, whose letters the game writes)
    under a paper label with the old man of the window's paper cuts and a
    question mark: his name is the answer."""
    body = M.plain("cooker body", (0.92, 0.9, 0.85), rough=0.35, clearcoat=0.4)
    x, y = COOKER
    z0, z1 = COOKER_Z
    if part == "body":
        box("stool", (0.38, 0.38, 0.3), (x, y, 0.15), M.wood("cedar"), bevel=0.015)
        cylinder("cooker", COOKER_R, z1 - z0, (x, y, (z0 + z1) / 2), body, bevel=0.03)
        # The panel stands out of the round body; its back is sunk in it.
        panel = M.plain("cooker panel", (0.2, 0.3, 0.35), rough=0.3)
        box("cooker panel", (0.3, 0.1, 0.16), (x, COOKER_FRONT + 0.05, 0.415), panel, bevel=0.02)
        window = M.plain("dial window", (0.95, 0.93, 0.86), rough=0.5)
        for i in range(5):
            box(f"cooker dial {i + 1}", (DIAL_SIZE, 0.006, DIAL_SIZE * 1.15), (x + (i - 2) * DIAL_PITCH, COOKER_FRONT - 0.002, DIAL_Z),
                window, bevel=0.004)
        label = M.plain("cooker label", (0.95, 0.92, 0.82), rough=0.9)
        box("cooker label", (0.15, 0.004, 0.074), (x, COOKER_FRONT - 0.001, 0.452), label, bevel=0.002)
        ink = M.plain("paper cut", (0.05, 0.04, 0.07), rough=0.8)
        E.paper_cut("okina", (x - 0.035, COOKER_FRONT - 0.0035, 0.42), ink, scale=0.29)
        brush_text("cooker question", "?", (x + 0.04, COOKER_FRONT - 0.0045, 0.452), 0.066, ink, depth=0.001)
    elif part == "lid":
        cylinder("cooker lid", COOKER_R, 0.04, (x, y, z1 + 0.021), body, bevel=0.015)
    else:
        cylinder("cooker lid", COOKER_R, 0.04, (x, y + 0.16, z1 + 0.11), body, rotation=(-80, 0, 0), bevel=0.015)
        cylinder("rice", COOKER_R - 0.02, 0.02, (x, y, z1 - 0.02), M.plain("rice", (0.96, 0.95, 0.9), rough=0.8))
        steam = M.glowing("steam", (0.9, 0.9, 0.95), 0.6)
        for k in range(3):
            sphere("steam", 0.05 + k * 0.01, (x + (k - 1) * 0.03, y, z1 + 0.06 + k * 0.08), steam, scale=(1, 1, 0.7))












def _track_shelf():
    wood = M.wood("cedar")
    x0, x1 = RECESS[0] - 0.15, RECESS[1] + 0.2
    box("track board", (x1 - x0, 0.22, 0.04), ((x0 + x1) / 2, HALF - 0.11, TRACK_Z - 0.02), wood, bevel=0.008)
    for x in (x0 + 0.1, x1 - 0.1):
        box("bracket", (0.04, 0.04, 0.16), (x, HALF - 0.03, TRACK_Z - 0.12), M.wood("post"), bevel=0.006)
    steel = M.plain("rail", (0.6, 0.6, 0.62), rough=0.3, metal=0.9)
    for dy in (-0.06, 0.06):
        box("rail", (x1 - x0 - 0.04, 0.012, 0.012), ((x0 + x1) / 2, HALF - 0.11 + dy, TRACK_Z + 0.006), steel, bevel=0.003)


def _truck():
    """A toy delivery truck: its cargo box is the carrier with the lock."""
    x, y, z = 1.0, HALF - 0.11, TRACK_Z + 0.02
    paint = M.plain("truck paint", (0.95, 0.75, 0.15), rough=0.35, clearcoat=0.5)
    box("truck cab", (0.16, 0.16, 0.14), (x - 0.18, y, z + 0.1), paint, bevel=0.025)
    box("truck window", (0.02, 0.13, 0.06), (x - 0.255, y, z + 0.13), M.glowing("truck glass", (0.3, 0.5, 0.7), 0.4), bevel=0.01)
    box("truck bed", (0.44, 0.17, 0.03), (x + 0.06, y, z + 0.04), paint, bevel=0.008)
    cargo = M.plain("cargo", (0.85, 0.35, 0.15), rough=0.5)
    box("carrier", (0.3, 0.16, 0.14), (x + 0.12, y, z + 0.125), cargo, bevel=0.012)
    # The lock: two ivory buttons, "1" on the left and "2" on the right,
    # stamped with the marks the rabbits on the moon wear.
    box("carrier plate", (0.22, 0.006, 0.08), (x + 0.12, y - 0.081, z + 0.12), M.brass(), bevel=0.004)
    stamp = M.plain("stamp red", (0.72, 0.1, 0.08), rough=0.5)
    for k, kind in enumerate(E.MARKS, start=1):
        bx = x + 0.12 + (k - 1.5) * 0.1
        cylinder(f"carrier button {k}", 0.027, 0.012, (bx, y - 0.088, z + 0.12), M.plain("button ivory", (0.93, 0.88, 0.74), rough=0.4),
                 rotation=(90, 0, 0), bevel=0.004)
        E.mark(f"carrier button {k} mark", kind, (bx, y - 0.0945, z + 0.12), 0.036, stamp)
    for dx in (-0.2, 0.02, 0.2):
        for s in (-1, 1):
            cylinder("wheel", 0.035, 0.025, (x + dx, y + s * 0.085, z + 0.03), M.plain("tyre", (0.05, 0.05, 0.05), rough=0.7),
                     rotation=(90, 0, 0), bevel=0.008)


def _carrier_lid(open_):
    x, y, z = 1.12, HALF - 0.11, TRACK_Z + 0.02
    cargo = M.plain("cargo", (0.85, 0.35, 0.15), rough=0.5)
    if open_:
        box("carrier lid", (0.31, 0.02, 0.17), (x, y + 0.09, z + 0.27), cargo, rotation=(-10, 0, 0), bevel=0.006)
        box("chopsticks", (0.2, 0.012, 0.008), (x, y - 0.02, z + 0.2), M.lacquer("chopstick lacquer", (0.6, 0.1, 0.05)), bevel=0.002)
    else:
        box("carrier lid", (0.31, 0.17, 0.02), (x, y, z + 0.205), cargo, bevel=0.006)


def _recess_inside():
    x0, x1, z0, z1 = RECESS
    dark = M.plaster("recess", (0.35, 0.26, 0.18))
    cx, w = (x0 + x1) / 2, x1 - x0
    box("recess back", (w, 0.04, z1), (cx, HALF + 0.6, z1 / 2), dark, bevel=0)
    for s in (-1, 1):
        box("recess side", (0.04, 0.6, z1), (cx + s * (w / 2 + 0.02), HALF + 0.3, z1 / 2), dark, bevel=0)
    box("recess top", (w + 0.08, 0.6, 0.04), (cx, HALF + 0.3, z1 + 0.02), dark, bevel=0)
    box("recess floor", (w, 0.6, 0.05), (cx, HALF + 0.3, 0.025), M.tatami(), bevel=0)
    P.cushion("recess cushion", (cx, HALF + 0.3, 0.05), scale=0.8, colour=(0.7, 0.2, 0.3))
    post = M.wood("post")
    for x in (x0 - 0.03, x1 + 0.03):
        box("recess jamb", (0.06, 0.14, z1 - z0 + 0.04), (x, HALF + 0.02, (z0 + z1) / 2), post, bevel=0.01)
    box("recess head", (w + 0.12, 0.14, 0.05), (cx, HALF + 0.02, z1 + 0.02), post, bevel=0.01)


def _blind(rolled):
    """A bamboo blind: let down it shuts the recess, rolled up it leaves it open."""
    x0, x1, z0, z1 = RECESS
    cx, w = (x0 + x1) / 2, x1 - x0
    bamboo = M.plain("blind", (0.72, 0.58, 0.32), rough=0.7)
    if rolled:
        cylinder("blind roll", 0.04, w, (cx, HALF - 0.01, z1 - 0.05), bamboo, rotation=(0, 90, 0))
        return
    for k in range(18):
        z = z0 + 0.02 + k * (z1 - z0 - 0.04) / 18
        box("blind slat", (w, 0.012, 0.04), (cx, HALF - 0.01, z + 0.02), bamboo, bevel=0.005)
    cylinder("blind cord", 0.005, z1 - z0, (cx - w / 3, HALF - 0.02, (z0 + z1) / 2), M.plain("cord", (0.6, 0.1, 0.1)))


def _cones():
    """Three traffic cones with a bar screwed across the recess."""
    orange = M.plain("cone orange", (0.95, 0.35, 0.05), rough=0.45)
    white = M.plain("cone band", (0.95, 0.95, 0.95), rough=0.45)
    x0, x1 = RECESS[0], RECESS[1]
    for k in range(3):
        x = x0 + 0.15 + k * (x1 - x0 - 0.3) / 2
        y = HALF - 0.15
        box("cone foot", (0.16, 0.16, 0.03), (x, y, 0.065), M.plain("cone foot", (0.1, 0.1, 0.1)), bevel=0.01)
        cylinder("cone", 0.08, 0.45, (x, y, 0.3), orange, radius2=0.015)
        cylinder("cone band", 0.058, 0.06, (x, y, 0.33), white, radius2=0.047, bevel=0.002)
    bar = M.plain("bar", (0.9, 0.85, 0.2), rough=0.4)
    box("cone bar", (x1 - x0 + 0.1, 0.04, 0.06), ((x0 + x1) / 2, HALF - 0.2, 0.48), bar, bevel=0.01)
    for x in (x0 - 0.02, x1 + 0.02):
        box("bar bracket", (0.05, 0.2, 0.08), (x, HALF - 0.1, 0.48), M.plain("iron", (0.1, 0.1, 0.1), rough=0.4, metal=0.8), bevel=0.008)
        cylinder("screw", 0.014, 0.01, (x, HALF - 0.205, 0.48), M.plain("steel", (0.75, 0.75, 0.78), rough=0.3, metal=1.0),
                 rotation=(90, 0, 0))
