"""The princess's quarters behind the right wall's five pairs of sliding
panels: the panels themselves, the short passage behind them, her door
with its keypad, and her room: an offering stand before a lowered blind,
and behind the blind the princess, her box, a papier-mache dog on a
cushion and the dumplings she was offered.

Built in the right side's frame (the wall's face at y = 2), by the right
side's module. The panels are the room's own part; everything behind
them is out of the room's sight, shown only by the close-ups that look
through the opened panels.

The clues it carries:
- the five pairs of panels, outermost first, in the colours the bottle
  lock asks for, each with the pattern of its bottle (PAIRS); each pair
  is narrower than the one before, so an edge of every pair, with its
  pattern, still shows once they slide apart;
- the dumplings beside her box, stacked as the drawer lock's pyramid,
  white, dark and red (DUMPLINGS);
- on the dog's cushion, the dog's cell picture of her box.
"""
from ..kit import emblems as E
from ..kit import materials as M
from ..kit import props as P
from ..kit import stage
from ..kit.shapes import _current, box, collect, cylinder, empty, sphere, torus
from . import HALF
from .shell import LINTEL_Z

FUSUMA = (-0.95, 0.35, 0.05, LINTEL_Z)
# Outermost pair first: the colours the panel lock asks for, each with the
# pattern that its bottle's label repeats.
PAIRS = [(name, *P.LOCK_COLOURS[name]) for name in ("purple", "blue", "yellow", "red", "green")]
# How much narrower each pair is than the one before it: the strip of each
# that stays in sight when they have all slid their own widths apart.
PAIR_STEP = 0.08
# Each panel alone, for the close-up that slides them: pair k from 1,
# outermost first, "left" and "right" as the player sees them.
PANELS = [(k, s, f"fusuma_{k}_{s}") for k in range(1, len(PAIRS) + 1) for s in ("left", "right")]

# Behind the panels' opening a short passage ends at the princess's door,
# in a wall of its own; her room lies beyond it, clear of the alcove on
# its right and of the sliding door's view on its left.
PRINCESS_WALL_Y = HALF + 0.34                   # the door wall's face
PRINCESS_DOOR = (-0.62, 0.02, 0.05, 1.8)        # its opening: x0, x1, z0, z1
PRINCESS_ROOM = (-1.05, 0.42, PRINCESS_WALL_Y + 0.08, HALF + 2.3)   # x0, x1, y0, y1
PRINCESS_ROOM_HEIGHT = 2.3
# The keypad on the door's face, right of its middle: keys "1" to "9" in
# rows of three from the top left, and the window the entry shows in.
KEYPAD = (-0.08, 1.04)                          # x, z of the keys' middle
KEY_SIZE, KEY_PITCH = 0.042, 0.05
KEYS = [f"door_key_{k}" for k in range(1, 10)]  # a part each, for a view to show one key as one picture
# The princess's box, on a low stand with its front to the door: four
# cells in a row, each under its inlaid picture.
PRINCESS_BOX = (-0.3, HALF + 1.35)              # x, y of its middle
BOX_SIZE = (0.56, 0.32, 0.26)
BOX_BOTTOM = 0.26                               # the stand's top
CELL_SIZE, CELL_PITCH, CELL_Z = 0.09, 0.115, BOX_BOTTOM + 0.09
BOX_CELLS = [f"box_cell_{k}" for k in range(1, 5)]    # each cell's tile as it starts (gray), where it sits
BOX_ICONS = [f"box_icon_{kind}" for kind in E.BOX_ICONS]  # each icon's tile alone, to render head-on
# The blind that hangs across her room, hiding her until the branch is
# placed on the stand before it.
BLIND_Y = HALF + 1.05
STAND = (-0.3, HALF + 0.72)                     # the offering stand before the blind, in line with the door: x, y
STAND_SCALE = 1.6
STAND_TOP = 0.124 * STAND_SCALE                 # the stand's tray, where the branch stands
# She kneels behind her box on a low dais, head and shoulders above it.
DAIS = (-0.75, 0.15, HALF + 1.66, HALF + 2.12, 0.2)   # x0, x1, y0, y1, height
PRINCESS = ((-0.3, HALF + 1.88, 0.05 + 0.2), 0, 1.0)   # location, turn, scale
DOG = (0.16, HALF + 1.3)                        # the dog's cushion, right of the box
DOG_CUSHION_SCALE = 0.55
# The drawer lock's answer, drawn as the dumplings on the tiered stand
# right of her box: rows from the top, each cell as the lock counts its
# colours (0 white, 1 dark, 2 red).
DUMPLINGS = ((2,), (1, 0), (0, 2, 1), (1, 0, 0, 2))
DUMPLING_COLOURS = {
    0: ("white", (0.92, 0.9, 0.84)),
    1: ("dark", (0.035, 0.02, 0.018)),
    2: ("red", (0.9, 0.2, 0.14)),
}
DUMPLING_STAND = (-0.8, HALF + 1.55)            # x, y of the stand's middle, left of her box
DUMPLING_RADIUS, DUMPLING_Z = 0.034, 0.36       # the bottom row's centres stand at DUMPLING_Z
# Each dumpling's objects, row by row, for the check that reads them back.
DUMPLING_NAMES = [[f"dumpling {r + 1} {c + 1}" for c in range(len(row))] for r, row in enumerate(DUMPLINGS)]


