"""The item pictures: every thing the player carries, rendered alone.

    blender -b -P art/room/items.py -- [--draft] [PICTURE ...]

Each item is built from the room's kit (its shapes, its materials and,
where the room has one, its prop: the key on the balloon's string, the
little bonus rabbit), so what the player picks up looks like what lay in
the room. Every picture gets the same camera height, the same three lights
and the same backdrop, a lacquer well lit by the lamp, whose edge is the
colour of the item bar's wells: at 76 x 76 in a slot the picture's square
edge melts into the well and only the thing itself shows.

Pictures that the game swaps in place (the box before and after the
cutter, the bow unstrung, strung and with its arrow) share one framing, so
the swap changes the thing and nothing else. The box's tape runs where the
close-up slides its cutter.
"""
import math
import os
import random
import sys
import tempfile
from contextlib import contextmanager
from dataclasses import dataclass, field

import bmesh
import bpy
import numpy as np
from mathutils import Euler, Matrix, Quaternion, Vector
from PIL import Image, ImageFilter

ART = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
REPO = os.path.dirname(ART)
sys.path.insert(0, ART)
sys.path.insert(0, os.path.join(ART, "ui"))

import layout as ui_layout  # noqa: E402  (art/ui: the close-up's measures)
from style import PALETTE  # noqa: E402
from room.kit import arrows  # noqa: E402
from room.kit import materials as M  # noqa: E402
from room.kit import props as P  # noqa: E402
from room import head_on  # noqa: E402
from room.kit import stage  # noqa: E402
from room.kit.shapes import Group, box, brush_text, cylinder, empty, lathe, mesh_object, rod, slab, sphere, torus, tube  # noqa: E402

OUT = os.path.join(REPO, "res", "Items", "Images")
SIZE = ui_layout.ITEM_PICTURE
FINAL_SAMPLES, DRAFT_SAMPLES = 64, 16
JPEG_QUALITY = 85
FILL = 0.84           # the larger side of the thing, as a share of the picture
ELEVATION = 25        # degrees the camera looks down, for every item
REACH = 0.4           # every item is scaled to this radius, so one light set suits all
DISTANCE = 6 * REACH  # a long lens at this distance: little perspective, still 3D


def _lin(hex_colour):
    """A palette colour (sRGB hex) as the linear colour Blender works in."""
    h = hex_colour.lstrip("#")
    out = []
    for k in (0, 2, 4):
        c = int(h[k:k + 2], 16) / 255
        out.append(c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4)
    return tuple(out)


def _rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return np.array([int(h[k:k + 2], 16) for k in (0, 2, 4)], dtype=float)


# ---- the room's own materials ---------------------------------------------
# Made through the kit under the names the room gives them, with the room's
# values, so that an item matches the place it was found.

def _room(name):
    return {
        "brass": M.brass,
        "bamboo": lambda: M.plain("bamboo", (0.8, 0.65, 0.38), rough=0.7),
        "seal stone": lambda: M.plain("seal stone", (0.85, 0.75, 0.55), rough=0.4),
        "seal red": lambda: M.plain("seal red", (0.8, 0.1, 0.08)),
        "fan paper": lambda: M.plain("fan paper", (0.95, 0.6, 0.2), rough=0.7),
        "rubber red": lambda: M.plain("rubber red", (0.8, 0.1, 0.08), rough=0.5),
        "light cedar": lambda: M.wood("light cedar", (0.6, 0.42, 0.24), (0.82, 0.64, 0.42)),
        "dark wood": lambda: M.wood("dark wood", (0.12, 0.06, 0.03), (0.28, 0.15, 0.07)),
        "drum skin": lambda: M.plain("drum skin", (0.95, 0.92, 0.85)),
        "ball white": lambda: M.plain("ball white", (0.98, 0.96, 0.9), rough=0.3),
        "carrot": lambda: M.plain("carrot", (0.95, 0.45, 0.08), rough=0.6),
        "leafy": lambda: M.plain("leafy", (0.25, 0.6, 0.2)),
        "rice": lambda: M.plain("rice", (0.96, 0.95, 0.9), rough=0.8),
        "mochi": lambda: M.plain("mochi", (0.97, 0.96, 0.92), rough=0.5, sheen=0.3),
        "chopstick lacquer": lambda: M.lacquer("chopstick lacquer", (0.6, 0.1, 0.05)),
        "black lacquer": lambda: M.lacquer("black lacquer", (0.03, 0.02, 0.02)),
        "truck paint": lambda: M.plain("truck paint", (0.95, 0.75, 0.15), rough=0.35, clearcoat=0.5),
        "cone foot": lambda: M.plain("cone foot", (0.1, 0.1, 0.1)),
        "steel": lambda: M.plain("steel", (0.75, 0.75, 0.78), rough=0.3, metal=1.0),
    }[name]()


# Shared by the shamisen, the string taken off it and the bow it strings:
# one yellow silk, so the player sees the same string move from one to the next.
def _silk():
    return M.plain("silk string", (0.95, 0.74, 0.28), rough=0.45, sheen=0.5)


def _gold():
    return M.plain("item gold", (0.95, 0.66, 0.22), rough=0.22, metal=1.0)


# ---- shapes the kit has no maker for --------------------------------------

def grains(name, placements, mat):
    """Many small ellipsoids in one mesh (rice grains): each placement is a
    centre, three radii and a rotation (a quaternion)."""
    bm = bmesh.new()
    for centre, radii, turn in placements:
        matrix = Matrix.Translation(centre) @ turn.to_matrix().to_4x4() @ Matrix.Diagonal((*radii, 1))
        bmesh.ops.create_uvsphere(bm, u_segments=10, v_segments=6, radius=1.0, matrix=matrix)
    return mesh_object(name, bm, mat)


def open_box(name, size, location, mat, wall):
    """A box without its top, walls `wall` thick, bent from one sheet: a
    cardboard carton. One mesh, so its corners are folds and not seams."""
    bm = bmesh.new()
    bmesh.ops.create_cube(bm, size=1.0)
    bmesh.ops.scale(bm, vec=Vector(size), verts=bm.verts)
    top = [f for f in bm.faces if f.normal.z > 0.5]
    bmesh.ops.delete(bm, geom=top, context="FACES")
    obj = mesh_object(name, bm, mat, smooth=False)
    obj.location = location
    solid = obj.modifiers.new("wall", "SOLIDIFY")
    solid.thickness = wall
    solid.offset = -1.0
    bevel = obj.modifiers.new("bevel", "BEVEL")
    bevel.width = wall * 0.4
    bevel.segments = 2
    bevel.limit_method = "ANGLE"
    return obj


def _rounded_rect(x0, z0, x1, z1, r, steps=5):
    """An outline for `slab`, anticlockwise: a rectangle with round corners."""
    out = []
    for cx, cz, a0 in ((x1 - r, z0 + r, -90), (x1 - r, z1 - r, 0), (x0 + r, z1 - r, 90), (x0 + r, z0 + r, 180)):
        for k in range(steps + 1):
            a = math.radians(a0 + 90 * k / steps)
            out.append((cx + r * math.cos(a), cz + r * math.sin(a)))
    return out


