"""Props made once and placed many times: the rabbit and its poses, the
cushion, the offering stand, doors, drawers, lanterns, bottles, a rain
doll and a lock's tile, the balloon with the key, the princess and the
carrot.

Each prop is built around its own origin (on the floor, facing -y, towards
the player) and hung on a rig, an empty that places, turns and scales it.
"""
import math
import random

from . import materials as M
from .shapes import bounds, box, cylinder, empty, lathe, parent_all, rod, sphere, torus, tube, _current

FUR = (0.93, 0.92, 0.9)


def _rig(name, location, turn, scale, parent):
    rig = empty(name, location, (0, 0, turn))
    rig.scale = (scale, scale, scale)
    if parent is not None:
        rig.parent = parent
    return rig


def _hang(rig, start):
    """Hangs every object made since `start` on the rig."""
    made = _current[-1][start:] if _current else []
    parent_all([o for o in made if o is not rig], rig)
    return rig


def _mark():
    return len(_current[-1]) if _current else 0


def rabbit(name, location, turn=0, scale=1.0, pose="sit", parent=None, lantern=None):
    """A round white rabbit about 0.3 m tall at scale 1.

    pose: "sit" (loaf-like, ears up), "stand" (upright, paws out, for
    pounding and carrying), "gaze" (sitting, head tipped up at the moon).
    lantern: None, "lit" or "dark": a paper lantern held in front.
    """
    start = _mark()
    rig = _rig(name, location, turn, scale, parent)
    fur = M.plain("fur", FUR, rough=0.8, sheen=0.6)
    pink = M.plain("ear pink", (0.95, 0.55, 0.6), rough=0.7)
    eye = M.plain("rabbit eye", (0.5, 0.02, 0.04), rough=0.2)
    upright = pose == "stand"
    body_h = 0.17 if upright else 0.13
    sphere(f"{name}.body", 0.1, (0, 0, body_h * 0.62), fur, scale=(1.0, 0.95, body_h / 0.1 * 0.62 + 0.2))
    tip = 0.08 if pose == "gaze" else 0.0
    head_z = body_h * 1.15 + 0.06
    head_y = -0.035 if not upright else -0.01
    sphere(f"{name}.head", 0.075, (0, head_y, head_z), fur, scale=(1.05, 1.0, 0.95))
    for side in (-1, 1):
        ear_z = head_z + 0.1
        sphere(f"{name}.ear{side}", 0.03, (side * 0.032, head_y + 0.01 + tip * 0.3, ear_z), fur,
               scale=(0.75, 0.45, 2.4), rotation=(-12 + tip * 200, side * 12, 0))
        sphere(f"{name}.inner{side}", 0.019, (side * 0.032, head_y - 0.003 + tip * 0.3, ear_z + 0.004), pink,
               scale=(0.7, 0.35, 2.6), rotation=(-12 + tip * 200, side * 12, 0))
        sphere(f"{name}.eye{side}", 0.012, (side * 0.034, head_y - 0.066, head_z + 0.012 + tip * 0.08), eye)
        sphere(f"{name}.cheek{side}", 0.013, (side * 0.045, head_y - 0.058, head_z - 0.02), pink, scale=(1, 0.5, 0.7))
        paw_z = body_h * 0.9 if upright else 0.025
        paw_y = -0.09 if upright else -0.07
        sphere(f"{name}.paw{side}", 0.025, (side * 0.05, paw_y, paw_z), fur, scale=(0.9, 1.2, 0.8))
        sphere(f"{name}.foot{side}", 0.03, (side * 0.06, -0.03, 0.02), fur, scale=(0.9, 1.7, 0.6))
    sphere(f"{name}.nose", 0.008, (0, head_y - 0.074, head_z - 0.008), pink)
    sphere(f"{name}.tail", 0.035, (0, 0.1, 0.05), fur)
    if lantern:
        paper_lantern(f"{name}.lantern", (0, -0.13, body_h * 0.75), 0.05, lit=lantern == "lit", parent=rig)
    return _hang(rig, start)


def paper_lantern(name, location, radius, lit=True, parent=None):
    """A round paper lantern with lacquered caps; lit ones glow warm."""
    start = _mark()
    rig = _rig(name, location, 0, 1.0, parent)
    shade = M.glowing("lantern lit", (1.0, 0.55, 0.2), 4.0, base=(1.0, 0.8, 0.5)) if lit else M.paper(
        "lantern dark", (0.85, 0.8, 0.7), glow=0.0)
    sphere(f"{name}.shade", radius, (0, 0, 0), shade, scale=(1, 1, 1.15))
    for z in (-1, 1):
        cylinder(f"{name}.cap{z}", radius * 0.45, radius * 0.18, (0, 0, z * radius * 1.12), M.lacquer("black lacquer", (0.03, 0.02, 0.02)))
    return _hang(rig, start)


def cushion(name, location, turn=0, scale=1.0, colour=(0.6, 0.12, 0.1), parent=None):
    """A square floor cushion, plump and tufted in the middle."""
    start = _mark()
    rig = _rig(name, location, turn, scale, parent)
    cloth = M.plain(f"cushion {colour}", colour, rough=0.85, sheen=0.5)
    box(f"{name}.pad", (0.55, 0.55, 0.09), (0, 0, 0.05), cloth, bevel=0.04)
    sphere(f"{name}.tuft", 0.02, (0, 0, 0.1), M.plain("tassel", (0.85, 0.65, 0.2)))
    return _hang(rig, start)


