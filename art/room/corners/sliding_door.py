"""The sliding door at the right wall's left end, and the moonlit window
over it with its four paper-cut figures; behind the door, the earthen-
floored nook with the mortar where the rice is pounded into mochi; the
rabbits who wait for the rice until the first escape, and the little
rabbit who hides on the ledge by the window after it.

Built in the right's frame, by the right's module. The window is the rice
cooker's clue: each figure stands over its name and under its character
(`emblems.PAPER_CUT_NAMES`), the old man being the cooker's answer.
"""
import math

from ..kit import emblems as E
from ..kit import materials as M
from ..kit import props as P
from ..kit import stage
from ..kit.shapes import box, brush_text, collect, cylinder
from . import HALF

DOOR = (-1.8, -1.1, 0.05, 1.5)
# Over the door, under the lintel: a window of four panes on the moonlit
# night, a paper-cut figure on each (the old man, the rabbit, the princess
# and the moon), dark against the paper.
WINDOW = (-1.76, -1.14, 1.56, 1.92)
# Slid open, the door goes into the wall on its left, but for its edge.
DOOR_OPEN_SHIFT = -0.66
# The nook behind the door: x0, x1, y0 (the wall's back), y1, its ceiling.
NOOK = (-2.3, -1.14, HALF + 0.12, HALF + 1.05, 1.52)
# The mortar, standing in the doorway's light, and its rabbit at its left,
# turned to it and to the room, mallet raised: the mortar's size and the
# rabbit's reach agree (props.MORTAR_SCALE, props.MALLET_REACH).
MORTAR = (-1.33, HALF + 0.5, 0.0)
MORTAR_SIZE = 0.85
POUNDER_TURN = 60
POUNDER_SCALE = MORTAR_SIZE / P.MORTAR_SCALE
# The ledge under the window, and where the little rabbit sits on it.
LEDGE = (-1.92, -0.99, 1.53)
LEDGE_BONUS = (-1.045, HALF - 0.065, LEDGE[2])
FIGURE_SCALE = 0.55


def build(side):
    with side.part("sliding_door"):
        _sliding_door(0.0)
    with side.part("sliding_door_open"):
        _sliding_door(DOOR_OPEN_SHIFT)
    with side.part("window"):
        _window()
    with side.part("nook"):
        _nook(side.frame)
    with side.part("usu"):
        P.mortar("usu", MORTAR, scale=MORTAR_SIZE, mochi=False, parent=side.frame)
    with side.part("usu_rice"):
        P.mortar_rice("usu rice", MORTAR, scale=MORTAR_SIZE, parent=side.frame)
    with side.part("usu_mochi"):
        P.mortar_mochi("usu mochi", MORTAR, scale=MORTAR_SIZE, parent=side.frame)
    with side.part("usu_rabbit"):
        P.pounding_rabbit("usu rabbit", _pounder_place(), turn=POUNDER_TURN, scale=POUNDER_SCALE, parent=side.frame)
    with side.part("door_rabbit"):
        P.rabbit("door rabbit", (-0.95, 1.5, 0.05), turn=25, scale=1.15, parent=side.frame)
    with side.part("door_bonus"):
        P.small_rabbit("door bonus", LEDGE_BONUS, turn=-25, parent=side.frame)


def _pounder_place():
    """Where the rabbit stands so that its mallet comes down on the mortar."""
    reach = P.MALLET_REACH * POUNDER_SCALE
    t = math.radians(POUNDER_TURN)
    facing = (math.sin(t), -math.cos(t))
    return MORTAR[0] - reach * facing[0], MORTAR[1] - reach * facing[1], MORTAR[2]