def _outline(width_at, z0, z1, steps=40):
    """A symmetric outline for `slab` from its half-width at each height."""
    zs = [z0 + (z1 - z0) * k / steps for k in range(steps + 1)]
    right = [(width_at(z), z) for z in zs]
    left = [(-w, z) for w, z in reversed(right)]
    return right + left


@contextmanager
def on(rig):
    """Hangs every object made inside the block, and not hung already, on `rig`."""
    before = set(bpy.context.scene.objects)
    yield rig
    for obj in bpy.context.scene.objects:
        if obj not in before and obj.parent is None and obj is not rig:
            obj.parent = rig


def rig_at(name, location=(0, 0, 0), rotation=(0, 0, 0), scale=1.0):
    r = empty(name, location, rotation)
    r.scale = (scale, scale, scale)
    return r


# ---- the models -------------------------------------------------------------

class Model:
    """One thing to picture, built around the origin in named parts (a box
    shut and cut open), and turned by `turn` (degrees) to show its best side."""

    def __init__(self, name, turn=(0, 0, 0)):
        self.name = name
        self.turn = turn
        self.root = empty(f"{name}.root")
        self.parts = {}

    @contextmanager
    def part(self, name):
        with on(self.root):
            before = set(bpy.context.scene.objects)
            yield
            self.parts.setdefault(name, []).extend(o for o in bpy.context.scene.objects if o not in before)

    def objects(self, parts):
        return [o for p in parts for o in self.parts[p]]


def coin():
    """A gold arcade token: a raised rim, a rabbit's head struck in the middle."""
    m = Model("coin", turn=(38, 0, 18))
    gold = _gold()
    with m.part("coin"):
        t = 0.016
        lathe("coin body", [(0, -t), (0.17, -t), (0.176, -t - 0.008), (0.194, -t - 0.008), (0.2, -t - 0.002),
                            (0.2, t + 0.002), (0.194, t + 0.008), (0.176, t + 0.008), (0.17, t), (0, t)],
              (0, 0, 0), gold, segments=64)
        face = t + 0.001
        sphere("coin head", 0.068, (0, -0.03, face), gold, scale=(1.05, 0.92, 0.16))
        for side in (-1, 1):
            sphere(f"coin ear{side}", 0.03, (side * 0.032, 0.062, face), gold, scale=(0.62, 2.0, 0.16),
                   rotation=(0, 0, -side * 14))
        for k in range(16):
            a = 2 * math.pi * k / 16
            sphere(f"coin dot{k}", 0.008, (0.145 * math.cos(a), 0.145 * math.sin(a), face), gold, scale=(1, 1, 0.5))
    return m


def ink():
    """An ink stick, black with its name and border in gold, lying across a
    dark inkstone whose well still holds wet ink."""
    m = Model("ink", turn=(30, 0, 26))
    stone = M.plain("inkstone", (0.07, 0.07, 0.08), rough=0.4)
    lip = M.plain("inkstone lip", (0.14, 0.14, 0.15), rough=0.4)
    wet = M.plain("wet ink", (0.005, 0.005, 0.008), rough=0.03, clearcoat=1.0)
    stick = M.plain("ink stick", (0.02, 0.02, 0.025), rough=0.3, clearcoat=0.4)
    gold = M.plain("ink gold", (0.95, 0.7, 0.28), rough=0.3, metal=0.7)
    with m.part("ink"):
        box("inkstone", (0.26, 0.4, 0.05), (0, 0, 0.025), stone, bevel=0.012)
        for dx, dy, w, d in ((0, 0.19, 0.26, 0.02), (0, -0.19, 0.26, 0.02), (0.12, 0, 0.02, 0.4), (-0.12, 0, 0.02, 0.4)):
            box("inkstone rim", (w, d, 0.016), (dx, dy, 0.058), lip, bevel=0.006)
        sphere("ink well", 0.085, (0, 0.1, 0.05), wet, scale=(1.2, 0.75, 0.06))
        bar = box("ink stick", (0.1, 0.42, 0.042), (0.04, -0.06, 0.1), stick, rotation=(-6, 0, -30), bevel=0.008)
        with on(bar):
            for dx in (-0.04, 0.04):
                box("ink border", (0.005, 0.38, 0.002), (dx, 0, 0.021), gold, bevel=0)
            for dy in (-0.19, 0.19):
                box("ink border", (0.085, 0.005, 0.002), (0, dy, 0.021), gold, bevel=0)
            brush_text("ink word", "墨", (0, 0.02, 0.0215), 0.075, gold, depth=0.001, rotation=(0, 0, 0))
    return m


def cutter():
    """A box cutter as the close-up's overlay draws it: a vermilion handle,
    ribbed at the back, a gold slider, a snap-off steel blade."""
    m = Model("cutter", turn=(0, -24, 18))
    red = M.plain("cutter red", _lin(PALETTE["vermilion"]), rough=0.35, clearcoat=0.5)
    rib = M.plain("cutter rib", _lin(PALETTE["vermilion_base"]), rough=0.5)
    steel = M.plain("blade steel", _lin(PALETTE["steel"]), rough=0.18, metal=1.0)
    score = M.plain("blade score", _lin(PALETTE["steel_dark"]), rough=0.4, metal=0.6)
    gold = _gold()
    with m.part("cutter"):
        slab("cutter handle", _rounded_rect(-0.25, -0.038, 0.1, 0.038, 0.03), 0.05, (0, 0, 0), red, bevel=0.01)
        box("cutter nose", (0.03, 0.044, 0.06), (0.1, 0, 0), _room("steel"), bevel=0.006)
        tip = (0.3, 0.026)
        slab("cutter blade", [(0.05, -0.026), (0.24, -0.026), tip, (0.05, 0.026)], 0.004, (0, 0, 0), steel, bevel=0.001)
        lean = math.degrees(math.atan2(0.052, tip[0] - 0.24))
        for k in range(3):
            x = 0.205 - k * 0.045
            for side in (-1, 1):
                box("blade score", (0.0025, 0.0008, 0.06), (x, side * 0.0022, 0), score, rotation=(0, 90 - lean, 0), bevel=0)
        box("cutter slider", (0.07, 0.028, 0.014), (-0.05, 0, 0.044), gold, bevel=0.005)
        for k in range(4):
            box("slider ridge", (0.006, 0.03, 0.006), (-0.074 + k * 0.016, 0, 0.052), gold, bevel=0.002)
        for k in range(6):
            for side in (-1, 1):
                box("grip rib", (0.008, 0.006, 0.05), (-0.22 + k * 0.018, side * 0.025, 0), rib, bevel=0.002)
    return m