def offering_stand(name, location, turn=0, scale=1.0, dumplings=0, parent=None):
    """A small cedar stand for offerings, with a pyramid of rice dumplings."""
    start = _mark()
    rig = _rig(name, location, turn, scale, parent)
    wood = M.wood("light cedar", (0.6, 0.42, 0.24), (0.82, 0.64, 0.42))
    box(f"{name}.foot", (0.14, 0.14, 0.1), (0, 0, 0.05), wood, bevel=0.008)
    box(f"{name}.tray", (0.22, 0.22, 0.025), (0, 0, 0.112), wood, bevel=0.006)
    rim = 0.2
    for i, (dx, dy, w, d) in enumerate(((0, rim / 2, rim, 0.012), (0, -rim / 2, rim, 0.012),
                                        (rim / 2, 0, 0.012, rim), (-rim / 2, 0, 0.012, rim))):
        box(f"{name}.rim{i}", (w, d, 0.03), (dx, dy, 0.135), wood, bevel=0.003)
    mochi = M.plain("mochi", (0.97, 0.96, 0.92), rough=0.5, sheen=0.3)
    placed = 0
    for layer, count in enumerate((3, 2, 1)):
        span = [(-1, -1), (1, -1), (0, 1)] if count == 3 else [(-0.5, 0), (0.5, 0)] if count == 2 else [(0, 0)]
        for dx, dy in span:
            if placed >= dumplings:
                break
            sphere(f"{name}.mochi{placed}", 0.035, (dx * 0.04, dy * 0.035, 0.16 + layer * 0.05), mochi, scale=(1, 1, 0.85))
            placed += 1
    return _hang(rig, start)


def sliding_panel(name, location, size, frame_mat, face_mat, parent=None, turn=0):
    """A fusuma-like panel: a lacquered frame round a paper or cloth face."""
    start = _mark()
    rig = _rig(name, location, turn, 1.0, parent)
    w, t, h = size
    box(f"{name}.face", (w - 0.04, t * 0.6, h - 0.04), (0, 0, h / 2), face_mat, bevel=0.003)
    for i, (dx, dz, bw, bh) in enumerate(((-(w - 0.025) / 2, h / 2, 0.025, h), ((w - 0.025) / 2, h / 2, 0.025, h),
                                          (0, 0.0125, w, 0.025), (0, h - 0.0125, w, 0.025))):
        box(f"{name}.frame{i}", (bw, t, bh), (dx, 0, dz), frame_mat, bevel=0.006)
    cylinder(f"{name}.pull", 0.018, 0.006, (w / 2 - 0.08, -t / 2 - 0.002, h * 0.5), M.brass(), rotation=(90, 0, 0))
    return _hang(rig, start)


def drawer(name, location, size, out=0.0, mat=None, parent=None, knob=True):
    """A drawer box of `size` (w, d, h) in a carcass face at y = 0, pulled out by `out` m."""
    start = _mark()
    rig = _rig(name, (location[0], location[1] - out, location[2]), 0, 1.0, parent)
    w, d, h = size
    mat = mat or M.wood("cedar")
    box(f"{name}.front", (w, 0.02, h), (0, -0.01, h / 2), mat, bevel=0.005)
    box(f"{name}.bottom", (w - 0.03, d, 0.012), (0, d / 2, 0.02), mat, bevel=0.003)
    for sx in (-1, 1):
        box(f"{name}.side{sx}", (0.012, d, h * 0.75), (sx * (w / 2 - 0.02), d / 2, h * 0.4), mat, bevel=0.003)
    if knob:
        cylinder(f"{name}.knob", 0.018, 0.02, (0, -0.03, h / 2), M.brass(), rotation=(90, 0, 0))
    return _hang(rig, start)


# The five colours of the bottle lock, each with the pattern that marks it
# wherever the colour is part of a clue: the label of its bottle before the
# back wall's screens, the faces of its pair of sliding panels on the right
# wall. So the clue never rests on colour alone. In the order of the bottle
# pictures fusuma_bottle1 to 5: name -> (glaze, pattern).
LOCK_COLOURS = {
    "blue": ((0.12, 0.3, 0.75), "waves"),
    "red": ((0.8, 0.12, 0.1), "checks"),
    "purple": ((0.4, 0.15, 0.55), "dots"),
    "green": ((0.15, 0.55, 0.22), "rings"),
    "yellow": ((0.95, 0.75, 0.12), "stripes"),
}


def lock_bottle(name, colour_name, location, scale=1.0, parent=None):
    """The bottle of one of the lock's colours, its pattern on the label."""
    colour, pattern = LOCK_COLOURS[colour_name]
    return bottle(name, location, colour, pattern, scale, parent)


def bottle(name, location, colour, pattern, scale=1.0, parent=None):
    """A glazed sake bottle in one colour, its paper label printed with the
    pattern that marks that colour (so the colour is never the only clue)."""
    start = _mark()
    rig = _rig(name, location, 0, scale, parent)
    glaze = M.plain(f"glaze {pattern}", colour, rough=0.22, clearcoat=0.6)
    lathe(f"{name}.body", [(0, 0), (0.055, 0.0), (0.062, 0.02), (0.066, 0.08), (0.05, 0.15), (0.022, 0.2),
                           (0.018, 0.25), (0.024, 0.262), (0.0, 0.264)], (0, 0, 0), glaze)
    label_paper = M.plain("label paper", (0.95, 0.92, 0.82), rough=0.9)
    box(f"{name}.label", (0.096, 0.01, 0.094), (0, -0.064, 0.08), label_paper, bevel=0.003)
    ink = M.plain(f"label ink {pattern}", tuple(c * 0.6 for c in colour), rough=0.6)
    label_pattern(f"{name}.mark", pattern, (0, -0.0705, 0.08), 0.08, ink)
    return _hang(rig, start)


