"""The mini-games' sprites and backdrops, rendered from the room's kit.

    blender -b -P art/games/sprites.py -- [--draft] [FILE ...]

Every sprite is the kit's own prop (the round rabbit, the mortar, the
offering stand, the rice dumplings) alone before an orthographic camera
that looks at it head-on and a little from above, under the three lights
the item pictures use: a warm key from the lamp above to the left, a warm
fill from the right and the night's indigo behind. Each is rendered into
the box that places.py gives it, on a transparent film, so the builder
knows where every point of the model lies in the picture.

The backdrops are night fields of their own, lit by the moon in the
room's palette: the rhythm game's meadow of pampas grass under a large
full moon, and the catch game's garden ground beside a low fence.
"""
import math
import os
import sys
import time

import bpy
import numpy as np
from bpy_extras.object_utils import world_to_camera_view
from mathutils import Vector
from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.dirname(HERE)
REPO = os.path.dirname(ART)
sys.path.insert(0, ART)
sys.path.insert(0, HERE)

import places as L  # noqa: E402
from room.kit import materials as M  # noqa: E402
from room.kit import props as P  # noqa: E402
from room import head_on  # noqa: E402
from room.kit import stage  # noqa: E402
from room.kit.shapes import Group, box, cylinder, sphere, torus, tube  # noqa: E402

OUT = os.path.join(REPO, "res", "ObjectLayers", "Game", "Images")
FINAL_SAMPLES, DRAFT_SAMPLES = 96, 16
BACK_FINAL, BACK_DRAFT = 128, 16


def _lin(h):
    h = h.lstrip("#")
    out = []
    for k in (0, 2, 4):
        c = int(h[k:k + 2], 16) / 255
        out.append(c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4)
    return tuple(out)


# ---- the stage of a sprite ---------------------------------------------------------

def _sprite_lights():
    """The item pictures' lights, turned to the sprites' camera."""
    e = math.radians(L.ELEVATION)
    eye = Vector((0, -math.cos(e), math.sin(e)))
    turn = (-eye).to_track_quat("-Z", "Y")
    head_on.turned_lights(turn, (
        ("key", (-1.6, 2.0, 2.2), 2.4, (1.0, 0.8, 0.6), 300),
        ("fill", (2.4, -0.4, 2.4), 2.8, (0.9, 0.85, 0.8), 120),
        ("rim", (1.4, 1.9, -2.6), 2.0, _lin("#34468c"), 420)))


def _sprite_camera(b):
    """An orthographic camera that frames the box b of the picture plane."""
    e = math.radians(L.ELEVATION)
    data = bpy.data.cameras.new("sprite eye")
    data.type = "ORTHO"
    data.sensor_fit = "HORIZONTAL"
    w, h = b.size
    data.ortho_scale = w / b.ppm if w >= h else h / b.ppm
    data.sensor_fit = "HORIZONTAL" if w >= h else "VERTICAL"
    data.clip_start, data.clip_end = 0.01, 20
    cam = bpy.data.objects.new("sprite eye", data)
    bpy.context.scene.collection.objects.link(cam)
    up = Vector((0, math.sin(e), math.cos(e)))        # the picture plane's v
    back = Vector((0, -math.cos(e), math.sin(e)))     # towards the eye
    cu, cv = (b.u0 + b.u1) / 2, (b.v0 + b.v1) / 2
    cam.location = Vector((cu, 0, 0)) + up * cv + back * 5
    cam.rotation_euler = (-back).to_track_quat("-Z", "Y").to_euler()
    bpy.context.scene.camera = cam
    scene = bpy.context.scene
    scene.render.resolution_x, scene.render.resolution_y = w, h
    return cam


def _fresh(samples):
    stage.reset()
    M._made.clear()
    stage.settings(samples)
    bpy.context.scene.render.film_transparent = True


# ---- the models ---------------------------------------------------------------------

def _drop(objs, *parts):
    for o in list(objs):
        if any(p in o.name for p in parts):
            bpy.data.objects.remove(o, do_unlink=True)


def _children(rig):
    return [o for o in bpy.data.objects if o.parent == rig]