def hanko():
    """A seal stamp of the room's stone lying on its side, its face inked
    vermilion with the moon character (cut in reverse, as a seal is), by
    its lacquered ink pad."""
    m = Model("hanko", turn=(0, 0, 52))
    stone = _room("seal stone")
    red = _room("seal red")
    with m.part("hanko"):
        seal = rig_at("seal", (-0.05, -0.04, 0.05), (0, 90, 0))    # lying along x, its face towards -x
        dark = M.plain("seal ink dark", (0.5, 0.03, 0.02))
        with on(seal):
            lathe("seal body", [(0, 0), (0.046, 0), (0.05, 0.006), (0.05, 0.27), (0.043, 0.295), (0.025, 0.308), (0, 0.312)],
                  (0, 0, 0), stone)
            sphere("seal mark", 0.008, (0, -0.05, 0.27), red, scale=(1, 0.4, 1))
            cylinder("seal ink", 0.047, 0.002, (0, 0, -0.0005), red, bevel=0)
            torus("seal rim", 0.041, 0.0035, (0, 0, -0.002), dark)
            word = brush_text("seal word", "月", (0, 0, -0.002), 0.062, dark, depth=0.0015, rotation=(180, 0, -90))
            word.scale.x = -1
        case = _room("black lacquer")
        lathe("ink pad case", [(0, 0), (0.1, 0), (0.108, 0.008), (0.108, 0.04), (0.1, 0.046), (0.092, 0.046),
                               (0.092, 0.03), (0, 0.03)], (0.12, 0.14, 0), case)
        cylinder("ink pad", 0.092, 0.012, (0.12, 0.14, 0.034), M.plain("ink pad", (0.7, 0.06, 0.05), rough=0.9), bevel=0.003)
    return m


def uchiwa():
    """A round flat fan of the room's orange paper on bamboo ribs, a
    cream moon painted on it."""
    m = Model("uchiwa", turn=(0, -18, 22))
    paper = _room("fan paper")
    bamboo = _room("bamboo")
    rim = M.plain("fan rim", (0.55, 0.25, 0.08), rough=0.5)
    moon = M.plain("fan moon", _lin(PALETTE["paper"]), rough=0.7)
    centre, rx, rz = (0.0, 0.2), 0.21, 0.19

    def edge(a):
        x, z = rx * math.cos(a), centre[1] + rz * math.sin(a)
        if z < 0.05:   # the face flattens where it meets the handle
            z = 0.05 + (z - 0.05) * 0.35
        return x, z

    ring = [edge(2 * math.pi * k / 72) for k in range(72)]
    with m.part("uchiwa"):
        slab("fan face", ring, 0.008, (0, 0, 0), paper, bevel=0.002)
        tube("fan rim", [(x, 0, z) for x, z in ring + ring[:1]], 0.0065, rim)
        for k in range(17):
            a = math.radians(12 + k * 156 / 16)
            reach = min(math.hypot(x, z - 0.03) for x, z in ring if abs(math.atan2(z - 0.03, x) - a) < 0.12)
            length = reach - 0.038    # from the hub to just inside the rim
            box("fan rib", (length, 0.004, 0.004), (math.cos(a) * (0.03 + length / 2), -0.005,
                                                  0.03 + math.sin(a) * (0.03 + length / 2)), bamboo,
                rotation=(0, -math.degrees(a), 0), bevel=0)
        cylinder("fan moon", 0.075, 0.003, (0.055, -0.008, 0.255), moon, rotation=(90, 0, 0), bevel=0.001)
        cylinder("fan handle", 0.016, 0.27, (0, 0, -0.09), bamboo, bevel=0.004)
        for z in (-0.2, 0.0):
            cylinder("fan node", 0.018, 0.008, (0, 0, z), bamboo, bevel=0.002)
        sphere("fan end", 0.02, (0, 0, -0.228), rim)
    return m


# The parcel's measures: its length runs along the tape, the cutter's way.
BOX_SIZE = (0.72, 0.3, 0.36)
BOX_WALL = 0.014
CUT_MARGIN = 0.02     # of the seam's length, left at each end beyond the cutter's path
EDGE = 6              # pixels the box keeps clear of the picture's edge
TAPE_WIDTH = 0.075


def parcel():
    """The rabbit courier's parcel: a cardboard carton, sealed along its lid
    with tape in the delivery truck's yellow and labelled with the
    courier's mark; cut open, its flaps part and the jewelled branch
    shows in its packing."""
    m = Model("box", turn=(0, 0, 0))   # the yaw is solved so the tape lies under the cutter's path
    w, d, h = BOX_SIZE
    t = BOX_WALL
    board = M.plaster("cardboard", (0.6, 0.4, 0.2))
    inside = M.plaster("cardboard inside", (0.42, 0.27, 0.13))
    tape = M.plain("parcel tape", _lin("#e9bb3a"), rough=0.3, clearcoat=0.6)
    label = M.plain("label paper", (0.95, 0.92, 0.82), rough=0.9)
    red = M.plain("courier red", _lin(PALETTE["vermilion"]), rough=0.6)
    ink = M.plain("label ink", _lin(PALETTE["ink"]), rough=0.6)
    fur = M.plain("label fur", _lin(PALETTE["fur"]), rough=0.7)
    with m.part("carton"):
        open_box("carton", (w, d, h), (0, 0, h / 2), board, t)
        box("carton floor", (w - 2 * t, d - 2 * t, 0.004), (0, 0, t + 0.002), inside, bevel=0)
        for s in (-1, 1):    # tape down both ends
            box("end tape", (0.002, TAPE_WIDTH * 0.99, 0.11), (s * (w / 2 + 0.0011), 0, h - 0.055), tape, bevel=0.0005)
        # The courier's label low on the long side, clear of the flap that
        # hangs over it once the box is open: a red seal with a white
        # rabbit, and lines of address.
        lx, lz, front = -0.15, 0.064, -d / 2
        box("label", (0.16, 0.002, 0.08), (lx, front - 0.0011, lz), label, bevel=0.0008)
        cylinder("label seal", 0.028, 0.002, (lx - 0.045, front - 0.0025, lz), red, rotation=(90, 0, 0), bevel=0)
        sphere("label rabbit", 0.011, (lx - 0.045, front - 0.0035, lz - 0.007), fur, scale=(1, 0.2, 0.95))
        for side in (-1, 1):
            sphere("label ear", 0.0055, (lx - 0.045 + side * 0.005, front - 0.0035, lz + 0.011), fur,
                   scale=(0.8, 0.2, 2.2), rotation=(0, side * 12, 0))
        for k in range(3):
            box("label line", (0.07 - k * 0.015, 0.001, 0.007), (lx + 0.03 - k * 0.0075, front - 0.0025, lz + 0.02 - k * 0.02),
                ink, bevel=0)

    gap = 0.003
    length = d / 2 - gap

    def lid_flap(s, angle, taped):
        """The long flap of side s (-1 near, 1 far), folding about the outer
        top edge of its wall: at 0 it lies shut over the carton's mouth."""
        pivot = rig_at("lid flap", (0, s * d / 2, h + t), (angle, 0, 0))
        with on(pivot):
            box("lid flap", (w, length, t), (0, -s * length / 2, -t / 2), board, bevel=0.004)
            if taped:    # its half of the slit tape, along the seam
                box("lid flap tape", (w + 0.002, TAPE_WIDTH / 2, 0.002), (0, -s * (length - TAPE_WIDTH / 4), 0.0011),
                    tape, bevel=0.0005)

    with m.part("shut"):
        for s in (-1, 1):
            lid_flap(s, 0, taped=False)
        box("lid tape", (w + 0.002, TAPE_WIDTH, 0.002), (0, 0, h + t + 0.0011), tape, bevel=0.0005)
    with m.part("open"):
        # Slit along the seam: the near flap falls and hangs down the front,
        # the far one stands up behind, the short end flaps lift outwards.
        lid_flap(-1, 262, taped=True)
        lid_flap(1, -140, taped=True)
        end = (0.11, d - 2 * t - 0.004, t * 0.8)
        for s in (-1, 1):
            pivot = rig_at("end flap", (s * (w / 2 - t), 0, h - end[2]), (0, s * 120, 0))
            with on(pivot):
                box("end flap", end, (-s * end[0] / 2, 0, end[2] / 2), board, bevel=0.003)
        _packing(w - 2 * t, d - 2 * t, h)
        branch = rig_at("packed branch", (0.02, 0.0, h - 0.08), (0, 76, 0), 0.72)
        with on(branch):
            _branch()
    return m


