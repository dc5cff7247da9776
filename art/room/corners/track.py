"""The track on the left wall: a board with rails over the recess, where
the toy delivery truck arrives once the laptop has ordered a parcel; its
cargo box is the carrier with the two-button lock."""
from ..kit import emblems as E
from ..kit import materials as M
from ..kit import props as P
from ..kit.shapes import box, brush_text, cylinder, empty, parent_all, sphere, torus
from . import HALF
from .recess import RECESS

TRACK_Z = 1.15


def base():
    _track_shelf()
    _sign()


# The rabbit courier stands on the board's left end, before the truck's
# cab, where the track's close-up sees it beside the truck; its parcel is
# held out in its paws, the delivery slip on the parcel's face.
COURIER = (0.645, HALF - 0.15, TRACK_Z)
PARCEL_SIZE = (0.13, 0.07, 0.068)    # the BOX item's long carton, in small
PARCEL = (COURIER[0], COURIER[1] - 0.08, TRACK_Z + 0.075)
# The receiver's seal goes in the box at the slip's right end.
SEAL_BOX = (PARCEL[0] + 0.028, PARCEL[1] - PARCEL_SIZE[1] / 2 - 0.0016, PARCEL[2] + 0.001)


def build(side):
    with side.part("truck"):
        _truck()
    with side.part("carrier_shut"):
        _carrier_lid(open_=False)
    with side.part("carrier_open"):
        _carrier_lid(open_=True)
    with side.part("carrier_chopsticks"):
        _chopsticks()
    with side.part("courier"):
        _courier()
    with side.part("courier_parcel"):
        _parcel()
    with side.part("parcel_stamp"):
        _stamp()
    # The courier's signed copy, pinned by the track's far end once the
    # parcel has been signed for.
    with side.part("slip"):
        box("delivery slip", (0.12, 0.004, 0.16), (1.72, HALF - 0.005, 1.45), M.plain("slip", (0.96, 0.95, 0.9), rough=0.9), bevel=0.001)
        cylinder("slip seal", 0.025, 0.004, (1.72, HALF - 0.009, 1.43), M.plain("seal red", (0.8, 0.1, 0.08)), rotation=(90, 0, 0))
    with side.part("track_bonus"):
        P.small_rabbit("track bonus", (1.40, HALF - 0.14, TRACK_Z + 0.04), turn=-15, parent=side.frame)


def _track_shelf():
    wood = M.wood("cedar")
    x0, x1 = RECESS[0] - 0.15, RECESS[1] + 0.2
    box("track board", (x1 - x0, 0.22, 0.04), ((x0 + x1) / 2, HALF - 0.11, TRACK_Z - 0.02), wood, bevel=0.008)
    for x in (x0 + 0.1, x1 - 0.1):
        box("bracket", (0.04, 0.04, 0.16), (x, HALF - 0.03, TRACK_Z - 0.12), M.wood("post"), bevel=0.006)
    steel = M.plain("rail", (0.6, 0.6, 0.62), rough=0.3, metal=0.9)
    for dy in (-0.06, 0.06):
        box("rail", (x1 - x0 - 0.04, 0.012, 0.012), ((x0 + x1) / 2, HALF - 0.11 + dy, TRACK_Z + 0.006), steel, bevel=0.003)


def _sign():
    """The courier's sign over the track: a cedar board with its mark, a
    white rabbit on a red disc as on every parcel it brings, and the rails."""
    x, y, z = 0.95, HALF - 0.012, 1.66
    box("courier sign", (0.3, 0.016, 0.09), (x, y, z), M.wood("cedar"), bevel=0.004)
    face = y - 0.0085
    red = M.plain("courier red", (0.78, 0.16, 0.08), rough=0.6)
    fur = M.plain("label fur", (0.97, 0.95, 0.92), rough=0.7)
    mx = x - 0.1
    cylinder("courier sign mark", 0.03, 0.003, (mx, face - 0.0015, z), red, rotation=(90, 0, 0), bevel=0.001)
    sphere("courier sign rabbit", 0.012, (mx, face - 0.0035, z - 0.007), fur, scale=(1, 0.25, 0.95))
    for side in (-1, 1):
        sphere("courier sign ear", 0.006, (mx + side * 0.0055, face - 0.0035, z + 0.012), fur, scale=(0.8, 0.25, 2.2),
               rotation=(0, side * 12, 0))
    ink = M.plain("sign ink", (0.12, 0.08, 0.06), rough=0.6)
    for dz in (-0.012, 0.012):
        box("courier sign rail", (0.15, 0.002, 0.005), (x + 0.045, face - 0.001, z + dz), ink, bevel=0.0005)
    for k in range(6):
        box("courier sign sleeper", (0.006, 0.002, 0.036), (x - 0.02 + k * 0.026, face - 0.0005, z), ink, bevel=0.0005)