def label_pattern(name, pattern, centre, size, ink):
    """Small raised marks on a label or a panel, one kind a colour:
    "dots", "waves", "stripes", "checks" or "rings"."""
    x0, y, z0 = centre
    s = size
    if pattern == "dots":
        for dx, dz in ((-0.25, 0.22), (0.25, 0.22), (0, -0.22)):
            cylinder(f"{name}.dot", s * 0.15, 0.004, (x0 + dx * s, y, z0 + dz * s), ink, rotation=(90, 0, 0))
    elif pattern == "waves":
        # Two bold wavy lines across: open curves, so that even a few
        # pixels wide they never read as the closed "rings".
        for k in (-1, 1):
            points = [(x0 + (t / 12 - 0.5) * s * 0.9, y, z0 + k * s * 0.2 + s * 0.11 * math.sin(t / 12 * 3 * math.pi))
                      for t in range(13)]
            tube(f"{name}.wave{k}", points, s * 0.08, ink)
    elif pattern == "stripes":
        for k in range(3):
            box(f"{name}.stripe{k}", (s * 0.9, 0.004, s * 0.12), (x0, y, z0 + (k - 1) * s * 0.3), ink, rotation=(0, 35, 0), bevel=0.001)
    elif pattern == "checks":
        for i in range(2):
            for j in range(2):
                if (i + j) % 2 == 0:
                    box(f"{name}.check{i}{j}", (s * 0.4, 0.004, s * 0.4), (x0 + (i - 0.5) * s * 0.4, y, z0 + (j - 0.5) * s * 0.4), ink, bevel=0.001)
    elif pattern == "rings":
        torus(f"{name}.ring", s * 0.3, s * 0.085, (x0, y, z0), ink, rotation=(90, 0, 0))
        cylinder(f"{name}.ringdot", s * 0.1, 0.004, (x0, y, z0), ink, rotation=(90, 0, 0))


def lock_tile(name, location, size, parent=None):
    """A square glazed tile of a toggle lock, `size` across, standing face
    to -y: white, and glowing a little so that it stays white in the
    night's light and takes the lock's tint cleanly."""
    start = _mark()
    rig = _rig(name, location, 0, 1.0, parent)
    glaze = M.glowing("lock tile glaze", (1.0, 1.0, 1.0), 0.35, base=(0.95, 0.95, 0.95))
    box(f"{name}.tile", (size, 0.012, size), (0, 0, 0), glaze, bevel=size * 0.18)
    return _hang(rig, start)


def balloon(name, location, string=True, key=True, parent=None):
    """A red balloon; hanging from its string, the key that opens the exit."""
    start = _mark()
    rig = _rig(name, location, 0, 1.0, parent)
    rubber = M.plain("balloon", (0.85, 0.08, 0.08), rough=0.25, clearcoat=0.8)
    sphere(f"{name}.skin", 0.17, (0, 0, 0), rubber, scale=(1, 1, 1.18))
    cylinder(f"{name}.knot", 0.02, 0.03, (0, 0, -0.21), rubber, radius2=0.008)
    if string:
        drop = 0.62
        tube(f"{name}.string", [(0, 0, -0.22), (0.03, -0.01, -0.22 - drop * 0.35), (-0.02, 0, -0.22 - drop * 0.7),
                                (0, 0, -0.22 - drop)], 0.004, M.plain("string", (0.9, 0.88, 0.8)))
        if key:
            _key_pieces(name, -0.22 - drop - 0.045)
    return _hang(rig, start)


def brass_key(name, location, rotation=(0, 0, 0), parent=None):
    """The key that opens the exit, alone: its bow round `location`, the
    shank running down its rig's -z, the bit sticking out towards +x."""
    start = _mark()
    rig = empty(name, location, rotation)
    rig.parent = parent
    _key_pieces(name, 0.0)
    return _hang(rig, start)


def _key_pieces(name, z):
    """The key's brass, its bow at height z on the rig being built: a bold
    ring and a long shank with a two-toothed bit, so that it reads as a key
    even small, hanging from the balloon across the room."""
    gold = M.brass()
    torus(f"{name}.bow", 0.04, 0.011, (0, 0, z), gold, rotation=(90, 0, 0))
    box(f"{name}.collar", (0.026, 0.02, 0.016), (0, 0, z - 0.054), gold, bevel=0.004)
    box(f"{name}.shank", (0.016, 0.016, 0.13), (0, 0, z - 0.12), gold, bevel=0.004)
    box(f"{name}.bit", (0.036, 0.012, 0.022), (0.024, 0, z - 0.168), gold, bevel=0.003)
    box(f"{name}.tooth", (0.026, 0.012, 0.014), (0.019, 0, z - 0.136), gold, bevel=0.003)


