"""The veranda outside the front's shutters, and what it looks out on: the
eaves with their six rain dolls, the moon-gazing rabbits with their
lanterns, the princess with her shamisen, and the moon, where two rabbits
pound mochi over a row of stamped cakes.

Built in the front's frame (the wall's face at y = 2), by the front's
module. Every piece is a part of its own, shown by the views that need it:
the room shows the eaves and the moon only once the shutters are open.

The clues it carries:
- the rain dolls, left to right, upright or upside down as the right
  drawer's figures must stand (DOLLS_UPSIDE_DOWN);
- the lanterns of the six rabbits, lit or folded dark, as the meat-bun
  box's lamps must be (LANTERNS_LIT);
- on the moon, each pounding rabbit's mortar bears its mark, and the row
  of cakes below them is stamped with the marks in the order the cargo
  box's two buttons must be pressed (MOCHI_MARKS).
"""
import math

from ..kit import emblems as E
from ..kit import materials as M
from ..kit import props as P
from ..kit import stage
from ..kit.shapes import _current, box, collect, cylinder, empty, sphere, tube
from . import HALF

# The right drawer's six figures: True where one stands upside down.
DOLLS_UPSIDE_DOWN = (False, True, False, True, True, True)
# The meat-bun box's six lamps: True where one is lit.
LANTERNS_LIT = (False, True, False, False, True, False)
# The cargo box's answer, as marks: button "1" the crescent, "2" the leaf.
MOCHI_MARKS = tuple(E.MARKS[b - 1] for b in (2, 1, 1, 1, 2, 1))

EAVES_Z = 2.42          # the eaves' underside, out over the veranda
EAVES_EDGE = HALF + 1.75
DOLL_LINE = HALF + 0.6  # the pole the dolls hang from, just outside the shutters
DOLL_X = tuple(0.42 + 0.26 * k for k in range(6))

MOON = (2.3, 8.6, 2.2)   # the moon's centre, low over the garden
MOON_RADIUS = 1.0
MOON_FACE = MOON[1] - 0.2 * MOON_RADIUS   # its flattened face towards the room
LEDGE_Z = MOON[2] - 0.37                   # where the pounding rabbits stand
STEP_Z = LEDGE_Z - 0.21                    # the step the stamped cakes sit on
POUNDER_SCALE = 0.75
POUNDER_TURN = 60
# The two pounding rabbits, left to right, with their marks (the cargo
# box's buttons "1" and "2").
POUNDERS = ((MOON[0] - 0.34, E.MARKS[0]), (MOON[0] + 0.1, E.MARKS[1]))
POUNDER_Y = MOON_FACE - 0.16

GAZER_Y = HALF + 1.1
GAZER_X = tuple(0.2 + 0.2 * k for k in range(6))
# Kneeling at the right end, apart from the rabbits, so that her close
# views leave them (who come and go) out of the picture.
PRINCESS = ((1.72, HALF + 0.5, 0.06), -20, 0.95)   # location, turn, scale


def build(side):
    with side.part("eaves"):
        _eaves(side)
    with side.part("moon"):
        _moon()
    for k, (x, _) in enumerate(POUNDERS, start=1):
        # Each rabbit on the moon as the room sees it, mallet raised.
        with side.part(f"moon_rabbit_{k}"):
            _pounder(x, raised=True)
    # The two poses alone, for the pictures that both rabbits load.
    with side.part("moon_pose_down"):
        _pounder(POUNDERS[0][0], raised=False)
    with side.part("moon_pose_up"):
        _pounder(POUNDERS[0][0], raised=True)
    with side.part("moon_gazers"):
        _gazers(side)
    location, turn, scale = PRINCESS
    with side.part("veranda_princess"):
        P.princess("princess", location, turn=turn, scale=scale, parent=side.frame)
    with side.part("veranda_shamisen"):
        P.held_shamisen("shamisen", location, turn=turn, scale=scale, parent=side.frame)
    with side.part("shamisen_bonus"):
        # One of the little rabbits, peeping out behind her robe.
        P.small_rabbit("veranda bonus", (location[0] + 0.27, location[1] + 0.12, 0.06), turn=-35, parent=side.frame)
    with side.part("geta_mark"):
        _geta_mark(side)


def _eaves(side):
    """The eaves' underside and their edge beam, a post at each end, and
    under them a bamboo pole with the six rain dolls."""
    wood = M.wood("eaves", (0.26, 0.16, 0.09), (0.44, 0.3, 0.18), boards=0.18)
    box("eaves boards", (4.6, EAVES_EDGE - HALF - 0.1, 0.03), (0.9, (HALF + 0.1 + EAVES_EDGE) / 2, EAVES_Z + 0.015), wood,
        bevel=0.004)
    beam = M.wood("post")
    box("eaves beam", (4.6, 0.1, 0.16), (0.9, EAVES_EDGE - 0.05, EAVES_Z - 0.05), beam, bevel=0.01)
    for k in range(9):
        box("eaves rafter", (0.05, EAVES_EDGE - HALF - 0.15, 0.06), (-1.1 + 0.5 * k, (HALF + 0.1 + EAVES_EDGE) / 2 - 0.03,
                                                                    EAVES_Z - 0.03), beam, bevel=0.006)
    for x in (-0.45, 2.3):
        box("eaves post", (0.1, 0.1, EAVES_Z - 0.05), (x, EAVES_EDGE - 0.1, (EAVES_Z - 0.05) / 2 + 0.05), beam,
            bevel=0.01)
    bamboo = M.plain("bamboo", (0.55, 0.6, 0.3), rough=0.5)
    pole_z = EAVES_Z - 0.1
    cylinder("doll pole", 0.012, 2.0, (1.07, DOLL_LINE, pole_z), bamboo, rotation=(0, 90, 0))
    for x in (0.12, 2.02):
        tube("doll pole cord", [(x, DOLL_LINE, EAVES_Z - 0.01), (x, DOLL_LINE, pole_z)], 0.004, M.plain("cord", (0.1, 0.08, 0.06)))
    for k, (x, down) in enumerate(zip(DOLL_X, DOLLS_UPSIDE_DOWN), start=1):
        P.rain_doll(f"rain doll {k}", (x, DOLL_LINE, pole_z - 0.012), drop=0.14 + 0.02 * (k % 2), upside_down=down,
                    scale=1.8)
    # A lamp under the eaves, out of sight above the shutters' lintel,
    # that lights the dolls' faces.
    collect(stage.lamp("eaves lamp", (1.07, HALF + 0.25, EAVES_Z - 0.12), side.frame, power=5.0, radius=0.1))