def _packing(w, d, h):
    """Curls of shredded kraft paper, filling the carton nearly to its brim."""
    paper = M.plain("packing paper", (0.72, 0.5, 0.26), rough=0.85)
    rng = random.Random(5)
    for k in range(70):
        x0, y0 = rng.uniform(-w / 2, w / 2) * 0.85, rng.uniform(-d / 2, d / 2) * 0.8
        a = rng.uniform(0, math.pi)
        z0 = h - rng.uniform(0.04, 0.09)
        pts = []
        for j in range(9):
            s = (j - 4) * 0.022
            pts.append((max(-w / 2 + 0.01, min(w / 2 - 0.01, x0 + s * math.cos(a) + 0.012 * math.sin(j * 1.7 + k))),
                        max(-d / 2 + 0.01, min(d / 2 - 0.01, y0 + s * math.sin(a) + 0.012 * math.cos(j * 1.3 + k))),
                        z0 + 0.012 * math.sin(j * 2.1 + k * 0.7)))
        rod(f"packing {k}", pts, [0.009] * len(pts), paper, flat=0.25, normal=(0, 0, 1), segments=6)


def racket():
    """A table-tennis racket of the room's red rubber and light cedar, with its ball."""
    m = Model("racket", turn=(0, 28, -26))
    cedar = _room("light cedar")
    red = _room("rubber red")
    black = M.plain("rubber black", (0.04, 0.04, 0.045), rough=0.55)
    blade = [(0.155 * math.cos(a), 0.02 + 0.16 * math.sin(a)) for a in (2 * math.pi * k / 64 - math.pi / 2 for k in range(64))]
    # The rubbers stop short of the shoulder, where the handle's cheeks hold the blade.
    rubber = [(x * 0.975, max(z * 0.975, -0.105)) for x, z in blade]

    def handle_width(z):
        return 0.028 + 0.008 * ((-0.12 - z) / 0.24) ** 2

    with m.part("racket"):
        slab("racket blade", blade, 0.012, (0, 0, 0), cedar, bevel=0.003)
        slab("racket red", rubber, 0.008, (0, -0.01, 0), red, bevel=0.003)
        slab("racket black", rubber, 0.008, (0, 0.01, 0), black, bevel=0.003)
        slab("racket handle", _outline(handle_width, -0.37, -0.1), 0.05, (0, 0, 0), cedar, bevel=0.012)
        box("racket plate", (0.032, 0.002, 0.05), (0, -0.0255, -0.2), _gold(), bevel=0.001)
        sphere("racket ball", 0.045, (0.2, -0.05, -0.15), _room("ball white"))
    return m


def driver():
    """A screwdriver: a yellow handle with black grip bands, a steel shaft
    and a flat blade."""
    m = Model("driver", turn=(14, 52, 10))
    yellow = _room("truck paint")
    black = _room("cone foot")
    steel = _room("steel")
    with m.part("driver"):
        lathe("driver handle", [(0, 0), (0.03, 0), (0.039, 0.012), (0.042, 0.05), (0.04, 0.15), (0.034, 0.18),
                                (0.022, 0.2), (0.018, 0.21), (0, 0.212)], (0, 0, 0), yellow)
        for k in range(6):
            a = 2 * math.pi * k / 6
            box("grip ridge", (0.012, 0.012, 0.1), (0.039 * math.cos(a), 0.039 * math.sin(a), 0.1), black,
                rotation=(0, 0, math.degrees(a)), bevel=0.005)
        cylinder("driver ferrule", 0.019, 0.03, (0, 0, 0.215), steel, bevel=0.004)
        cylinder("driver shaft", 0.011, 0.3, (0, 0, 0.37), steel, bevel=0.002)
        slab("driver blade", [(-0.011, 0.515), (0.011, 0.515), (0.015, 0.555), (-0.015, 0.555)], 0.007, (0, 0, 0), steel,
             bevel=0.001)
    return m


def bonus():
    """The room's own little mischief-maker, turned to peek at the player."""
    m = Model("bonus", turn=(0, 0, -28))
    with m.part("rabbit"), Group([]):    # a kit prop hangs its pieces on its rig inside a group
        P.small_rabbit("bonus rabbit", (0, 0, 0))
    return m


def binoculars():
    """Toy binoculars: vermilion lacquer barrels with gold rims, black
    armour and eyecups, deep blue lenses towards the player."""
    m = Model("binoculars", turn=(98, 0, 32))
    body = M.lacquer("binocular lacquer", _lin(PALETTE["vermilion"]))
    rubber = M.plain("binocular rubber", (0.035, 0.035, 0.04), rough=0.6)
    glass = M.plain("lens glass", (0.03, 0.08, 0.25), rough=0.05, clearcoat=1.0)
    gold = _gold()
    with m.part("binoculars"):
        for s in (-1, 1):
            x = s * 0.078
            lathe("barrel", [(0, 0.02), (0.038, 0.02), (0.042, 0.06), (0.05, 0.09), (0.062, 0.12), (0.064, 0.3),
                             (0.066, 0.31), (0.056, 0.312), (0.054, 0.296), (0, 0.296)], (x, 0, 0), body)
            cylinder("armour", 0.0665, 0.1, (x, 0, 0.2), rubber, bevel=0.006)
            torus("objective rim", 0.061, 0.007, (x, 0, 0.31), gold)
            sphere("objective lens", 0.054, (x, 0, 0.296), glass, scale=(1, 1, 0.18))
            cylinder("eyecup", 0.036, 0.04, (x, 0, 0.0), rubber, bevel=0.008)
            sphere("eyepiece lens", 0.026, (x, 0, -0.02), glass, scale=(1, 1, 0.2))
        for z in (0.07, 0.25):
            box("bridge", (0.1, 0.03, 0.03), (0, 0, z), body, bevel=0.01)
        cylinder("focus wheel", 0.022, 0.05, (0, 0, 0.16), gold, rotation=(0, 90, 0), bevel=0.004)
    return m


def carrot():
    """The carrot from the button box on the desk (the kit's)."""
    m = Model("carrot", turn=(0, 52, 20))
    with m.part("carrot"):
        P.carrot("carrot")
    return m