def princess(name, location, turn=0, scale=1.0, leaf=False, shamisen=False, parent=None):
    """The princess in a layered robe, kneeling. With the leaf on her head
    she is the raccoon dog in disguise (its round ears show in her hair)."""
    start = _mark()
    rig = _rig(name, location, turn, scale, parent)
    robe = M.plain("robe", (0.78, 0.16, 0.3), rough=0.6, sheen=0.4)
    under = M.plain("under robe", (0.95, 0.85, 0.55), rough=0.6)
    skin = M.plain("skin", (0.98, 0.85, 0.74), rough=0.6)
    hair = M.plain("hair", (0.04, 0.03, 0.04), rough=0.35)
    lathe(f"{name}.robe", [(0, 0), (0.2, 0.0), (0.19, 0.1), (0.13, 0.26), (0.08, 0.36), (0.0, 0.38)], (0, 0, 0), robe)
    lathe(f"{name}.collar", [(0, 0.3), (0.09, 0.3), (0.075, 0.36), (0.0, 0.37)], (0, -0.012, 0), under)
    head_z = 0.46
    sphere(f"{name}.head", 0.085, (0, 0, head_z), skin)
    sphere(f"{name}.hair", 0.095, (0, 0.02, head_z + 0.015), hair, scale=(1.02, 0.95, 1.0))
    box(f"{name}.fall", (0.17, 0.05, 0.32), (0, 0.07, 0.32), hair, bevel=0.02)
    for side in (-1, 1):
        sphere(f"{name}.eye{side}", 0.01, (side * 0.03, -0.079, head_z + 0.005), hair, scale=(1.2, 0.6, 0.7))
        sphere(f"{name}.blush{side}", 0.014, (side * 0.045, -0.072, head_z - 0.02), M.plain("blush", (0.98, 0.6, 0.6)), scale=(1, 0.4, 0.7))
        sphere(f"{name}.sleeve{side}", 0.07, (side * 0.14, -0.06, 0.2), robe, scale=(0.7, 1.0, 1.3))
    if leaf:
        fur = M.plain("raccoon fur", (0.45, 0.3, 0.16), rough=0.8)
        for side in (-1, 1):
            sphere(f"{name}.raccoon ear{side}", 0.025, (side * 0.065, 0.0, head_z + 0.085), fur, scale=(1, 0.6, 0.9))
        green = M.plain("leaf", (0.2, 0.55, 0.15), rough=0.5)
        sphere(f"{name}.leaf", 0.06, (0, 0.0, head_z + 0.11), green, scale=(0.6, 1.0, 0.12), rotation=(0, 20, 30))
    if shamisen:
        _shamisen_pieces(name)
    return _hang(rig, start)


def held_shamisen(name, location, turn=0, scale=1.0, parent=None):
    """The shamisen alone, where the princess placed with the same
    location, turn and scale holds it: a part of its own, to be taken."""
    start = _mark()
    rig = _rig(name, location, turn, scale, parent)
    _shamisen_pieces(name)
    return _hang(rig, start)


def _shamisen_pieces(name):
    """The shamisen held across her lap: a square drum faced with skin, a
    long neck up to her left shoulder, its head bent back with three pegs,
    and three strings from the pegs down over a bridge on the skin."""
    neck = M.wood("dark wood", (0.12, 0.06, 0.03), (0.28, 0.15, 0.07))
    box(f"{name}.drum", (0.12, 0.035, 0.11), (0.03, -0.19, 0.2), M.plain("drum skin", (0.95, 0.92, 0.85)), rotation=(0, -30, 0), bevel=0.012)
    box(f"{name}.neck", (0.018, 0.018, 0.36), (-0.09, -0.19, 0.38), neck, rotation=(0, -30, 0), bevel=0.005)
    # Up the neck, tipped -30 degrees about y like it.
    t = math.radians(-30)

    def along(d, out=0.0):
        """A point `d` m up the neck from its middle, `out` m in front of it."""
        return (-0.09 + d * math.sin(t), -0.19 - out, 0.38 + d * math.cos(t))

    box(f"{name}.head", (0.026, 0.03, 0.07), along(0.21, -0.008), neck, rotation=(-18, -30, 0), bevel=0.006)
    ivory = M.plain("peg ivory", (0.92, 0.88, 0.76), rough=0.4)
    for k, d in enumerate((0.19, 0.215, 0.24)):
        x, y, z = along(d, -0.008)
        cylinder(f"{name}.peg{k}", 0.005, 0.07, (x, y, z), ivory, rotation=(0, 60, 0), bevel=0.0015)
    silk = M.plain("shamisen silk", (0.96, 0.9, 0.62), rough=0.5)
    bridge = (0.03 - 0.03 * math.sin(t), -0.19 - 0.021, 0.2 - 0.03 * math.cos(t))
    box(f"{name}.bridge", (0.03, 0.006, 0.008), bridge, ivory, rotation=(0, -30, 0), bevel=0.001)
    for k in (-1, 0, 1):
        top = along(0.18, 0.011)
        tube(f"{name}.string{k}", [(top[0] + k * 0.004, top[1], top[2]), (bridge[0] + k * 0.006, bridge[1] - 0.004, bridge[2])],
             0.0009, silk, segments=6)


def small_rabbit(name, location, turn=0, parent=None):
    """One of the eight little mischief-makers that hide after the first
    escape: a rabbit half the size, with a vermilion scarf."""
    rig = rabbit(name, location, turn, 0.55, pose="sit", parent=parent)
    start = _mark()
    scarf = M.plain("scarf", (0.9, 0.25, 0.1), rough=0.7)
    torus(f"{name}.scarf", 0.075, 0.018, (0, -0.01, 0.15), scarf)
    return _hang(rig, start)


def carrot(name, location=(0, 0, 0), rotation=(0, 0, 0), scale=1.0, parent=None):
    """A carrot 0.45 m long at scale 1, from its tip at the origin up its
    rig's z: the room's orange, faintly ringed, with a frilly green top."""
    start = _mark()
    rig = empty(name, location, rotation)
    rig.scale = (scale, scale, scale)
    if parent is not None:
        rig.parent = parent
    green = M.plain("leafy", (0.25, 0.6, 0.2))
    profile = [(0, 0), (0.008, 0.008)]
    for k in range(1, 25):
        z = 0.42 * k / 24
        ring = 0.965 if k % 3 == 0 else 1.0    # the faint rings round a carrot
        r = 0.075 * (z / 0.42) ** 0.7 * ring
        profile.append((max(r, 0.01), z + 0.008))
    profile += [(0.068, 0.435), (0.05, 0.448), (0, 0.452)]
    rng = random.Random(3)
    lathe(f"{name}.root", profile, (0, 0, 0), M.plain("carrot", (0.95, 0.45, 0.08), rough=0.6))
    cylinder(f"{name}.crown", 0.03, 0.02, (0, 0, 0.455), green, bevel=0.006)
    for k in range(5):
        a = 2 * math.pi * k / 5 + 0.3
        lean = 0.35 + 0.25 * (k % 2)
        stalk = [(math.cos(a) * lean * s * 0.3, math.sin(a) * lean * s * 0.3, 0.45 + s * 0.26 - s * s * 0.06) for s in
                 (j / 6 for j in range(7))]
        rod(f"{name}.stalk", stalk, [0.008 - 0.0008 * j for j in range(7)], green, segments=8)
        for j in range(3, 7):
            x, y, z = stalk[j]
            sphere(f"{name}.leaf", 0.028, (x, y, z), green, scale=(1.2, 0.35, 0.6),
                   rotation=(rng.uniform(-40, 40), rng.uniform(-30, 30), math.degrees(a) + 90))
    return _hang(rig, start)


