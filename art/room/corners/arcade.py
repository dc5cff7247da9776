"""The arcade cabinet in the back's left corner, built in the back's frame
by the back's module.

From the top: the glowing marquee, the screen (tilted back, idle green
until a game is lit on it), the control deck with its stick and buttons,
two coin slots side by side with a lamp above each, a dark plate under
them where the machine writes its message, the prize tray, and in the
base two compartments behind two sliding doors. Before it on the floor
lies a plain cushion, for whoever sits down to play.

The clues it carries:
- the compartments' back wall bears the button box's shapes in the order
  that opens it, three behind the left door and two behind the right
  (`back.HIDDEN_SHAPES`, passed in); the shapes are drawn in ink on ivory,
  as on the box's buttons;
- the cushion bears, sewn on, the princess's box picture of a plain
  cushion and the tile that its cell must show, the arrow to the right
  (`CUSHION_ICON`).

Parts besides "cabinet": the doors shut and open (`drawer1_shut`...), a
coin in each slot (`coin1_in`), each slot's lamp lit (`coin1_lit`), each
game lit on the screen (`screen_game1`) with its title (`screen_title1`),
the menu the screen shows once the whole game has been cleared
(`screen_menu`, `menu_label1`, `menu_label2`), the two prizes in the tray
(`prize_ink`, `prize_binoculars`) and the two cassettes on the deck.
"""
import math
import os

import bmesh
import bpy

from ..kit import emblems as E
from ..kit import materials as M
from ..kit import props as P
from ..kit.shapes import _current, box, brush_text, collect, cylinder, empty, mesh_object, sphere, torus
from . import HALF
from .front import _shape_mark

CABINET_X = -1.38
WIDTH, DEPTH, HEIGHT = 0.66, 0.6, 1.555
FACE = HALF - DEPTH - 0.02       # the body's front face (y)
BASE_TOP = 0.42                   # the compartments' lid
OPENING = (0.07, 0.41)            # the compartments' opening, bottom and top (z)
RECESS = 0.15                     # how deep they go
SLOTS = tuple(CABINET_X - 0.12 + k * 0.24 for k in range(2))   # the two coin slots' x
SLOT_Z, LAMP_Z, PLATE_Z = 0.58, 0.675, 0.51
TRAY_Z = 0.425
SCREEN = ((CABINET_X, HALF - 0.63, 1.08), -12, (0.5, 0.38))   # centre, tilt, size
CUSHION = (CABINET_X + 0.02, 0.98)
CUSHION_ICON = "right"
# The two games' own title pictures, which each game opens with: the
# machine's screen shows the same.
GAME_PICTURES = os.path.join(os.path.dirname(__file__), "..", "..", "..", "res", "ObjectLayers", "Game", "Images")
TITLES = {1: "minigame1_title.png", 2: "minigame2_title.png"}


def build(side, hidden_shapes):
    with side.part("base"):
        _cushion()
    with side.part("cabinet"):
        _body(hidden_shapes)
    for state, opened in (("shut", False), ("open", True)):
        for d in (1, 2):
            with side.part(f"drawer{d}_{state}"):
                _door(d, opened)
    for k in (1, 2):
        with side.part(f"coin{k}_lit"):
            box(f"coin lamp {k}", (0.1, 0.012, 0.06), (SLOTS[k - 1], FACE - 0.012, LAMP_Z),
                M.glowing(f"coin lit {k}", (1.0, 0.62, 0.15), 2.2), bevel=0.004)
        with side.part(f"coin{k}_in"):
            _coin_in_slot(k)
        with side.part(f"screen_game{k}"):
            _on_screen(lambda k=k: (_backdrop_glow(k), (_pounding if k == 1 else _catching)()))
        with side.part(f"screen_title{k}"):
            _on_screen(lambda k=k: _title(k, (0.0, 0.105), 0.36))
        with side.part(f"menu_label{k}"):
            _on_screen(lambda k=k: _title(k, (0.0, 0.075 - (k - 1) * 0.15), 0.3))
        with side.part(f"cassette{k}"):
            _cassette(k)
    with side.part("screen_menu"):
        _on_screen(_menu)
    with side.part("prize_ink"):
        _ink((SLOTS[0], FACE - 0.055, TRAY_Z + 0.012))
    with side.part("prize_binoculars"):
        _binoculars((SLOTS[1], FACE - 0.055, TRAY_Z + 0.012))


