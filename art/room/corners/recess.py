"""The recess in the left wall: a princess sits inside behind a bamboo
blind, and a bar screwed across three traffic cones keeps her in."""
from ..kit import materials as M
from ..kit import props as P
from ..kit.shapes import box, cylinder
from . import HALF

RECESS = (0.75, 1.4, 0.05, 0.95)   # x from, x to, z from, z to of its opening


def base():
    _recess_inside()


def build(side):
    with side.part("recess_shut"):
        _blind(rolled=False)
    with side.part("recess_open"):
        _blind(rolled=True)
    with side.part("cones"):
        _cones()
    with side.part("recess_princess"):
        P.princess("raccoon princess", (1.075, 2.3, 0.06), turn=0, scale=1.0, leaf=True, parent=side.frame)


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
    box("cone bar", (x1 - x0 + 0.1, 0.04, 0.06), ((x0 + x1) / 2, HALF - 0.2, 0.48), bar, bevel=0.01)
    for x in (x0 - 0.02, x1 + 0.02):
        box("bar bracket", (0.05, 0.2, 0.08), (x, HALF - 0.1, 0.48), M.plain("iron", (0.1, 0.1, 0.1), rough=0.4, metal=0.8), bevel=0.008)
        cylinder("screw", 0.014, 0.01, (x, HALF - 0.205, 0.48), M.plain("steel", (0.75, 0.75, 0.78), rough=0.3, metal=1.0),
                 rotation=(90, 0, 0))
