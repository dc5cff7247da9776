"""Bevelled primitives, built straight from their dimensions.

Sizes go into the mesh rather than the object's scale, so that one bevel
width looks the same on a drawer knob and on a wall. Every solid gets a
bevel: a hard edge catches no light and reads as a cheap primitive.
"""
import math

import bmesh
import bpy
from mathutils import Vector

# Everything made goes into the current group (see `Group` below), so that
# the exporter can show and hide a state as a whole.
_current = []


class Group:
    """Collects every object made inside a `with` block into a list."""

    def __init__(self, into):
        self.into = into

    def __enter__(self):
        _current.append(self.into)
        return self.into

    def __exit__(self, *exc):
        _current.pop()


def _link(obj, grouped=True):
    bpy.context.scene.collection.objects.link(obj)
    if grouped and _current:
        _current[-1].append(obj)
    return obj


def _finish(name, bm, mat, location, rotation, bevel, smooth, grouped=True):
    mesh = bpy.data.meshes.new(name)
    bm.to_mesh(mesh)
    bm.free()
    if smooth:
        mesh.polygons.foreach_set("use_smooth", [True] * len(mesh.polygons))
        mesh.use_auto_smooth = True
        mesh.auto_smooth_angle = math.radians(40)
    obj = bpy.data.objects.new(name, mesh)
    grain_axes(obj)
    obj.location = location
    obj.rotation_euler = [math.radians(a) for a in rotation]
    if mat is not None:
        mesh.materials.append(mat)
    if bevel > 0:
        mod = obj.modifiers.new("bevel", "BEVEL")
        mod.width = bevel
        mod.segments = 2
        mod.limit_method = "ANGLE"
        mod.harden_normals = False
    return _link(obj, grouped)


def grain_axes(obj):
    """Stores the piece's own axes, longest first, on the object, for the
    wood to run its grain along: a post's grain runs up it, a rail's along
    it, a door's down it with its boards side by side across its face."""
    corners = [v.co for v in obj.data.vertices]
    if not corners:
        return
    extent = [max(c[i] for c in corners) - min(c[i] for c in corners) for i in range(3)]
    order = sorted(range(3), key=lambda i: -extent[i])
    for name, i in zip(("grain_u", "grain_v", "grain_w"), order):
        obj[name] = [1.0 if k == i else 0.0 for k in range(3)]


def collect(obj):
    """Puts an object made elsewhere (a lamp's light) into the current
    group, so that it is shown and hidden with the part it belongs to."""
    if _current:
        _current[-1].append(obj)
    return obj


def mesh_object(name, bm, mat, smooth=True):
    """A finished bmesh made an object at the origin, in no group: for the
    makers outside the kit that build their own meshes."""
    return _finish(name, bm, mat, (0, 0, 0), (0, 0, 0), 0, smooth, grouped=False)


def box(name, size, location, mat, rotation=(0, 0, 0), bevel=0.01):
    """A box of `size` (x, y, z) centred on `location`."""
    bm = bmesh.new()
    bmesh.ops.create_cube(bm, size=1.0)
    bmesh.ops.scale(bm, vec=Vector(size), verts=bm.verts)
    bevel = min(bevel, 0.45 * min(size))
    return _finish(name, bm, mat, location, rotation, bevel, smooth=False)


def cutter(name, size, location, parent):
    """A box that carves an opening out of a wall: never drawn, in no group."""
    bm = bmesh.new()
    bmesh.ops.create_cube(bm, size=1.0)
    bmesh.ops.scale(bm, vec=Vector(size), verts=bm.verts)
    obj = _finish(name, bm, None, location, (0, 0, 0), 0, smooth=False, grouped=False)
    obj.parent = parent
    obj.hide_render = True
    return obj


def cylinder(name, radius, depth, location, mat, rotation=(0, 0, 0), bevel=0.008, segments=32, radius2=None):
    """An upright cylinder (or a cone frustum when `radius2` is given) centred on `location`."""
    bm = bmesh.new()
    top = radius if radius2 is None else radius2
    bmesh.ops.create_cone(bm, cap_ends=True, segments=segments, radius1=radius, radius2=top, depth=depth)
    bevel = min(bevel, 0.45 * depth, 0.45 * max(min(radius, top), 0.002))
    return _finish(name, bm, mat, location, rotation, bevel, smooth=True)


