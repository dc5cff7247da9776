"""The alcove's small things, made once: the writing brush and its
inkstone, a wooden rice paddle, a lacquered soba bowl with its noodles
heaped or eaten down to the last strands, and the rabbit's contented face.

Like the props, each is built round its own origin and hung on a rig.
"""
import math

from . import materials as M
from .emblems import digit
from .props import FUR, _hang, _mark, _rig
from .shapes import box, cylinder, slab, sphere, tube

BRUSH_LENGTH = 0.19   # from the tip of the hair to the end of the handle


def brush(name, location, rotation=(0, 0, 0), wet=False, parent=None):
    """A writing brush, its hair's tip at the origin and its bamboo handle
    up the rig's z. wet: only the tip soaked black with ink, a little
    fuller than the dry hair, to lay over it."""
    start = _mark()
    rig = _rig(name, location, 0, 1.0, parent)
    rig.rotation_euler = [math.radians(a) for a in rotation]
    if wet:
        ink = M.plain("wet ink", (0.005, 0.005, 0.008), rough=0.05, clearcoat=1.0)
        cylinder(f"{name}.wet", 0.0082, 0.034, (0, 0, 0.019), ink, radius2=0.0085, bevel=0.002, segments=24)
        sphere(f"{name}.wet point", 0.0042, (0, 0, 0.0035), ink, scale=(1, 1, 1.4))
        return _hang(rig, start)
    hair = M.plain("brush hair", (0.86, 0.8, 0.66), rough=0.9, sheen=0.4)
    cylinder(f"{name}.hair", 0.0065, 0.038, (0, 0, 0.021), hair, radius2=0.0078, bevel=0.002, segments=24)
    sphere(f"{name}.point", 0.0036, (0, 0, 0.003), hair, scale=(1, 1, 1.5))
    cylinder(f"{name}.ferrule", 0.0082, 0.012, (0, 0, 0.045), M.plain("ferrule", (0.12, 0.05, 0.03), rough=0.3, clearcoat=0.6),
             segments=24)
    bamboo = M.plain("bamboo", (0.72, 0.58, 0.32), rough=0.45, clearcoat=0.3)
    cylinder(f"{name}.handle", 0.0058, BRUSH_LENGTH - 0.05, (0, 0, 0.05 + (BRUSH_LENGTH - 0.05) / 2), bamboo, segments=24)
    for z in (0.09, 0.15):
        cylinder(f"{name}.node", 0.0064, 0.003, (0, 0, z), bamboo, bevel=0.001, segments=24)
    cylinder(f"{name}.end", 0.0066, 0.008, (0, 0, BRUSH_LENGTH), M.lacquer("brush end", (0.35, 0.05, 0.04)), segments=24)
    return _hang(rig, start)


def brush_rest(name, location, parent=None):
    """A small black rest with two notches' worth of hump for a brush
    lying across it."""
    start = _mark()
    rig = _rig(name, location, 0, 1.0, parent)
    stone = M.lacquer("black lacquer", (0.03, 0.02, 0.02))
    box(f"{name}.foot", (0.03, 0.05, 0.01), (0, 0, 0.005), stone, bevel=0.003)
    for dy in (-0.015, 0.015):
        sphere(f"{name}.hump", 0.009, (0, dy, 0.012), stone, scale=(1.2, 1, 1))
    return _hang(rig, start)


def inkstone(name, location, turn=0, parent=None):
    """A dark slate inkstone, its long side away from the writer, with a
    well at its far end and a grinding face before it."""
    start = _mark()
    rig = _rig(name, location, turn, 1.0, parent)
    stone = M.plain("inkstone", (0.07, 0.07, 0.08), rough=0.4)
    lip = M.plain("inkstone lip", (0.14, 0.14, 0.15), rough=0.4)
    box(f"{name}.stone", (0.09, 0.15, 0.018), (0, 0, 0.009), stone, bevel=0.004)
    for dx, dy, w, d in ((0, 0.07, 0.09, 0.01), (0, -0.07, 0.09, 0.01), (0.04, 0, 0.01, 0.15), (-0.04, 0, 0.01, 0.15)):
        box(f"{name}.rim", (w, d, 0.006), (dx, dy, 0.021), lip, bevel=0.002)
    return _hang(rig, start)


def ink_pool(name, location, turn=0, parent=None):
    """The wet ink in an inkstone's well and over its face, glossy black."""
    start = _mark()
    rig = _rig(name, location, turn, 1.0, parent)
    wet = M.plain("wet ink", (0.005, 0.005, 0.008), rough=0.05, clearcoat=1.0)
    sphere(f"{name}.well", 0.032, (0, 0.035, 0.0195), wet, scale=(1.1, 0.85, 0.06))
    sphere(f"{name}.face", 0.028, (0, -0.02, 0.0192), wet, scale=(1.15, 1.5, 0.04))
    return _hang(rig, start)


def rice_paddle(name, location, rotation=(0, 0, 0), scale=1.0, parent=None):
    """A wooden rice paddle standing on its handle's end at the origin,
    the broad oval blade up its z, a few grains of rice still on it."""
    start = _mark()
    rig = _rig(name, location, 0, scale, parent)
    rig.rotation_euler = [math.radians(a) for a in rotation]
    wood = M.wood("paddle wood", (0.62, 0.45, 0.25), (0.86, 0.7, 0.47))
    cz, rx, rz, neck, handle = 0.17, 0.06, 0.075, 0.014, 0.1
    join = math.asin(neck / rx) - math.pi / 2
    arc = [(rx * math.cos(a), cz + rz * math.sin(a)) for a in (join + (math.pi - 2 * join) * k / 40 for k in range(41))]
    side = [(neck + 0.003 * k / 6, handle * (1 - k / 6)) for k in range(6, -1, -1)]
    outline = side + arc + [(-x, z) for x, z in reversed(side)]
    slab(f"{name}.paddle", outline, 0.012, (0, 0, 0), wood, bevel=0.004)
    rice = M.plain("rice", (0.95, 0.94, 0.9), rough=0.5)
    for k, (x, z) in enumerate(((-0.02, 0.2), (0.015, 0.16), (0.028, 0.215), (-0.01, 0.14))):
        sphere(f"{name}.grain{k}", 0.0065, (x, -0.007, z), rice, scale=(1, 0.5, 0.6), rotation=(0, k * 40, 0))
    return _hang(rig, start)