def build(side):
    with side.part("fusuma"):
        _fusuma()
    # The same panels one by one, for the close-up that slides them; no
    # view shows these beside the whole set.
    for k, s, part in PANELS:
        with side.part(part):
            _fusuma(only=(k, s))
    with side.part("princess_room"):
        _princess_room(side.frame)
    with side.part("princess_door"):
        _princess_door()
    for k, key in enumerate(KEYS, start=1):
        with side.part(key):
            _key(k)
    with side.part("princess_box"):
        _princess_box()
    with side.part("princess_box_lid"):
        _princess_box_lid()
    for k, cell in enumerate(BOX_CELLS, start=1):
        with side.part(cell):
            E.box_icon(f"box cell {k}", "gray", cell_centre(k), CELL_SIZE)
    for kind, icon in zip(E.BOX_ICONS, BOX_ICONS):
        with side.part(icon):
            E.box_icon(f"box icon {kind}", kind, cell_centre(1), CELL_SIZE)
    with side.part("princess_door_open"):
        _princess_door(swung=True)
    with side.part("princess_blind"):
        _blind(down=True)
    with side.part("princess_blind_up"):
        _blind(down=False)
    with side.part("branch_stand"):
        P.offering_stand("branch stand", (*STAND, 0.05), turn=0, scale=STAND_SCALE, parent=side.frame)
    with side.part("branch_on_stand"):
        P.jewelled_branch("placed branch", (STAND[0], STAND[1], 0.05 + STAND_TOP), turn=10, scale=0.42, parent=side.frame)
    with side.part("princess_dais"):
        _dais(side.frame)
    with side.part("princess"):
        location, turn, scale = PRINCESS
        P.princess("princess", location, turn=turn, scale=scale, parent=side.frame)
    with side.part("dog_cushion"):
        x, y = DOG
        P.cushion("dog cushion", (x, y, 0.05), turn=-8, scale=DOG_CUSHION_SCALE, colour=(0.2, 0.3, 0.55), parent=side.frame)
        P.dog("papier dog", (x, y + 0.03, 0.05 + 0.1 * DOG_CUSHION_SCALE), turn=-20, scale=1.0, parent=side.frame)
        _dog_mark(side)
    with side.part("dumplings"):
        _dumplings()
    with side.part("princess_box_open"):
        _princess_box_open()
    with side.part("yumi"):
        _yumi()