def _crying(rig, name):
    """Eyes screwed shut and tears: the face a rabbit makes when the mallet
    comes down on its paws."""
    _drop(_children(rig), f"{name}.eye")
    ink = M.plain("crying ink", (0.1, 0.03, 0.04), rough=0.5)
    tear = M.plain("tear", (0.45, 0.72, 1.0), rough=0.05, clearcoat=1.0)
    head_y, head_z = -0.01, 0.17 * 1.15 + 0.06
    made = []
    for side in (-1, 1):
        x, y, z = side * 0.034, head_y - 0.07, head_z + 0.012
        # A shut eye drawn as a chevron pointing to the nose: > <
        made.append(tube(f"{name}.shut{side}", [(x + side * 0.012, y + 0.004, z + 0.01), (x - side * 0.008, y - 0.002, z),
                                                (x + side * 0.012, y + 0.004, z - 0.01)], 0.0035, ink))
        for k, (dz, r) in enumerate(((-0.018, 0.007), (-0.034, 0.009), (-0.052, 0.011))):
            made.append(sphere(f"{name}.tear{side}{k}", r, (x + side * 0.018, y + 0.006, z + dz), tear,
                               scale=(0.8, 0.6, 1.3)))
    made.append(sphere(f"{name}.wail", 0.012, (0, head_y - 0.073, head_z - 0.035), ink, scale=(1.3, 0.5, 0.8)))
    for o in made:
        o.parent = rig
    return made


def player(turn, cry=False):
    """The player's rabbit standing to pound, turned towards the mortar; its
    paws are the arms' own pictures, which dip with the blow."""
    rig = P.rabbit("me", (0, 0, 0), turn=turn, pose="stand")
    _drop(_children(rig), "me.paw")
    if cry:
        _crying(rig, "me")


def partner(turn, cry=False):
    """The partner behind the mortar, its arms pictures of their own."""
    rig = P.rabbit("partner", (0, 0, 0), turn=turn, pose="stand")
    _drop(_children(rig), "partner.paw")
    if cry:
        _crying(rig, "partner")


def _arm(name, start, end, radius):
    fur = M.plain("fur", P.FUR, rough=0.8, sheen=0.6)
    tube(f"{name}.arm", [start, ((start[0] + end[0]) / 2, (start[1] + end[1]) / 2 - 0.004, (start[2] + end[2]) / 2), end],
         radius, fur, segments=16)
    sphere(f"{name}.paw", radius * 1.25, end, fur, scale=(1.0, 0.9, 0.9))
    sphere(f"{name}.shoulder", radius * 1.05, start, fur)


def player_arm(far):
    """One of the player's arms, from the shoulder to the paw on the
    handle, the paw at the origin; the far one a shade darker, behind."""
    _arm("far arm" if far else "near arm", (-0.05, 0.02 if far else -0.02, 0.025), (0, 0.01 if far else -0.03, 0), 0.016)


def hand():
    """The partner's arm: from the paw at the origin up to the shoulder,
    leaning right by HAND_LEAN, as the game turns it into the mortar."""
    a = math.radians(L.HAND_LEAN)
    top = (L.HAND_LENGTH * math.sin(a), 0.0, L.HAND_LENGTH * math.cos(a))
    _arm("hand", top, (0, 0, 0), 0.017)


def mallet():
    """The mallet at rest, raised: the grip at the origin, the handle
    RAISED degrees above level towards the mortar, the head across its end."""
    wood = M.wood("mallet", (0.5, 0.32, 0.16), (0.72, 0.52, 0.3))
    a = math.radians(L.RAISED)
    d = (math.cos(a), 0, math.sin(a))
    head = tuple(L.HANDLE * c for c in d)
    tube("handle", [(-0.02 * d[0], 0, -0.02 * d[2]), head], 0.011, wood)
    # The head lies across the handle's end; its two lacquered hoops ring it
    # near its faces.
    cylinder("head", 0.036, 0.11, head, wood, rotation=(0, -math.degrees(a), 0), bevel=0.01)
    for s in (-1, 1):
        p = [head[k] + s * 0.046 * (-d[2] if k == 0 else d[0] if k == 2 else 0) for k in range(3)]
        torus("hoop", 0.036, 0.0035, p, M.lacquer("black lacquer", (0.03, 0.02, 0.02)),
              rotation=(0, -math.degrees(a), 0))


def mortar():
    P.mortar("usu", (0, 0, 0), scale=L.MORTAR_SCALE)


