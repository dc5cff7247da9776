"""The table-tennis corner of the left wall: the table with its ball, and
the rice cooker on its stool, whose panel carries the letter lock.

Besides what the room shows, the corner holds what only its close-ups
see: the rabbit that plays the rally from the table's far end (waiting,
and hitting), a copy of the net a hair larger than the table's, drawn
over the ball while it flies beyond the net, and the switch under the
table where the last ball lands, which opens the front wall's shutters
and the recess; the cooker opened and empty, its rice apart, the rabbit
of the bonus hiding in it, and the paddle scooping the rice."""
import math

from ..kit import emblems as E
from ..kit import materials as M
from ..kit import props as P
from ..kit.shapes import box, brush_text, cylinder, slab, sphere, tube
from ..kit.writing import rice_paddle


def build(side):
    with side.part("tt_table"):
        _table()
    with side.part("ball"):
        sphere("ping pong ball", BALL_R, BALL, _ball_white())
    with side.part("cooker"):
        _cooker("body")
    with side.part("cooker_lid"):
        _cooker("lid")
    with side.part("cooker_open"):
        _cooker("open")
    with side.part("cooker_opened"):
        _cooker("opened")
    with side.part("cooker_rice"):
        _cooker("rice")
    with side.part("cooker_bonus"):
        P.small_rabbit("cooker bonus", (COOKER[0] + 0.02, COOKER[1] + 0.01, COOKER_Z[1] - 0.05), turn=-10, parent=side.frame)
    for k in (1, 2):
        with side.part(f"scoop_{k}"):
            _scoop(k, side.frame)
    for pose in ("wait", "hit"):
        with side.part(f"rally_rabbit_{pose}"):
            _rally_rabbit(pose, side.frame)
    with side.part("rally_net"):
        _net_pieces("rally net", grow=0.004)
    for pressed in (False, True):
        with side.part("switch_on" if pressed else "switch_off"):
            _switch(pressed)
    with side.part("switch_ball"):
        # Falling in from above the frame of the switch's close-up.
        sphere("falling ball", BALL_R, (SWITCH[0], SWITCH[1] - 0.12, SWITCH[2] + 0.17), _ball_white())


TABLE = (-0.84, 1.62, 0.47)       # the middle of the table's top, and its height
TABLE_LENGTH = 0.8
BALL_R = 0.03
BALL = (-0.6, 1.67, 0.47 + 0.02 + BALL_R)   # lying near the end of the table the player stands at
NET = (0.012, 0.7, 0.05)
NET_AT = (TABLE[0], TABLE[1], TABLE[2] + 0.045)
SWITCH = (TABLE[0] + 0.1, 1.985, 0.2)   # on the wall, under the table


def _ball_white():
    return M.plain("ball white", (0.98, 0.96, 0.9), rough=0.3)


def _net():
    return M.plain("net", (0.16, 0.2, 0.26), rough=0.9)


def _net_pieces(name, grow=0.0):
    """The net, dark, under its white tape; `grow` makes it a hair larger
    all round, for the copy drawn over the ball."""
    w, l, h = NET
    x, y, z = NET_AT
    box(name, (w + grow, l + grow, h - 0.008 + grow), (x, y, z - 0.004), _net(), bevel=0.002)
    box(f"{name} tape", (w + 0.002 + grow, l + grow, 0.008 + grow), (x, y, z + h / 2 - 0.005), M.plain("net tape", (0.95, 0.95, 0.92), rough=0.6),
        bevel=0.002)