def _fusuma(only=None):
    """Five pairs, each narrower and further in, so an edge of every pair
    shows once they slide open; shut, the outermost hides the rest. Each
    panel bears its pattern large on its face and small down the strip by
    its meeting edge, the strip that stays in sight when it is open.
    only: (pair, "left" or "right"), to build that one panel alone."""
    x0, x1, z0, z1 = FUSUMA
    mid = (x0 + x1) / 2
    frame = M.lacquer("fusuma frame", (0.08, 0.04, 0.03))
    for k, (colour_name, colour, pattern) in enumerate(PAIRS, start=1):
        width = (x1 - x0) / 2 - (k - 1) * PAIR_STEP
        y = HALF + 0.03 + (k - 1) * 0.05
        face = M.plain(f"fusuma {colour_name}", colour, rough=0.75)
        ink = M.plain(f"fusuma {colour_name} pattern", tuple(min(1, c * 1.6 + 0.15) for c in colour), rough=0.7)
        for s, side in ((-1, "left"), (1, "right")):
            if only and only != (k, side):
                continue
            cx = mid + s * width / 2
            P.sliding_panel(f"fusuma {colour_name} {s}", (cx, y, z0), (width, 0.03, z1 - z0), frame, face)
            for row in range(3):
                P.label_pattern(f"fusuma {colour_name} {s} {row}", pattern, (cx, y - 0.017, z0 + 0.45 + row * 0.5), 0.2, ink)
            edge = mid + s * (PAIR_STEP / 2 + 0.01)
            for row in range(4):
                P.label_pattern(f"fusuma {colour_name} {s} edge {row}", pattern, (edge, y - 0.017, z0 + 0.3 + row * 0.4), 0.06,
                                ink)
    if not only:
        box("fusuma sill", (x1 - x0 + 0.06, 0.1, 0.04), (mid, HALF + 0.05, 0.02), M.wood("cedar"), bevel=0.006)


def _princess_room(frame):
    """The passage behind the panels, the door wall with its opening, and
    the princess's room: tatami, clay walls, a board ceiling and a paper
    lantern whose light is hers alone (it belongs to this part, so it
    shines only where her room is shown)."""
    fx0, fx1, fz0, fz1 = FUSUMA
    inside = M.plaster("princess plaster", (0.76, 0.6, 0.42))
    depth = PRINCESS_WALL_Y - HALF
    mid = HALF + depth / 2
    for x in (fx0 - 0.03, fx1 + 0.03):
        box("passage side", (0.04, depth, fz1), (x, mid, fz1 / 2), inside, bevel=0)
    box("passage top", (fx1 - fx0 + 0.1, depth, 0.04), ((fx0 + fx1) / 2, mid, fz1 + 0.02), inside, bevel=0)
    box("passage floor", (fx1 - fx0 + 0.06, depth, 0.05), ((fx0 + fx1) / 2, mid, 0.025), M.wood("cedar"), bevel=0)
    # The door wall: three pieces round the door's opening.
    dx0, dx1, dz0, dz1 = PRINCESS_DOOR
    wall_y = PRINCESS_WALL_Y + 0.04
    rx0, rx1 = PRINCESS_ROOM[0] - 0.06, PRINCESS_ROOM[1] + 0.06
    for x0, x1 in ((rx0, dx0), (dx1, rx1)):
        box("door wall", (x1 - x0, 0.08, fz1 + 0.04), ((x0 + x1) / 2, wall_y, (fz1 + 0.04) / 2), inside, bevel=0)
    box("door wall head", (dx1 - dx0, 0.08, fz1 + 0.04 - dz1), ((dx0 + dx1) / 2, wall_y, (fz1 + 0.04 + dz1) / 2), inside, bevel=0)
    post = M.wood("post")
    for x in (dx0 - 0.025, dx1 + 0.025):
        box("door jamb", (0.05, 0.1, dz1 - dz0), (x, wall_y - 0.01, (dz0 + dz1) / 2), post, bevel=0.008)
    box("door head", (dx1 - dx0 + 0.1, 0.1, 0.05), ((dx0 + dx1) / 2, wall_y - 0.01, dz1 + 0.025), post, bevel=0.008)
    # Her room.
    x0, x1, y0, y1 = PRINCESS_ROOM
    cx, cy, w, d = (x0 + x1) / 2, (y0 + y1) / 2, x1 - x0, y1 - y0
    h = PRINCESS_ROOM_HEIGHT
    box("princess floor", (w, d, 0.05), (cx, cy, 0.025), M.tatami(), bevel=0)
    box("princess ceiling", (w + 0.1, d + 0.1, 0.04), (cx, cy, h + 0.02),
        M.wood("ceiling", (0.42, 0.26, 0.12), (0.66, 0.46, 0.26), boards=0.3), bevel=0)
    for x in (x0 - 0.03, x1 + 0.03):
        box("princess side wall", (0.06, d + 0.1, h), (x, cy, h / 2), inside, bevel=0)
    box("princess back wall", (w + 0.1, 0.06, h), (cx, y1 + 0.03, h / 2), inside, bevel=0)
    box("princess front wall", (w + 0.1, 0.04, h - fz1 - 0.04), (cx, y0 - 0.02, (h + fz1 + 0.04) / 2), inside, bevel=0)
    lantern = (x1 - 0.35, y0 + 0.35, 1.45)
    P.paper_lantern("princess lantern", lantern, 0.11, lit=True, parent=frame)
    cylinder("princess lantern cord", 0.004, h - lantern[2] - 0.12, (lantern[0], lantern[1], (h + lantern[2] + 0.12) / 2),
             M.plain("cord", (0.6, 0.1, 0.1)))
    collect(stage.lamp("princess lantern.flame", lantern, frame, power=22.0, radius=0.1))
    # The low stand her box sits on: a closed plinth under a wider top.
    bx, by = PRINCESS_BOX
    stand = M.lacquer("black lacquer", (0.03, 0.02, 0.02))
    box("box stand", (BOX_SIZE[0] + 0.14, BOX_SIZE[1] + 0.12, 0.03), (bx, by, BOX_BOTTOM - 0.015), stand, bevel=0.008)
    box("box plinth", (BOX_SIZE[0] + 0.06, BOX_SIZE[1] + 0.04, BOX_BOTTOM - 0.07), (bx, by, 0.048 + (BOX_BOTTOM - 0.07) / 2),
        stand, bevel=0.01)
    box("box plinth foot", (BOX_SIZE[0] + 0.12, BOX_SIZE[1] + 0.1, 0.03), (bx, by, 0.064), stand, bevel=0.008)