def stand(scale):
    """The kit's stand, with the eye-shaped opening cut in the front of its
    foot that such a stand has, drawn as the dark of the hollow inside."""
    P.offering_stand("sanpou", (0, 0, 0), scale=scale, dumplings=0)
    hollow = M.plain("stand hollow", (0.08, 0.045, 0.025), rough=0.9)
    sphere("opening", 0.034 * scale, (0, -0.0702 * scale, 0.05 * scale), hollow, scale=(1.0, 0.04, 0.62))


def dango(radius):
    """A moon-viewing dumpling: soft white rice cake, a little flattened
    where it sits, with a faint dusting."""
    mat = M.plain("mochi", (0.97, 0.96, 0.92), rough=0.5, sheen=0.3)
    sphere("dango", radius, (0, 0, 0), mat, scale=(1, 1, 0.9), segments=48)


def temari():
    """A thread ball: vermilion, wound with gold and white bands that cross
    at its poles, so it reads as a ball by its pattern as well as colour."""
    r = 0.032
    sphere("temari", r, (0, 0, 0), M.plain("temari red", _lin("#d9472c"), rough=0.6, sheen=0.4), segments=48)
    gold = M.plain("temari gold", _lin("#f5de97"), rough=0.4, metal=0.3)
    white = M.plain("temari white", (0.95, 0.93, 0.88), rough=0.7)
    for k in range(4):
        torus(f"band{k}", r * 1.005, 0.0026, (0, 0, 0), gold if k % 2 == 0 else white, rotation=(90, 0, k * 45))
    torus("belt", r * 1.005, 0.0032, (0, 0, 0), gold)


def striped_ball():
    """A rubber ball in indigo with broad white bands round it and a gold
    dot at each pole: round like the dumplings, but never plain."""
    r = 0.032
    indigo = M.plain("ball indigo", _lin("#34468c"), rough=0.35, clearcoat=0.6)
    white = M.plain("ball white", (0.96, 0.95, 0.9), rough=0.35, clearcoat=0.6)
    gold = M.plain("ball gold", _lin("#f5de97"), rough=0.3, metal=0.5)
    sphere("ball", r, (0, 0, 0), indigo, segments=48)
    for k, tilt in enumerate((-28, 28)):
        torus(f"band{k}", r * 0.93, 0.0075, (0, 0, 0), white, rotation=(90 + tilt, 0, 30))
    for s in (-1, 1):
        sphere(f"pole{s}", 0.008, (0, 0, s * r * 0.97), gold, scale=(1, 1, 0.35))


def carrier():
    """The catch game's rabbit, holding the offering stand up over its
    head: its arms raised to the stand's foot, its ears laid back and out
    of the stand's way, one foot lifted mid-step (mirrored every fifth of a
    second by the game, this is its walk)."""
    rig = P.rabbit("carrier", (0, 0, 0), pose="stand")
    kids = _children(rig)
    _drop(kids, "carrier.paw")
    for o in _children(rig):
        if ".ear" in o.name or ".inner" in o.name:
            side = 1 if o.name.endswith("1") and not o.name.endswith("-1") else -1
            o.rotation_euler = (math.radians(-30), math.radians(side * 52), 0)
            o.location = (side * 0.05, o.location[1] + 0.02, o.location[2] - 0.03)
        if o.name.endswith("foot1"):
            o.location = (o.location[0], o.location[1], o.location[2] + 0.018)
            o.rotation_euler = (math.radians(-20), 0, 0)
    foot = (L.STAND_2_FOOT - L.CARRIER_FEET) / L.PPM2 / math.cos(math.radians(L.ELEVATION))
    for side in (-1, 1):
        _arm(f"carrier arm{side}", (side * 0.075, -0.03, 0.18), (side * 0.065, -0.03, foot - 0.006), 0.019)
    rig.rotation_euler = (0, math.radians(4), 0)


