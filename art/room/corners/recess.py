"""The recess in the left wall: a princess sits inside behind a bamboo
blind, and a bar screwed across three traffic cones keeps her in. She is
a raccoon dog in disguise, a leaf on its head: fanned, the leaf blows off
and the raccoon dog sits there with the second arcade coin in its paws.

Parts beyond the room's own: each screw of the bar alone (its close-up
takes them out one by one), a glint on the bar, the raccoon dog and its
coin, and, for the close look at the head, the head fanned (the leaf
blown up off it, the ears pricked) and its eyes shut in a blink."""
from ..kit import materials as M
from ..kit import props as P
from ..kit.shapes import box, cylinder, sphere
from . import HALF

RECESS = (0.75, 1.4, 0.05, 0.95)   # x from, x to, z from, z to of its opening
SEAT = (1.075, HALF + 0.3, 0.06)    # where the princess kneels, on the cushion
HEAD_Z = SEAT[2] + 0.46             # the middle of her head (the kit's princess at scale 1)
BAR_Z = 0.48
SCREW_Y = HALF - 0.226              # the screws' heads, through the bar's ends into the brackets
SCREWS = {"screw_left": RECESS[0] - 0.02, "screw_right": RECESS[1] + 0.02}
COIN = (SEAT[0], SEAT[1] - 0.14, SEAT[2] + 0.155)   # in the raccoon dog's paws, upright


def base():
    _recess_inside()


def build(side):
    with side.part("recess_shut"):
        _blind(rolled=False)
    with side.part("recess_open"):
        _blind(rolled=True)
    with side.part("cones"):
        _cones()
    for part, x in SCREWS.items():
        with side.part(part):
            _screw(part, x)
    with side.part("bar_glint"):
        _glint()
    with side.part("recess_princess"):
        P.princess("raccoon princess", SEAT, turn=0, scale=1.0, leaf=True, parent=side.frame)
    with side.part("recess_raccoon"):
        P.raccoon_dog("raccoon dog", SEAT, parent=side.frame)
    with side.part("raccoon_coin"):
        P.arcade_coin("second coin", COIN, rotation=(80, 0, 0), radius=0.035, parent=side.frame)
    with side.part("raccoon_fanned"):
        _fanned()
    with side.part("raccoon_blink"):
        _blink()


def _recess_inside():
    x0, x1, z0, z1 = RECESS
    dark = M.plaster("recess", (0.35, 0.26, 0.18))
    cx, w = (x0 + x1) / 2, x1 - x0
    box("recess back", (w, 0.04, z1), (cx, HALF + 0.6, z1 / 2), dark, bevel=0)
    for s in (-1, 1):
        box("recess side", (0.04, 0.6, z1), (cx + s * (w / 2 + 0.02), HALF + 0.3, z1 / 2), dark, bevel=0)
    box("recess top", (w + 0.08, 0.6, 0.04), (cx, HALF + 0.3, z1 + 0.02), dark, bevel=0)
    box("recess floor", (w, 0.6, 0.05), (cx, HALF + 0.3, 0.025), M.tatami(), bevel=0)
    P.cushion("recess cushion", (cx, HALF + 0.3, 0.05), scale=0.8, colour=(0.7, 0.2, 0.3))
    post = M.wood("post")
    for x in (x0 - 0.03, x1 + 0.03):
        box("recess jamb", (0.06, 0.14, z1 - z0 + 0.04), (x, HALF + 0.02, (z0 + z1) / 2), post, bevel=0.01)
    box("recess head", (w + 0.12, 0.14, 0.05), (cx, HALF + 0.02, z1 + 0.02), post, bevel=0.01)


def _blind(rolled):
    """A bamboo blind: let down it shuts the recess, rolled up it leaves it open."""
    x0, x1, z0, z1 = RECESS
    cx, w = (x0 + x1) / 2, x1 - x0
    bamboo = M.plain("blind", (0.72, 0.58, 0.32), rough=0.7)
    if rolled:
        cylinder("blind roll", 0.04, w, (cx, HALF - 0.01, z1 - 0.05), bamboo, rotation=(0, 90, 0))
        return
    for k in range(18):
        z = z0 + 0.02 + k * (z1 - z0 - 0.04) / 18
        box("blind slat", (w, 0.012, 0.04), (cx, HALF - 0.01, z + 0.02), bamboo, bevel=0.005)
    cylinder("blind cord", 0.005, z1 - z0, (cx - w / 3, HALF - 0.02, (z0 + z1) / 2), M.plain("cord", (0.6, 0.1, 0.1)))


