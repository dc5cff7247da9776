"""The title screen's key art: the room's veranda on the moon-viewing night.

    blender -b -P art/title/key_art.py -- [--draft]

Writes res/TitleScene/Images/title_back.jpg, the full 640 x 1136 screen.
The camera kneels just inside the room, behind the open shutters, and looks
out past the sill: the same room, veranda, rail and pampas that the player
will open later, with two rabbits pounding mochi by the offering stand and
the full moon rising over the garden behind the pampas. The lamps are behind the camera, so
their light falls out through the opening onto the boards.

The upper half is left to the sky and the lower edge to the dark sill,
because the logo and the tap hint are drawn over them (art/title/build.py).
"""
import math
import os
import sys

import bpy
from mathutils import Vector

ART = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, ART)
REPO = os.path.dirname(ART)

from room import corners  # noqa: E402  (needs the path above)
from room.kit import materials as M  # noqa: E402
from room.kit import props as P  # noqa: E402
from room.kit import stage  # noqa: E402
from room.kit.shapes import Group, box, cylinder, lathe, sphere, torus, tube  # noqa: E402

OUT = os.path.join(REPO, "res", "TitleScene", "Images", "title_back.jpg")
SIZE = (640, 1136)
FINAL_SAMPLES, DRAFT_SAMPLES = 96, 16
JPEG_QUALITY = 85

# The room's states on show: everything that always stands, and the
# shutters pushed back into their box, as after the rally.
SHOWN = {"shell": {"base"}, "front": {"base", "shutters_open"}, "right": {"base"},
         "back": {"base"}, "left": {"base"}}

# The moon sits low on the right, so that the pampas crosses it and the
# logo has the dark upper sky to itself.
MOON = (1.95, 8.6, 3.05)
MOON_RADIUS = 1.3
EYE = (0.98, 0.9, 0.72)   # kneeling just inside the room, behind the sill
# The title's own sky, far enough off to leave room for hills before it.
SKY_CENTRE, SKY_SIZE = (1.0, 26.0, 20.0), (90, 0.2, 50)
# Heights on the sky between which it deepens from the horizon's indigo to
# night: the camera sees them from the logo upwards.
SKY_DEEPENS = (20.0, 36.0)
MORTAR = (1.03, 2.8)
LANTERN = (1.55, 2.45, 0.15)


def stage_room():
    """The whole room, showing what always stands in it, with the shutters open."""
    sides = corners.build()
    for name, side in sides.items():
        for part, objects in side.parts.items():
            on = part in SHOWN.get(name, ())
            for obj in objects:
                # The room's sky is a backdrop close behind its small moon;
                # the title has a sky of its own, deeper and further off.
                obj.hide_render = not on or obj.name == "sky"


def _ramp(tree, stops):
    """A colour ramp through (position, colour) stops."""
    ramp = tree.nodes.new("ShaderNodeValToRGB")
    elements = ramp.color_ramp.elements
    for _ in range(len(stops) - len(elements)):
        elements.new(0.5)
    for element, (position, colour) in zip(elements, stops):
        element.position = position
        element.color = (*colour, 1)
    return ramp


def moon():
    """A full moon larger than the room's own, with the room's faint grey
    seas (the kit's moon face), so that it reads as the moon at the size of
    a title. Its glow stays just above white, enough for the bloom to find
    it without burning out the seas."""
    # Flattened towards the camera, like a lantern's paper disc.
    sphere("title moon", MOON_RADIUS, MOON, M.moon_face(), scale=(1, 0.2, 1), segments=64)


def _map(tree, value, low, high, to_low=0.0, to_high=1.0, smooth=False):
    """`value` (a socket) carried from [low, high] to [to_low, to_high], clamped."""
    node = tree.nodes.new("ShaderNodeMapRange")
    node.inputs["From Min"].default_value, node.inputs["From Max"].default_value = low, high
    node.inputs["To Min"].default_value, node.inputs["To Max"].default_value = to_low, to_high
    if smooth:
        node.interpolation_type = "SMOOTHSTEP"
    tree.links.new(value, node.inputs["Value"])
    return node.outputs["Result"]


