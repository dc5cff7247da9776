"""The sliding door at the right wall's left end, and the moonlit window
over it with its four paper-cut figures; the rabbit who waits by the door
until the first escape, and the little rabbit who comes to the window
after it.

Built in the right's frame, by the right's module."""
from ..kit import emblems as E
from ..kit import materials as M
from ..kit import props as P
from ..kit.shapes import box
from . import HALF

DOOR = (-1.8, -1.1, 0.05, 1.5)
# Over the door, under the lintel: a window of four panes on the moonlit
# night, a paper-cut figure on each (the old man, the rabbit, the princess
# and the moon), dark against the paper.
WINDOW = (-1.76, -1.14, 1.6, 1.9)


def build(side):
    with side.part("sliding_door"):
        _sliding_door()
    with side.part("window"):
        _window()
    with side.part("door_rabbit"):
        P.rabbit("door rabbit", (-0.95, 1.5, 0.05), turn=25, scale=1.15, parent=side.frame)
    with side.part("door_bonus"):
        P.small_rabbit("door bonus", (-1.62, 1.75, 0.05), turn=20, parent=side.frame)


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