def rain_doll(name, top, drop=0.12, upside_down=False, scale=1.0, parent=None):
    """A paper-and-cloth rain doll hung on a string from `top`: a round
    head with a face and a skirt of cloth. Upright it asks for fine
    weather; hung upside down, head below its skirt, it asks for rain, so
    the two differ in outline as well as in the face's way up."""
    cloth = M.plain("doll cloth", (0.96, 0.95, 0.92), rough=0.85, sheen=0.4)
    ink = M.plain("doll ink", (0.06, 0.05, 0.05), rough=0.6)
    string = M.plain("doll string", (0.75, 0.15, 0.1), rough=0.7)
    # The string is drawn where it hangs, in the parent's space: hung on the
    # doll's rig it would be carried off by the rig's place and turn.
    x, y, z = top
    cord = tube(f"{name}.string", [(x, y, z), (x, y, z - drop * scale)], 0.003, string)
    if parent is not None:
        cord.parent = parent
    start = _mark()
    # The doll hangs from the tie at its neck when upright, from the hem's
    # middle when upside down; built round the tie, head up.
    rig = _rig(name, (x, y, z - drop * scale), 0, scale, parent)
    rig.rotation_euler[1] = math.pi if upside_down else 0.0
    # The neck: below the string's end by the head when upright; above it
    # by the skirt when the doll is turned over, so that its hem hangs there.
    hang = 0.08 if upside_down else -0.08
    sphere(f"{name}.head", 0.045, (0, 0, hang + 0.035), cloth)
    lathe(f"{name}.skirt", [(0, -0.005), (0.018, -0.005), (0.035, -0.03), (0.05, -0.065), (0.054, -0.08),
                            (0.0, -0.076)], (0, 0, hang + 0.0), cloth)
    torus(f"{name}.tie", 0.017, 0.004, (0, 0, hang - 0.004), string)
    for side in (-1, 1):
        sphere(f"{name}.eye{side}", 0.0065, (side * 0.016, -0.041, hang + 0.045), ink, scale=(1, 0.5, 1.2))
    tube(f"{name}.smile", [(-0.014, -0.042, hang + 0.024), (0.0, -0.045, hang + 0.017), (0.014, -0.042, hang + 0.024)],
         0.0028, ink)
    return _hang(rig, start)


def mortar(name, location, scale=1.0, mochi=True, parent=None):
    """A mochi mortar: a waisted log hollowed into a bowl, with two
    lacquered hoops, and the mochi in it unless `mochi` is False (fill it
    then with `mortar_rice` or `mortar_mochi`). About 0.31 m tall at scale 1."""
    start = _mark()
    rig = _rig(name, location, 0, scale, parent)
    usu = M.wood("mortar", (0.3, 0.16, 0.07), (0.55, 0.34, 0.16))
    lathe(f"{name}.log", [(0, 0.0), (0.15, 0.0), (0.165, 0.03), (0.14, 0.13), (0.15, 0.24), (0.17, 0.29),
                          (0.165, 0.31), (0.13, 0.31), (0.1, 0.27), (0.0, 0.25)], (0, 0, 0), usu)
    hoop = M.lacquer("black lacquer", (0.03, 0.02, 0.02))
    for z, r in ((0.06, 0.162), (0.26, 0.161)):
        torus(f"{name}.hoop", r, 0.008, (0, 0, z), hoop)
    if mochi:
        sphere(f"{name}.mochi", 0.12, (0, 0, 0.29), M.plain("mochi", (0.97, 0.96, 0.92), rough=0.5, sheen=0.3),
               scale=(1, 1, 0.42))
    return _hang(rig, start)


def mortar_rice(name, location, scale=1.0, parent=None):
    """Steamed rice heaped in the bowl of a mortar standing at `location`:
    a mound of loose, glistening grains, each one seen, so that it reads as
    rice beside the smooth pounded mochi."""
    start = _mark()
    rig = _rig(name, location, 0, scale, parent)
    rice = M.plain("steamed rice", (0.93, 0.92, 0.86), rough=0.45, sheen=0.2)
    sphere(f"{name}.mound", 0.125, (0, 0, 0.285), rice, scale=(1, 1, 0.5))
    rng = random.Random(1013)
    for k in range(140):
        # Grains over the mound's upper surface, lying every which way.
        a = rng.uniform(0, 2 * math.pi)
        r = 0.125 * math.sqrt(rng.uniform(0, 0.92))
        top = 0.285 + 0.0625 * math.sqrt(max(0.0, 1 - (r / 0.125) ** 2))
        sphere(f"{name}.grain{k}", 0.011, (r * math.cos(a), r * math.sin(a), top + 0.003), rice, scale=(1, 0.5, 0.5),
               rotation=(rng.uniform(-30, 30), rng.uniform(-40, 40), math.degrees(a) + rng.uniform(-90, 90)), segments=10)
    return _hang(rig, start)