def ground():
    """The catch game's ground: a band of dark garden earth, its top edge
    grassed, the grass standing into the picture's top."""
    w = L.GROUND_SIZE[0] / L.PPM2 + 0.1
    depth = L.GROUND_SIZE[1] / L.PPM2
    earth = M.plaster("garden earth", (0.16, 0.11, 0.08))
    box("earth", (w, 0.3, depth), (0, 0.15, -depth / 2), earth, bevel=0.01)
    grass = M.plain("moonlit grass", (0.1, 0.2, 0.12), rough=0.8)
    lit = M.plain("moonlit grass tip", (0.24, 0.36, 0.26), rough=0.7)
    rnd = np.random.default_rng(3)
    box("turf", (w, 0.3, 0.018), (0, 0.15, 0.0), grass, bevel=0.006)
    for k in range(150):
        x = -w / 2 + w * k / 150 + rnd.uniform(-0.004, 0.004)
        h = rnd.uniform(0.02, 0.05)
        lean = rnd.uniform(-0.012, 0.012)
        tube(f"blade{k}", [(x, -0.01, 0.0), (x + lean / 2, -0.012, h * 0.6), (x + lean, -0.014, h)], 0.0022,
             lit if k % 3 == 0 else grass, segments=6)
    for k in range(14):
        x = rnd.uniform(-w / 2, w / 2)
        sphere(f"pebble{k}", rnd.uniform(0.008, 0.016), (x, -0.005, -rnd.uniform(0.03, 0.28)),
               M.plain("pebble", (0.3, 0.28, 0.26), rough=0.7), scale=(1.4, 1, 0.8))


MODELS = {
    "player": player, "partner": partner, "player_arm": player_arm, "hand": hand, "mallet": mallet,
    "mortar": mortar, "stand": stand, "dango": dango, "temari": temari, "striped_ball": striped_ball,
    "carrier": carrier, "ground": ground,
}


def render_sprite(sprite, samples, tmp):
    _fresh(samples)
    _sprite_lights()
    # The kit hangs what a prop makes on its rig only inside a group.
    with Group([]):
        MODELS[sprite.model](**sprite.options)
    _sprite_camera(sprite.box)
    scene = bpy.context.scene
    scene.render.filepath = tmp
    bpy.ops.render.render(write_still=True)
    return Image.open(tmp).convert("RGBA")


def face_of(full, b):
    """The crying face cut from the crying render: the rectangle of FACE."""
    u0, v0, u1, v1 = L.FACE
    w, h = full.size
    x0, x1 = (u0 - b.u0) * b.ppm, (u1 - b.u0) * b.ppm
    y0, y1 = h - (v1 - b.v0) * b.ppm, h - (v0 - b.v0) * b.ppm
    return full.crop((round(x0), round(y0), round(x1), round(y1)))


# ---- the backdrops -----------------------------------------------------------------

def _sky(size, centre):
    plane = bpy.data.meshes.new("sky")
    plane.from_pydata([(-3, 0, -3), (3, 0, -3), (3, 0, 3), (-3, 0, 3)], [], [(0, 1, 2, 3)])
    sky = bpy.data.objects.new("sky", plane)
    bpy.context.scene.collection.objects.link(sky)
    sky.data.materials.append(M.night_sky())
    sky.location = centre
    sky.scale = (size, 1, size)
    return sky


def _grass_material():
    mat = bpy.data.materials.new("night meadow")
    mat.use_nodes = True
    tree = mat.node_tree
    bsdf = tree.nodes["Principled BSDF"]
    bsdf.inputs["Roughness"].default_value = 0.9
    noise = tree.nodes.new("ShaderNodeTexNoise")
    noise.inputs["Scale"].default_value = 3.0
    noise.inputs["Detail"].default_value = 6.0
    ramp = tree.nodes.new("ShaderNodeValToRGB")
    ramp.color_ramp.elements[0].color = (0.03, 0.06, 0.05, 1)
    ramp.color_ramp.elements[1].color = (0.1, 0.16, 0.12, 1)
    tree.links.new(noise.outputs["Fac"], ramp.inputs["Fac"])
    tree.links.new(ramp.outputs["Color"], bsdf.inputs["Base Color"])
    return mat