BOWL_RADIUS = 0.09    # the bowl's rim
BOWL_HEIGHT = 0.065


def soba_bowl(name, location, parent=None):
    """A round lacquer bowl, black outside and vermilion at the rim, its
    broth standing a little below the rim."""
    start = _mark()
    rig = _rig(name, location, 0, 1.0, parent)
    black = M.lacquer("bowl lacquer", (0.05, 0.02, 0.02))
    red = M.lacquer("bowl rim", (0.55, 0.06, 0.03))
    cylinder(f"{name}.foot", 0.045, 0.012, (0, 0, 0.006), black, bevel=0.003)
    cylinder(f"{name}.body", 0.06, BOWL_HEIGHT - 0.012, (0, 0, 0.012 + (BOWL_HEIGHT - 0.012) / 2), black,
             radius2=BOWL_RADIUS, bevel=0.006)
    cylinder(f"{name}.rim", BOWL_RADIUS + 0.002, 0.006, (0, 0, BOWL_HEIGHT - 0.001), red, bevel=0.002)
    broth = M.plain("soba broth", (0.16, 0.07, 0.03), rough=0.1, clearcoat=0.8)
    cylinder(f"{name}.broth", BOWL_RADIUS - 0.006, 0.004, (0, 0, BOWL_HEIGHT + 0.004), broth, bevel=0.001)
    return _hang(rig, start)


NOODLE = (0.5, 0.4, 0.3)   # buckwheat, as the keypad's digits are drawn


def soba_heap(name, location, parent=None):
    """A full helping of buckwheat noodles heaped in the bowl, strands
    curling over one another, with a sprinkle of green onion."""
    start = _mark()
    rig = _rig(name, location, 0, 1.0, parent)
    noodle = M.plain("soba", NOODLE, rough=0.8)
    top = BOWL_HEIGHT + 0.006
    sphere(f"{name}.heap", BOWL_RADIUS - 0.01, (0, 0, top), noodle, scale=(1, 1, 0.28))
    for k in range(9):
        a0 = k * 2.3
        r = 0.02 + 0.006 * (k % 4)
        points = [(r * math.cos(a0 + t / 6) + 0.01 * math.cos(k), r * math.sin(a0 + t / 6) + 0.01 * math.sin(k * 1.7),
                   top + 0.021 - 0.0004 * abs(t - 7)) for t in range(15)]
        tube(f"{name}.strand{k}", points, 0.0024, noodle, segments=8)
    onion = M.plain("green onion", (0.35, 0.6, 0.2), rough=0.6)
    for k in range(6):
        a = k * 1.1
        cylinder(f"{name}.onion{k}", 0.004, 0.003, (0.03 * math.cos(a), 0.03 * math.sin(a), top + 0.026), onion, bevel=0.001,
                 segments=12)
    return _hang(rig, start)


def soba_left(name, location, digits, parent=None):
    """What is left once the bowl has been eaten: a few strands lying in
    the broth as digits, in the round strokes of the keypad's digits,
    upright to someone looking down into the bowl from the front."""
    start = _mark()
    rig = _rig(name, location, 0, 1.0, parent)
    noodle = M.plain("soba", NOODLE, rough=0.8)
    size, pitch = 0.042, 0.036
    z = BOWL_HEIGHT + 0.0085
    for k, d in enumerate(digits):
        x = (k - (len(digits) - 1) / 2) * pitch
        digit(f"{name}.{k}", int(d), (x, 0, z), size, noodle, thickness=0.13, across=(1, 0, 0), up=(0, 1, 0))
    return _hang(rig, start)


def happy_face(name, location, turn=0, scale=1.0, parent=None):
    """Over a sitting rabbit of the same place, turn and scale: its eyes
    shut in two content arcs, and its cheeks flushed deeper."""
    start = _mark()
    rig = _rig(name, location, turn, scale, parent)
    fur = M.plain("fur", FUR, rough=0.8, sheen=0.6)
    line = M.plain("face line", (0.18, 0.08, 0.06), rough=0.6)
    blush = M.plain("blush", (0.95, 0.42, 0.5), rough=0.7)
    head_y, head_z = -0.035, 0.13 * 1.15 + 0.06   # as the sitting rabbit's head
    for s in (-1, 1):
        ex, ey, ez = s * 0.034, head_y - 0.066, head_z + 0.012
        sphere(f"{name}.lid{s}", 0.0138, (ex, ey + 0.0008, ez), fur)
        arc = [(ex + 0.012 * math.cos(a), ey - 0.0135, ez - 0.003 + 0.009 * math.sin(a))
               for a in (math.pi * k / 10 for k in range(11))]
        tube(f"{name}.arc{s}", arc, 0.0022, line, segments=8, normal=(0, 1, 0))
        sphere(f"{name}.blush{s}", 0.016, (s * 0.047, head_y - 0.06, head_z - 0.021), blush, scale=(1, 0.45, 0.7))
    return _hang(rig, start)