def _truck():
    """A toy delivery truck: its cargo box is the carrier with the lock."""
    x, y, z = 1.0, HALF - 0.11, TRACK_Z + 0.02
    paint = M.plain("truck paint", (0.95, 0.75, 0.15), rough=0.35, clearcoat=0.5)
    box("truck cab", (0.16, 0.16, 0.14), (x - 0.18, y, z + 0.1), paint, bevel=0.025)
    box("truck window", (0.02, 0.13, 0.06), (x - 0.255, y, z + 0.13), M.glowing("truck glass", (0.3, 0.5, 0.7), 0.4), bevel=0.01)
    box("truck bed", (0.44, 0.17, 0.03), (x + 0.06, y, z + 0.04), paint, bevel=0.008)
    cargo = M.plain("cargo", (0.85, 0.35, 0.15), rough=0.5)
    box("carrier", (0.3, 0.16, 0.14), (x + 0.12, y, z + 0.125), cargo, bevel=0.012)
    # The lock: two ivory buttons, "1" on the left and "2" on the right,
    # stamped with the marks the rabbits on the moon wear.
    box("carrier plate", (0.22, 0.006, 0.08), (x + 0.12, y - 0.081, z + 0.12), M.brass(), bevel=0.004)
    stamp = M.plain("stamp red", (0.72, 0.1, 0.08), rough=0.5)
    for k, kind in enumerate(E.MARKS, start=1):
        bx = x + 0.12 + (k - 1.5) * 0.1
        cylinder(f"carrier button {k}", 0.027, 0.012, (bx, y - 0.088, z + 0.12), M.plain("button ivory", (0.93, 0.88, 0.74), rough=0.4),
                 rotation=(90, 0, 0), bevel=0.004)
        E.mark(f"carrier button {k} mark", kind, (bx, y - 0.0945, z + 0.12), 0.036, stamp)
    for dx in (-0.2, 0.02, 0.2):
        for s in (-1, 1):
            cylinder("wheel", 0.035, 0.025, (x + dx, y + s * 0.085, z + 0.03), M.plain("tyre", (0.05, 0.05, 0.05), rough=0.7),
                     rotation=(90, 0, 0), bevel=0.008)


def _carrier_lid(open_):
    x, y, z = 1.12, HALF - 0.11, TRACK_Z + 0.02
    cargo = M.plain("cargo", (0.85, 0.35, 0.15), rough=0.5)
    if open_:
        box("carrier lid", (0.31, 0.02, 0.17), (x, y + 0.09, z + 0.27), cargo, rotation=(-10, 0, 0), bevel=0.006)
        # The open mouth of the cargo box, dark inside its walls.
        box("carrier inside", (0.27, 0.13, 0.004), (x, y - 0.005, z + 0.197), M.plain("cargo inside", (0.18, 0.07, 0.03), rough=0.8),
            bevel=0.001)
    else:
        box("carrier lid", (0.31, 0.17, 0.02), (x, y, z + 0.205), cargo, bevel=0.006)


def _chopsticks():
    """The CHOPSTICK item's pair, lying in the open cargo box: vermilion
    lacquer, black tops, a gold band between."""
    x, y, z = 1.12, HALF - 0.125, TRACK_Z + 0.226
    red = M.lacquer("chopstick lacquer", (0.7, 0.12, 0.05))
    black = M.lacquer("black lacquer", (0.03, 0.03, 0.035))
    gold = M.plain("chopstick gold", (0.85, 0.62, 0.25), rough=0.25, metal=1.0)
    for dy, yaw in ((-0.018, 4), (0.018, -4)):
        stick = empty("chopstick", (x, y + dy, z), (0, 90, yaw))
        made = [
            cylinder("chopstick body", 0.0035, 0.17, (0, 0, -0.025), red, bevel=0.001, segments=16, radius2=0.005),
            cylinder("chopstick top", 0.005, 0.05, (0, 0, 0.085), black, bevel=0.001, segments=16),
            cylinder("chopstick band", 0.0056, 0.006, (0, 0, 0.06), gold, bevel=0.001, segments=16),
        ]
        parent_all(made, stick)