def _math(tree, operation, a, b):
    """a (op) b, each a socket or a number."""
    node = tree.nodes.new("ShaderNodeMath")
    node.operation = operation
    for socket, term in zip(node.inputs, (a, b)):
        if isinstance(term, (int, float)):
            socket.default_value = term
        else:
            tree.links.new(term, socket)
    return node.outputs["Value"]


def _add_colour(tree, base, colour, amount):
    """`base` (a colour socket) plus `colour` times `amount` (a socket)."""
    node = tree.nodes.new("ShaderNodeMix")
    node.data_type = "RGBA"
    node.blend_type = "ADD"
    node.inputs[7].default_value = (*colour, 1)
    tree.links.new(amount, node.inputs["Factor"])
    tree.links.new(base, node.inputs[6])
    return node.outputs[2]


def sky():
    """Deep indigo overhead, lighter at the horizon and round the moon, with
    stars of uneven brightness that thin out near the moon."""
    mat, tree, emit = M.emission_only("title sky")
    at = tree.nodes.new("ShaderNodeTexCoord").outputs["Object"]
    sep = tree.nodes.new("ShaderNodeSeparateXYZ")
    tree.links.new(at, sep.inputs["Vector"])
    ground = _ramp(tree, [(0.0, (0.07, 0.1, 0.24)), (0.35, (0.025, 0.037, 0.11)), (1.0, (0.006, 0.009, 0.03))])
    low, high = (z - SKY_CENTRE[2] for z in SKY_DEEPENS)
    tree.links.new(_map(tree, sep.outputs["Z"], low, high), ground.inputs["Fac"])
    # The moon's glow on the sky: the nearer the moon's line of sight, the
    # brighter, measured in the plane of the sky.
    near = tree.nodes.new("ShaderNodeVectorMath")
    near.operation = "DISTANCE"
    near.inputs[1].default_value = _sky_point(MOON)
    tree.links.new(at, near.inputs[0])
    glow = _map(tree, near.outputs["Value"], 0.0, 11.0, 1.0, 0.0, smooth=True)
    lit = _add_colour(tree, ground.outputs["Color"], (0.06, 0.07, 0.12), glow)
    # One point per Voronoi cell; close to it is a star, as bright as the
    # cell's random colour allows, and fainter the nearer the moon.
    dots = tree.nodes.new("ShaderNodeTexVoronoi")
    dots.inputs["Scale"].default_value = 1.5
    tree.links.new(at, dots.inputs["Vector"])
    luck = tree.nodes.new("ShaderNodeSeparateColor")
    tree.links.new(dots.outputs["Color"], luck.inputs["Color"])
    star = _math(tree, "MULTIPLY", _map(tree, dots.outputs["Distance"], 0.05, 0.0),
                 _map(tree, luck.outputs["Red"], 0.3, 1.0, 0.0, 2.5))
    star = _math(tree, "MULTIPLY", star, _math(tree, "SUBTRACT", 1.0, glow))
    tree.links.new(_add_colour(tree, lit, (0.85, 0.88, 1.0), star), emit.inputs["Color"])
    box("title sky", SKY_SIZE, SKY_CENTRE, mat, bevel=0)


def _sky_point(at):
    """Where the camera's line through `at` meets the sky, in the sky's own
    coordinates, which the sky's material works in."""
    (ex, ey, ez), (x, y, z) = EYE, at
    t = (SKY_CENTRE[1] - ey) / (y - ey)
    return (ex + t * (x - ex) - SKY_CENTRE[0], 0.0, ez + t * (z - ez) - SKY_CENTRE[2])


