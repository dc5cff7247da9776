"""The right wall's alcove: a hanging scroll over four calligraphy papers,
and below them the low chest whose drawer opens once the papers are
written right, with the inkstone and the brush on its top. In the drawer
a rabbit sits on its cushion with a rice paddle, beside a bowl of soba;
given the carrot, it gives up the paddle.

The papers and the noodles are clues. Each paper's character is drawn on
a sheet of its own, all of one size, which the calligraphy's views place
over the blank papers; the noodles left in the eaten bowl lie as the
digits the princess's keypad wants, read from the keypad's own code."""
import os
import re

from ..kit import emblems as E
from ..kit import materials as M
from ..kit import props as P
from ..kit import writing as W
from ..kit.shapes import _current, bounds, box, brush_text, cylinder, empty
from . import HALF
from .shell import LINTEL_Z

ALCOVE = (0.5, 1.35, 0.05, LINTEL_Z)
ALCOVE_DEPTH = 0.55
BACK_FACE = HALF + ALCOVE_DEPTH - 0.025   # the alcove's back wall, where the papers hang
DRAWER = (0.92, 2.25, 0.2)       # the alcove chest's drawer: x, y of its face, z of its bottom
DRAWER_OUT = 0.3
CHEST_TOP = 0.4

# The four papers over the chest, "1" to "4" from the left, and the
# characters the calligraphy writes on them in turn (picture code, file).
PAPER = (0.125, 0.32)            # across, tall
MOUNT = 0.012                    # the mount's border round a paper
PAPER_Z = 0.7                    # their middle
PAPER_PITCH = 0.165
CHARACTERS = {"no": "", "hime": "姫", "okina": "翁", "tsuki": "月", "usagi": "兎"}
SHEETS = [f"shuji_sheet_{kind}" for kind in CHARACTERS]     # each sheet alone, at paper 1, to render head-on
SHEET_FILES = [f"shuji_{kind}.png" for kind in CHARACTERS]
SLOTS = [f"shuji_paper_{k}" for k in range(1, 5)]           # each blank paper where it hangs

# The inkstone and the brush on the chest's top, and the brush as it
# writes on paper 1 (the calligraphy moves it to the paper tapped).
INKSTONE = (0.72, 2.36, CHEST_TOP)
BRUSH_TIP = (1.0, 2.31, CHEST_TOP + 0.021)

# In the open drawer: the rabbit on its cushion at the left, the bowl at
# the right, towards the back.
RABBIT = (0.8, 2.15, 0.253)
RABBIT_TURN, RABBIT_SCALE = 8, 0.7
BOWL = (1.0, 2.15, 0.228)
# After the first escape one of the little rabbits hides in the drawer,
# in the front corner beside the bowl.
BONUS = (1.085, 2.035, 0.226)


def _keypad_code():
    """The princess's keypad's code, as the game's keypad holds it."""
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
    header = os.path.join(root, "Classes", "CloseUps", "Panels", "KaguyaDoorInput.h")
    with open(header, encoding="utf-8") as f:
        found = re.search(r'PASSWORD\s*=\s*"([0-9]+)"', f.read())
    if not found:
        raise ValueError(f"{header}: no PASSWORD")
    return found.group(1)


SOBA_DIGITS = _keypad_code()


def paper_centre(k):
    return DRAWER[0] + (k - 2.5) * PAPER_PITCH, BACK_FACE - 0.012, PAPER_Z


def build(side):
    with side.part("alcove"):
        _alcove()
        W.inkstone("inkstone", INKSTONE, parent=side.frame)
        W.brush_rest("brush rest", (BRUSH_TIP[0] - 0.13, BRUSH_TIP[1], CHEST_TOP), parent=side.frame)
    with side.part("alcove_drawer_in"):
        P.drawer("chest drawer", DRAWER, (0.5, 0.32, 0.16), out=0.0, parent=side.frame)
    with side.part("alcove_drawer_out"):
        P.drawer("chest drawer", DRAWER, (0.5, 0.32, 0.16), out=DRAWER_OUT, parent=side.frame)
    with side.part("drawer_rabbits"):
        _soba_rabbit(side, "room")
        W.rice_paddle("room paddle", *_paddle_place(), parent=side.frame)
        W.soba_bowl("room soba bowl", BOWL, parent=side.frame)
        W.soba_heap("room soba", BOWL, parent=side.frame)
    with side.part("carrot"):
        # Hugged to the rabbit's chest where the paddle was.
        P.carrot("carrot", (RABBIT[0] + 0.07, RABBIT[1] - 0.078, RABBIT[2] + 0.016), rotation=(20, -40, 0), scale=0.36,
                 parent=side.frame)
    with side.part("alcove_bonus"):
        P.small_rabbit("alcove bonus", BONUS, turn=-15, parent=side.frame)
    # The same things again as the close-ups take them apart.
    with side.part("soba_rabbit"):
        _soba_rabbit(side, "soba")
    with side.part("soba_paddle"):
        W.rice_paddle("soba paddle", *_paddle_place(), parent=side.frame)
    with side.part("soba_face"):
        W.happy_face("soba face", RABBIT, RABBIT_TURN, RABBIT_SCALE, parent=side.frame)
    with side.part("soba_bowl"):
        W.soba_bowl("soba bowl", BOWL, parent=side.frame)
    with side.part("soba_full"):
        W.soba_heap("soba heap", BOWL, parent=side.frame)
    with side.part("soba_left"):
        W.soba_left("soba left", BOWL, SOBA_DIGITS, parent=side.frame)
    with side.part("shuji_ink"):
        W.ink_pool("ink pool", INKSTONE, parent=side.frame)
    with side.part("shuji_brush"):
        W.brush("brush", BRUSH_TIP, rotation=(0, -90, 0), parent=side.frame)
    with side.part("shuji_brush_ink"):
        W.brush("brush ink", BRUSH_TIP, rotation=(0, -90, 0), wet=True, parent=side.frame)
    x, y, z = paper_centre(1)
    stroke = (x + 0.01, y - 0.008, z - 0.02)
    with side.part("shuji_stroke"):
        W.brush("stroke", stroke, rotation=(28, 12, 0), parent=side.frame)
    with side.part("shuji_stroke_ink"):
        W.brush("stroke ink", stroke, rotation=(28, 12, 0), wet=True, parent=side.frame)
    # The blank papers, each a part of its own: the place where a view sets
    # the sheet it shows.
    for k, slot in enumerate(SLOTS, start=1):
        with side.part(slot):
            _sheet(f"shuji paper {k}", "no", paper_centre(k))
    for kind, sheet in zip(CHARACTERS, SHEETS):
        with side.part(sheet):
            _sheet(f"shuji sheet {kind}", kind, paper_centre(1))