def _princess_door(swung=False):
    """Her door, of boards in a dark frame, and the keypad on its face:
    a brass plate, the entry's dark window and the sockets of its keys.
    swung: the door open, turned on its left jamb into her room."""
    dx0, dx1, dz0, dz1 = PRINCESS_DOOR
    y = PRINCESS_WALL_Y + 0.03
    if swung:
        start = len(_current[-1])
    board = M.wood("princess door", (0.45, 0.28, 0.14), (0.68, 0.47, 0.26), boards=0.16)
    box("princess door", (dx1 - dx0 - 0.01, 0.03, dz1 - dz0), ((dx0 + dx1) / 2, y, (dz0 + dz1) / 2), board, bevel=0.008)
    frame = M.lacquer("princess door frame", (0.25, 0.05, 0.05))
    for z in (dz0 + 0.15, dz1 - 0.15):
        box("princess door rail", (dx1 - dx0 - 0.04, 0.012, 0.04), ((dx0 + dx1) / 2, y - 0.018, z), frame, bevel=0.004)
    # Old iron strap hinges on the left, and a brass ring to pull it by
    # under the keypad.
    iron = M.plain("old iron", (0.06, 0.055, 0.05), rough=0.55, metal=0.6)
    for z in (dz0 + 0.3, dz1 - 0.3):
        box("princess door hinge", (0.22, 0.008, 0.045), (dx0 + 0.12, y - 0.021, z), iron, bevel=0.003)
        cylinder("princess door hinge pin", 0.014, 0.07, (dx0 + 0.012, y - 0.02, z), iron)
    kx, kz = KEYPAD
    torus("princess door ring", 0.032, 0.006, (kx, y - 0.03, kz - 0.25), M.brass(), rotation=(90, 0, 0))
    cylinder("princess door ring boss", 0.014, 0.01, (kx, y - 0.022, kz - 0.22), M.brass(), rotation=(90, 0, 0))
    face = y - 0.015
    box("keypad plate", (0.175, 0.01, 0.245), (kx, face - 0.004, kz + 0.02), M.brass(), bevel=0.006)
    box("keypad display", (0.145, 0.004, 0.042), (kx, face - 0.01, kz + 0.105),
        M.glowing("keypad glass", (0.05, 0.09, 0.06), 0.6, base=(0.02, 0.03, 0.02)), bevel=0.002)
    dark = M.plain("socket", (0.12, 0.06, 0.03), rough=0.7)
    for k in range(1, 10):
        x, z = key_centre(k)
        box("key socket", (KEY_SIZE + 0.006, 0.004, KEY_SIZE + 0.006), (x, face - 0.01, z), dark, bevel=0.001)
    if swung:
        _swing(start, (dx0, y, 0), 130)


