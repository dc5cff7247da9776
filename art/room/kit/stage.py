"""Render settings, the lights and the camera of a side.

Measured on this machine: these settings keep a 640 x 736 side clean
enough without a denoiser (this Blender has none) in about 13 s at 128
samples. Bounces beyond three, caustics and unclamped indirect light only
add fireflies that a picture this small cannot show.
"""

import math

import bpy
from mathutils import Vector

THREADS = 8  # other builds share the machine
SIDE_SIZE = (640, 736)


def reset():
    bpy.ops.wm.read_factory_settings(use_empty=True)


def settings(samples):
    scene = bpy.context.scene
    scene.render.engine = "CYCLES"
    cycles = scene.cycles
    cycles.device = "CPU"
    cycles.samples = samples
    # The exporter compares renders pixel by pixel: a fixed pattern and no
    # adaptive stopping make an unchanged pixel come out exactly the same.
    cycles.use_adaptive_sampling = False
    cycles.seed = 7
    cycles.use_denoising = False
    cycles.max_bounces = 3
    cycles.diffuse_bounces = 3
    cycles.glossy_bounces = 2
    cycles.transmission_bounces = 3
    cycles.transparent_max_bounces = 4
    cycles.caustics_reflective = False
    cycles.caustics_refractive = False
    cycles.sample_clamp_indirect = 2.0
    cycles.blur_glossy = 1.0
    scene.render.use_persistent_data = True
    scene.render.threads_mode = "FIXED"
    scene.render.threads = THREADS
    scene.render.resolution_x, scene.render.resolution_y = SIDE_SIZE
    scene.render.resolution_percentage = 100
    scene.render.film_transparent = False
    scene.view_settings.view_transform = "Standard"
    scene.view_settings.look = "None"
    scene.view_settings.exposure = 0.0
    scene.render.image_settings.file_format = "PNG"
    scene.render.image_settings.color_mode = "RGBA"
    scene.render.image_settings.color_depth = "8"
    world = bpy.data.worlds.new("night")
    world.use_nodes = True
    world.node_tree.nodes["Background"].inputs["Color"].default_value = (0.01, 0.012, 0.03, 1)
    scene.world = world


def _area(name, frame, location, target, size, colour, power, spread=180):
    data = bpy.data.lights.new(name, "AREA")
    data.spread = math.radians(spread)
    data.shape = "RECTANGLE"
    data.size, data.size_y = size
    data.color = colour
    data.energy = power
    light = bpy.data.objects.new(name, data)
    bpy.context.scene.collection.objects.link(light)
    light.parent = frame
    light.location = location
    _aim(light, frame, target)
    return light


def _aim(obj, frame, target):
    direction = Vector(target) - Vector(obj.location)
    obj.rotation_euler = direction.to_track_quat("-Z", "Y").to_euler()


def lights(frame, warm=1.0, cool=1.0):
    """Three large area lights for the side that `frame` faces, for a room
    at night: a warm key from the paper lantern hanging above the room's
    middle, a weaker warm fill from the lamp behind the player, and the
    moon's cool light, low and from the side, as through the paper."""
    return [
        _area("key", frame, (-0.4, -0.2, 2.4), (0.2, 1.6, 0.2), (1.4, 1.0), (1.0, 0.6, 0.3), 66 * warm, spread=80),
        _area("fill", frame, (0.4, -1.9, 1.2), (0.0, 1.8, 0.6), (2.2, 1.0), (1.0, 0.68, 0.42), 12 * warm),
        _area("night", frame, (1.95, 0.4, 1.9), (-1.0, 1.6, 0.3), (1.0, 1.6), (0.4, 0.5, 1.0), 60 * cool),
    ]


def lamp(name, location, parent, power=40.0, radius=0.06, colour=(1.0, 0.6, 0.3)):
    """The light of a lamp in the room (a floor lantern's candle): a real
    light, unlike glowing paper, so it throws its warm pool on the wall and
    floor round it. The lamp's own shade must let it through (`visible_shadow`).
    Like the three area lights it lights only its own side (`parent` is the
    side's frame): seen from another side it would throw long shadows that
    the lights tuned for that side do not expect."""
    data = bpy.data.lights.new(name, "POINT")
    data.energy = power
    data.shadow_soft_size = radius
    data.color = colour
    light = bpy.data.objects.new(name, data)
    bpy.context.scene.collection.objects.link(light)
    light.parent = parent
    light.location = location
    light["lamp_of"] = parent.name
    return light


def camera(frame, location=(0.0, -1.7, 1.25), target=(0.0, 2.0, 0.9), lens=33.0):
    """The player's eye on one side: standing back near the opposite wall,
    looking a little down, so the floor in front of the wall shows."""
    data = bpy.data.cameras.new("eye")
    data.lens = lens
    data.sensor_fit = "HORIZONTAL"
    data.sensor_width = 36.0
    data.clip_start = 0.05
    data.clip_end = 60.0
    cam = bpy.data.objects.new("eye", data)
    bpy.context.scene.collection.objects.link(cam)
    cam.parent = frame
    cam.location = location
    _aim(cam, frame, target)
    bpy.context.scene.camera = cam
    return cam