def _table():
    green = M.plain("table green", (0.05, 0.32, 0.22), rough=0.45)
    white = M.plain("line white", (0.95, 0.95, 0.92), rough=0.5)
    # Clear of the shelf at its right and of the cooker's stool at its left.
    x, y, z = TABLE
    length = TABLE_LENGTH
    box("tt top", (length, 0.66, 0.04), (x, y, z), green, bevel=0.008)
    box("tt line long", (length - 0.02, 0.012, 0.002), (x, y, z + 0.021), white, bevel=0)
    for s in (-1, 1):
        box("tt edge", (length, 0.015, 0.003), (x, y + s * 0.32, z + 0.0215), white, bevel=0)
    _net_pieces("tt net")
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
    elif part == "open":
        cylinder("cooker lid", COOKER_R, 0.04, (x, y + 0.16, z1 + 0.11), body, rotation=(-80, 0, 0), bevel=0.015)
        cylinder("rice", COOKER_R - 0.02, 0.02, (x, y, z1 - 0.02), M.plain("rice", (0.96, 0.95, 0.9), rough=0.8))
        steam = M.glowing("steam", (0.9, 0.9, 0.95), 0.6)
        for k in range(3):
            sphere("steam", 0.05 + k * 0.01, (x + (k - 1) * 0.03, y, z1 + 0.06 + k * 0.08), steam, scale=(1, 1, 0.7))
    elif part == "opened":
        # The lid up on its hinge at the back, and the inner pot's rim:
        # the pot itself is a dark well in the body.
        cylinder("cooker lid", COOKER_R, 0.04, (x, y + 0.16, z1 + 0.11), body, rotation=(-80, 0, 0), bevel=0.015)
        cylinder("cooker lid seal", COOKER_R - 0.03, 0.006, (x, y + 0.135, z1 + 0.11), M.plain("lid seal", (0.55, 0.56, 0.58), metal=0.7, rough=0.3),
                 rotation=(-80, 0, 0), bevel=0.002)
        cylinder("inner pot", COOKER_R - 0.018, 0.006, (x, y, z1 + 0.002), M.plain("inner pot", (0.18, 0.18, 0.2), metal=0.8, rough=0.35),
                 bevel=0.002)
        cylinder("inner pot rim", COOKER_R - 0.012, 0.008, (x, y, z1 + 0.001), M.plain("pot rim", (0.7, 0.7, 0.72), metal=0.9, rough=0.25),
                 bevel=0.003)
    else:
        # A heap of white rice standing over the pot's rim, grains on top.
        rice = M.plain("rice", (0.96, 0.95, 0.9), rough=0.8)
        sphere("rice heap", COOKER_R - 0.025, (x, y, z1 - 0.004), rice, scale=(1, 1, 0.22))
        # Grains strewn over the heap, on its curve, so it reads as rice.
        top = (COOKER_R - 0.025) * 0.22
        for k in range(90):
            a = k * 2.39996
            r = (COOKER_R - 0.035) * math.sqrt((k + 0.5) / 90)
            h = top * math.sqrt(max(0.0, 1 - (r / (COOKER_R - 0.025)) ** 2))
            sphere(f"rice grain {k}", 0.0055, (x + r * math.cos(a), y + r * math.sin(a), z1 - 0.004 + h + 0.001), rice,
                   scale=(1.7, 1, 0.75), rotation=(0, 20, k * 47), segments=8)


def _scoop(k, frame):
    """The paddle in the cooker's rice: first dug in, then lifted out with
    a mound of rice on its blade."""
    x, y = COOKER
    z1 = COOKER_Z[1]
    rice = M.plain("rice", (0.96, 0.95, 0.9), rough=0.8)
    if k == 1:
        # Its blade down in the rice, the handle towards the player.
        rice_paddle("scoop paddle 1", (x + 0.05, y - 0.06, z1 + 0.17), rotation=(-150, 0, 0), scale=0.9, parent=frame)
    else:
        rice_paddle("scoop paddle 2", (x + 0.05, y - 0.2, z1 + 0.08), rotation=(-20, 0, 0), scale=0.9, parent=frame)
        heap = (x + 0.05, y - 0.165, z1 + 0.215)
        sphere("scooped rice", 0.042, heap, rice, scale=(1, 0.5, 0.8))
        for k in range(16):
            a = k * 2.39996
            r = 0.036 * math.sqrt((k + 0.5) / 16)
            sphere(f"scooped grain {k}", 0.0055, (heap[0] + r * math.cos(a), heap[1] - 0.019 * math.sqrt(max(0.0, 1 - (r / 0.042) ** 2)),
                                                   heap[2] + 0.8 * r * math.sin(a)), rice, scale=(1.7, 0.75, 1), rotation=(0, k * 47, 0), segments=8)


def _racket(name, grip, lean):
    """A red-faced racket held at `grip`, its handle leaning `lean` degrees
    from upright towards the player, the red face turned to them."""
    wood = M.wood("racket wood", (0.55, 0.38, 0.2), (0.8, 0.62, 0.38))
    red = M.plain("racket red", (0.78, 0.08, 0.06), rough=0.5)
    a = math.radians(lean)
    up = (math.sin(a), math.cos(a))
    face = (math.cos(a), -math.sin(a))
    gx, gy, gz = grip
    tube(f"{name} handle", [(gx - up[0] * 0.02, gy, gz - up[1] * 0.02), (gx + up[0] * 0.08, gy, gz + up[1] * 0.08)], 0.014, wood)
    cx, cz = gx + up[0] * 0.15, gz + up[1] * 0.15
    turn = (0, 90 + lean, 0)
    cylinder(f"{name} blade", 0.075, 0.012, (cx, gy, cz), wood, rotation=turn, bevel=0.004)
    cylinder(f"{name} rubber", 0.071, 0.006, (cx + face[0] * 0.008, gy, cz + face[1] * 0.008), red, rotation=turn, bevel=0.002)


