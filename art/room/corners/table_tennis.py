"""The table-tennis corner of the left wall: the table with its ball, and
the rice cooker on its stool, whose panel carries the letter lock."""
from ..kit import emblems as E
from ..kit import materials as M
from ..kit.shapes import box, brush_text, cylinder, sphere


def build(side):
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
