"""The track on the left wall: a board with rails over the recess, where
the toy delivery truck arrives once the laptop has ordered a parcel; its
cargo box is the carrier with the two-button lock."""
from ..kit import emblems as E
from ..kit import materials as M
from ..kit import props as P
from ..kit.shapes import box, cylinder
from . import HALF
from .recess import RECESS

TRACK_Z = 1.15


def base():
    _track_shelf()


def build(side):
    with side.part("truck"):
        _truck()
    with side.part("carrier_shut"):
        _carrier_lid(open_=False)
    with side.part("carrier_open"):
        _carrier_lid(open_=True)
    with side.part("slip"):
        box("delivery slip", (0.12, 0.004, 0.16), (0.72, HALF - 0.005, 1.42), M.plain("slip", (0.96, 0.95, 0.9), rough=0.9), bevel=0.001)
        cylinder("slip seal", 0.025, 0.004, (0.72, HALF - 0.009, 1.4), M.plain("seal red", (0.8, 0.1, 0.08)), rotation=(90, 0, 0))
    with side.part("track_bonus"):
        P.small_rabbit("track bonus", (1.45, 1.88, TRACK_Z + 0.04), turn=-15, parent=side.frame)


def _track_shelf():
    wood = M.wood("cedar")
    x0, x1 = RECESS[0] - 0.15, RECESS[1] + 0.2
    box("track board", (x1 - x0, 0.22, 0.04), ((x0 + x1) / 2, HALF - 0.11, TRACK_Z - 0.02), wood, bevel=0.008)
    for x in (x0 + 0.1, x1 - 0.1):
        box("bracket", (0.04, 0.04, 0.16), (x, HALF - 0.03, TRACK_Z - 0.12), M.wood("post"), bevel=0.006)
    steel = M.plain("rail", (0.6, 0.6, 0.62), rough=0.3, metal=0.9)
    for dy in (-0.06, 0.06):
        box("rail", (x1 - x0 - 0.04, 0.012, 0.012), ((x0 + x1) / 2, HALF - 0.11 + dy, TRACK_Z + 0.006), steel, bevel=0.003)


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
        box("chopsticks", (0.2, 0.012, 0.008), (x, y - 0.02, z + 0.2), M.lacquer("chopstick lacquer", (0.6, 0.1, 0.05)), bevel=0.002)
    else:
        box("carrier lid", (0.31, 0.17, 0.02), (x, y, z + 0.205), cargo, bevel=0.006)