def _sliding_door(shift):
    x0, x1, z0, z1 = DOOR
    x0, x1 = x0 + shift, x1 + shift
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
        # A little deeper than the sills, so that no two faces share a plane.
        box("window jamb", (0.04, 0.13, h + 0.08), (x, HALF + 0.03, cz), frame, bevel=0.008)
    for z in (z0 - 0.02, z1 + 0.02):
        box("window sill", (w + 0.08, 0.12, 0.04), (cx, HALF + 0.03, z), frame, bevel=0.008)
    pane = w / 4
    for k in range(1, 4):
        box("window bar", (0.018, 0.02, h), (x0 + k * pane, paper_y - 0.016, cz), frame, bevel=0.004)
    cut = M.plain("paper cut", (0.05, 0.04, 0.07), rough=0.8)
    y = paper_y - 0.005
    for k, figure in enumerate(E.PAPER_CUTS):
        x = x0 + (k + 0.5) * pane
        character, name = E.PAPER_CUT_NAMES[figure]
        E.paper_cut(figure, (x, y, z0 + 0.075), cut, scale=FIGURE_SCALE)
        # Cut from the same dark paper: the character over the figure, its
        # name under it, clear of the sill that hides the pane's foot from below.
        brush_text(f"window {figure} character", character, (x, y - 0.0005, z1 - 0.07), 0.085, cut)
        brush_text(f"window {figure} name", name, (x, y - 0.0005, z0 + 0.045), 0.04, cut)
    lx0, lx1, lz = LEDGE
    box("window ledge", (lx1 - lx0, 0.13, 0.022), ((lx0 + lx1) / 2, HALF - 0.035, lz - 0.011), frame, bevel=0.006)


def _nook(frame):
    """Behind the door: an earthen floor a step down from the mats, board
    walls, a low board ceiling, and a paper lantern whose warm light
    belongs to the nook's part, so that it shines only where the nook is
    shown. The mortar stands in the middle of the doorway."""
    x0, x1, y0, y1, top = NOOK
    cx, cy, w, d = (x0 + x1) / 2, (y0 + y1) / 2, x1 - x0, y1 - y0
    earth = M.plain("packed earth", (0.36, 0.3, 0.24), rough=0.95)
    box("nook floor", (w, d, 0.06), (cx, cy, -0.03), earth, bevel=0.0)
    boards = M.wood("nook boards", (0.34, 0.2, 0.1), (0.56, 0.37, 0.2), boards=0.16)
    box("nook back", (w, 0.04, top), (cx, y1 + 0.02, top / 2), boards, bevel=0.0)
    for x in (x0 - 0.02, x1 + 0.02):
        box("nook side", (0.04, d, top), (x, cy, top / 2), boards, bevel=0.0)
    box("nook ceiling", (w + 0.08, d + 0.08, 0.04), (cx, cy, top + 0.02),
        M.wood("ceiling", (0.42, 0.26, 0.12), (0.66, 0.46, 0.26), boards=0.3), bevel=0.0)
    # The threshold: the step down from the room's floor to the earth.
    box("nook sill", (DOOR[1] - DOOR[0] + 0.08, 0.12, 0.05), ((DOOR[0] + DOOR[1]) / 2, y0 + 0.06, 0.025), M.wood("cedar"),
        bevel=0.006)
    # A shelf on the back wall with the rice's empty tub and a jar.
    shelf = M.wood("post")
    box("nook shelf", (0.6, 0.2, 0.03), (-1.55, y1 - 0.1, 0.95), shelf, bevel=0.006)
    tub = M.wood("rice tub", (0.45, 0.28, 0.14), (0.7, 0.5, 0.28))
    cylinder("rice tub", 0.11, 0.1, (-1.72, y1 - 0.1, 1.015), tub, radius2=0.12)
    cylinder("nook jar", 0.07, 0.16, (-1.42, y1 - 0.1, 1.045), M.plain("jar glaze", (0.25, 0.16, 0.1), rough=0.3, clearcoat=0.6),
             radius2=0.05)
    lantern = (-1.85, y1 - 0.3, 1.22)
    P.paper_lantern("nook lantern", lantern, 0.09, lit=True, parent=frame)
    cylinder("nook lantern cord", 0.004, top - lantern[2] - 0.1, (lantern[0], lantern[1], (top + lantern[2] + 0.1) / 2),
             M.plain("cord", (0.6, 0.1, 0.1)))
    collect(stage.lamp("nook lantern.flame", lantern, frame, power=26.0, radius=0.08))