def _swing(start, hinge, angle):
    """Turns what was made since `start` by `angle` degrees about the
    upright through `hinge`."""
    rig = empty("princess door hinge", hinge, (0, 0, angle))
    for obj in _current[-1][start:]:
        if obj.parent is None and obj is not rig:
            obj.location = tuple(a - b for a, b in zip(obj.location, hinge))
            obj.parent = rig


def key_centre(k):
    """Where key k sits on the keypad: rows of three from the top left."""
    row, col = divmod(k - 1, 3)
    kx, kz = KEYPAD
    return kx + (col - 1) * KEY_PITCH, kz - (row - 1) * KEY_PITCH - 0.02


def _key(k):
    """An ivory key standing out of its socket, its digit drawn in round
    strokes the colour of soba."""
    x, z = key_centre(k)
    front = PRINCESS_WALL_Y + 0.03 - 0.015 - 0.024   # its back sits in the socket
    box(f"key {k}", (KEY_SIZE, 0.014, KEY_SIZE), (x, front + 0.007, z), M.plain("key ivory", (0.93, 0.88, 0.74), rough=0.4),
        bevel=0.004)
    E.digit(f"key {k} digit", k, (x, front + 0.0005, z), 0.026, M.plain("soba", (0.5, 0.4, 0.3), rough=0.8), thickness=0.13)


def cell_centre(k):
    """The middle of cell k's tile on the front of the princess's box."""
    bx, by = PRINCESS_BOX
    return bx + (k - 2.5) * CELL_PITCH, by - BOX_SIZE[1] / 2 - 0.004, CELL_Z


def _princess_box():
    """A vermilion lacquer box with gold edges; on its front four dark
    sockets for the cells, and over each its inlaid picture."""
    bx, by = PRINCESS_BOX
    w, d, h = BOX_SIZE
    lacquer = M.lacquer("princess box", (0.55, 0.07, 0.04))
    gold = M.plain("gold leaf", (0.9, 0.7, 0.25), rough=0.35, metal=0.6)
    box("princess box", (w, d, h), (bx, by, BOX_BOTTOM + 0.002 + h / 2), lacquer, bevel=0.012)
    front = by - d / 2
    for z in (BOX_BOTTOM + 0.014, BOX_BOTTOM + h - 0.01):
        box("princess box band", (w + 0.004, d + 0.004, 0.012), (bx, by, z), gold, bevel=0.003)
    for k in range(1, 5):
        x, _, z = cell_centre(k)
        box("cell socket", (CELL_SIZE + 0.01, 0.004, CELL_SIZE + 0.01), (x, front - 0.0005, z), M.plain("socket", (0.12, 0.06, 0.03), rough=0.7),
            bevel=0.001)
        E.box_picture(f"box picture {k}", E.BOX_PICTURES[k - 1], (x, front - 0.0008, CELL_Z + 0.105), 0.07, gold)


def _princess_box_lid():
    bx, by = PRINCESS_BOX
    w, d, h = BOX_SIZE
    box("princess box lid", (w + 0.02, d + 0.02, 0.05), (bx, by, BOX_BOTTOM + h + 0.028), M.lacquer("princess box", (0.55, 0.07, 0.04)),
        bevel=0.014)
    cylinder("princess box knot", 0.02, 0.02, (bx, by, BOX_BOTTOM + h + 0.064), M.plain("cord", (0.6, 0.1, 0.1)))