def rice():
    """A red lacquer bowl heaped with cooked rice, every grain showing."""
    m = Model("rice", turn=(14, 0, 0))
    bowl = M.lacquer("bowl lacquer", (0.55, 0.05, 0.03))
    rice = _room("rice")
    rim_z, rim_r = 0.2, 0.175
    with m.part("rice"):
        lathe("rice bowl", [(0, 0.008), (0.068, 0.008), (0.072, 0.0), (0.082, 0.0), (0.084, 0.03), (0.14, 0.09),
                            (0.168, 0.16), (rim_r, rim_z), (0.168, 0.204), (0.16, 0.19), (0.13, 0.11), (0.07, 0.06),
                            (0, 0.055)], (0, 0, 0), bowl, segments=64)
        torus("bowl rim", rim_r - 0.003, 0.0045, (0, 0, rim_z + 0.001), _gold())
        centre, radius, height = Vector((0, 0, 0.17)), 0.163, 0.075
        sphere("rice heap", radius, centre, rice, scale=(1, 1, height / radius))
        rng = random.Random(11)
        placed = []
        for _ in range(420):
            a = rng.uniform(0, 2 * math.pi)
            v = math.acos(rng.uniform(0.05, 1.0))   # even over the dome's surface
            normal = Vector((math.sin(v) * math.cos(a) / radius, math.sin(v) * math.sin(a) / radius,
                             math.cos(v) / height)).normalized()
            point = centre + Vector((radius * math.sin(v) * math.cos(a), radius * math.sin(v) * math.sin(a), height * math.cos(v)))
            if point.z < rim_z - 0.004:
                continue
            turn = normal.to_track_quat("Z", "Y") @ Quaternion((0, 0, 1), rng.uniform(0, math.pi))
            placed.append((point - normal * 0.002, (0.013, 0.0065, 0.0058), turn))
        grains("rice grains", placed, rice)
    return m


def rice_paddle():
    """A wooden rice paddle with a few grains still on it."""
    m = Model("ricePaddle", turn=(8, 38, -14))
    # Its grain runs down the length, broad enough to read as wood.
    wood = M.wood("paddle wood", (0.62, 0.45, 0.25), (0.86, 0.7, 0.47))
    # An oval blade (centre, half-width, half-height) on a handle that
    # widens a little to its end; they meet where the oval is handle-wide.
    cz, rx, rz, neck, end = 0.17, 0.085, 0.16, 0.024, 0.3
    join = math.asin(neck / rx) - math.pi / 2
    arc = [(rx * math.cos(a), cz + rz * math.sin(a)) for a in
           (join + (math.pi - 2 * join) * k / 48 for k in range(49))]
    side = [(neck + 0.004 * k / 6, -end * k / 6) for k in range(6, -1, -1)]
    outline = side + arc + [(-x, z) for x, z in reversed(side)]

    with m.part("paddle"):
        slab("paddle", outline, 0.022, (0, 0, 0), wood, bevel=0.007)
        rng = random.Random(2)
        placed = [(Vector((rng.uniform(-0.04, 0.05), -0.012, rng.uniform(0.1, 0.26))), (0.013, 0.0058, 0.0065),
                   Quaternion((0, 1, 0), rng.uniform(0, math.pi))) for _ in range(6)]
        grains("paddle grains", placed, _room("rice"))
    return m


def mochi():
    """Three round white mochi of the room's offering, on a lacquer dish."""
    m = Model("mochi", turn=(6, 0, 18))
    dish = M.lacquer("dish lacquer", (0.55, 0.05, 0.03))
    soft = _room("mochi")
    with m.part("mochi"):
        lathe("mochi dish", [(0, 0), (0.16, 0), (0.17, 0.01), (0.26, 0.035), (0.265, 0.045), (0.25, 0.045),
                             (0.16, 0.025), (0, 0.022)], (0, 0, 0), dish, segments=64)
        torus("dish rim", 0.258, 0.005, (0, 0, 0.045), _gold())
        for x, y in ((-0.1, 0.02), (0.1, 0.02), (0.0, -0.085)):
            sphere("mochi", 0.11, (x, y, 0.022 + 0.06), soft, scale=(1, 1, 0.6))
        sphere("mochi top", 0.1, (0, -0.01, 0.2), soft, scale=(1, 1, 0.62))
    return m


def _branch():
    """The jewelled branch, as the room has it."""
    P.branch_pieces()


def horai_branch():
    m = Model("HoraiBallBranch", turn=(0, 14, 0))
    with m.part("branch"):
        _branch()
    return m


# The bow: a centreline in the x-z plane from its lower tip to its upper
# one, the grip a third of the way up, as a Japanese bow is held.
BOW_LENGTH = 1.0
GRIP = 1 / 3


def _bow_line(bend, flick, n=48):
    """The bow's centreline, `bend` deep at the grip, its tips flicking
    `flick` back towards the string's side."""
    pts = []
    for k in range(n + 1):
        s = k / n
        u = s / GRIP * 0.5 if s < GRIP else 0.5 + (s - GRIP) / (1 - GRIP) * 0.5
        tips = max(0.0, 1 - s / 0.1) ** 2 + max(0.0, 1 - (1 - s) / 0.1) ** 2
        pts.append(Vector((-bend * math.sin(math.pi * u) + flick * tips, 0, -BOW_LENGTH / 2 + s * BOW_LENGTH)))
    return pts


def _bow(name, bend, flick):
    """A bamboo bow along `_bow_line`: black bindings along its limbs, a
    vermilion grip, black lacquer tips. Answers its two tips."""
    cane = M.plain("bow bamboo", (0.78, 0.52, 0.24), rough=0.35, clearcoat=0.5)
    binding = _room("black lacquer")
    grip = M.plain("bow grip", _lin(PALETTE["vermilion"]), rough=0.7, sheen=0.4)
    line = _bow_line(bend, flick)
    n = len(line) - 1

    def radius(k):
        s = k / n
        return 0.022 * (1 - 0.45 * abs(s - GRIP) / (1 - GRIP))

    rod(name, line, [radius(k) for k in range(n + 1)], cane, flat=1.5)

    def wrap(label, s0, s1, mat, extra=0.0025):
        ks = range(round(s0 * n), round(s1 * n) + 1)
        rod(label, [line[k] for k in ks], [radius(k) + extra for k in ks], mat, flat=1.4)

    wrap(f"{name} grip", GRIP - 0.05, GRIP + 0.05, grip, 0.004)
    for s in (0.14, 0.22, 0.45, 0.6, 0.75, 0.86):
        wrap(f"{name} binding", s - 0.012, s + 0.012, binding)
    wrap(f"{name} lower tip", 0.0, 0.04, binding, 0.002)
    wrap(f"{name} upper tip", 0.96, 1.0, binding, 0.002)
    return line[0], line[-1]


def _arrow():
    """The player's arrow, as it lies in the desk drawer (the kit's)."""
    arrows.arrow("arrow")


def arrow():
    m = Model("arrow", turn=(28, -40, 16))
    with m.part("arrow"):
        _arrow()
    return m