def _susuki(x, y, rnd, tall=1.0):
    """A clump of pampas grass, the autumn moon's own, its plumes silver."""
    stem = M.plain("susuki stem", (0.3, 0.3, 0.18), rough=0.8)
    plume = M.plain("susuki plume", (0.95, 0.9, 0.78), rough=0.5, sheen=1.0)
    for k in range(7):
        h = tall * rnd.uniform(0.7, 1.1)
        bend = rnd.uniform(-0.25, 0.25)
        x0 = x + rnd.uniform(-0.08, 0.08)
        pts = [(x0, y, 0), (x0 + bend * 0.3, y, h * 0.5), (x0 + bend, y, h)]
        tube(f"stem{x}{k}", pts, 0.006, stem, segments=6)
        top = pts[-1]
        for f in range(5):     # the plume: a spray of silver tassels drooping from the tip
            spread = (f - 2) * 0.035
            tube(f"plume{x}{k}{f}", [top, (top[0] + bend * 0.3 + spread + 0.04, top[1], top[2] - 0.06),
                                     (top[0] + bend * 0.4 + spread * 1.6 + 0.09, top[1], top[2] - 0.22)],
                 0.016, plume, segments=6)
        for side in (-1, 1):
            tube(f"leaf{x}{k}{side}", [(x0, y, 0.02), (x0 + side * 0.18, y, h * 0.35), (x0 + side * 0.35, y, h * 0.25)],
                 0.005, stem, segments=5)


def _moon(location, radius):
    sphere("moon", radius, location, M.moon_face(), segments=64)


def _camera(location, target, lens):
    data = bpy.data.cameras.new("eye")
    data.lens = lens
    data.sensor_fit = "HORIZONTAL"
    data.sensor_width = 36.0
    data.clip_end = 200
    cam = bpy.data.objects.new("eye", data)
    bpy.context.scene.collection.objects.link(cam)
    cam.location = location
    cam.rotation_euler = (Vector(target) - Vector(location)).to_track_quat("-Z", "Y").to_euler()
    bpy.context.scene.camera = cam
    return cam


def _night_lights(moon_dir, warm):
    sun = bpy.data.lights.new("moon", "SUN")
    sun.energy = 1.2
    sun.color = (0.62, 0.7, 1.0)
    sun.angle = math.radians(3)
    lamp = bpy.data.objects.new("moon", sun)
    bpy.context.scene.collection.objects.link(lamp)
    lamp.rotation_euler = Vector(moon_dir).to_track_quat("-Z", "Y").to_euler()
    area = bpy.data.lights.new("lantern", "AREA")
    area.size = 4
    area.energy = warm
    area.color = (1.0, 0.7, 0.42)
    glow = bpy.data.objects.new("lantern", area)
    bpy.context.scene.collection.objects.link(glow)
    glow.location = (0, -4, 3)
    glow.rotation_euler = (Vector((0, 4, -3))).to_track_quat("-Z", "Y").to_euler()


def field():
    """A meadow at night: pampas grass at both sides, low hills far off, the
    full moon large above where the partner kneads."""
    rnd = np.random.default_rng(5)
    plane = bpy.data.meshes.new("meadow")
    plane.from_pydata([(-40, -10, 0), (40, -10, 0), (40, 60, 0), (-40, 60, 0)], [], [(0, 1, 2, 3)])
    meadow = bpy.data.objects.new("meadow", plane)
    bpy.context.scene.collection.objects.link(meadow)
    meadow.data.materials.append(_grass_material())
    hill = M.plain("far hill", (0.03, 0.05, 0.09), rough=0.9)
    for x, r, h in ((-14, 9, 2.2), (-2, 11, 3.0), (12, 10, 2.4), (24, 9, 1.8)):
        sphere("hill", r, (x, 38, -r * 0.1), hill, scale=(1, 0.5, h / r))
    _sky(14, (0, 48, 6))
    _moon((5.6, 44, 17.2), 4.2)
    for x, y, t in ((-2.6, 3.0, 1.1), (-3.2, 5.0, 1.3), (2.9, 2.6, 1.2), (3.5, 4.6, 1.4), (-1.2, 9, 1.4), (5.5, 10, 1.6)):
        _susuki(x, y, rnd, t)
    _night_lights((0.4, 1.0, -0.6), 140)
    return _camera((0, -6.5, 1.4), (0, 8, 3.2), 40), (5.6, 44, 17.2)


