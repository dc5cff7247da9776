"""What every side shares: the tatami floor, the ceiling, the corner
posts, and the wall builder that the sides use for their own walls."""
from ..kit import materials as M
from ..kit.shapes import box, cutter
from . import HALF, HEIGHT

WALL_T = 0.12
LINTEL_Z = 1.95   # the wooden band above doors and screens


def build(shell):
    with shell.part("base"):
        _floor()
        _ceiling()
        for sx in (-1, 1):
            for sy in (-1, 1):
                box(f"post{sx}{sy}", (0.14, 0.14, HEIGHT), (sx * (HALF - 0.05), sy * (HALF - 0.05), HEIGHT / 2),
                    M.wood("post", (0.3, 0.16, 0.07), (0.5, 0.3, 0.14)), bevel=0.012)


# Eight mats laid so that no long seam runs right across the room.
MATS = [(-2, 0, 1, 2), (0, 1, 0, 2), (1, 2, 0, 2), (-2, -1, -1, 1), (-1, 0, -1, 1),
        (0, 2, -1, 0), (-2, 0, -2, -1), (0, 2, -2, -1)]


def _floor():
    box("subfloor", (2 * HALF + 0.3, 2 * HALF + 0.3, 0.1), (0, 0, -0.06), M.wood("cedar"), bevel=0)
    border = M.plain("tatami border", (0.08, 0.07, 0.06), rough=0.8)
    for i, (x0, x1, y0, y1) in enumerate(MATS):
        w, d = x1 - x0, y1 - y0
        along_x = w > d
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        long_, short = max(w, d), min(w, d)
        box(f"mat{i}", (long_ - 0.01, short - 0.01, 0.05), (cx, cy, 0.025), M.tatami(),
            rotation=(0, 0, 0 if along_x else 90), bevel=0.012)
        # The black cloth edges run along the mat's long sides.
        for s in (-1, 1):
            off = s * (short / 2 - 0.025)
            loc = (cx, cy + off, 0.027) if along_x else (cx + off, cy, 0.027)
            box(f"mat{i}.edge{s}", (long_ - 0.012, 0.04, 0.05), loc, border,
                rotation=(0, 0, 0 if along_x else 90), bevel=0.008)


def _ceiling():
    boards = M.wood("ceiling", (0.42, 0.26, 0.12), (0.66, 0.46, 0.26), boards=0.3)
    box("ceiling", (2 * HALF + 0.3, 2 * HALF + 0.3, 0.04), (0, 0, HEIGHT + 0.02), boards, bevel=0)
    for k in range(-3, 4):
        box(f"rafter{k}", (0.05, 2 * HALF, 0.05), (k * 0.55, 0, HEIGHT - 0.025),
            M.wood("post", (0.3, 0.16, 0.07), (0.5, 0.3, 0.14)), bevel=0.008)


def wall(side, openings, colour=(0.74, 0.56, 0.36)):
    """The side's wall with rectangular openings (x0, x1, z0, z1) cut into
    it and a lintel band above head height; call inside
    the side's "base" part."""
    name = side.name
    shell = box(f"{name}.wall", (2 * HALF, WALL_T, HEIGHT), (0, HALF + WALL_T / 2, HEIGHT / 2),
                M.plaster(f"{name} plaster", colour), bevel=0.0)
    for i, (x0, x1, z0, z1) in enumerate(openings):
        mod = shell.modifiers.new(f"cut{i}", "BOOLEAN")
        mod.operation = "DIFFERENCE"
        mod.solver = "EXACT"
        mod.object = cutter(f"{name}.cut{i}", (x1 - x0, WALL_T * 3, z1 - z0),
                            ((x0 + x1) / 2, HALF + WALL_T / 2, (z0 + z1) / 2), side.frame)
    band = M.wood("post", (0.3, 0.16, 0.07), (0.5, 0.3, 0.14))
    box(f"{name}.lintel", (2 * HALF - 0.2, 0.05, 0.09), (0, HALF - 0.02, LINTEL_Z + 0.045), band, bevel=0.01)
    box(f"{name}.cornice", (2 * HALF - 0.2, 0.04, 0.05), (0, HALF - 0.015, HEIGHT - 0.06), band, bevel=0.008)
    return shell

