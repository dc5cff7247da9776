"""The right wall's alcove: the hanging scroll, the calligraphy's four
papers and the low chest whose drawer opens once they are written right;
in the drawer a rabbit beside a bowl of soba, and the carrot the rabbit
is given."""
from ..kit import materials as M
from ..kit import props as P
from ..kit.shapes import box, brush_text, cylinder, sphere
from . import HALF
from .shell import LINTEL_Z

ALCOVE = (0.5, 1.35, 0.05, LINTEL_Z)
ALCOVE_DEPTH = 0.55
DRAWER = (0.92, 2.25, 0.2)       # the alcove chest's drawer: x, y of its face, z of its bottom


def build(side):
    with side.part("alcove"):
        _alcove()
    with side.part("alcove_drawer_in"):
        P.drawer("chest drawer", DRAWER, (0.5, 0.32, 0.16), out=0.0, parent=side.frame)
    with side.part("alcove_drawer_out"):
        P.drawer("chest drawer", DRAWER, (0.5, 0.32, 0.16), out=0.3, parent=side.frame)
    with side.part("drawer_rabbits"):
        x, y, z = DRAWER
        P.rabbit("soba rabbit", (x - 0.1, y - 0.2, z + 0.03), turn=10, scale=0.75, parent=side.frame)
        bowl = M.plain("soba bowl", (0.12, 0.05, 0.04), rough=0.3, clearcoat=0.7)
        cylinder("soba bowl", 0.07, 0.06, (x + 0.1, y - 0.18, z + 0.06), bowl, radius2=0.085)
        cylinder("soba", 0.075, 0.01, (x + 0.1, y - 0.18, z + 0.09), M.plain("soba", (0.5, 0.4, 0.3), rough=0.8))
    with side.part("carrot"):
        x, y, z = DRAWER
        cylinder("carrot", 0.022, 0.15, (x + 0.0, y - 0.37, z + 0.05), M.plain("carrot", (0.95, 0.45, 0.08), rough=0.6),
                 rotation=(0, 80, 20), radius2=0.004)
        sphere("carrot leaves", 0.03, (x - 0.08, y - 0.39, z + 0.055), M.plain("leafy", (0.25, 0.6, 0.2)), scale=(1.2, 0.6, 0.6))
    with side.part("alcove_bonus"):
        P.small_rabbit("alcove bonus", (1.12, 2.32, 0.37), turn=-20, parent=side.frame)


def _alcove():
    x0, x1, z0, z1 = ALCOVE
    cx, w = (x0 + x1) / 2, x1 - x0
    back_y = HALF + ALCOVE_DEPTH
    inside = M.plaster("alcove plaster", (0.78, 0.66, 0.48))
    box("alcove back", (w, 0.05, z1), (cx, back_y, z1 / 2), inside, bevel=0)
    for s in (-1, 1):
        box("alcove side", (0.05, ALCOVE_DEPTH, z1), (cx + s * (w / 2 + 0.02), HALF + ALCOVE_DEPTH / 2, z1 / 2), inside, bevel=0)
    box("alcove top", (w + 0.1, ALCOVE_DEPTH, 0.05), (cx, HALF + ALCOVE_DEPTH / 2, z1 + 0.02), inside, bevel=0)
    board = M.wood("alcove board", (0.3, 0.14, 0.06), (0.55, 0.3, 0.14))
    box("alcove floor", (w, ALCOVE_DEPTH + 0.04, 0.15), (cx, HALF + ALCOVE_DEPTH / 2 - 0.02, 0.075), board, bevel=0.01)
    box("alcove post", (0.09, 0.09, z1), (x0 - 0.045, HALF - 0.02, z1 / 2), M.wood("post"), bevel=0.015)
    # The hanging scroll: the moon character, the room's theme, in brush ink.
    paper = M.plain("scroll paper", (0.94, 0.9, 0.8), rough=0.9)
    box("scroll", (0.36, 0.01, 0.8), (cx - 0.1, back_y - 0.04, 1.3), paper, bevel=0.003)
    for z in (0.89, 1.71):
        cylinder("scroll rod", 0.012, 0.42, (cx - 0.1, back_y - 0.045, z), M.wood("dark wood", (0.12, 0.06, 0.03), (0.28, 0.15, 0.07)),
                 rotation=(0, 90, 0))
    brush_text("scroll moon", "月", (cx - 0.1, back_y - 0.047, 1.36), 0.28, M.plain("ink", (0.03, 0.03, 0.03), rough=0.5))
    # The low chest whose drawer opens when the calligraphy is solved.
    x, y, z = DRAWER
    chest = M.wood("chest", (0.35, 0.16, 0.06), (0.58, 0.32, 0.14))
    box("chest", (0.6, 0.34, 0.22), (x, y + 0.17, z + 0.09), chest, bevel=0.012)
    vase = M.plain("alcove vase", (0.55, 0.62, 0.58), rough=0.3, clearcoat=0.5)
    cylinder("alcove vase", 0.07, 0.25, (cx - 0.35, back_y - 0.2, 0.28), vase, radius2=0.04)
    twig = M.plain("twig", (0.25, 0.15, 0.08))
    for k in range(3):
        cylinder("twig", 0.006, 0.45, (cx - 0.35 + (k - 1) * 0.05, back_y - 0.2, 0.6), twig, rotation=(0, (k - 1) * 18, 0))