def _blind(down):
    """A bamboo blind across her room under a brocade valance, with red
    cords and tassels: hanging to the floor, or rolled up under the
    valance."""
    x0, x1 = PRINCESS_ROOM[0], PRINCESS_ROOM[1]
    cx, w = (x0 + x1) / 2, x1 - x0
    top = PRINCESS_ROOM_HEIGHT - 0.02
    bamboo = M.plain("blind bamboo", (0.7, 0.55, 0.3), rough=0.75)
    brocade = M.plain("blind brocade", (0.12, 0.2, 0.45), rough=0.6, sheen=0.5)
    gold = M.plain("brocade gold", (0.85, 0.65, 0.25), rough=0.4, metal=0.4)
    cord = M.plain("blind cord", (0.7, 0.08, 0.07), rough=0.6)
    box("blind valance", (w, 0.03, 0.2), (cx, BLIND_Y - 0.02, top - 0.1), brocade, bevel=0.005)
    box("blind valance band", (w, 0.004, 0.025), (cx, BLIND_Y - 0.037, top - 0.06), gold, bevel=0.0)
    if down:
        bottom = 0.2
        z0, z1 = bottom, top - 0.2
        box("blind", (w - 0.1, 0.012, z1 - z0), (cx, BLIND_Y, (z0 + z1) / 2), bamboo, bevel=0.003)
        # A brocade edge down each side and along the hem, as a court
        # blind has, and a few broad woven bands across: never a fine
        # repeating line.
        for s in (-1, 1):
            box("blind border", (0.06, 0.016, z1 - z0 + 0.02), (cx + s * (w / 2 - 0.06), BLIND_Y - 0.002, (z0 + z1) / 2), brocade,
                bevel=0.003)
        box("blind hem", (w - 0.06, 0.016, 0.06), (cx, BLIND_Y - 0.003, z0 + 0.01), brocade, bevel=0.004)
        box("blind hem band", (w - 0.06, 0.004, 0.012), (cx, BLIND_Y - 0.012, z0 + 0.01), gold, bevel=0.0)
        weave = M.plain("blind weave", (0.42, 0.28, 0.13))
        for k in range(5):
            z = z0 + 0.25 + k * (z1 - z0 - 0.5) / 4
            box("blind weave", (w - 0.2, 0.004, 0.014), (cx, BLIND_Y - 0.008, z), weave, bevel=0.0)
        tie_z = 1.2
    else:
        cylinder("blind roll", 0.05, w - 0.04, (cx, BLIND_Y - 0.01, top - 0.26), bamboo, rotation=(0, 90, 0))
        tie_z = top - 0.5
    for s in (-1, 1):
        x = cx + s * w * 0.28
        cylinder("blind cord", 0.005, top - 0.2 - tie_z, (x, BLIND_Y - 0.03, (top - 0.2 + tie_z) / 2), cord)
        sphere("blind knot", 0.018, (x, BLIND_Y - 0.03, tie_z), cord)
        cylinder("blind tassel", 0.02, 0.16, (x, BLIND_Y - 0.03, tie_z - 0.09), cord, radius2=0.008)


def _dais(frame):
    """A low dais of tatami in a black lacquer frame, behind her box, and
    a paper lamp on a lacquered post before the dumplings' stand, which
    lights her inner room (its light belongs to this part, so it shines
    only there)."""
    x0, x1, y0, y1, h = DAIS
    lacquer = M.lacquer("black lacquer", (0.03, 0.02, 0.02))
    lamp = (PRINCESS_ROOM[0] + 0.1, DUMPLING_STAND[1] - 0.3, 0.62)
    cylinder("dais lamp post", 0.014, lamp[2] - 0.05, (lamp[0], lamp[1], (lamp[2] + 0.05) / 2), lacquer)
    cylinder("dais lamp foot", 0.07, 0.02, (lamp[0], lamp[1], 0.06), lacquer)
    P.paper_lantern("dais lamp", (lamp[0], lamp[1], lamp[2] + 0.1), 0.07, lit=True, parent=frame)
    collect(stage.lamp("dais lamp.flame", (lamp[0], lamp[1], lamp[2] + 0.1), frame, power=40.0, radius=0.08))
    box("dais", (x1 - x0, y1 - y0, h - 0.01), ((x0 + x1) / 2, (y0 + y1) / 2, 0.05 + (h - 0.01) / 2), lacquer, bevel=0.01)
    box("dais mat", (x1 - x0 - 0.04, y1 - y0 - 0.04, 0.012), ((x0 + x1) / 2, (y0 + y1) / 2, 0.05 + h - 0.004), M.tatami(), bevel=0.003)


