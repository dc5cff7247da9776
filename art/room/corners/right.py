"""The right: five pairs of sliding panels before the princess's door, the
alcove with the calligraphy over its drawer, and the sliding door to the
mortar, where a rabbit waits until the first escape, with the moonlit
window above it and its four paper-cut figures."""
from ..kit import materials as M
from ..kit import props as P
from ..kit.shapes import box, brush_text, cylinder, slab, sphere, torus
from . import HALF
from .shell import LINTEL_Z, wall

# The sliding door stands at the left end and the alcove stops short of the
# right one, where the arcade cabinet of the back wall stands in the corner.
DOOR = (-1.8, -1.1, 0.05, 1.5)
# Over the door, under the lintel: a window of four panes on the moonlit
# night, a paper-cut figure on each (the old man, the rabbit, the princess
# and the moon), dark against the paper.
WINDOW = (-1.76, -1.14, 1.6, 1.9)
FUSUMA = (-0.95, 0.35, 0.05, LINTEL_Z)
ALCOVE = (0.5, 1.35, 0.05, LINTEL_Z)
ALCOVE_DEPTH = 0.55
# Outermost pair first: the colours the panel lock asks for, each with the
# pattern that its bottle's label repeats.
PAIRS = [("purple", (0.26, 0.1, 0.42), "dots"), ("blue", (0.15, 0.3, 0.7), "waves"),
         ("yellow", (0.9, 0.72, 0.18), "stripes"), ("red", (0.75, 0.15, 0.12), "checks"),
         ("green", (0.2, 0.55, 0.25), "rings")]
DRAWER = (0.92, 2.25, 0.2)       # the alcove chest's drawer: x, y of its face, z of its bottom


def build(side):
    with side.part("base"):
        wall(side, [FUSUMA, ALCOVE, DOOR, WINDOW], colour=(0.7, 0.54, 0.36))
        P.cushion("right cushion", (0.05, 0.85, 0.05), turn=-12, colour=(0.55, 0.35, 0.12), parent=side.frame)
    with side.part("fusuma"):
        _fusuma()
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


def _fusuma():
    """Five pairs, each narrower and further in, so an edge of every pair
    shows once they slide open; shut, the outermost hides the rest."""
    x0, x1, z0, z1 = FUSUMA
    frame = M.lacquer("fusuma frame", (0.08, 0.04, 0.03))
    for k, (colour_name, colour, pattern) in enumerate(PAIRS):
        inset = k * 0.06
        width = (x1 - x0) / 2 - inset
        y = HALF + 0.03 + k * 0.05
        face = M.plain(f"fusuma {colour_name}", colour, rough=0.75)
        ink = M.plain(f"fusuma {colour_name} pattern", tuple(min(1, c * 1.6 + 0.15) for c in colour), rough=0.7)
        for s in (-1, 1):
            cx = (x0 + x1) / 2 + s * width / 2
            P.sliding_panel(f"fusuma {colour_name} {s}", (cx, y, z0), (width, 0.03, z1 - z0 - inset), frame, face)
            for row in range(3):
                P.label_pattern(f"fusuma {colour_name} {s} {row}", pattern, (cx, y - 0.017, z0 + 0.45 + row * 0.5), 0.2, ink)
    box("fusuma sill", (x1 - x0 + 0.06, 0.1, 0.04), ((x0 + x1) / 2, HALF + 0.05, 0.02), M.wood("cedar"), bevel=0.006)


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
    for k, figure in enumerate((_old_man, _rabbit_cut, _princess_cut, _moon_cut)):
        figure((x0 + (k + 0.5) * pane, y, z0 + 0.03), cut)


def _flat(name, centre, radius, mat, scale=(1, 1), rotation=0):
    """A round piece of cut paper, flat against the window."""
    sphere(name, radius, centre, mat, scale=(scale[0], 0.04, scale[1]), rotation=(0, rotation, 0))


def _cutout(name, outline, at, mat, lift=0.0):
    """A cut-paper piece from an outline; `lift` stands it off the paper a
    little further, so that overlapping pieces share no plane."""
    x, y, z = at
    slab(name, outline, 0.002, (x, y - lift, z), mat, bevel=0.0)


def _old_man(at, mat):
    """Bent over a staff, with a round hat's brim and a beard."""
    x, y, z = at
    _cutout("okina body", [(-0.045, 0.0), (0.03, 0.0), (0.035, 0.09), (0.0, 0.15), (-0.04, 0.12)], at, mat)
    _flat("okina head", (x + 0.015, y, z + 0.175), 0.025, mat)
    _flat("okina hat", (x + 0.015, y, z + 0.2), 0.045, mat, scale=(1, 0.25))
    _cutout("okina beard", [(0.01, 0.16), (0.045, 0.16), (0.03, 0.12)], at, mat, lift=0.003)
    box("okina staff", (0.008, 0.002, 0.2), (x + 0.055, y - 0.006, z + 0.1), mat, rotation=(0, -8, 0), bevel=0.0)


def _rabbit_cut(at, mat):
    x, y, z = at
    _flat("usagi body", (x, y, z + 0.05), 0.045, mat, scale=(1, 0.85))
    _flat("usagi head", (x + 0.02, y, z + 0.11), 0.028, mat)
    for k, lean in ((0, -10), (1, 12)):
        _flat(f"usagi ear{k}", (x + 0.008 + k * 0.025, y, z + 0.165), 0.012, mat, scale=(1, 2.6), rotation=lean)
    _flat("usagi tail", (x - 0.045, y, z + 0.04), 0.014, mat)


def _princess_cut(at, mat):
    """In a wide robe, her long hair falling down her back."""
    x, y, z = at
    _cutout("hime robe", [(-0.06, 0.0), (0.06, 0.0), (0.025, 0.13), (-0.025, 0.13)], at, mat)
    _flat("hime head", (x, y, z + 0.155), 0.027, mat)
    box("hime hair", (0.04, 0.002, 0.09), (x - 0.012, y - 0.003, z + 0.12), mat, bevel=0.0)
    for s in (-1, 1):
        _flat(f"hime sleeve{s}", (x + s * 0.045, y, z + 0.08), 0.03, mat, scale=(0.7, 1.2))


def _moon_cut(at, mat):
    """The full moon, cut round so the night shows through it, over a wisp
    of cloud and a few blades of pampas."""
    x, y, z = at
    torus("tsuki moon", 0.042, 0.007, (x, y - 0.008, z + 0.15), mat, rotation=(90, 0, 0))
    _flat("tsuki cloud", (x + 0.02, y, z + 0.085), 0.05, mat, scale=(1.1, 0.18))
    for k in range(3):
        box(f"tsuki pampas{k}", (0.006, 0.002, 0.12), (x - 0.035 + k * 0.018, y - 0.002 * k, z + 0.05), mat,
            rotation=(0, (k - 1) * 12, 0), bevel=0.0)