def _cones():
    """Three traffic cones with a bar screwed across the recess."""
    orange = M.plain("cone orange", (0.95, 0.35, 0.05), rough=0.45)
    white = M.plain("cone band", (0.95, 0.95, 0.95), rough=0.45)
    x0, x1 = RECESS[0], RECESS[1]
    for k in range(3):
        x = x0 + 0.15 + k * (x1 - x0 - 0.3) / 2
        y = HALF - 0.15
        box("cone foot", (0.16, 0.16, 0.03), (x, y, 0.065), M.plain("cone foot", (0.1, 0.1, 0.1)), bevel=0.01)
        cylinder("cone", 0.08, 0.45, (x, y, 0.3), orange, radius2=0.015)
        cylinder("cone band", 0.058, 0.06, (x, y, 0.33), white, radius2=0.047, bevel=0.002)
    bar = M.plain("bar", (0.9, 0.85, 0.2), rough=0.4)
    box("cone bar", (x1 - x0 + 0.1, 0.04, 0.06), ((x0 + x1) / 2, HALF - 0.2, BAR_Z), bar, bevel=0.01)
    for x in SCREWS.values():
        box("bar bracket", (0.07, 0.2, 0.1), (x, HALF - 0.1, BAR_Z), M.plain("iron", (0.1, 0.1, 0.1), rough=0.4, metal=0.8),
            bevel=0.008)


def _screw(name, x):
    """A big cross-headed screw through a bracket into the jamb."""
    steel = M.plain("steel", (0.75, 0.75, 0.78), rough=0.3, metal=1.0)
    slot = M.plain("screw slot", (0.05, 0.05, 0.06), rough=0.5)
    cylinder(f"{name} head", 0.025, 0.012, (x, SCREW_Y, BAR_Z), steel, rotation=(90, 0, 0), bevel=0.004)
    for turn in (45, -45):
        box(f"{name} slot", (0.036, 0.004, 0.007), (x, SCREW_Y - 0.0062, BAR_Z), slot, rotation=(0, turn, 0), bevel=0)


def _glint():
    """Light running along the bar's front: it catches the eye when the bar
    is tapped, and the bar stays put."""
    x0, x1 = RECESS[0], RECESS[1]
    light = M.glowing("bar glint", (1.0, 0.95, 0.7), strength=2.5)
    box("bar glint", (x1 - x0 + 0.1, 0.004, 0.05), ((x0 + x1) / 2, HALF - 0.222, BAR_Z), light, bevel=0)


def _fanned():
    """The princess with the leaf blown up off her head by the fan, the
    raccoon dog's ears pricked up through her hair."""
    P.princess("fanned princess", SEAT, turn=0, scale=1.0)
    fur = M.plain("raccoon fur", (0.45, 0.3, 0.16), rough=0.8)
    dark = M.plain("raccoon mask", (0.08, 0.06, 0.05), rough=0.7)
    x, y, _ = SEAT
    for s in (-1, 1):
        sphere(f"fanned ear{s}", 0.036, (x + s * 0.07, y, HEAD_Z + 0.1), fur, scale=(1, 0.6, 1.0))
        sphere(f"fanned inner ear{s}", 0.02, (x + s * 0.07, y - 0.02, HEAD_Z + 0.1), dark, scale=(1, 0.4, 0.9))
    green = M.plain("leaf", (0.2, 0.55, 0.15), rough=0.5)
    sphere("blown leaf", 0.06, (x + 0.09, y - 0.02, HEAD_Z + 0.21), green, scale=(0.6, 1.0, 0.12), rotation=(60, 10, -35))
    box("blown leaf stem", (0.004, 0.004, 0.04), (x + 0.06, y - 0.03, HEAD_Z + 0.17), green, rotation=(0, 35, 0), bevel=0)


def _blink():
    """Her eyes shut: lids over both eyes, a dark line along each."""
    skin = M.plain("skin", (0.98, 0.85, 0.74), rough=0.6)
    hair = M.plain("hair", (0.04, 0.03, 0.04), rough=0.35)
    x, y, _ = SEAT
    for s in (-1, 1):
        sphere(f"lid{s}", 0.016, (x + s * 0.03, y - 0.078, HEAD_Z + 0.005), skin, scale=(1.2, 0.5, 0.8))
        box(f"lash{s}", (0.026, 0.004, 0.003), (x + s * 0.03, y - 0.086, HEAD_Z + 0.0), hair, rotation=(0, s * 8, 0), bevel=0)