def mortar_mochi(name, location, scale=1.0, parent=None):
    """The rice pounded: one smooth, soft round of mochi filling the bowl
    of a mortar standing at `location`, dusted at its edge."""
    start = _mark()
    rig = _rig(name, location, 0, scale, parent)
    sphere(f"{name}.mochi", 0.13, (0, 0, 0.29), M.plain("mochi", (0.97, 0.96, 0.92), rough=0.5, sheen=0.3),
           scale=(1, 1, 0.5))
    torus(f"{name}.dust", 0.118, 0.012, (0, 0, 0.3), M.plain("kinako dust", (0.99, 0.99, 0.97), rough=0.95))
    return _hang(rig, start)


# Where a pounding rabbit's mallet comes down, in its own frame: on the
# mochi of a mortar of scale MORTAR_SCALE standing before it.
MALLET_REACH = 0.26
MORTAR_SCALE = 0.62


def pounding_rabbit(name, location, turn=0, scale=1.0, raised=True, parent=None):
    """A rabbit standing at the mortar before it (not made here: set one of
    MORTAR_SCALE at MALLET_REACH before it), its mallet raised over its
    head or down on the mochi. Both poses have the same bounds, so their
    pictures stand in one place."""
    start = _mark()
    rig = _rig(name, location, turn, scale, parent)
    rabbit(f"{name}.body", (0, 0, 0), pose="stand", parent=rig)
    handle = M.wood("mallet", (0.5, 0.32, 0.16), (0.72, 0.52, 0.3))
    grip = (0.0, -0.1, 0.16)
    mochi_top = MORTAR_SCALE * 0.34
    head = (0.0, -0.1, 0.47) if raised else (0.0, -MALLET_REACH, mochi_top + 0.05)
    tube(f"{name}.handle", [grip, head], 0.014, handle)
    cylinder(f"{name}.mallet", 0.05, 0.18, head, handle, rotation=(0, 90, 0), bevel=0.01)
    bounds(f"{name}.bounds", (-0.16, -MALLET_REACH - 0.1, 0.0), (0.16, 0.12, 0.53))
    return _hang(rig, start)


def lantern_rabbit(name, location, turn=0, scale=1.0, lit=False, parent=None):
    """A rabbit sitting to gaze at the moon, a paper lantern hanging from a
    pole over its right shoulder. A lit lantern hangs full and glowing; a
    dark one hangs folded flat, so that the two differ in shape as well as
    in light. Answers the rig and where the lantern's light would be."""
    start = _mark()
    rig = _rig(name, location, turn, scale, parent)
    rabbit(f"{name}.body", (0, 0, 0), pose="gaze", parent=rig)
    pole = M.wood("lantern pole", (0.35, 0.22, 0.1), (0.55, 0.38, 0.2))
    tip = (-0.14, 0.02, 0.44)
    tube(f"{name}.pole", [(-0.06, -0.06, 0.06), tip], 0.006, pole)
    hang = (tip[0], tip[1], tip[2] - 0.12)
    tube(f"{name}.cord", [tip, (hang[0], hang[1], hang[2] + 0.05)], 0.0025, M.plain("cord", (0.1, 0.08, 0.06)))
    lantern = paper_lantern(f"{name}.lantern", hang, 0.065, lit=lit, parent=rig)
    if not lit:
        lantern.scale = (1.0, 1.0, 0.45)
        lantern.location = (hang[0], hang[1], hang[2] + 0.025)
    _hang(rig, start)
    return rig, hang


def geta(name, location, turn=0, parent=None):
    """One wooden sandal standing on its two teeth, toe towards -y, with
    its red thong in a V from the toe to either side."""
    start = _mark()
    rig = _rig(name, location, turn, 1.0, parent)
    wood = M.wood("geta", (0.55, 0.4, 0.22), (0.75, 0.58, 0.36))
    box(f"{name}.sole", (0.09, 0.2, 0.025), (0, 0, 0.03), wood, bevel=0.008)
    for y in (-0.055, 0.055):
        box(f"{name}.tooth", (0.08, 0.025, 0.018), (0, y, 0.009), wood, bevel=0.004)
    top = 0.0425
    tube(f"{name}.thong", [(-0.043, 0.012, top + 0.004), (-0.024, -0.032, top + 0.024), (0.0, -0.062, top + 0.012),
                           (0.024, -0.032, top + 0.024), (0.043, 0.012, top + 0.004)], 0.0075,
         M.plain("strap", (0.7, 0.1, 0.1)))
    return _hang(rig, start)


def gilt():
    """Gold leaf over a thin core: metallic, yet enough of it scatters the
    lamp that thin twigs stay gold against the dark instead of mirroring it."""
    return M.plain("gilt", (0.95, 0.68, 0.24), rough=0.32, metal=0.55)


