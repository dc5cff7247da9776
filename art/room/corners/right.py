"""The right: five pairs of sliding panels before the princess's door, the
alcove with the calligraphy over its drawer, and the sliding door to the
mortar, where a rabbit waits until the first escape, with the moonlit
window above it and its four paper-cut figures. Behind the panels, out of
the room's sight until they open: the princess's door with its keypad,
and her room with her box, built by princess_room."""
from ..kit import emblems as E
from ..kit import materials as M
from ..kit import props as P
from ..kit import stage
from ..kit.shapes import box, brush_text, collect, cylinder, sphere
from . import HALF, princess_room
from .shell import LINTEL_Z, wall

# The sliding door stands at the left end and the alcove stops short of the
# right one, where the arcade cabinet of the back wall stands in the corner.
DOOR = (-1.8, -1.1, 0.05, 1.5)
# Over the door, under the lintel: a window of four panes on the moonlit
# night, a paper-cut figure on each (the old man, the rabbit, the princess
# and the moon), dark against the paper.
WINDOW = (-1.76, -1.14, 1.6, 1.9)
ALCOVE = (0.5, 1.35, 0.05, LINTEL_Z)
ALCOVE_DEPTH = 0.55
DRAWER = (0.92, 2.25, 0.2)       # the alcove chest's drawer: x, y of its face, z of its bottom


def build(side):
    with side.part("base"):
        wall(side, [princess_room.FUSUMA, ALCOVE, DOOR, WINDOW], colour=(0.7, 0.54, 0.36))
        P.cushion("right cushion", (0.05, 0.85, 0.05), turn=-12, colour=(0.55, 0.35, 0.12), parent=side.frame)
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
    with side.part("sliding_door"):
        _sliding_door()
    with side.part("window"):
        _window()
    with side.part("door_rabbit"):
        P.rabbit("door rabbit", (-0.95, 1.5, 0.05), turn=25, scale=1.15, parent=side.frame)
    with side.part("door_bonus"):
        P.small_rabbit("door bonus", (-1.62, 1.75, 0.05), turn=20, parent=side.frame)
    princess_room.build(side)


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


def _sliding_door():
    x0, x1, z0, z1 = DOOR
    cx = (x0 + x1) / 2
    board = M.wood("itado", (0.36, 0.22, 0.12), (0.58, 0.4, 0.22), boards=0.175)
    box("sliding door", (x1 - x0, 0.04, z1 - z0), (cx, HALF + 0.03, (z0 + z1) / 2), board, bevel=0.01)
    for k in range(5):
        box("door batten", (x1 - x0 - 0.04, 0.015, 0.03), (cx, HALF + 0.005, z0 + 0.15 + k * 0.28), M.wood("post"), bevel=0.005)
    box("door handle", (0.03, 0.02, 0.16), (x1 - 0.06, HALF - 0.005, 0.95), M.plain("iron", (0.1, 0.1, 0.1), rough=0.4, metal=0.8), bevel=0.006)


def _window():
    x0, x1, z0, z1 = WINDOW
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    w, h = x1 - x0, z1 - z0
    paper_y = HALF + 0.025
    box("window paper", (w, 0.006, h), (cx, paper_y, cz), M.paper("window paper"), bevel=0.0)
    frame = M.wood("post")
    for x in (x0 - 0.02, x1 + 0.02):
        box("window jamb", (0.04, 0.12, h + 0.08), (x, HALF + 0.03, cz), frame, bevel=0.008)
    for z in (z0 - 0.02, z1 + 0.02):
        box("window sill", (w + 0.08, 0.12, 0.04), (cx, HALF + 0.03, z), frame, bevel=0.008)
    pane = w / 4
    for k in range(1, 4):
        box("window bar", (0.018, 0.02, h), (x0 + k * pane, paper_y - 0.016, cz), frame, bevel=0.004)
    cut = M.plain("paper cut", (0.05, 0.04, 0.07), rough=0.8)
    y = paper_y - 0.005
    for k, figure in enumerate(E.PAPER_CUTS):
        E.paper_cut(figure, (x0 + (k + 0.5) * pane, y, z0 + 0.03), cut)