def garden():
    """A garden ground at night before a low bamboo fence, the moon high."""
    rnd = np.random.default_rng(9)
    plane = bpy.data.meshes.new("garden")
    plane.from_pydata([(-40, -10, 0), (40, -10, 0), (40, 60, 0), (-40, 60, 0)], [], [(0, 1, 2, 3)])
    ground_obj = bpy.data.objects.new("garden", plane)
    bpy.context.scene.collection.objects.link(ground_obj)
    ground_obj.data.materials.append(M.plaster("garden earth", (0.16, 0.11, 0.08)))
    bamboo = M.plain("fence bamboo", (0.45, 0.4, 0.22), rough=0.6)
    cord = M.plain("fence cord", (0.12, 0.06, 0.04))
    for k in range(-30, 31):
        cylinder(f"pole{k}", 0.05, 1.5 + 0.1 * (k % 2), (k * 0.14, 9, 0.75), bamboo, bevel=0.005)
    for z in (0.5, 1.1):
        cylinder(f"rail{z}", 0.035, 9.0, (0, 8.9, z), bamboo, rotation=(0, 90, 0))
        for k in range(-10, 11):
            sphere("knot", 0.05, (k * 0.42, 8.85, z), cord, scale=(0.6, 0.6, 1))
    hill = M.plain("far hill", (0.03, 0.05, 0.09), rough=0.9)
    for x, r, h in ((-10, 10, 3.0), (8, 12, 3.6)):
        sphere("hill", r, (x, 40, -r * 0.1), hill, scale=(1, 0.5, h / r))
    _sky(14, (0, 48, 6))
    _moon((-6.5, 44, 20.5), 3.2)
    for x, y, t in ((-3.4, 7.5, 1.2), (3.6, 7.2, 1.1)):
        _susuki(x, y, rnd, t)
    _night_lights((-0.5, 1.0, -0.7), 160)
    return _camera((0, -5.5, 1.0), (0, 8, 2.6), 36), (-6.5, 44, 20.5)


BACKDROP_MAKERS = {"field": field, "garden": garden}


def render_backdrop(file, maker, samples, tmp):
    stage.reset()
    M._made.clear()
    stage.settings(samples)
    scene = bpy.context.scene
    scene.render.resolution_x, scene.render.resolution_y = L.WIDTH, L.HEIGHT
    cam, moon = BACKDROP_MAKERS[maker]()
    scene.render.filepath = tmp
    bpy.ops.render.render(write_still=True)
    image = Image.open(tmp).convert("RGB")
    # The moon's halo: a soft glow in the night round it, drawn after, since
    # the sky does not scatter light.
    at = world_to_camera_view(scene, cam, Vector(moon))
    cx, cy = at.x * L.WIDTH, (1 - at.y) * L.HEIGHT
    y, x = np.mgrid[0:L.HEIGHT, 0:L.WIDTH].astype(float)
    d = np.hypot(x - cx, y - cy)
    halo = np.exp(-(d / 150.0) ** 2) * 0.38 + np.exp(-(d / 60.0) ** 2) * 0.15
    rgb = np.asarray(image, dtype=float)
    glow = np.array([255, 236, 190], dtype=float)
    rgb = rgb + (glow - rgb) * np.clip(halo, 0, 1)[..., None] * (rgb.mean(axis=2, keepdims=True) < 200)
    Image.fromarray(np.clip(rgb, 0, 255).astype(np.uint8)).save(os.path.join(OUT, file), quality=88, optimize=True)


def _save_png(image, file, began):
    image.save(os.path.join(OUT, file), optimize=True)
    print(f"sprites: wrote {file} {image.size[0]}x{image.size[1]} in {time.time() - began:.1f} s", flush=True)


def main(argv):
    draft = "--draft" in argv
    wanted = {a for a in argv if not a.startswith("--")}
    os.makedirs(OUT, exist_ok=True)
    tmp = os.path.join(os.environ.get("TMPDIR", "/tmp"), "tovrin-games-sprite.png")
    samples = DRAFT_SAMPLES if draft else FINAL_SAMPLES
    for table in (L.RHYTHM, L.CATCH):
        for key, sprite in table.items():
            if wanted and sprite.file not in wanted:
                continue
            began = time.time()
            image = render_sprite(sprite, samples, tmp)
            if key.endswith("_cry"):
                image = face_of(image, sprite.box)
            _save_png(image, sprite.file, began)
    for file, maker in L.BACKDROPS.items():
        if wanted and file not in wanted:
            continue
        began = time.time()
        render_backdrop(file, maker, BACK_DRAFT if draft else BACK_FINAL, tmp)
        print(f"sprites: wrote {file} in {time.time() - began:.1f} s", flush=True)


main(sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else [])