def _body(hidden_shapes):
    body = M.lacquer("cabinet", (0.1, 0.16, 0.45))
    x, yc = CABINET_X, FACE + DEPTH / 2
    # The upper body, and the base around its two compartments.
    box("cabinet body", (WIDTH, DEPTH, HEIGHT - BASE_TOP), (x, yc, (BASE_TOP + HEIGHT) / 2), body, bevel=0.03)
    box("cabinet plinth", (WIDTH, DEPTH, OPENING[0] + 0.005), (x, yc, (OPENING[0] + 0.005) / 2), body, bevel=0.02)
    for s in (-1, 1):
        box("cabinet side", (0.035, DEPTH, OPENING[1] - OPENING[0] + 0.04), (x + s * (WIDTH / 2 - 0.0175), yc, 0.24), body,
            bevel=0.01)
    back_y = FACE + RECESS
    ivory = M.plain("compartment ivory", (0.93, 0.88, 0.74), rough=0.5)
    box("compartment back", (WIDTH - 0.06, HALF - back_y - 0.01, OPENING[1] - OPENING[0] + 0.02),
        (x, (back_y + HALF - 0.01) / 2, 0.24), ivory, bevel=0.004)
    box("compartment divider", (0.02, RECESS + 0.01, OPENING[1] - OPENING[0] + 0.02), (x, FACE + RECESS / 2, 0.24), body,
        bevel=0.004)
    ink = M.plain("matt ink", (0.03, 0.025, 0.02), rough=0.95)
    inner = (WIDTH - 0.07) / 2
    for half, shapes in enumerate(hidden_shapes):
        span = (inner - 0.03) / len(shapes)
        for k, shape in enumerate(shapes):
            cx = x - inner + half * (inner + 0.01) + 0.015 + span * (k + 0.5)
            _shape_mark(shape, (cx, back_y - 0.003, 0.24), min(0.08, span * 0.8), ink)
    # The screen, the marquee and the deck.
    box("cabinet marquee", (0.62, 0.1, 0.2), (x, FACE + 0.02, 1.43), M.glowing("marquee", (1.0, 0.45, 0.3), 3.0), bevel=0.02)
    centre, tilt, (w, h) = SCREEN
    box("cabinet screen", (w, 0.04, h), centre, M.glowing("game screen", (0.1, 0.45, 0.35), 1.0, base=(0.02, 0.05, 0.04)),
        rotation=(tilt, 0, 0), bevel=0.015)
    box("control deck", (0.62, 0.22, 0.08), (x, HALF - 0.68, 0.8), body, rotation=(12, 0, 0), bevel=0.02)
    cylinder("stick", 0.01, 0.08, (x - 0.12, HALF - 0.7, 0.88), M.plain("stick", (0.1, 0.1, 0.1)))
    sphere("stick ball", 0.025, (x - 0.12, HALF - 0.7, 0.93), M.plain("ball red", (0.85, 0.1, 0.1), rough=0.3))
    for k, c in enumerate(((0.95, 0.8, 0.1), (0.2, 0.8, 0.3), (0.9, 0.2, 0.2))):
        cylinder("fire button", 0.018, 0.02, (x + 0.04 + k * 0.07, HALF - 0.68, 0.85), M.plain(f"btn {k}", c, rough=0.3))
    # The coin door: two slots in dark plates rimmed in brass, the lamps'
    # dark glass above them, the message plate below.
    door = M.plain("coin door", (0.04, 0.04, 0.05), rough=0.35, metal=0.5)
    for sx in SLOTS:
        box("coin slot rim", (0.12, 0.012, 0.1), (sx, FACE - 0.004, SLOT_Z), M.brass(), bevel=0.006)
        box("coin slot", (0.1, 0.012, 0.08), (sx, FACE - 0.008, SLOT_Z), door, bevel=0.004)
        box("coin hole", (0.012, 0.01, 0.05), (sx, FACE - 0.013, SLOT_Z), M.plain("dark", (0.01, 0.01, 0.01)), bevel=0.002)
        box("coin lamp glass", (0.1, 0.01, 0.06), (sx, FACE - 0.006, LAMP_Z), M.plain("lamp glass", (0.25, 0.18, 0.06), rough=0.2),
            bevel=0.004)
    box("coin plate", (0.4, 0.008, 0.04), (x, FACE - 0.003, PLATE_Z), M.plain("plate glass", (0.02, 0.02, 0.03), rough=0.15),
        bevel=0.003)
    # The prize tray, open at the top, standing out under the plate.
    tray = M.brass()
    box("prize tray floor", (0.5, 0.1, 0.01), (x, FACE - 0.05, TRAY_Z), M.plain("tray felt", (0.3, 0.05, 0.06), rough=0.9),
        bevel=0.002)
    # Its lip stands higher than what lies in it, so that only a look from
    # above (the machine's close-up) finds the prizes.
    box("prize tray lip", (0.5, 0.008, 0.06), (x, FACE - 0.1, TRAY_Z + 0.028), tray, bevel=0.003)
    for s in (-1, 1):
        box("prize tray side", (0.008, 0.1, 0.06), (x + s * 0.246, FACE - 0.05, TRAY_Z + 0.028), tray, bevel=0.003)