def yumiya():
    """The bow unstrung (gently curved), braced with the shamisen's silk
    string, and with the arrow nocked: one framing for all three, since the
    close-up swaps them in place."""
    m = Model("yumiya", turn=(0, 44, 14))
    with m.part("relaxed"):
        _bow("bow relaxed", 0.1, 0.015)
    with m.part("braced"):
        low, high = _bow("bow braced", 0.17, 0.03)
    with m.part("string"):
        rod("bow string", [low, high], [0.0055, 0.0055], _silk(), normal=(0, 1, 0), segments=8)
    with m.part("arrow"):
        # Nocked on the string just above the grip, on the side towards the player.
        z = -BOW_LENGTH / 2 + GRIP * BOW_LENGTH + 0.06
        nocked = rig_at("nocked arrow", (low.x + 0.01, -0.028, z), (0, 0, 180))
        with on(nocked):
            _arrow()
    return m


def shamisen():
    """A shamisen: a dark wooden body faced with white skin, a long neck,
    three ivory pegs and three silk strings over an ivory bridge. Its
    second picture comes in close, the strings glowing and slack, lifted off
    their pegs, as they are about to come away."""
    m = Model("shamisen", turn=(4, 34, 18))
    wood = _room("dark wood")
    skin = _room("drum skin")
    ivory = M.plain("ivory", (0.9, 0.84, 0.68), rough=0.35, clearcoat=0.4)
    lit = M.glowing("string lit", (1.0, 0.5, 0.08), 1.1, base=(1.0, 0.7, 0.2))
    body_w, body_h, body_d = 0.22, 0.24, 0.09
    neck_y = -body_d / 2 + 0.012
    strings_x = (-0.009, 0.0, 0.009)
    with m.part("body"):
        box("shamisen body", (body_w, body_d, body_h), (0, 0, 0), wood, bevel=0.028)
        box("shamisen skin", (body_w - 0.03, 0.004, body_h - 0.03), (0, -body_d / 2 - 0.001, 0), skin, bevel=0.008)
        box("shamisen neck", (0.03, 0.024, 0.7), (0, neck_y, body_h / 2 + 0.35), wood, bevel=0.006)
        head = rig_at("shamisen head", (0, neck_y, body_h / 2 + 0.7), (-14, 0, 0))
        with on(head):
            box("shamisen head", (0.036, 0.03, 0.15), (0, 0, 0.075), wood, bevel=0.008)
            for z, side in ((0.035, 1), (0.075, -1), (0.115, 1)):
                lathe("peg", [(0, 0), (0.007, 0), (0.008, 0.05), (0.014, 0.075), (0.013, 0.09), (0, 0.095)],
                      (side * 0.01, 0, z), ivory, rotation=(0, side * 90, 0), segments=16)
        box("shamisen bridge", (0.04, 0.013, 0.01), (0, -body_d / 2 - 0.008, -0.07), ivory, bevel=0.003)
        box("shamisen tail", (0.03, 0.014, 0.02), (0, -body_d / 2 - 0.004, -body_h / 2 + 0.012), ivory, bevel=0.004)
        sphere("shamisen tassel", 0.014, (0, -body_d / 2 + 0.006, -body_h / 2 - 0.012), M.plain("tassel red", _lin(PALETTE["vermilion"])))
    top = body_h / 2 + 0.7

    def string_path(x, slack):
        bottom = Vector((x * 0.5, -body_d / 2 - 0.012, -body_h / 2 + 0.015))
        bridge = Vector((x * 1.3, -body_d / 2 - 0.0155, -0.07))
        neck_foot = Vector((x, neck_y - 0.015, body_h / 2 + 0.02))
        head_foot = Vector((x * 0.6, neck_y - 0.015, top))
        pts = [bottom, bridge]
        for k in range(1, 13):    # sagging away from the neck when slack
            u = k / 12
            p = neck_foot.lerp(head_foot, u)
            p.y -= slack * math.sin(math.pi * u) * (1 + 0.6 * x / 0.009)
            pts.append(p)
        return pts

    with m.part("strings"):
        for x in strings_x:
            tube("shamisen string", string_path(x, 0.0), 0.0016, _silk(), segments=8)
    with m.part("strings lifted"):
        for x in strings_x:
            tube("shamisen string lit", string_path(x, 0.03), 0.0034, lit, segments=8)
    with m.part("close"):
        # Not drawn: the part of the instrument the second picture frames.
        box("close frame", (body_w, body_d, body_h + 0.34), (0, 0, 0.17), None).hide_render = True
    return m


def string():
    """The silk string taken off the shamisen, wound into a loose coil
    with its end trailing."""
    m = Model("string", turn=(48, 0, 10))
    pts = []
    turns, n = 4.5, 260
    for k in range(n + 1):
        a = 2 * math.pi * turns * k / n
        r = 0.15 + 0.012 * math.sin(a * 0.5)
        drift = Vector((0.03 * math.cos(a * 0.13), 0.02 * math.sin(a * 0.17), 0.0))
        pts.append(Vector((r * math.cos(a), r * math.sin(a), 0.008 * math.sin(a * 2.3) + 0.01 * k / n)) + drift)
    end = pts[-1]
    for k in range(1, 16):    # the free end, curling away
        u = k / 15
        pts.append(end + Vector((0.09 * u + 0.04 * math.sin(u * 4), -0.28 * u, 0.01 * math.sin(u * 6))))
    with m.part("string"):
        tube("coiled string", pts, 0.0075, _silk(), segments=10)
        sphere("string knot", 0.013, pts[-1], _silk(), scale=(1.2, 1.4, 1))
    return m


def key():
    """The exit's key, the kit's own as it hangs in the room, with a cut end
    of the balloon's string still tied through its bow."""
    m = Model("key", turn=(0, -32, 22))
    cord = M.plain("string", (0.9, 0.88, 0.8))    # the balloon's string
    with m.part("key"):
        with Group([]):    # a kit prop hangs its pieces on its rig inside a group
            rig = P.brass_key("key", (0, 0, 0))
        # The bow is the key's highest piece; the string loops over its top.
        ring = _points([max(rig.children, key=lambda o: o.location.z)])
        bar = ring[:, 2].max() - (ring[:, 1].max() - ring[:, 1].min()) / 2
        loop = [(0.03, 0, bar + 0.075), (0.022, 0, bar + 0.068), (0.006, 0, bar + 0.055), (0, 0, bar + 0.04),
                (0, -0.012, bar + 0.008), (0, -0.009, bar - 0.007), (0, 0, bar - 0.011), (0, 0.009, bar - 0.007),
                (0, 0.012, bar + 0.008), (0, 0.004, bar + 0.03)]
        tube("key string", loop, 0.003, cord)
        sphere("key knot", 0.0062, (0, 0.002, bar + 0.033), cord, scale=(1.1, 1.1, 1.3))
    return m