def garden():
    """Low hills and round shrubs beyond the rail, dark against the sky, so
    that the garden is a place and not a black band."""
    hill = M.plain("far hill", (0.025, 0.035, 0.06), rough=1.0)
    for x, y, r, h in ((-6.0, 20.0, 7.0, 1.2), (3.5, 22.0, 9.0, 1.7), (12.0, 19.0, 6.0, 1.0)):
        sphere("hill", r, (x, y, -0.4), hill, scale=(1, 0.5, h / r), segments=48)
    shrub = M.plain("shrub", (0.04, 0.07, 0.05), rough=0.9)
    for x, y, r in ((-1.2, 5.0, 0.55), (-0.3, 5.6, 0.4), (2.6, 4.6, 0.6), (3.3, 5.4, 0.45), (0.9, 7.0, 0.5)):
        sphere("shrub", r, (x, y, -0.45 + r * 0.5), shrub, scale=(1.3, 1, 0.8))


def mochi_pounding():
    """Two rabbits at the mortar: one swings the mallet up, the other waits
    with its paws out to turn the mochi."""
    x, y = MORTAR
    usu = M.wood("mortar", (0.3, 0.16, 0.07), (0.55, 0.34, 0.16))
    # A log, waisted a little, hollowed into a bowl at the top, and
    # bound with two lacquered hoops so that it reads as turned wood.
    lathe("mortar", [(0, 0.0), (0.15, 0.0), (0.165, 0.03), (0.14, 0.13), (0.15, 0.24), (0.17, 0.29),
                     (0.165, 0.31), (0.13, 0.31), (0.1, 0.27), (0.0, 0.25)], (x, y, 0.05), usu)
    hoop = M.lacquer("black lacquer", (0.03, 0.02, 0.02))
    for z, r in ((0.06, 0.162), (0.26, 0.161)):
        torus("mortar hoop", r, 0.008, (x, y, 0.05 + z), hoop)
    sphere("mochi", 0.12, (x, y, 0.05 + 0.29), M.plain("mochi", (0.97, 0.96, 0.92), rough=0.5, sheen=0.3),
           scale=(1, 1, 0.42))
    P.rabbit("pounder", (x - 0.33, y - 0.01, 0.05), turn=70, scale=1.3, pose="stand")
    P.rabbit("turner", (x + 0.3, y + 0.02, 0.05), turn=-72, scale=1.22, pose="stand")
    # The mallet, held at the pounder's paws and raised over the mortar.
    grip, top = (x - 0.22, y - 0.03, 0.22), (x - 0.08, y - 0.01, 0.64)
    handle = M.wood("mallet", (0.5, 0.32, 0.16), (0.72, 0.52, 0.3))
    tube("mallet handle", [grip, top], 0.016, handle)
    lean = math.degrees(math.atan2(top[0] - grip[0], top[2] - grip[2]))
    # The head's axis is square to the handle, so its face comes down on the mochi.
    cylinder("mallet head", 0.06, 0.22, top, handle, rotation=(0, lean + 90, 0), bevel=0.012)


def offering():
    """The offering stand with its pyramid of dumplings, and a lit paper
    lantern set down on the boards by the rabbits."""
    P.paper_lantern("veranda lantern", LANTERN, 0.075, lit=True)
    # Its lamp (see lights) shines out through the paper.
    bpy.data.objects["veranda lantern.shade"].visible_shadow = False
    P.offering_stand("title stand", (0.36, 2.74, 0.05), turn=-18, scale=1.5, dumplings=6)


def lights():
    """Moonlight from over the garden; the room's lamps from behind the
    camera, falling out through the opening; a dim sky fill for the shadows."""
    sun = bpy.data.lights.new("moonlight", "SUN")
    sun.color = (0.62, 0.72, 1.0)
    sun.energy = 2.2
    sun.angle = math.radians(3)
    obj = bpy.data.objects.new("moonlight", sun)
    bpy.context.scene.collection.objects.link(obj)
    _aim(obj, MOON, (MORTAR[0], MORTAR[1], 0.2))
    _area("lamplight", (0.95, 0.5, 1.7), (1.0, 2.9, 0.1), (1.4, 0.8), (1.0, 0.76, 0.52), 110)
    # The lantern's paper glows but is no light: a small lamp inside it
    # casts its pool on the boards.
    bulb = bpy.data.lights.new("lantern bulb", "POINT")
    bulb.color = (1.0, 0.62, 0.3)
    bulb.energy = 3.0
    bulb.shadow_soft_size = 0.04
    obj = bpy.data.objects.new("lantern bulb", bulb)
    bpy.context.scene.collection.objects.link(obj)
    obj.location = LANTERN
    _area("sky fill", (1.0, 4.5, 3.0), (1.0, 2.6, 0.2), (4.0, 2.0), (0.3, 0.38, 0.9), 40)