def _door(d, open_):
    """Door 1 covers the left compartment and slides right on the back
    track; door 2 covers the right one and slides left on the front track."""
    x = CABINET_X + (-0.15 if d == 1 else 0.15)
    if open_:
        x += 0.3 if d == 1 else -0.3
    y = FACE - 0.04 - (0.03 if d == 2 else 0.0)
    face = M.lacquer("cabinet door", (0.7, 0.12, 0.1))
    box(f"cabinet door {d}", (0.3, 0.025, 0.34), (x, y, 0.24), face, bevel=0.01)
    cylinder(f"cabinet door {d} pull", 0.014, 0.01, (x + (0.1 if d == 2 else -0.1), y - 0.015, 0.24), M.brass(), rotation=(90, 0, 0))


def _coin_in_slot(k):
    """A gold token halfway into slot k, its face to the room."""
    gold = M.plain("token gold", (1.0, 0.72, 0.25), rough=0.25, metal=0.85)
    sx = SLOTS[k - 1]
    cylinder(f"slot coin {k}", 0.026, 0.006, (sx, FACE - 0.02, SLOT_Z + 0.012), gold, rotation=(80, 0, 0), bevel=0.002)
    torus(f"slot coin {k} rim", 0.022, 0.002, (sx, FACE - 0.0235, SLOT_Z + 0.012), gold, rotation=(80, 0, 0))


def _on_screen(make):
    """Builds `make`'s pieces in the screen's own frame (x across, z up,
    the face towards -y) and hangs them in front of the glass."""
    centre, tilt, _ = SCREEN
    start = len(_current[-1])
    make()
    rig = empty("screen rig", centre, (tilt, 0, 0))
    for obj in _current[-1][start:]:
        if obj.parent is None:
            obj.parent = rig
    _current[-1].append(rig)


GLASS = -0.024   # the pictures' plane, just in front of the screen's face


def _glow(name, colour, strength=1.2):
    return M.glowing(name, colour, strength)


def _backdrop_glow(k):
    w, h = SCREEN[2]
    colour = (0.05, 0.07, 0.25) if k == 1 else (0.04, 0.16, 0.22)
    box(f"screen sky {k}", (w - 0.04, 0.002, h - 0.04), (0, GLASS, 0), _glow(f"screen sky {k}", colour, 1.2), bevel=0)


def _pounding():
    """Two rabbits at a mortar under the full moon."""
    y = GLASS - 0.002
    E.flat("screen moon", (-0.14, y, -0.025), 0.055, _glow("screen moon", (1.0, 0.82, 0.4), 1.3))
    white = _glow("screen rabbit", (0.95, 0.95, 1.0), 1.3)
    brown = _glow("screen mortar", (0.55, 0.3, 0.12), 1.2)
    box("screen ground", (0.42, 0.002, 0.02), (0, y, -0.13), _glow("screen ground", (0.2, 0.25, 0.5), 1.2), bevel=0)
    box("screen mortar", (0.07, 0.002, 0.05), (0.08, y - 0.001, -0.095), brown, bevel=0)
    for sx, lean in ((0.01, 1), (0.16, -1)):
        E.flat("screen rabbit body", (sx, y, -0.085), 0.035, white, scale=(0.9, 1.2))
        E.flat("screen rabbit head", (sx + lean * 0.012, y, -0.035), 0.022, white)
        for e in (-1, 1):
            E.flat("screen rabbit ear", (sx + lean * 0.012 + e * 0.009, y, 0.0), 0.007, white, scale=(1, 3.2), rotation=e * 10)
    box("screen mallet", (0.008, 0.002, 0.07), (0.05, y - 0.001, -0.05), brown, rotation=(0, 40, 0), bevel=0)
    box("screen mallet head", (0.03, 0.002, 0.02), (0.075, y - 0.0012, -0.08), brown, rotation=(0, 40, 0), bevel=0)


