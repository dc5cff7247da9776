"""The room's materials, made once and shared by name.

All are procedural, so the room needs no texture files. Glowing materials
(paper lit from behind, screens, the moon, the sky) are not sampled as
lights: the three area lights do the lighting, and sampling many small
glowing faces would only add noise.
"""
import bpy

_made = {}


def _principled(name, colour, rough=0.6, metal=0.0, clearcoat=0.0, sheen=0.0):
    mat = bpy.data.materials.new(name)
    mat.use_nodes = True
    bsdf = mat.node_tree.nodes["Principled BSDF"]
    bsdf.inputs["Base Color"].default_value = (*colour, 1)
    bsdf.inputs["Roughness"].default_value = rough
    bsdf.inputs["Metallic"].default_value = metal
    bsdf.inputs["Clearcoat"].default_value = clearcoat
    bsdf.inputs["Sheen"].default_value = sheen
    return mat, mat.node_tree, bsdf


def _glow(mat, colour, strength):
    """Adds an emission that does not count as a light source."""
    bsdf = mat.node_tree.nodes["Principled BSDF"]
    bsdf.inputs["Emission"].default_value = (*colour, 1)
    bsdf.inputs["Emission Strength"].default_value = strength
    mat.cycles.sample_as_light = False
    return mat


def _mix_texture(tree, bsdf, texture, dark, light, into="Base Color"):
    """Colours `into` between two colours by a texture's factor."""
    ramp = tree.nodes.new("ShaderNodeValToRGB")
    ramp.color_ramp.elements[0].color = (*dark, 1)
    ramp.color_ramp.elements[1].color = (*light, 1)
    tree.links.new(texture.outputs["Fac"], ramp.inputs["Fac"])
    tree.links.new(ramp.outputs["Color"], bsdf.inputs[into])
    return ramp


def _coords(tree, scale):
    coord = tree.nodes.new("ShaderNodeTexCoord")
    mapping = tree.nodes.new("ShaderNodeMapping")
    mapping.inputs["Scale"].default_value = scale
    tree.links.new(coord.outputs["Object"], mapping.inputs["Vector"])
    return mapping


def plain(name, colour, rough=0.6, **kw):
    """A flat colour: cloth, painted toy parts, rabbit fur."""
    key = ("plain", name)
    if key not in _made:
        _made[key] = _principled(name, colour, rough, **kw)[0]
    return _made[key]


def glowing(name, colour, strength=1.0, base=None):
    key = ("glow", name)
    if key not in _made:
        mat, _, _ = _principled(name, base or colour, rough=0.8)
        _made[key] = _glow(mat, colour, strength)
    return _made[key]


def wood(name="cedar", dark=(0.32, 0.16, 0.07), light=(0.62, 0.38, 0.18), grain=(1, 1, 8), rough=0.5):
    """Wood with rings along the object's z axis (turn a board to turn its grain)."""
    key = ("wood", name)
    if key not in _made:
        mat, tree, bsdf = _principled(name, light, rough, clearcoat=0.1)
        wave = tree.nodes.new("ShaderNodeTexWave")
        wave.wave_type = "RINGS"
        wave.inputs["Scale"].default_value = 6.0
        wave.inputs["Distortion"].default_value = 3.0
        wave.inputs["Detail"].default_value = 3.0
        tree.links.new(_coords(tree, grain).outputs["Vector"], wave.inputs["Vector"])
        _mix_texture(tree, bsdf, wave, dark, light)
        _made[key] = mat
    return _made[key]


def tatami():
    """Woven rush: fine stripes of green-gold, slightly rough."""
    key = ("tatami",)
    if key not in _made:
        mat, tree, bsdf = _principled("tatami", (0.42, 0.4, 0.16), 0.75)
        wave = tree.nodes.new("ShaderNodeTexWave")
        wave.bands_direction = "X"
        wave.inputs["Scale"].default_value = 1.0
        wave.inputs["Distortion"].default_value = 0.4
        tree.links.new(_coords(tree, (25, 25, 25)).outputs["Vector"], wave.inputs["Vector"])
        _mix_texture(tree, bsdf, wave, (0.3, 0.3, 0.1), (0.5, 0.47, 0.2))
        _made[key] = mat
    return _made[key]