def _dog_mark(side):
    """The dog's cell picture of her box, painted on a tile lying on the
    cushion before the dog."""
    start = len(_current[-1])
    E.box_icon("dog icon", E.BOX_ICONS[3], (0, 0, 0), 0.065)
    x, y = DOG
    rig = empty("dog icon rig", (x - 0.02, y - 0.09, 0.05 + 0.1 * DOG_CUSHION_SCALE + 0.009), (-90, 0, -8))
    rig.parent = side.frame
    for obj in _current[-1][start:]:
        if obj.parent is None and obj is not rig:
            obj.parent = rig


def dumpling_centre(row, cell):
    """The middle of a dumpling of the pyramid, row and cell from 0 at the
    top left: each row sits in the hollows of the one beneath it."""
    x, y = DUMPLING_STAND
    d = 2 * DUMPLING_RADIUS
    count = len(DUMPLINGS[row])
    z = DUMPLING_Z + (len(DUMPLINGS) - 1 - row) * d * 0.87
    return x + (cell - (count - 1) / 2) * d, y - 0.03, z


def _dumplings():
    """A tiered stand of black lacquer against her back wall, and on its
    board the pyramid of ten dumplings, face on to the room."""
    x, y = DUMPLING_STAND
    d = 2 * DUMPLING_RADIUS
    lacquer = M.lacquer("black lacquer", (0.03, 0.02, 0.02))
    width = len(DUMPLINGS[-1]) * d + 0.08
    box("dumpling stand", (width + 0.04, 0.16, 0.04), (x, y, DUMPLING_Z - DUMPLING_RADIUS - 0.02), lacquer, bevel=0.006)
    box("dumpling stand leg", (width - 0.04, 0.12, DUMPLING_Z - DUMPLING_RADIUS - 0.09), (x, y + 0.01, (DUMPLING_Z - DUMPLING_RADIUS) / 2 - 0.02),
        lacquer, bevel=0.008)
    board = M.wood("light cedar", (0.6, 0.42, 0.24), (0.82, 0.64, 0.42))
    height = len(DUMPLINGS) * d * 0.87 + 0.06
    box("dumpling board", (width, 0.015, height), (x, y + 0.02, DUMPLING_Z - DUMPLING_RADIUS + height / 2 - 0.01), board, bevel=0.004)
    mats = {k: M.plain(f"dumpling {name}", colour, rough=0.55, sheen=0.3) for k, (name, colour) in DUMPLING_COLOURS.items()}
    for r, row in enumerate(DUMPLINGS):
        for c, kind in enumerate(row):
            sphere(DUMPLING_NAMES[r][c], DUMPLING_RADIUS, dumpling_centre(r, c), mats[kind], scale=(1, 0.9, 0.92))


def _princess_box_open():
    """Her box with its lid off: the lid stands propped against the box's
    back, and the inside shows, lined with dark silk."""
    bx, by = PRINCESS_BOX
    w, d, h = BOX_SIZE
    top = BOX_BOTTOM + 0.002 + h
    box("princess box lining", (w - 0.05, d - 0.05, 0.004), (bx, by, top + 0.001), M.plain("box silk", (0.12, 0.02, 0.04), rough=0.5, sheen=0.6),
        bevel=0.0)
    lacquer = M.lacquer("princess box", (0.55, 0.07, 0.04))
    start = len(_current[-1])
    box("princess box lid", (w + 0.02, d + 0.02, 0.05), (0, 0, 0), lacquer, bevel=0.014)
    cylinder("princess box knot", 0.02, 0.02, (0, 0, 0.036), M.plain("cord", (0.6, 0.1, 0.1)))
    rig = empty("princess lid rig", (bx, by + d / 2 + 0.05, top + (d + 0.02) / 2 - 0.03), (-78, 0, 0))
    for obj in _current[-1][start:]:
        if obj.parent is None and obj is not rig:
            obj.parent = rig


def _yumi():
    """The bow, lying across the open box on its lining."""
    bx, by = PRINCESS_BOX
    top = BOX_BOTTOM + 0.002 + BOX_SIZE[2]
    P.bow("yumi", (bx, by - 0.02, top + 0.016), rotation=(0, 90, 8), length=0.52)