def _moon():
    """The moon, with the shelf of moon rock on its face where the two
    rabbits pound, their mortars each bearing its rabbit's mark, and below
    them the step with the six stamped cakes."""
    sphere("moon", MOON_RADIUS, MOON, M.moon_face(), scale=(1, 0.2, 1), segments=64)
    sphere("halo", MOON_RADIUS * 1.35, (MOON[0], MOON[1] + 0.45, MOON[2]),
           M.glowing("halo", (0.35, 0.35, 0.5), 1.0), scale=(1, 0.05, 1), segments=64)
    rock = M.plain("moon rock", (0.62, 0.6, 0.58), rough=0.9)
    cx = MOON[0]
    box("moon ledge", (1.1, 0.3, 0.1), (cx - 0.12, POUNDER_Y, LEDGE_Z - 0.05), rock, bevel=0.04)
    box("moon step", (1.2, 0.16, 0.08), (cx, POUNDER_Y - 0.2, STEP_Z - 0.04), rock, bevel=0.03)
    gold = M.glowing("mark gold", (1.0, 0.78, 0.3), 1.4, base=(0.9, 0.7, 0.25))
    for x, kind in POUNDERS:
        mx, my = _mortar_at(x)
        P.mortar(f"moon mortar {kind}", (mx, my, LEDGE_Z), scale=P.MORTAR_SCALE * POUNDER_SCALE)
        r = 0.165 * P.MORTAR_SCALE * POUNDER_SCALE
        E.mark(f"mortar mark {kind}", kind, (mx, my - r - 0.004, LEDGE_Z + 0.075), 0.085, gold)
    # The cakes glow a little in the moon's light; their stamps are ink.
    cake = M.glowing("moon cake", (0.97, 0.95, 0.88), 0.7, base=(0.97, 0.96, 0.92))
    stamp = M.plain("stamp ink", (0.55, 0.06, 0.04), rough=0.6)
    for k, kind in enumerate(MOCHI_MARKS):
        x = cx + (k - 2.5) * 0.17
        y = POUNDER_Y - 0.22
        cylinder(f"moon cake {k + 1}", 0.07, 0.06, (x, y, STEP_Z + 0.07), cake, rotation=(90, 0, 0), bevel=0.02)
        E.mark(f"cake stamp {k + 1}", kind, (x, y - 0.031, STEP_Z + 0.07), 0.095, stamp)


def _mortar_at(x):
    """Where the mortar stands before a pounding rabbit at x."""
    t = math.radians(POUNDER_TURN)
    reach = P.MALLET_REACH * POUNDER_SCALE
    return x + math.sin(t) * reach, POUNDER_Y - math.cos(t) * reach


def _pounder(x, raised):
    P.pounding_rabbit("moon rabbit", (x, POUNDER_Y, LEDGE_Z), turn=POUNDER_TURN, scale=POUNDER_SCALE, raised=raised)


def _gazers(side):
    """Six rabbits sitting along the veranda's edge, their backs to the
    room, each with a lantern on a pole; the lit lanterns throw their light
    on the boards."""
    for k, (x, lit) in enumerate(zip(GAZER_X, LANTERNS_LIT), start=1):
        scale = 0.62
        turn = 180 + (k % 3 - 1) * 8
        rig, hang = P.lantern_rabbit(f"gazer {k}", (x, GAZER_Y, 0.05), turn=turn, scale=scale, lit=lit, parent=side.frame)
        if lit:
            t = math.radians(turn)
            hx, hy, hz = (c * scale for c in hang)
            at = (x + hx * math.cos(t) - hy * math.sin(t), GAZER_Y + hx * math.sin(t) + hy * math.cos(t), 0.05 + hz)
            # The paper lets its lamp's light through.
            for obj in _current[-1]:
                if obj.name.startswith(f"gazer {k}.lantern.shade"):
                    obj.visible_shadow = False
            collect(stage.lamp(f"gazer {k} lamp", at, side.frame, power=1.2, radius=0.02))


def _geta_mark(side):
    """The sandals' cell picture of the princess's box, burnt into the heel
    of the right sandal."""
    start = len(_current[-1])
    E.box_icon("geta icon", E.BOX_ICONS[0], (0, 0, 0), 0.06)
    rig = empty("geta icon rig", (0.46, HALF + 0.565, 0.0925 + 0.006), (-90, 0, 0))
    rig.parent = side.frame
    for obj in _current[-1][start:]:
        if obj.parent is None:
            obj.parent = rig