def branch_pieces():
    """The jewelled branch: a golden stem forking into twigs, each tipped
    with a glossy jewel-ball, gold leaves along the way. Built upright
    about the origin, 0.9 tall from z = -0.45, so it can also lie packed in
    the parcel."""
    from mathutils import Vector
    gold = gilt()
    jewels = [M.plain(f"jewel {k}", c, rough=0.06, clearcoat=1.0) for k, c in enumerate((
        (0.75, 0.03, 0.05), (0.05, 0.2, 0.85), (0.05, 0.55, 0.2), (0.95, 0.92, 0.85), (0.45, 0.08, 0.6),
        (0.95, 0.55, 0.05), (0.1, 0.6, 0.7)))]
    rng = random.Random(8)

    def curve(start, direction, length, bend, n=8):
        pts, p, d = [], Vector(start), Vector(direction).normalized()
        for j in range(n + 1):
            pts.append(p.copy())
            d = (d + Vector(bend) * (1 / n)).normalized()
            p = p + d * (length / n)
        return pts

    stem = curve((0, 0, -0.45), (0.05, 0, 1), 0.8, (-0.25, 0, 0))
    rod("branch stem", stem, [0.026 - 0.0016 * j for j in range(len(stem))], gold, segments=12)
    sphere("jewel top", 0.05, stem[-1] + Vector((0, 0, 0.035)), jewels[0])
    k = 1
    for j, side in ((2, -1), (3, 1), (4, -1), (5, 1), (6, -1), (7, 1)):
        base = stem[j]
        length = 0.3 - 0.02 * j
        twig = curve(base, (side * 1.0, rng.uniform(-0.2, 0.2), 0.8), length, (side * -0.2, 0, 0.6), n=6)
        rod(f"branch twig {j}", twig, [0.015 - 0.0016 * i for i in range(len(twig))], gold, segments=10)
        tip = twig[-1] + (twig[-1] - twig[-2]).normalized() * 0.03
        sphere(f"jewel {j}", 0.045 - 0.002 * j, tip, jewels[k % len(jewels)])
        k += 1
        mid = twig[3]
        shoot = curve(mid, (side * 0.4, rng.uniform(-0.4, 0.4), 1.0), 0.1, (0, 0, 0), n=3)
        rod(f"branch shoot {j}", shoot, [0.008, 0.007, 0.006, 0.005], gold, segments=8)
        sphere(f"jewel small {j}", 0.028, shoot[-1] + Vector((0, 0, 0.02)), jewels[k % len(jewels)])
        k += 1
        for i in (1, 4):
            p = twig[i]
            sphere(f"gold leaf {j}{i}", 0.035, p + Vector((0, -0.01, 0.02)), gold, scale=(0.45, 0.12, 1.0),
                   rotation=(0, side * rng.uniform(20, 50), 0))


def jewelled_branch(name, location, turn=0, scale=1.0, parent=None):
    """The jewelled branch standing with its foot at `location`."""
    start = _mark()
    rig = _rig(name, location, turn, scale, parent)
    holder = empty(f"{name}.lift", (0, 0, 0.45))
    holder.parent = rig
    before = _mark()
    branch_pieces()
    parent_all(_current[-1][before:], holder)
    return _hang(rig, start)


def dog(name, location, turn=0, scale=1.0, parent=None):
    """A papier-mache dog, the kind given to guard a child: sitting up, white
    with red ears, a red bib and black eyes, its tail curled over its back;
    about 0.2 m tall at scale 1."""
    start = _mark()
    rig = _rig(name, location, turn, scale, parent)
    white = M.plain("papier white", (0.92, 0.9, 0.84), rough=0.45, clearcoat=0.3)
    red = M.plain("papier red", (0.72, 0.08, 0.06), rough=0.45, clearcoat=0.3)
    black = M.plain("papier black", (0.03, 0.03, 0.03), rough=0.3)
    sphere(f"{name}.body", 0.07, (0, 0.02, 0.07), white, scale=(0.85, 1.25, 0.95))
    sphere(f"{name}.chest", 0.055, (0, -0.045, 0.1), white, scale=(0.9, 0.8, 1.1))
    for s in (-1, 1):
        cylinder(f"{name}.leg{s}", 0.016, 0.07, (s * 0.028, -0.07, 0.035), white, bevel=0.006)
        sphere(f"{name}.haunch{s}", 0.04, (s * 0.045, 0.05, 0.04), white, scale=(0.7, 1.1, 0.9))
    head = (0, -0.07, 0.175)
    sphere(f"{name}.head", 0.05, head, white, scale=(1.05, 0.95, 0.95))
    sphere(f"{name}.muzzle", 0.024, (0, -0.115, 0.163), white, scale=(1.0, 1.1, 0.85))
    sphere(f"{name}.nose", 0.008, (0, -0.139, 0.17), black)
    for s in (-1, 1):
        sphere(f"{name}.eye{s}", 0.008, (s * 0.02, -0.112, 0.19), black)
        # Pricked ears: flattened cones leaning out.
        cylinder(f"{name}.ear{s}", 0.018, 0.04, (s * 0.03, -0.06, 0.226), red, rotation=(0, s * 18, 0), radius2=0.002,
                 bevel=0.002)
    torus(f"{name}.bib", 0.042, 0.008, (0, -0.06, 0.135), red, rotation=(20, 0, 0))
    sphere(f"{name}.bell", 0.011, (0, -0.1, 0.12), M.brass())
    torus(f"{name}.tail", 0.025, 0.01, (0, 0.085, 0.13), white, rotation=(0, 90, 0))
    for k, (dx, dy, dz) in enumerate(((0.03, 0.0, 0.12), (-0.035, 0.04, 0.1), (0.02, 0.06, 0.07))):
        sphere(f"{name}.spot{k}", 0.013, (dx * 1.8, dy - 0.005, dz), red, scale=(0.5, 1, 1))
    return _hang(rig, start)


