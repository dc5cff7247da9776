"""The room's materials, made once and shared by name.

All are procedural, so the room needs no texture files. Glowing materials
(paper lit from behind, screens, the moon, the sky) are not sampled as
lights: the three area lights and the lamps' own lights do the lighting,
and sampling many small glowing faces would only add noise.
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


def wood(name="cedar", dark=(0.32, 0.16, 0.07), light=(0.62, 0.38, 0.18), boards=None, rough=0.5):
    """Planed wood whose grain runs along each piece: fine streaks down the
    piece's longest side over a broad, slow figure (see `shapes.grain_axes`).
    `boards`: the width in metres of the boards a wide piece is made of
    (a door, the ceiling); each board gets its own tone, with a dark joint
    between boards.

    The streaks are noise, never a repeating band: a repeating pattern a few
    pixels wide beats against the pixel grid into moire on a ceiling seen
    edge-on, while noise only averages out to the wood's tone."""
    key = ("wood", name)
    if key not in _made:
        mat, tree, bsdf = _principled(name, light, rough, clearcoat=0.1)
        nodes, link = tree.nodes, tree.links.new
        coord = nodes.new("ShaderNodeTexCoord")
        # The piece's own axes: along the grain, across its face, and its depth.
        along, across, depth = (_dot(tree, coord, _axis(tree, axis)) for axis in ("grain_u", "grain_v", "grain_w"))
        board = _maths(tree, "FLOOR", _maths(tree, "DIVIDE", across, boards)) if boards else None
        tone = nodes.new("ShaderNodeTexWhiteNoise")
        tone.noise_dimensions = "1D"
        if board is not None:
            link(board, tone.inputs["W"])
        # Each board is cut from another part of the log: shift its grain.
        shift = _maths(tree, "MULTIPLY", tone.outputs["Value"], 37.0)
        fibre = _noise(tree, (_maths(tree, "ADD", _maths(tree, "MULTIPLY", along, 0.9), shift),
                              _maths(tree, "MULTIPLY", across, 42.0), _maths(tree, "MULTIPLY", depth, 42.0)), 1.0, 3.0)
        figure = _noise(tree, (_maths(tree, "ADD", _maths(tree, "MULTIPLY", along, 0.35), shift),
                               _maths(tree, "MULTIPLY", across, 5.0), _maths(tree, "MULTIPLY", depth, 5.0)), 1.0, 2.0)
        # Hair-fine lines for a close-up; across the room they average out.
        fine = _noise(tree, (_maths(tree, "ADD", _maths(tree, "MULTIPLY", along, 2.0), shift),
                             _maths(tree, "MULTIPLY", across, 170.0), _maths(tree, "MULTIPLY", depth, 170.0)), 1.0, 1.0)
        # Each noise sits round 0.5; spread them and add the board's tone.
        mix = _maths(tree, "ADD", _maths(tree, "MULTIPLY", fibre, 0.75), _maths(tree, "MULTIPLY", figure, 0.6))
        mix = _maths(tree, "ADD", mix, _maths(tree, "MULTIPLY", fine, 0.4))
        mix = _maths(tree, "ADD", mix, _maths(tree, "MULTIPLY", tone.outputs["Value"], 0.35 if boards else 0.0))
        fac = _maths(tree, "MULTIPLY_ADD", mix, 1.7, -1.25)
        ramp = nodes.new("ShaderNodeValToRGB")
        ramp.color_ramp.elements[0].position = 0.15
        ramp.color_ramp.elements[0].color = (*dark, 1)
        ramp.color_ramp.elements[1].position = 0.9
        ramp.color_ramp.elements[1].color = (*light, 1)
        link(fac, ramp.inputs["Fac"])
        colour = ramp.outputs["Color"]
        if boards:
            # The joint: a dark line a few millimetres wide between boards.
            edge = _maths(tree, "PINGPONG", _maths(tree, "DIVIDE", across, boards), 0.5)
            joint = _maths(tree, "SMOOTH_MIN", _maths(tree, "DIVIDE", edge, 0.004 / boards), 1.0, 0.3)
            shade = nodes.new("ShaderNodeMix")
            shade.data_type = "RGBA"
            shade.blend_type = "MULTIPLY"
            link(_maths(tree, "SUBTRACT", 1.0, joint), shade.inputs["Factor"])
            link(colour, shade.inputs[6])
            shade.inputs[7].default_value = (0.25, 0.2, 0.17, 1)
            colour = shade.outputs[2]
        link(colour, bsdf.inputs["Base Color"])
        _made[key] = mat
    return _made[key]