def _sheet(name, kind, centre):
    """A tall paper on an indigo mount, with its character in brush ink
    (none for the blank start). Every sheet has the mount's bounds, so all
    their pictures come out one size."""
    x, y, z = centre
    w, h = PAPER
    m = MOUNT
    box(f"{name} mount", (w + 2 * m, 0.004, h + 2 * m), (x, y + 0.004, z), M.plain("paper mount", (0.1, 0.12, 0.25), rough=0.7),
        bevel=0.001)
    gold = M.plain("mount gold", (0.8, 0.6, 0.25), rough=0.4, metal=0.5)
    for dz in (-1, 1):
        box(f"{name} mount band", (w + 2 * m, 0.0015, 0.006), (x, y + 0.0015, z + dz * (h / 2 + m * 0.5)), gold, bevel=0)
    box(f"{name} paper", (w, 0.003, h), (x, y, z), M.plain("calligraphy paper", (0.88, 0.84, 0.72), rough=0.9), bevel=0.001)
    if CHARACTERS[kind]:
        # The font's centring leaves its characters a little right of the
        # middle: brought back, and a little above the middle, as a brush
        # writes them.
        size = 0.112
        brush_text(f"{name} character", CHARACTERS[kind], (x - 0.1 * size, y - 0.0025, z + 0.012), size,
                   M.plain("ink", (0.03, 0.03, 0.03), rough=0.5), depth=0.0006)
    bounds(f"{name} bounds", (x - w / 2 - m, y - 0.004, z - h / 2 - m), (x + w / 2 + m, y + 0.007, z + h / 2 + m))


def _soba_rabbit(side, prefix):
    """The drawer's rabbit on its cushion. Embroidered on the cushion's
    front, before the rabbit's feet, is the rabbit's cell picture of the
    princess's box: the red button."""
    x, y, z = RABBIT
    cushion = M.plain("rabbit cushion", (0.2, 0.3, 0.55), rough=0.85, sheen=0.5)
    box(f"{prefix} rabbit cushion", (0.19, 0.22, 0.026), (x, y - 0.03, z - 0.013), cushion, bevel=0.009)
    P.rabbit(f"{prefix} rabbit", (x, y + 0.01, z), turn=RABBIT_TURN, scale=RABBIT_SCALE, parent=side.frame)
    start = len(_current[-1])
    E.box_icon(f"{prefix} rabbit cushion icon", E.BOX_ICONS[1], (0, 0, 0), 0.06)
    rig = empty(f"{prefix} rabbit cushion icon rig", (x, y - 0.105, z + 0.0085), (-90, 0, 0))
    rig.parent = side.frame
    for obj in _current[-1][start:]:
        if obj.parent is None and obj is not rig:
            obj.parent = rig


def _paddle_place():
    """The paddle upright in the rabbit's paw, its blade beside its head,
    clear of its face."""
    x, y, z = RABBIT
    return (x + 0.075, y - 0.05, z + 0.005), (0, 18, RABBIT_TURN)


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
    # The hanging scroll over the papers: the moon character, the room's
    # theme, in brush ink.
    paper = M.plain("scroll paper", (0.94, 0.9, 0.8), rough=0.9)
    box("scroll", (0.34, 0.01, 0.58), (cx - 0.05, back_y - 0.04, 1.46), paper, bevel=0.003)
    for z in (1.16, 1.76):
        cylinder("scroll rod", 0.012, 0.4, (cx - 0.05, back_y - 0.045, z), M.wood("dark wood", (0.12, 0.06, 0.03), (0.28, 0.15, 0.07)),
                 rotation=(0, 90, 0))
    brush_text("scroll moon", "月", (cx - 0.05, back_y - 0.047, 1.5), 0.24, M.plain("ink", (0.03, 0.03, 0.03), rough=0.5))
    # The low chest whose drawer opens when the calligraphy is solved.
    x, y, z = DRAWER
    chest = M.wood("chest", (0.35, 0.16, 0.06), (0.58, 0.32, 0.14))
    box("chest", (0.6, 0.34, 0.22), (x, y + 0.17, z + 0.09), chest, bevel=0.012)
    # A slim vase in the corner beside the chest, its twigs leaning away
    # from the papers.
    vase = M.plain("alcove vase", (0.55, 0.62, 0.58), rough=0.3, clearcoat=0.5)
    cylinder("alcove vase", 0.05, 0.25, (x0 + 0.06, back_y - 0.2, 0.28), vase, radius2=0.03)
    twig = M.plain("twig", (0.25, 0.15, 0.08))
    for k in range(3):
        cylinder("twig", 0.006, 0.4, (x0 + 0.05 + k * 0.01, back_y - 0.2, 0.58), twig, rotation=(0, (k - 2) * 10, 0))