def bow(name, location, rotation=(0, 0, 0), length=0.5, parent=None):
    """A long bamboo bow, unstrung: its centreline bends gently back from
    the grip a third of the way up, black bindings along the limbs and a
    vermilion grip. Built along z about its middle, then turned."""
    start = _mark()
    rig = empty(name, location, rotation)
    if parent is not None:
        rig.parent = parent
    grip_at, n = 1 / 3, 40
    line = []
    for k in range(n + 1):
        s = k / n
        u = s / grip_at * 0.5 if s < grip_at else 0.5 + (s - grip_at) / (1 - grip_at) * 0.5
        line.append((-0.1 * length * math.sin(math.pi * u), 0, (s - 0.5) * length))

    def radius(k):
        return 0.011 * length / 0.5 * (1 - 0.45 * abs(k / n - grip_at) / (1 - grip_at))

    cane = M.plain("bow bamboo", (0.78, 0.52, 0.24), rough=0.35, clearcoat=0.5)
    rod(f"{name}.cane", line, [radius(k) for k in range(n + 1)], cane, flat=1.5)

    def wrap(label, s0, s1, mat, extra):
        ks = range(round(s0 * n), round(s1 * n) + 1)
        rod(f"{name}.{label}", [line[k] for k in ks], [radius(k) + extra for k in ks], mat, flat=1.4)

    wrap("grip", grip_at - 0.05, grip_at + 0.05, M.plain("bow grip", (0.75, 0.12, 0.06), rough=0.7, sheen=0.4), 0.002)
    black = M.lacquer("black lacquer", (0.03, 0.02, 0.02))
    for k, s in enumerate((0.14, 0.45, 0.75)):
        wrap(f"binding{k}", s - 0.015, s + 0.015, black, 0.0012)
    wrap("lower tip", 0.0, 0.05, black, 0.001)
    wrap("upper tip", 0.95, 1.0, black, 0.001)
    return _hang(rig, start)


def raccoon_dog(name, location, turn=0, scale=1.0, parent=None):
    """A raccoon dog sitting up, about 0.4 m tall at scale 1: a round brown
    body with a cream belly, the dark mask round its eyes, round ears and
    a thick ringed tail curled beside it."""
    start = _mark()
    rig = _rig(name, location, turn, scale, parent)
    fur = M.plain("raccoon fur", (0.45, 0.3, 0.16), rough=0.8)
    cream = M.plain("raccoon belly", (0.9, 0.8, 0.62), rough=0.85)
    mask = M.plain("raccoon mask", (0.08, 0.06, 0.05), rough=0.7)
    shine = M.plain("raccoon eye", (0.02, 0.02, 0.02), rough=0.15)
    sphere(f"{name}.body", 0.13, (0, 0.01, 0.14), fur, scale=(1.0, 0.9, 1.05))
    sphere(f"{name}.belly", 0.09, (0, -0.05, 0.13), cream, scale=(0.85, 0.6, 1.0))
    head_z = 0.31
    sphere(f"{name}.head", 0.095, (0, -0.01, head_z), fur, scale=(1.08, 0.95, 0.92))
    sphere(f"{name}.cheeks", 0.06, (0, -0.065, head_z - 0.025), cream, scale=(1.3, 0.7, 0.75))
    sphere(f"{name}.nose", 0.014, (0, -0.118, head_z - 0.012), mask, scale=(1.2, 0.9, 0.8))
    for s in (-1, 1):
        sphere(f"{name}.mask{s}", 0.03, (s * 0.035, -0.083, head_z + 0.008), mask, scale=(1.25, 0.5, 0.85),
               rotation=(0, s * -20, 0))
        sphere(f"{name}.eye{s}", 0.011, (s * 0.034, -0.097, head_z + 0.012), shine)
        sphere(f"{name}.glint{s}", 0.003, (s * 0.031, -0.107, head_z + 0.017), M.plain("glint", (1, 1, 1), rough=0.2))
        sphere(f"{name}.ear{s}", 0.032, (s * 0.07, 0.0, head_z + 0.08), fur, scale=(1.0, 0.55, 0.9))
        sphere(f"{name}.inner ear{s}", 0.018, (s * 0.07, -0.016, head_z + 0.078), mask, scale=(1.0, 0.4, 0.85))
        sphere(f"{name}.foot{s}", 0.035, (s * 0.06, -0.08, 0.025), fur, scale=(0.9, 1.3, 0.6))
        # The arms reach forward to hold something before the belly.
        rod(f"{name}.arm{s}", [(s * 0.1, -0.04, 0.2), (s * 0.07, -0.1, 0.16), (s * 0.035, -0.13, 0.15)],
            [0.03, 0.026, 0.022], mask)
    # The tail curls round on the floor at its right, ringed dark.
    for k in range(5):
        a = math.radians(-20 + k * 28)
        x, y = 0.15 * math.cos(a), 0.08 + 0.12 * math.sin(a)
        sphere(f"{name}.tail{k}", 0.05 - k * 0.004, (x, y, 0.045 + 0.01 * k), mask if k % 2 else fur, scale=(1.0, 1.0, 0.8))
    return _hang(rig, start)


def arcade_coin(name, location, rotation=(0, 0, 0), radius=0.03, parent=None):
    """An arcade token as the item shows it: gold, with a raised rim, a row
    of dots inside it and a rabbit's head struck in the middle; built
    lying flat, its face up."""
    start = _mark()
    rig = empty(name, location, rotation)
    if parent is not None:
        rig.parent = parent
    gold = M.plain("coin gold", (0.95, 0.68, 0.2), rough=0.25, metal=1.0)
    r, t = radius, radius * 0.2
    cylinder(f"{name}.body", r, t, (0, 0, 0), gold, bevel=t * 0.3)
    torus(f"{name}.rim", r * 0.9, r * 0.06, (0, 0, t / 2), gold)
    sphere(f"{name}.head", r * 0.3, (0, -r * 0.12, t / 2), gold, scale=(1.05, 0.92, 0.3))
    for s in (-1, 1):
        sphere(f"{name}.ear{s}", r * 0.13, (s * r * 0.15, r * 0.18, t / 2), gold, scale=(0.62, 2.0, 0.3))
    for k in range(12):
        a = 2 * math.pi * k / 12
        sphere(f"{name}.dot{k}", r * 0.04, (0.72 * r * math.cos(a), 0.72 * r * math.sin(a), t / 2), gold,
               scale=(1, 1, 0.5))
    return _hang(rig, start)