def _axis(tree, name):
    """A vector the primitives store on each object (shapes.grain_axes)."""
    attr = tree.nodes.new("ShaderNodeAttribute")
    attr.attribute_type = "OBJECT"
    attr.attribute_name = name
    return attr.outputs["Vector"]


def _dot(tree, coord, axis):
    dot = tree.nodes.new("ShaderNodeVectorMath")
    dot.operation = "DOT_PRODUCT"
    tree.links.new(coord.outputs["Object"], dot.inputs[0])
    tree.links.new(axis, dot.inputs[1])
    return dot.outputs["Value"]


def _maths(tree, operation, a, b=None, c=None):
    """One maths node; each input a socket or a number."""
    node = tree.nodes.new("ShaderNodeMath")
    node.operation = operation
    for i, value in enumerate((a, b, c)):
        if value is None:
            continue
        if isinstance(value, (int, float)):
            node.inputs[i].default_value = value
        else:
            tree.links.new(value, node.inputs[i])
    return node.outputs["Value"]


def _noise(tree, xyz, scale, detail):
    join = tree.nodes.new("ShaderNodeCombineXYZ")
    for i, value in enumerate(xyz):
        tree.links.new(value, join.inputs[i])
    noise = tree.nodes.new("ShaderNodeTexNoise")
    noise.inputs["Scale"].default_value = scale
    noise.inputs["Detail"].default_value = detail
    noise.inputs["Roughness"].default_value = 0.45
    tree.links.new(join.outputs["Vector"], noise.inputs["Vector"])
    return noise.outputs["Fac"]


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


MOONLIT = (0.42, 0.56, 1.0)   # the night seen through paper


def paper(name="paper", colour=(0.72, 0.72, 0.72), glow=0.32, behind=MOONLIT):
    """Shoji paper, lit from behind: by the moon outside unless `behind`
    says otherwise. The room's lamps warm its front; the cool glow is the
    night through it, never daylight."""
    key = ("paper", name)
    if key not in _made:
        mat, _, _ = _principled(name, colour, 0.9)
        _made[key] = _glow(mat, behind, glow)
    return _made[key]


def lacquer(name="lacquer", colour=(0.55, 0.05, 0.03)):
    key = ("lacquer", name)
    if key not in _made:
        _made[key] = _principled(name, colour, 0.25, clearcoat=0.8)[0]
    return _made[key]


def brass():
    return plain("brass", (0.8, 0.55, 0.2), rough=0.3, metal=1.0)


def emission_only(name):
    """A material that only glows and is not sampled as a light; answers
    it with its node tree and its emission node, to be given a colour."""
    mat = bpy.data.materials.new(name)
    mat.use_nodes = True
    tree = mat.node_tree
    tree.nodes.remove(tree.nodes["Principled BSDF"])
    emit = tree.nodes.new("ShaderNodeEmission")
    tree.links.new(emit.outputs["Emission"], tree.nodes["Material Output"].inputs["Surface"])
    mat.cycles.sample_as_light = False
    return mat, tree, emit


def night_sky():
    """Indigo deepening upwards, with stars; it glows, since nothing lights it."""
    key = ("sky",)
    if key not in _made:
        mat, tree, emit = emission_only("night sky")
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
        _made[key] = mat
    return _made[key]


def moonlight():
    return glowing("moonlight", (1.0, 0.93, 0.7), 2.2)


def moon_face():
    """The full moon seen close: a glow just above white with faint grey
    seas, the same on the title screen and through the room's shutters."""
    key = ("moon face",)
    if key not in _made:
        mat, tree, emit = emission_only("moon face")
        emit.inputs["Strength"].default_value = 1.08
        seas = tree.nodes.new("ShaderNodeTexNoise")
        seas.inputs["Scale"].default_value = 0.9
        seas.inputs["Detail"].default_value = 4.0
        seas.inputs["Roughness"].default_value = 0.55
        coord = tree.nodes.new("ShaderNodeTexCoord")
        tree.links.new(coord.outputs["Object"], seas.inputs["Vector"])
        ramp = tree.nodes.new("ShaderNodeValToRGB")
        ramp.color_ramp.elements[0].position = 0.48
        ramp.color_ramp.elements[0].color = (1.0, 0.95, 0.8, 1)
        ramp.color_ramp.elements[1].position = 0.62
        ramp.color_ramp.elements[1].color = (0.84, 0.79, 0.67, 1)
        tree.links.new(seas.outputs["Fac"], ramp.inputs["Fac"])
        tree.links.new(ramp.outputs["Color"], emit.inputs["Color"])
        _made[key] = mat
    return _made[key]