def plaster(name="plaster", colour=(0.72, 0.55, 0.36)):
    """The clay wall: a warm colour with a little mottling."""
    key = ("plaster", name)
    if key not in _made:
        mat, tree, bsdf = _principled(name, colour, 0.9)
        noise = tree.nodes.new("ShaderNodeTexNoise")
        noise.inputs["Scale"].default_value = 6.0
        noise.inputs["Detail"].default_value = 6.0
        tree.links.new(_coords(tree, (1, 1, 1)).outputs["Vector"], noise.inputs["Vector"])
        dark = tuple(c * 0.86 for c in colour)
        _mix_texture(tree, bsdf, noise, dark, colour)
        _made[key] = mat
    return _made[key]


def paper(name="paper", colour=(0.93, 0.88, 0.76), glow=0.35):
    """Shoji paper, lit a little from behind by the lamps."""
    key = ("paper", name)
    if key not in _made:
        mat, _, _ = _principled(name, colour, 0.9)
        _made[key] = _glow(mat, (1.0, 0.78, 0.5), glow)
    return _made[key]


def lacquer(name="lacquer", colour=(0.55, 0.05, 0.03)):
    key = ("lacquer", name)
    if key not in _made:
        _made[key] = _principled(name, colour, 0.25, clearcoat=0.8)[0]
    return _made[key]


def brass():
    return plain("brass", (0.8, 0.55, 0.2), rough=0.3, metal=1.0)


def night_sky():
    """Indigo deepening upwards, with stars; it glows, since nothing lights it."""
    key = ("sky",)
    if key not in _made:
        mat = bpy.data.materials.new("night sky")
        mat.use_nodes = True
        tree = mat.node_tree
        tree.nodes.remove(tree.nodes["Principled BSDF"])
        out = tree.nodes["Material Output"]
        emit = tree.nodes.new("ShaderNodeEmission")
        emit.inputs["Strength"].default_value = 1.0
        coord = tree.nodes.new("ShaderNodeTexCoord")
        sep = tree.nodes.new("ShaderNodeSeparateXYZ")
        tree.links.new(coord.outputs["Object"], sep.inputs["Vector"])
        ramp = tree.nodes.new("ShaderNodeValToRGB")
        ramp.color_ramp.elements[0].position = 0.3
        ramp.color_ramp.elements[0].color = (0.09, 0.13, 0.34, 1)
        ramp.color_ramp.elements[1].color = (0.015, 0.025, 0.1, 1)
        span = tree.nodes.new("ShaderNodeMapRange")
        span.inputs["From Min"].default_value = -2.0
        span.inputs["From Max"].default_value = 4.0
        tree.links.new(sep.outputs["Z"], span.inputs["Value"])
        tree.links.new(span.outputs["Result"], ramp.inputs["Fac"])
        # Each Voronoi cell holds one point; close to it is a star.
        dots = tree.nodes.new("ShaderNodeTexVoronoi")
        dots.inputs["Scale"].default_value = 14.0
        tree.links.new(coord.outputs["Object"], dots.inputs["Vector"])
        star = tree.nodes.new("ShaderNodeMapRange")
        star.inputs["From Min"].default_value = 0.04
        star.inputs["From Max"].default_value = 0.0
        star.inputs["To Max"].default_value = 3.0
        tree.links.new(dots.outputs["Distance"], star.inputs["Value"])
        add = tree.nodes.new("ShaderNodeMix")
        add.data_type = "RGBA"
        add.blend_type = "ADD"
        add.inputs["Factor"].default_value = 1.0
        tree.links.new(ramp.outputs["Color"], add.inputs[6])
        tree.links.new(star.outputs["Result"], add.inputs[7])
        tree.links.new(add.outputs[2], emit.inputs["Color"])
        tree.links.new(emit.outputs["Emission"], out.inputs["Surface"])
        mat.cycles.sample_as_light = False
        _made[key] = mat
    return _made[key]


def moonlight():
    return glowing("moonlight", (1.0, 0.93, 0.7), 2.2)