def _catching():
    """A rabbit carrying the stand under falling dango and a ball."""
    y = GLASS - 0.002
    white = _glow("screen rabbit", (0.95, 0.95, 1.0), 1.3)
    wood = _glow("screen stand", (0.8, 0.55, 0.25), 1.2)
    box("screen ground", (0.42, 0.002, 0.02), (0, y, -0.13), _glow("screen grass", (0.15, 0.45, 0.25), 1.2), bevel=0)
    E.flat("screen rabbit body", (0.0, y, -0.085), 0.035, white, scale=(0.9, 1.2))
    E.flat("screen rabbit head", (0.0, y, -0.035), 0.022, white)
    for e in (-1, 1):
        E.flat("screen rabbit ear", (e * 0.009, y, 0.0), 0.007, white, scale=(1, 3.2), rotation=e * 10)
    box("screen stand", (0.09, 0.002, 0.012), (0.0, y - 0.001, 0.03), wood, bevel=0)
    # Falling below the title, which the screen shows above them.
    for k, (dx, dz, c) in enumerate(((-0.15, 0.0, (1.0, 0.55, 0.65)), (0.12, -0.06, (0.95, 0.95, 0.85)),
                                     (-0.08, -0.05, (0.45, 0.8, 0.35)))):
        E.flat(f"screen dango {k}", (dx, y, dz), 0.016, _glow(f"screen dango {k}", c, 1.0))
    E.flat("screen ball", (0.15, y, 0.01), 0.02, _glow("screen ball", (0.9, 0.25, 0.2), 1.0))