def chopsticks():
    """A pair of the carrier's vermilion lacquer chopsticks, gold banded,
    their tips on a small cream chopstick rest."""
    m = Model("chopStick", turn=(30, 0, 36))
    red = _room("chopstick lacquer")
    black = _room("black lacquer")
    gold = _gold()
    rest = M.plain("rest glaze", _lin(PALETTE["paper_edge"]), rough=0.25, clearcoat=0.6)
    L = 0.6
    with m.part("chopsticks"):
        for y, spread in ((-0.026, -2.0), (0.026, 2.0)):
            # Tips raised on the rest, the tops lying on the table.
            stick = rig_at("chopstick", (-L / 2, y, 0.03), (0, 90 + 4.5, spread))
            with on(stick):
                lathe("chopstick", [(0, 0.0), (0.006, 0.002), (0.0068, 0.008), (0.014, 0.46), (0, 0.46)], (0, 0, 0), red)
                lathe("chopstick top", [(0, 0.46), (0.014, 0.46), (0.016, 0.59), (0.013, 0.6), (0, 0.601)], (0, 0, 0), black)
                for z in (0.46, 0.475):
                    cylinder("chopstick band", 0.0155, 0.007, (0, 0, z), gold, bevel=0.0015)
        sphere("rest", 0.03, (-L / 2 + 0.06, 0.0, 0.004), rest, scale=(0.9, 2.1, 0.7))
    return m


# ---- pictures ------------------------------------------------------------------

@dataclass
class Picture:
    """One file: which parts of a model it shows, and which it is framed on."""
    file: str
    model: str
    show: list
    fit: list = field(default_factory=list)
    cutter_path: bool = False   # frame the box so its tape runs under the close-up's cutter

    def fit_parts(self):
        return self.fit or self.show


MODELS = {f.__name__: f for f in (coin, ink, cutter, hanko, uchiwa, parcel, racket, driver, bonus, binoculars, carrot,
                                  rice, rice_paddle, mochi, horai_branch, yumiya, shamisen, string, arrow, key, chopsticks)}
BOW_PARTS = ["relaxed", "braced", "string", "arrow"]
BOX_PARTS = ["carton", "shut", "open"]
PICTURES = [
    Picture("coin.jpg", "coin", ["coin"]),
    Picture("ink.jpg", "ink", ["ink"]),
    Picture("cutter.jpg", "cutter", ["cutter"]),
    Picture("hanko.jpg", "hanko", ["hanko"]),
    Picture("uchiwa.jpg", "uchiwa", ["uchiwa"]),
    Picture("box.jpg", "parcel", ["carton", "shut"], BOX_PARTS, cutter_path=True),
    Picture("box_open.jpg", "parcel", ["carton", "open"], BOX_PARTS, cutter_path=True),
    Picture("racket.jpg", "racket", ["racket"]),
    Picture("driver.jpg", "driver", ["driver"]),
    Picture("bonus.jpg", "bonus", ["rabbit"]),
    Picture("binoculars.jpg", "binoculars", ["binoculars"]),
    Picture("carrot.jpg", "carrot", ["carrot"]),
    Picture("rice.jpg", "rice", ["rice"]),
    Picture("ricePaddle.jpg", "rice_paddle", ["paddle"]),
    Picture("mochi.jpg", "mochi", ["mochi"]),
    Picture("HoraiBallBranch.jpg", "horai_branch", ["branch"]),
    Picture("yumi.jpg", "yumiya", ["relaxed"], BOW_PARTS),
    Picture("shamisen.jpg", "shamisen", ["body", "strings"]),
    Picture("shamisen2.jpg", "shamisen", ["body", "strings lifted"], ["close"]),
    Picture("string.jpg", "string", ["string"]),
    Picture("arrow.jpg", "arrow", ["arrow"]),
    Picture("key.jpg", "key", ["key"]),
    Picture("chopStick.jpg", "chopsticks", ["chopsticks"]),
    Picture("yumiya.jpg", "yumiya", ["braced", "string"], BOW_PARTS),
    Picture("yumiya_arrow.jpg", "yumiya", ["braced", "string", "arrow"], BOW_PARTS),
]


# ---- the stage -------------------------------------------------------------------

def _world():
    """What metal and lacquer reflect: a dim warm glow above, the night's
    indigo below. It is never seen directly: the backdrop is added after."""
    world = bpy.data.worlds.new("item world")
    world.use_nodes = True
    tree = world.node_tree
    coord = tree.nodes.new("ShaderNodeTexCoord")
    sep = tree.nodes.new("ShaderNodeSeparateXYZ")
    tree.links.new(coord.outputs["Generated"], sep.inputs["Vector"])
    ramp = tree.nodes.new("ShaderNodeValToRGB")
    ramp.color_ramp.elements[0].position = 0.35
    ramp.color_ramp.elements[0].color = (*_lin(PALETTE["indigo_base"]), 1)
    ramp.color_ramp.elements[1].position = 0.75
    ramp.color_ramp.elements[1].color = (0.3, 0.2, 0.12, 1)
    span = tree.nodes.new("ShaderNodeMapRange")
    span.inputs["From Min"].default_value = -1.0
    tree.links.new(sep.outputs["Z"], span.inputs["Value"])
    tree.links.new(span.outputs["Result"], ramp.inputs["Fac"])
    tree.links.new(ramp.outputs["Color"], tree.nodes["Background"].inputs["Color"])
    bpy.context.scene.world = world


def _view_rotation():
    e = math.radians(ELEVATION)
    eye = Vector((0, -math.cos(e), math.sin(e)))
    return eye, (-eye).to_track_quat("-Z", "Y")


def _lights():
    """The room's three lights, turned to the camera: a large warm key from
    the lamp above and to the left, a warm fill from the right, and the
    night's indigo from behind, which outlines dark things against the
    dark backdrop."""
    _, turn = _view_rotation()
    head_on.turned_lights(turn, (
        ("key", (-1.6, 2.0, 2.2), 2.4, (1.0, 0.78, 0.55), 340),
        ("fill", (2.4, -0.4, 2.4), 2.8, (1.0, 0.86, 0.7), 130),
        ("rim", (1.4, 1.9, -2.6), 2.0, _lin(PALETTE["indigo_light"]), 520)))


def _camera():
    data = bpy.data.cameras.new("item eye")
    data.sensor_fit = "HORIZONTAL"
    data.sensor_width = 36.0
    data.clip_start = 0.05
    data.clip_end = 20.0
    cam = bpy.data.objects.new("item eye", data)
    bpy.context.scene.collection.objects.link(cam)
    eye, turn = _view_rotation()
    cam.location = eye * DISTANCE
    cam.rotation_euler = turn.to_euler()
    bpy.context.scene.camera = cam
    return cam


def _points(objects):
    """World positions of every vertex the objects render (modifiers applied)."""
    bpy.context.view_layer.update()
    deps = bpy.context.evaluated_depsgraph_get()
    out = []
    for obj in objects:
        if obj.type not in ("MESH", "CURVE", "FONT"):
            continue
        ev = obj.evaluated_get(deps)
        mesh = ev.to_mesh()
        co = np.empty(len(mesh.vertices) * 3)
        mesh.vertices.foreach_get("co", co)
        co = co.reshape(-1, 3)
        mw = np.array(ev.matrix_world)
        out.append(co @ mw[:3, :3].T + mw[:3, 3])
        ev.to_mesh_clear()
    return np.concatenate(out)