def _courier():
    """A kit rabbit on its hind legs in a courier's cap, in the truck's
    yellow with a red badge, and a satchel on a strap over its shoulder."""
    x, y, z = COURIER
    rig = P.rabbit("courier", COURIER, turn=0, scale=0.55, pose="stand")
    yellow = M.plain("truck paint", (0.95, 0.75, 0.15), rough=0.35, clearcoat=0.5)
    red = M.plain("courier red", (0.78, 0.16, 0.08), rough=0.6)
    head = (x, y - 0.0055, z + 0.1405)
    cylinder("courier cap", 0.036, 0.026, (head[0], head[1] + 0.004, head[2] + 0.036), yellow, bevel=0.006, radius2=0.033)
    box("courier cap peak", (0.05, 0.03, 0.005), (head[0], head[1] - 0.037, head[2] + 0.026), yellow, rotation=(-12, 0, 0), bevel=0.002)
    cylinder("courier badge", 0.008, 0.003, (head[0], head[1] - 0.031, head[2] + 0.04), red, rotation=(90, 0, 0), bevel=0.001)
    bag = M.plain("satchel", (0.45, 0.26, 0.12), rough=0.7)
    box("courier satchel", (0.03, 0.045, 0.04), (x + 0.062, y + 0.005, z + 0.05), bag, bevel=0.006)
    box("courier satchel strap", (0.006, 0.008, 0.05), (x + 0.058, y + 0.005, z + 0.092), bag, rotation=(0, -14, 0), bevel=0.002)
    return rig


def _parcel():
    """The BOX item's carton, small in the courier's paws: cardboard, the
    truck's yellow tape along the lid and down both ends, and on its face
    the delivery slip."""
    (x, y, z), (w, d, h) = PARCEL, PARCEL_SIZE
    board = M.plaster("cardboard", (0.6, 0.4, 0.2))
    tape = M.plain("parcel tape", (0.82, 0.5, 0.05), rough=0.3, clearcoat=0.6)
    box("parcel", (w, d, h), (x, y, z), board, bevel=0.003)
    box("parcel tape", (w + 0.001, 0.014, 0.001), (x, y, z + h / 2 + 0.0006), tape, bevel=0.0003)
    for s in (-1, 1):
        box("parcel end tape", (0.001, 0.014, 0.022), (x + s * (w / 2 + 0.0006), y, z + h / 2 - 0.011), tape, bevel=0.0003)
    front = y - d / 2
    paper = M.plain("slip", (0.96, 0.95, 0.9), rough=0.9)
    ink = M.plain("slip ink", (0.08, 0.1, 0.22), rough=0.6)
    red = M.plain("courier red", (0.78, 0.16, 0.08), rough=0.6)
    fur = M.plain("label fur", (0.97, 0.95, 0.92), rough=0.7)
    box("parcel slip", (0.1, 0.001, 0.05), (x, front - 0.0006, z), paper, bevel=0.0002)
    # The courier's mark, as on the BOX item's label: a white rabbit on red.
    mx, mz = x - 0.036, z + 0.008
    cylinder("slip mark", 0.009, 0.0008, (mx, front - 0.0012, mz), red, rotation=(90, 0, 0), bevel=0)
    sphere("slip mark rabbit", 0.0036, (mx, front - 0.0017, mz - 0.002), fur, scale=(1, 0.2, 0.95))
    for side in (-1, 1):
        sphere("slip mark ear", 0.0018, (mx + side * 0.0017, front - 0.0017, mz + 0.0036), fur, scale=(0.8, 0.2, 2.2),
               rotation=(0, side * 12, 0))
    for k in range(3):
        box("slip line", (0.036 - k * 0.006, 0.0006, 0.0025), (x - 0.006 - k * 0.003, front - 0.0012, z + 0.012 - k * 0.009), ink, bevel=0)
    # The box for the receiver's seal, ruled in red; the sides stop short
    # of the top and bottom rules, which no face of theirs may share.
    sx, sy, sz = SEAL_BOX
    for dx, dz, size in ((0, 0.0125, (0.026, 0.0006, 0.0012)), (0, -0.0125, (0.026, 0.0006, 0.0012)),
                         (0.0125, 0, (0.0012, 0.0006, 0.0238)), (-0.0125, 0, (0.0012, 0.0006, 0.0238))):
        box("slip seal box", size, (sx + dx, front - 0.0012, sz + dz), red, bevel=0)
    box("slip bottom line", (0.05, 0.0006, 0.0012), (x - 0.018, front - 0.0012, z - 0.018), ink, bevel=0)


def _stamp():
    """The HANKO's print in the slip's seal box: its vermilion ring round
    the moon character, as the seal's face carves it."""
    sx, sy, sz = SEAL_BOX
    red = M.plain("seal red", (0.8, 0.1, 0.08))
    torus("stamp ring", 0.0095, 0.0009, (sx, sy - 0.0004, sz), red, rotation=(90, 0, 0))
    brush_text("stamp word", "月", (sx, sy - 0.0003, sz - 0.0004), 0.0125, red, depth=0.0004)