def sphere(name, radius, location, mat, scale=(1, 1, 1), rotation=(0, 0, 0), segments=32):
    """A smooth ellipsoid: `radius` times `scale` along each axis."""
    bm = bmesh.new()
    bmesh.ops.create_uvsphere(bm, u_segments=segments, v_segments=segments // 2, radius=radius)
    bmesh.ops.scale(bm, vec=Vector(scale), verts=bm.verts)
    return _finish(name, bm, mat, location, rotation, 0, smooth=True)


def torus(name, major, minor, location, mat, rotation=(0, 0, 0)):
    bm = bmesh.new()
    ring, tube = 40, 12
    verts = []
    for i in range(ring):
        a = 2 * math.pi * i / ring
        row = []
        for j in range(tube):
            b = 2 * math.pi * j / tube
            r = major + minor * math.cos(b)
            row.append(bm.verts.new((r * math.cos(a), r * math.sin(a), minor * math.sin(b))))
        verts.append(row)
    for i in range(ring):
        for j in range(tube):
            a, b = verts[i][j], verts[(i + 1) % ring][j]
            c, d = verts[(i + 1) % ring][(j + 1) % tube], verts[i][(j + 1) % tube]
            bm.faces.new((a, b, c, d))
    return _finish(name, bm, mat, location, rotation, 0, smooth=True)


def slab(name, outline, thickness, location, mat, rotation=(0, 0, 0), bevel=0.006):
    """A flat piece cut from a 2D outline (x, z points, anticlockwise), `thickness` deep along y."""
    bm = bmesh.new()
    front = [bm.verts.new((x, -thickness / 2, z)) for x, z in outline]
    face = bm.faces.new(front)
    bmesh.ops.recalc_face_normals(bm, faces=[face])
    ext = bmesh.ops.extrude_face_region(bm, geom=[face])
    moved = [g for g in ext["geom"] if isinstance(g, bmesh.types.BMVert)]
    bmesh.ops.translate(bm, vec=(0, thickness, 0), verts=moved)
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    return _finish(name, bm, mat, location, rotation, bevel, smooth=False)


def tube(name, points, radius, mat, segments=10, normal=None):
    """A round rod along a polyline of 3D points (a string, a rope, a rail).
    For a polyline in one plane, `normal` (that plane's normal) keeps the
    rings from twisting where it turns sharply."""
    bm = bmesh.new()
    rings = []
    pts = [Vector(p) for p in points]
    for i, p in enumerate(pts):
        ahead = pts[min(i + 1, len(pts) - 1)] - pts[max(i - 1, 0)]
        ahead.normalize()
        side = ahead.cross(Vector(normal)).normalized() if normal else ahead.orthogonal().normalized()
        up = ahead.cross(side)
        rings.append([bm.verts.new(p + radius * (math.cos(a) * side + math.sin(a) * up))
                      for a in (2 * math.pi * k / segments for k in range(segments))])
    _skin(bm, rings)
    return _finish(name, bm, mat, (0, 0, 0), (0, 0, 0), 0, smooth=True)


def _skin(bm, rings):
    """Faces between rings of equally many vertices, and a cap at each end."""
    segments = len(rings[0])
    for r0, r1 in zip(rings, rings[1:]):
        for k in range(segments):
            bm.faces.new((r0[k], r0[(k + 1) % segments], r1[(k + 1) % segments], r1[k]))
    bm.faces.new(rings[0][::-1])
    bm.faces.new(rings[-1])


def parent_all(objects, frame):
    """Hangs objects on a frame (an empty) without moving them in the frame's space."""
    for obj in objects:
        if obj.parent is None:
            obj.parent = frame


def empty(name, location=(0, 0, 0), rotation=(0, 0, 0)):
    obj = bpy.data.objects.new(name, None)
    obj.location = location
    obj.rotation_euler = [math.radians(a) for a in rotation]
    bpy.context.scene.collection.objects.link(obj)
    return obj


def lathe(name, profile, location, mat, segments=40, rotation=(0, 0, 0)):
    """A turned solid from a profile of (radius, height) points, bottom to top."""
    bm = bmesh.new()
    rings = []
    for r, z in profile:
        if r <= 0:
            rings.append([bm.verts.new((0, 0, z))])
            continue
        rings.append([bm.verts.new((r * math.cos(a), r * math.sin(a), z))
                      for a in (2 * math.pi * k / segments for k in range(segments))])
    for r0, r1 in zip(rings, rings[1:]):
        if len(r0) == 1 and len(r1) == 1:
            continue
        for k in range(segments):
            if len(r0) == 1:
                bm.faces.new((r0[0], r1[k], r1[(k + 1) % segments]))
            elif len(r1) == 1:
                bm.faces.new((r0[k], r0[(k + 1) % segments], r1[0]))
            else:
                bm.faces.new((r0[k], r0[(k + 1) % segments], r1[(k + 1) % segments], r1[k]))
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    return _finish(name, bm, mat, location, rotation, 0, smooth=True)


BRUSH_FONT = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf"   # fonts-lxgw-wenkai


def brush_text(name, text, location, size, mat, depth=0.002, rotation=(90, 0, 0)):
    """Characters written with a brush-like font, standing up facing -y."""
    curve = bpy.data.curves.new(name, "FONT")
    curve.body = text
    curve.font = bpy.data.fonts.load(BRUSH_FONT, check_existing=True)
    curve.size = size
    curve.extrude = depth
    curve.align_x = "CENTER"
    curve.align_y = "CENTER"
    obj = bpy.data.objects.new(name, curve)
    obj.location = location
    obj.rotation_euler = [math.radians(a) for a in rotation]
    obj.data.materials.append(mat)
    return _link(obj)


def rod(name, points, radii, mat, flat=1.0, normal=(0, 1, 0), segments=14):
    """A rod along a polyline whose radius changes from point to point (a
    limb of a bow, a branch, a carrot's stalk). Its section is an ellipse,
    `flat` times as deep along `normal` as across it."""
    bm = bmesh.new()
    pts = [Vector(p) for p in points]
    ref = Vector(normal).normalized()
    rings = []
    for i, (p, r) in enumerate(zip(pts, radii)):
        ahead = (pts[min(i + 1, len(pts) - 1)] - pts[max(i - 1, 0)]).normalized()
        side = ahead.cross(ref)
        side = side.normalized() if side.length > 1e-6 else ahead.orthogonal().normalized()
        up = side.cross(ahead)
        rings.append([bm.verts.new(p + r * (math.cos(a) * side + flat * math.sin(a) * up))
                      for a in (2 * math.pi * k / segments for k in range(segments))])
    _skin(bm, rings)
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    return _finish(name, bm, mat, (0, 0, 0), (0, 0, 0), 0, smooth=True)


def bounds(name, low, high):
    """Two points and nothing between them: a mesh that renders nothing but
    gives the part it is made in the bounds from `low` to `high`, so that
    parts drawn into one frame (a figure's poses) share it."""
    mesh = bpy.data.meshes.new(name)
    mesh.from_pydata([tuple(low), tuple(high)], [], [])
    return _link(bpy.data.objects.new(name, mesh))