def _area(name, location, target, size, colour, power):
    data = bpy.data.lights.new(name, "AREA")
    data.shape = "RECTANGLE"
    data.size, data.size_y = size
    data.color = colour
    data.energy = power
    obj = bpy.data.objects.new(name, data)
    bpy.context.scene.collection.objects.link(obj)
    _aim(obj, location, target)
    obj.visible_camera = False
    return obj


def _aim(obj, location, target):
    obj.location = location
    obj.rotation_euler = (Vector(target) - Vector(location)).to_track_quat("-Z", "Y").to_euler()


def camera():
    data = bpy.data.cameras.new("title eye")
    data.lens = 40.0
    data.sensor_fit = "HORIZONTAL"
    data.sensor_width = 36.0
    data.clip_start = 0.05
    data.clip_end = 60.0
    cam = bpy.data.objects.new("title eye", data)
    bpy.context.scene.collection.objects.link(cam)
    # Tipped up so far that the sill is the picture's lower edge, and no
    # further, or the lintel shows along its top.
    _aim(cam, EYE, (1.0, 6.0, 1.3))
    bpy.context.scene.camera = cam


def finish():
    """After rendering: a soft bloom round what is brighter than white (the
    moon, the lantern), since a glowing halo in the scene would only add
    noise; and a vignette that darkens the corners and most of all the
    foot, where the tap hint is written."""
    scene = bpy.context.scene
    scene.use_nodes = True
    tree = scene.node_tree
    for node in list(tree.nodes):
        tree.nodes.remove(node)
    layers = tree.nodes.new("CompositorNodeRLayers")
    glare = tree.nodes.new("CompositorNodeGlare")
    glare.glare_type = "FOG_GLOW"
    glare.quality = "HIGH"
    glare.threshold = 0.9
    glare.size = 9
    glare.mix = -0.2
    tree.links.new(layers.outputs["Image"], glare.inputs["Image"])
    lit = tree.nodes.new("CompositorNodeEllipseMask")
    lit.x, lit.y = 0.5, 0.56
    lit.width, lit.height = 1.1, 0.95
    soft = tree.nodes.new("CompositorNodeBlur")
    soft.filter_type = "FAST_GAUSS"
    soft.use_relative = True
    soft.factor_x = soft.factor_y = 25
    tree.links.new(lit.outputs["Mask"], soft.inputs["Image"])
    depth = tree.nodes.new("CompositorNodeMapRange")
    depth.inputs["To Min"].default_value = 0.45
    tree.links.new(soft.outputs["Image"], depth.inputs["Value"])
    shade = tree.nodes.new("CompositorNodeMixRGB")
    shade.blend_type = "MULTIPLY"
    tree.links.new(glare.outputs["Image"], shade.inputs[1])
    tree.links.new(depth.outputs["Value"], shade.inputs[2])
    out = tree.nodes.new("CompositorNodeComposite")
    tree.links.new(shade.outputs["Image"], out.inputs["Image"])


def main():
    args = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
    draft = "--draft" in args
    stage.reset()
    stage.settings(DRAFT_SAMPLES if draft else FINAL_SAMPLES)
    scene = bpy.context.scene
    scene.render.resolution_x, scene.render.resolution_y = SIZE
    scene.render.image_settings.file_format = "JPEG"
    scene.render.image_settings.color_mode = "RGB"
    scene.render.image_settings.quality = JPEG_QUALITY
    stage_room()
    sky()
    moon()
    # Props hang their pieces on their rigs only inside a group.
    with Group([]):
        garden()
        mochi_pounding()
        offering()
    lights()
    camera()
    finish()
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    scene.render.filepath = OUT
    bpy.ops.render.render(write_still=True)


if __name__ == "__main__":
    main()