def _title(k, at, width):
    """The game's own title picture, the one its screen opens with, lit on
    the machine's screen `width` wide and centred on `at`."""
    path = os.path.join(GAME_PICTURES, TITLES[k])
    if not os.path.isfile(path):
        raise FileNotFoundError(f"{path}: the mini-game's title, which its screen shows (scripts/art games)")
    image = bpy.data.images.load(path, check_existing=True)
    u, v = at
    w, h = width / 2, width * image.size[1] / image.size[0] / 2
    bm = bmesh.new()
    corners = [bm.verts.new((u + du * w, GLASS - 0.004, v + dv * h)) for du, dv in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
    face = bm.faces.new(corners)
    uv = bm.loops.layers.uv.new()
    for loop, coords in zip(face.loops, ((0, 0), (1, 0), (1, 1), (0, 1))):
        loop[uv].uv = coords
    collect(mesh_object(f"screen title {k}", bm, _lit_picture(image), smooth=False))


def _lit_picture(image):
    """A picture shining on a screen where it is opaque, the screen's own
    picture showing through where it is not; no light source."""
    name = f"lit {image.name}"
    if name in bpy.data.materials:
        return bpy.data.materials[name]
    mat = bpy.data.materials.new(name)
    mat.use_nodes = True
    tree = mat.node_tree
    tree.nodes.clear()
    texture = tree.nodes.new("ShaderNodeTexImage")
    texture.image = image
    glow = tree.nodes.new("ShaderNodeEmission")
    glow.inputs["Strength"].default_value = 1.1
    clear = tree.nodes.new("ShaderNodeBsdfTransparent")
    mix = tree.nodes.new("ShaderNodeMixShader")
    out = tree.nodes.new("ShaderNodeOutputMaterial")
    tree.links.new(texture.outputs["Color"], glow.inputs["Color"])
    tree.links.new(texture.outputs["Alpha"], mix.inputs["Fac"])
    tree.links.new(clear.outputs["BSDF"], mix.inputs[1])
    tree.links.new(glow.outputs["Emission"], mix.inputs[2])
    tree.links.new(mix.outputs["Shader"], out.inputs["Surface"])
    mat.cycles.sample_as_light = False
    return mat


def _menu():
    w, h = SCREEN[2]
    box("screen menu sky", (w - 0.04, 0.002, h - 0.04), (0, GLASS, 0), _glow("screen menu sky", (0.12, 0.05, 0.2), 1.2),
        bevel=0)
    for k in (1, 2):
        box(f"screen menu band {k}", (w - 0.08, 0.002, 0.12), (0, GLASS - 0.001, 0.075 - (k - 1) * 0.15),
            _glow(f"screen menu band {k}", (0.3, 0.12, 0.35) if k == 1 else (0.12, 0.2, 0.35), 1.2), bevel=0)


def _cassette(k):
    """A game cassette lying on the deck's end, its label numbered."""
    x = CABINET_X + (-0.245 if k == 1 else 0.245)
    tilt = math.radians(12)
    # The deck's top face, and a little above it along its normal.
    y = HALF - 0.68 - 0.04 * math.sin(tilt) - 0.008 * math.sin(tilt)
    z = 0.8 + 0.04 * math.cos(tilt) + 0.008 * math.cos(tilt)
    shell = M.plain(f"cassette {k}", (0.06, 0.06, 0.07), rough=0.4)
    label = M.plain(f"cassette label {k}", (0.85, 0.2, 0.12) if k == 1 else (0.15, 0.35, 0.8), rough=0.6)
    box(f"cassette {k}", (0.085, 0.12, 0.014), (x, y - 0.01, z), shell, rotation=(12, 0, 0), bevel=0.004)
    lz = 0.0075
    box(f"cassette {k} label", (0.065, 0.07, 0.002), (x, y - 0.02 - lz * math.sin(tilt), z + lz * math.cos(tilt)), label,
        rotation=(12, 0, 0), bevel=0)
    brush_text(f"cassette {k} numeral", str(k), (x, y - 0.02 - 0.0095 * math.sin(tilt), z + 0.0095 * math.cos(tilt)), 0.04,
               M.plain("cassette ink", (0.98, 0.95, 0.88)), depth=0.0005, rotation=(12, 0, 0))


def _ink(at):
    """The ink stick on its inkstone, as the player will carry them."""
    x, y, z = at
    box("prize inkstone", (0.1, 0.065, 0.018), (x, y, z), M.plain("inkstone", (0.07, 0.07, 0.08), rough=0.4), bevel=0.005)
    sphere("prize ink well", 0.025, (x + 0.025, y, z + 0.009), M.plain("wet ink", (0.005, 0.005, 0.008), rough=0.03, clearcoat=1.0),
           scale=(1.1, 0.8, 0.06))
    box("prize ink stick", (0.075, 0.022, 0.016), (x - 0.012, y - 0.004, z + 0.017), M.plain("ink stick", (0.02, 0.02, 0.025),
                                                                                              rough=0.3, clearcoat=0.4),
        rotation=(0, 0, -18), bevel=0.003)
    brush_text("prize ink word", "墨", (x - 0.012, y - 0.004, z + 0.0255), 0.016,
               M.plain("ink gold", (0.95, 0.7, 0.28), rough=0.3, metal=0.7), depth=0.0005, rotation=(0, 0, -18))


def _binoculars(at):
    """The toy binoculars lying in the tray, lenses to the room."""
    x, y, z = at
    body = M.lacquer("binocular lacquer", (0.8, 0.16, 0.08))
    rubber = M.plain("binocular rubber", (0.035, 0.035, 0.04), rough=0.6)
    glass = M.plain("lens glass", (0.03, 0.08, 0.25), rough=0.05, clearcoat=1.0)
    for s in (-1, 1):
        bx = x + s * 0.026
        cylinder("prize barrel", 0.021, 0.085, (bx, y + 0.005, z + 0.021), body, rotation=(90, 0, 0), bevel=0.004)
        cylinder("prize armour", 0.0225, 0.03, (bx, y + 0.015, z + 0.021), rubber, rotation=(90, 0, 0), bevel=0.003)
        sphere("prize lens", 0.017, (bx, y - 0.038, z + 0.021), glass, scale=(1, 0.2, 1))
        torus("prize rim", 0.02, 0.0025, (bx, y - 0.038, z + 0.021), M.brass(), rotation=(90, 0, 0))
    box("prize bridge", (0.03, 0.02, 0.012), (x, y + 0.0, z + 0.021), body, bevel=0.003)


def _cushion():
    """The player's cushion before the cabinet, with, sewn on its top, the
    princess's box picture of a plain cushion and its cell's tile."""
    x, y = CUSHION
    P.cushion("arcade cushion", (x, y, 0.05), turn=-4, colour=(0.3, 0.22, 0.5))
    top = 0.148
    start = len(_current[-1])
    E.box_picture("cushion sewn picture", "cushion", (-0.075, 0, 0), 0.1,
                  M.plain("gold thread", (0.95, 0.72, 0.3), rough=0.5, metal=0.3))
    E.box_icon("cushion sewn tile", CUSHION_ICON, (0.075, 0, 0), 0.1)
    rig = empty("cushion marks rig", (x, y - 0.1, top), (-90, 0, -4))
    for obj in _current[-1][start:]:
        if obj.parent is None:
            obj.parent = rig
    _current[-1].append(rig)