def _tangents(cam, pts):
    """Where points fall in the camera's view, as tangents of their angles."""
    inv = np.array(cam.matrix_world.inverted())
    local = pts @ inv[:3, :3].T + inv[:3, 3]
    return local[:, :2] / -local[:, 2:3]


def _place(model, fit_objects, yaw=0.0):
    """Turns the model to its side, then centres and scales it to REACH."""
    root = model.root
    root.location = (0, 0, 0)
    root.scale = (1, 1, 1)
    root.rotation_euler = Euler([math.radians(a) for a in model.turn])
    root.rotation_euler.rotate(Euler((0, 0, math.radians(yaw))))
    pts = _points(fit_objects)
    centre = (pts.min(axis=0) + pts.max(axis=0)) / 2
    s = REACH / np.linalg.norm(pts - centre, axis=1).max()
    root.scale = (s, s, s)
    root.location = Vector(-centre * s)
    bpy.context.view_layer.update()


def _frame(cam, tan):
    """Lens and shift that put the points' bounds in the middle, FILL wide."""
    lo, hi = tan.min(axis=0), tan.max(axis=0)
    scale = FILL * SIZE / (hi - lo).max()     # pixels per unit of tangent
    _set_lens(cam, scale, (lo + hi) / 2, (SIZE / 2, SIZE / 2))


def _set_lens(cam, scale, tan_at, pixel_at):
    """Lens and shift for `scale` pixels per unit of tangent, with the view
    direction `tan_at` landing on `pixel_at` (pixels, y up)."""
    cam.data.lens = scale * cam.data.sensor_width / SIZE
    cam.data.shift_x = (SIZE / 2 + scale * tan_at[0] - pixel_at[0]) / SIZE
    cam.data.shift_y = (SIZE / 2 + scale * tan_at[1] - pixel_at[1]) / SIZE


def _tape_ends(model):
    """The lid's seam, from end to end, in world space: the cutter's slit."""
    w, _, h = BOX_SIZE
    lift = h + BOX_WALL
    m = np.array(model.root.matrix_world)
    ends = np.array([(-w / 2, 0, lift), (w / 2, 0, lift)])
    return ends @ m[:3, :3].T + m[:3, 3]


def _frame_on_cutter(model, cam, fit_objects):
    """Turns the box until its seam lies along the cutter's path, then
    scales it so the path runs the seam with a margin at each end."""
    start, end = np.array(ui_layout.CUT_START, float), np.array(ui_layout.CUT_END, float)
    want = math.atan2(*(end - start)[::-1])

    def seam_angle(yaw):
        _place(model, fit_objects, yaw)
        a, b = _tangents(cam, _tape_ends(model))
        return math.atan2(*(b - a)[::-1])

    lo, hi = 0.0, 80.0    # the seam's far end turns away as the yaw grows
    for _ in range(30):
        mid = (lo + hi) / 2
        lo, hi = (mid, hi) if seam_angle(mid) < want else (lo, mid)
    seam_angle(lo)
    a, b = _tangents(cam, _tape_ends(model))
    margin = CUT_MARGIN
    scale = np.linalg.norm(end - start) / (np.linalg.norm(b - a) * (1 - 2 * margin))
    _set_lens(cam, scale, a + (b - a) * margin, start)
    for obj in fit_objects:
        if obj.type != "MESH":
            continue
        lo, hi = _pixel_bounds(cam, _points([obj]))
        if lo.min() < EDGE or hi.max() > SIZE - EDGE:
            raise SystemExit(f"items: with its seam under the cutter, the box's '{obj.name}' leaves the picture "
                             f"(it spans {lo.round()} to {hi.round()})")


def _pixel_bounds(cam, pts):
    """The points' bounds in the picture, in pixels, y up."""
    tan = _tangents(cam, pts)
    scale = SIZE * cam.data.lens / cam.data.sensor_width
    shift = np.array((cam.data.shift_x, cam.data.shift_y)) * SIZE
    px = SIZE / 2 + scale * tan - shift
    return px.min(axis=0), px.max(axis=0)


def _backdrop():
    """The lacquer well: the bar's well colour at the edges, warming to a
    lamp-lit indigo just above the middle."""
    y, x = np.mgrid[0:SIZE, 0:SIZE].astype(float)
    r = np.hypot((x - SIZE * 0.5) / (SIZE * 0.5), (y - SIZE * 0.44) / (SIZE * 0.5))
    t = np.clip(r / 1.25, 0, 1)
    t = t * t * (3 - 2 * t)
    centre, edge = _rgb(PALETTE["indigo_light"]) * 0.85, _rgb(PALETTE["indigo_base"])
    return centre * (1 - t[..., None]) + edge * t[..., None]


def _compose(render_path, out_path, backdrop):
    """The render over the backdrop, with the soft shadow the lamp above
    throws onto the lacquer, just below the thing."""
    item = Image.open(render_path).convert("RGBA")
    alpha = np.asarray(item.getchannel("A"), dtype=float) / 255
    shade = Image.fromarray((alpha * 255).astype(np.uint8)).filter(ImageFilter.GaussianBlur(16))
    drop = SIZE // 28
    shade = np.pad(np.asarray(shade, dtype=float) / 255, ((drop, 0), (0, 0)))[:SIZE]
    ground = backdrop * (1 - 0.55 * shade[..., None])
    rgb = np.asarray(item.convert("RGB"), dtype=float)
    out = ground * (1 - alpha[..., None]) + rgb * alpha[..., None]
    Image.fromarray(np.clip(out + 0.5, 0, 255).astype(np.uint8)).save(out_path, quality=JPEG_QUALITY, optimize=True)


def main(argv):
    draft = "--draft" in argv
    wanted = [a for a in argv if not a.startswith("--")]
    unknown = set(wanted) - {p.file for p in PICTURES}
    if unknown:
        raise SystemExit(f"items: no picture called {', '.join(sorted(unknown))}")
    pictures = [p for p in PICTURES if not wanted or p.file in wanted]

    stage.reset()
    stage.settings(DRAFT_SAMPLES if draft else FINAL_SAMPLES)
    scene = bpy.context.scene
    scene.render.resolution_x = scene.render.resolution_y = SIZE
    scene.render.film_transparent = True
    _world()
    _lights()
    cam = _camera()
    models = {name: MODELS[name]() for name in sorted({p.model for p in pictures})}
    backdrop = _backdrop()
    os.makedirs(OUT, exist_ok=True)

    with tempfile.TemporaryDirectory() as tmp:
        for pic in pictures:
            model = models[pic.model]
            shown = set(model.objects(pic.show))
            for obj in scene.objects:
                if obj.type in ("MESH", "CURVE", "FONT"):
                    obj.hide_render = obj not in shown
            fit_objects = model.objects(pic.fit_parts())
            if pic.cutter_path:
                _frame_on_cutter(model, cam, fit_objects)
            else:
                _place(model, fit_objects)
                _frame(cam, _tangents(cam, _points(fit_objects)))
            scene.render.filepath = os.path.join(tmp, "item.png")
            bpy.ops.render.render(write_still=True)
            _compose(scene.render.filepath, os.path.join(OUT, pic.file), backdrop)
            print(f"items: wrote {pic.file}", flush=True)


main(sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else [])