RALLY_RABBIT = (TABLE[0] - TABLE_LENGTH / 2 - 0.22, 1.34)   # beyond the far end, clear of the cooker's stool


def _rally_rabbit(pose, frame):
    """The rabbit that plays the player from the table's far end, standing
    on a crate to see over it and looking down the table: waiting with its
    racket up, or swinging it forward to hit."""
    x, y = RALLY_RABBIT
    crate = 0.14
    box("rally crate", (0.36, 0.36, crate), (x, y, crate / 2), M.wood("crate", (0.45, 0.3, 0.15), (0.7, 0.5, 0.3)), bevel=0.01)
    P.rabbit(f"rally rabbit {pose}", (x, y, crate), turn=90, scale=2.0, pose="stand", parent=frame)
    if pose == "wait":
        _racket("rally racket wait", (x + 0.17, y - 0.2, crate + 0.24), -12)
    else:
        _racket("rally racket hit", (x + 0.3, y + 0.12, crate + 0.3), 28)


def _switch(pressed):
    """A switch on the wall under the table, its plate showing what it
    works: the front wall's shutters and the recess, each with a lamp
    that lights once it is pressed. Pressed, the ball sits on its lever."""
    x, y, z = SWITCH
    plate = M.plain("switch plate", (0.9, 0.88, 0.82), rough=0.5)
    ink = M.plain("switch ink", (0.12, 0.1, 0.1), rough=0.7)
    box("switch plate", (0.3, 0.01, 0.18), (x, y, z), plate, bevel=0.006)
    face = y - 0.0055
    # The lever's slot in the middle, the lever up (off) or down (on).
    box("switch slot", (0.03, 0.004, 0.08), (x, face - 0.001, z - 0.02), ink, bevel=0.002)
    lever = M.plain("switch lever", (0.85, 0.2, 0.12), rough=0.4)
    tilt = 35 if pressed else -35
    box("switch lever", (0.022, 0.05, 0.022), (x, face - 0.025, z - 0.02 + (-0.012 if pressed else 0.012)), lever,
        rotation=(tilt, 0, 0), bevel=0.006)
    if pressed:
        sphere("landed ball", BALL_R, (x, face - 0.045, z - 0.035 + BALL_R), _ball_white())
    lamp = M.glowing("switch lamp on", (0.45, 1.0, 0.45), 4.0) if pressed else M.plain("switch lamp off", (0.15, 0.22, 0.15), rough=0.3)
    for side, icon in ((-1, _shutter_icon), (1, _recess_icon)):
        cx = x + side * 0.095
        icon(cx, face - 0.001, z - 0.015, ink)
        sphere(f"switch lamp {side}", 0.011, (cx, face - 0.003, z + 0.06), lamp, scale=(1, 0.5, 1))
        # A wire from the lever to each lamp's picture.
        box(f"switch wire {side}", (0.05, 0.002, 0.004), (x + side * 0.042, face - 0.001, z + 0.03), ink, bevel=0)


def _shutter_icon(x, y, z, ink):
    """Shutters sliding apart, arrows pointing out."""
    box("icon frame", (0.07, 0.002, 0.07), (x, y - 0.0005, z), M.plain("icon paper", (0.98, 0.96, 0.9), rough=0.8), bevel=0)
    for k in (-1, 1):
        box(f"icon shutter {k}", (0.016, 0.002, 0.058), (x + k * 0.022, y - 0.0015, z), ink, bevel=0)
        slab(f"icon arrow {k}", [(0, 0.008), (0.012 * k, 0), (0, -0.008)] if k > 0 else [(0, 0.008), (0, -0.008), (-0.012, 0)],
             0.002, (x + k * 0.004, y - 0.0015, z), ink, bevel=0)


def _recess_icon(x, y, z, ink):
    """The recess's opening with a cone before it, an arrow lifting its bar."""
    box("icon frame", (0.07, 0.002, 0.07), (x, y - 0.0005, z), M.plain("icon paper", (0.98, 0.96, 0.9), rough=0.8), bevel=0)
    for k in (-1, 1):
        box(f"icon jamb {k}", (0.006, 0.002, 0.05), (x + k * 0.025, y - 0.0015, z - 0.005), ink, bevel=0)
    box("icon lintel", (0.056, 0.002, 0.006), (x, y - 0.0015, z + 0.02), ink, bevel=0)
    slab("icon cone", [(-0.012, 0), (0.012, 0), (0, 0.026)], 0.002, (x, y - 0.0015, z - 0.03),
         M.plain("icon orange", (0.95, 0.35, 0.05), rough=0.5), bevel=0)
    slab("icon arrow up", [(-0.01, 0), (0.01, 0), (0, 0.012)], 0.002, (x, y - 0.0015, z + 0.025), ink, bevel=0)
