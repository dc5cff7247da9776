"""The one exporter: renders a view of the room and writes what the game loads.

    blender -b -P art/room/export.py -- VIEW [--draft | --samples N]

For each side of the view it writes the backdrop (JPEG), one cropped PNG
for each node that shows a state of the model, and the scene file with
every rectangle projected from the model. It also renders each side whole
in the states the view lists as checks, for the tests and for the eye.

A node's picture is the difference its state makes: the side is rendered
in the node's context and again with the node's state on, both inside the
node's projected bounds, with the same samples and seed, so that pixels
the state does not touch come out identical. What changed (the object, its
shadow, the light it blocks) becomes the picture; a holdout render of the
node's own objects keeps it whole where it happens to match the backdrop.
"""
import hashlib
import importlib
import json
import os
import sys
import tempfile

import bpy
import numpy as np
from bpy_extras.object_utils import world_to_camera_view
from PIL import Image

ART = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, ART)
REPO = os.path.dirname(ART)

from room import corners  # noqa: E402  (needs the path above)
from room.kit import stage  # noqa: E402
from room.views import Placed  # noqa: E402

SCENES = os.path.join(REPO, "res", "ObjectLayers")
PICTURES = os.path.join(SCENES, "Images")
EXPANSIONS = os.path.join(SCENES, "Expansions")   # the zoomed pictures opened by name
CHECKS = os.path.join(ART, "room", "renders")
FINAL_SAMPLES, DRAFT_SAMPLES, COVER_SAMPLES = 128, 16, 16
JPEG_QUALITY = 85
SHADOW_MARGIN = 14    # px around a node's bounds where its shadow may fall
DIFF_FLOOR = 0.025    # differences below this are noise, not the node
DIFF_FULL = 0.08      # a difference this large is wholly the node
ALPHA_CUT = 0.06      # the faint veil left around a shadow is cut here
FINGER = 64           # the smallest hotspot, in points


def sources_hash(view_name):
    """A fingerprint of everything a view is made from."""
    digest = hashlib.sha256()
    room = os.path.join(ART, "room")
    paths = [os.path.join(room, "export.py"), os.path.join(room, "views", "__init__.py"),
             os.path.join(room, "views", view_file(view_name) + ".py")]
    for folder in ("kit", "corners"):
        paths += sorted(os.path.join(room, folder, f) for f in os.listdir(os.path.join(room, folder)) if f.endswith(".py"))
    for path in paths:
        with open(path, "rb") as f:
            digest.update(path.encode() + f.read())
    return digest.hexdigest()


def view_file(view_name):
    """HomeLayer -> home_layer: the module that declares the view."""
    return "".join("_" + c.lower() if c.isupper() and i else c.lower() for i, c in enumerate(view_name))


class Renderer:
    """Shows parts of the model and renders the camera's view of them."""

    def __init__(self, sides, samples):
        self.sides = sides
        self.samples = samples
        self.tmp = tempfile.mkdtemp(prefix="tovrin-art-")
        self.lights = {name: stage.lights(side.frame) for name, side in sides.items() if name != "shell"}
        self.cameras = {name: stage.camera(side.frame) for name, side in sides.items() if name != "shell"}
        self.side = None

    def face(self, side_name, camera=None):
        """Lights the side and looks at it through the player's camera, or
        through a close-up's own `camera` (a views.Camera on that side)."""
        self.side = side_name
        for name, lights in self.lights.items():
            for light in lights:
                light.hide_render = name != side_name
        for obj in bpy.data.objects:
            if "lamp_of" in obj:
                obj.hide_render = obj["lamp_of"] != self.sides[side_name].frame.name
        if camera:
            frame = self.sides[side_name].frame
            bpy.context.scene.camera = stage.camera(frame, camera.location, camera.target, camera.lens)
        else:
            bpy.context.scene.camera = self.cameras[side_name]

    def objects(self, side_name, parts):
        """The objects of the parts. "part/name" picks, out of a part, the
        objects whose names begin with that name: one button of a box."""
        side = self.sides[side_name]
        wanted = [p.split("/", 1) if "/" in p else (p, "") for p in parts]
        missing = [p for p, _ in wanted if p not in side.parts]
        if missing:
            raise KeyError(f"{side_name} has no parts {missing}")
        found = [o for p, prefix in wanted for o in side.parts[p] if o.name.startswith(prefix)]
        empty = [f"{p}/{prefix}" for p, prefix in wanted if prefix and not any(o.name.startswith(prefix) for o in side.parts[p])]
        if empty:
            raise KeyError(f"{side_name} has no objects {empty}")
        return found

    def state(self, shown, ghosts=()):
        """shown: {side: set of parts}; every other part is left out.
        ghosts: (side, part) pairs that cast shadows but are not seen."""
        for name, side in self.sides.items():
            for part, objects in side.parts.items():
                on = part in shown.get(name, ())
                ghost = (name, part) in ghosts
                for obj in objects:
                    obj.hide_render = not (on or ghost)
                    obj.visible_camera = not ghost
                    obj.is_holdout = False

    def render(self, rect=None, samples=None, cover=None):
        """Renders the whole side, or only `rect` (x0, y0, x1, y1 in pixels
        from the top left); answers float RGBA, rows from the top.
        cover: objects to render alone, every other one a holdout, for their
        silhouette (alpha) only."""
        scene = bpy.context.scene
        width, height = stage.SIDE_SIZE
        scene.cycles.samples = samples or self.samples
        scene.render.use_border = rect is not None
        scene.render.use_crop_to_border = rect is not None
        if rect:
            # Blender truncates the fractions to pixels: a hair above each
            # edge keeps a fraction like 1 - 78/736 from losing a row.
            x0, y0, x1, y1 = rect
            eps = 1e-6
            scene.render.border_min_x, scene.render.border_max_x = x0 / width + eps, x1 / width + eps
            scene.render.border_min_y, scene.render.border_max_y = (height - y1) / height + eps, (height - y0) / height + eps
        held = []
        if cover is not None:
            keep = set(cover)
            held = [o for o in scene.objects if o.type == "MESH" and not o.hide_render and o not in keep]
            for obj in held:
                obj.is_holdout = True
            scene.render.film_transparent = True
        path = os.path.join(self.tmp, "frame.png")
        scene.render.filepath = path
        bpy.ops.render.render(write_still=True)
        for obj in held:
            obj.is_holdout = False
        scene.render.film_transparent = False
        pixels = np.asarray(Image.open(path).convert("RGBA"), dtype=np.float32) / 255.0
        if rect:
            expected = (rect[3] - rect[1], rect[2] - rect[0])
            if pixels.shape[:2] != expected:
                raise RuntimeError(f"border render gave {pixels.shape[:2]}, wanted {expected}")
        return pixels

    def bounds(self, objects, margin=0):
        """The camera's pixel rectangle round the objects' bounding boxes."""
        scene = bpy.context.scene
        cam = scene.camera
        depsgraph = bpy.context.evaluated_depsgraph_get()
        width, height = stage.SIDE_SIZE
        xs, ys = [], []
        for obj in objects:
            if obj.type != "MESH":
                continue
            evaluated = obj.evaluated_get(depsgraph)
            for corner in evaluated.bound_box:
                p = world_to_camera_view(scene, cam, evaluated.matrix_world @ _vec(corner))
                xs.append(p.x * width)
                ys.append((1 - p.y) * height)
        if not xs:
            raise ValueError("no objects to bound")
        x0 = max(0, int(np.floor(min(xs))) - margin)
        y0 = max(0, int(np.floor(min(ys))) - margin)
        x1 = min(width, int(np.ceil(max(xs))) + margin)
        y1 = min(height, int(np.ceil(max(ys))) + margin)
        return x0, y0, x1, y1


def _vec(corner):
    from mathutils import Vector
    return Vector(corner)


def blur(a, radius=1):
    """A box blur of a 2D array that keeps its size."""
    size = 2 * radius + 1
    padded = np.pad(a, radius, mode="edge")
    out = np.zeros_like(a)
    for dy in range(size):
        for dx in range(size):
            out += padded[dy:dy + a.shape[0], dx:dx + a.shape[1]]
    return out / (size * size)


def node_alpha(before, after, cover):
    """Where the state changed the picture: the node's own silhouette, and
    its shadow and bounced light where they differ beyond noise. The faint
    veil is cut, and the cut edge feathered by a pixel."""
    diff = blur(np.abs(after[..., :3] - before[..., :3]).max(axis=2))
    alpha = np.clip((diff - DIFF_FLOOR) / (DIFF_FULL - DIFF_FLOOR), 0, 1)
    alpha = np.maximum(alpha, cover)
    alpha[alpha < ALPHA_CUT] = 0
    return np.maximum(cover, blur(alpha))


def tight(alpha):
    """The smallest rectangle holding every visible pixel (x0, y0, x1, y1)."""
    rows = np.where(alpha.max(axis=1) > 0)[0]
    cols = np.where(alpha.max(axis=0) > 0)[0]
    if rows.size == 0:
        return None
    return int(cols[0]), int(rows[0]), int(cols[-1]) + 1, int(rows[-1]) + 1


def union(a, b):
    if a is None:
        return b
    if b is None:
        return a
    return min(a[0], b[0]), min(a[1], b[1]), max(a[2], b[2]), max(a[3], b[3])


def finger_sized(rect):
    """Grows a hotspot round its centre to at least FINGER points each way."""
    width, height = stage.SIDE_SIZE
    x0, y0, x1, y1 = rect
    if x1 - x0 < FINGER:
        cx = (x0 + x1) // 2
        x0 = min(max(0, cx - FINGER // 2), width - FINGER)
        x1 = x0 + FINGER
    if y1 - y0 < FINGER:
        cy = (y0 + y1) // 2
        y0 = min(max(0, cy - FINGER // 2), height - FINGER)
        y1 = y0 + FINGER
    return x0, y0, x1, y1


def save_png(rgb, alpha, path):
    rgba = np.dstack([rgb, alpha[..., None]])
    Image.fromarray(np.round(rgba * 255).astype(np.uint8), "RGBA").save(path, optimize=True)


def save_jpeg(rgb, path, quality=JPEG_QUALITY):
    Image.fromarray(np.round(rgb[..., :3] * 255).astype(np.uint8), "RGB").save(path, quality=quality, optimize=True)


class SideExport:
    """Everything one side of a view makes."""

    def __init__(self, renderer, backdrops, side, ghosts):
        self.r = renderer
        self.backdrops = backdrops
        self.side = side
        self.model = side.model   # the side of the model it shows
        self.ghosts = ghosts
        self.base = {"base"} | set(side.backdrop)
        self.paths = dict(_paths(side.nodes))
        self.picture_rects = {}

    def shown(self, extra_nodes=(), placed=(), pictures=None):
        """The parts on for this side with the given nodes shown on top;
        a node with variants shows the one in `pictures`, or its first."""
        parts = set(self.base)
        for name in extra_nodes:
            node = self.paths[name]
            show, hide = node.show, node.hide
            if node.variants:
                show, hide = node.variants[(pictures or {}).get(name, next(iter(node.variants)))]
            parts -= set(hide)
            parts |= set(show)
        parts |= set(placed)
        everyone = {name: {"base"} | set(self.backdrops.get(name, ())) for name in self.r.sides}
        everyone[self.model] = parts
        return everyone

    def render_state(self, nodes=(), rect=None, placed=(), variant=None, shade=()):
        """shade: parts that cast their shadows without being seen."""
        shown = self.shown(nodes, placed)
        if variant:
            show, hide = variant
            shown[self.model] = (shown[self.model] - set(hide)) | set(show)
        ghosts = [p for p in self.ghosts if p not in placed] + list(shade)
        self.r.state(shown, ghosts=[(self.model, p) for p in ghosts])
        return self.r.render(rect)

    def rect_of(self, parts, margin=0):
        return self.r.bounds(self.r.objects(self.model, parts), margin)

    def picture(self, node, show, hide):
        """Renders one state of a node inside its bounds; answers the
        region, its colours and the picture's alpha."""
        context = list(node.after)
        rect = self.rect_of(list(show) + list(hide), SHADOW_MARGIN)
        # A sliding picture's shade is in both renders, so it drops out.
        before = self.render_state(context, rect, shade=show if node.slides else ())
        after = self.render_state(context, rect, variant=(show, hide))
        cover = 0
        if show:
            cover = self.r.render(rect, COVER_SAMPLES, cover=self.r.objects(self.model, show))[..., 3]
        return rect, after[..., :3], node_alpha(before, after, cover)


class Exporter:
    def __init__(self, view, samples):
        self.view = view
        # Only a final render brings the view up to date with its sources.
        self.final = samples == FINAL_SAMPLES
        stage.reset()
        stage.settings(samples)
        self.sides = corners.build()
        self.r = Renderer(self.sides, samples)
        self.backdrops = {s.model: s.backdrop for s in view.sides}
        self.prefix = view_file(view.name).replace("_layer", "")
        os.makedirs(PICTURES, exist_ok=True)
        self.check_dir = os.path.join(CHECKS, view.name)
        os.makedirs(self.check_dir, exist_ok=True)

    def run(self):
        if self.view.picture:
            self.zoomed_picture()
            return
        sprite_sizes = {s.file: self.sprite(s) for s in self.view.sprites}
        root = {"name": self.view.name, "size": list(self.view.size), "children": []}
        checks, clues = [], []
        for side in self.view.sides:
            print(f"side {side.name}", flush=True)
            root["children"].append(self.side(side, sprite_sizes, checks))
            clues += [self.clue(side, clue) for clue in side.clues]
        with open(os.path.join(SCENES, self.view.name + ".csb"), "w") as f:
            json.dump({"version": 1, "root": root}, f, indent=1, ensure_ascii=False)
            f.write("\n")
        record = {"scene": self.view.name + ".csb", "checks": checks}
        if clues:
            record["clues"] = clues
        self.write_checks(record)
        if self.final:
            with open(os.path.join(self.check_dir, "stamp"), "w") as f:
                f.write(sources_hash(self.view.name) + "\n")

    def zoomed_picture(self):
        """A view that is one picture: its side's backdrop, under the name
        the code opens it by."""
        side = self.view.sides[0]
        self.r.face(side.model, side.camera)
        os.makedirs(EXPANSIONS, exist_ok=True)
        save_jpeg(SideExport(self.r, self.backdrops, side, []).render_state(), os.path.join(EXPANSIONS, self.view.picture))
        if self.view.facts:
            self.write_checks({"picture": self.view.picture, "checks": []})
        if self.final:
            with open(os.path.join(self.check_dir, "stamp"), "w") as f:
                f.write(sources_hash(self.view.name) + "\n")

    def write_checks(self, content):
        if self.view.facts:
            content["facts"] = self.view.facts
        with open(os.path.join(self.check_dir, "checks.json"), "w") as f:
            json.dump(content, f, indent=1)
            f.write("\n")

    def side(self, side, sprite_sizes, checks):
        self.r.face(side.model, side.camera)
        ghosts = [n.slot for n in _placed(side.nodes) if n.slot.startswith("bottle")]
        ex = SideExport(self.r, self.backdrops, side, ghosts)
        backdrop = ex.backdrop = ex.render_state()
        back_file = f"{self.prefix}_{side.name}.jpg"
        save_jpeg(backdrop, os.path.join(PICTURES, back_file))
        width, height = stage.SIDE_SIZE
        children = [{"kind": "image", "name": "back", "file": back_file, "anchor": [0, 0]}]
        children += [self.node(ex, n, sprite_sizes) for n in side.nodes]
        for check in side.checks:
            checks.append(self.check(ex, check))
        panel = {"kind": "panel", "name": side.name, "position": [side.x, 0], "size": [width, height],
                 "visible": side.x == 0, "children": children}
        if side.touch:
            panel["touchEnabled"] = True
        return panel

    def node(self, ex, node, sprite_sizes, parents=""):
        """A node's entry in the scene file; `parents` is the path of the
        nodes it sits in, which its picture's name carries so that nodes
        of one name in different parents (the marks of two counters) keep
        pictures of their own."""
        if isinstance(node, Placed):
            return self.placed(ex, node, sprite_sizes)
        out = {"name": node.name}
        if node.tag is not None:
            out["tag"] = node.tag
        if not node.visible:
            out["visible"] = False
        if node.opacity != 255:
            out["opacity"] = node.opacity
        if node.kind == "colorLayer":
            out.update(kind="colorLayer", **_place((0, 0, *stage.SIDE_SIZE)), color=list(node.colour))
            return out
        if node.children:
            children = [self.node(ex, c, sprite_sizes, f"{parents}{node.name}_") for c in node.children]
            if node.over:
                # A panel of its own rectangle: its children's places are
                # taken from its corner.
                rect = ex.rect_of(node.over)
                out.update(kind="panel", **_place(finger_sized(rect) if node.touch else rect), touchEnabled=node.touch)
                for child in children:
                    if "position" in child:
                        child["position"] = [p - o for p, o in zip(child["position"], out["position"])]
            else:
                out["kind"] = "panel"
            out["children"] = children
            return out
        if node.patch:
            return self.patch(ex, node, out, f"{self.prefix}_{ex.side.name}_{parents}{node.name}.png")
        if node.emitter:
            x0, y0, x1, y1 = ex.rect_of(node.over)
            out.update(kind="particle", file=node.emitter, position=[(x0 + x1) / 2, stage.SIDE_SIZE[1] - (y0 + y1) / 2])
            return out
        states = node.variants or ({f"{self.prefix}_{ex.side.name}_{parents}{node.name}.png": (node.show, node.hide)}
                                   if node.show or node.hide else {})
        hit = ex.rect_of(node.over) if node.over else None
        if not states:
            rect = finger_sized(hit) if node.touch else hit
            out.update(kind=node.kind or "panel", **_place(rect), touchEnabled=node.touch)
            _text(out, node)
            return out
        rendered = {f: ex.picture(node, show, hide) for f, (show, hide) in states.items()}
        crop = None
        for rect, _, alpha in rendered.values():
            t = tight(alpha)
            if t:
                crop = union(crop, (rect[0] + t[0], rect[1] + t[1], rect[0] + t[2], rect[1] + t[3]))
        crop = union(crop, hit)
        if crop is None:
            raise ValueError(f"{ex.side.name}/{node.name}: its state changes nothing the camera sees")
        if node.frame:
            crop = _pinned(crop, node.frame, f"{ex.side.name}/{node.name}")
        elif node.touch:
            crop = finger_sized(crop)
        for file, (rect, rgb, alpha) in rendered.items():
            canvas_rgb, canvas_a = _onto(crop, rect, rgb, alpha)
            folder = os.path.join(PICTURES, "fusuma") if file.startswith("fusuma") else PICTURES
            os.makedirs(folder, exist_ok=True)
            save_png(canvas_rgb, canvas_a, os.path.join(folder, file))
        ex.picture_rects[node.name] = crop
        out.update(kind=node.kind or "image", file=next(iter(states)), **_place(crop, node.anchor))
        if node.touch:
            out["touchEnabled"] = True
        _text(out, node)
        return out

    def patch(self, ex, node, out, file):
        """A piece of the backdrop, cut to the rectangle of `over`."""
        x0, y0, x1, y1 = ex.rect_of(node.over)
        save_png(ex.backdrop[y0:y1, x0:x1, :3], np.ones((y1 - y0, x1 - x0), np.float32), os.path.join(PICTURES, file))
        out.update(kind="image", file=file, **_place((x0, y0, x1, y1)))
        return out

    def placed(self, ex, node, sprite_sizes):
        """A shared picture set onto its slot: bottom centre on the slot's
        bottom centre, scaled to the slot's projected height."""
        x0, y0, x1, y1 = ex.rect_of([node.slot])
        _, sprite_h = sprite_sizes[node.sprite]
        height = stage.SIDE_SIZE[1]
        scale = round((y1 - y0) / sprite_h, 4)
        if node.cell:
            x0, y0, x1, y1 = finger_sized((x0, y0, x1, y1)) if node.touch else (x0, y0, x1, y1)
            size = [x1 - x0, y1 - y0]
            picture = {"kind": "image", "file": node.sprite, "position": [size[0] / 2, size[1] / 2], "scale": scale}
            if node.picture:
                picture["name"] = node.picture
            out = {"kind": "panel", "name": node.name, "position": [x0, height - y1], "size": size, "children": [picture]}
        else:
            bottom = height - y1 if node.bottom is None else node.bottom
            out = {"kind": "image", "name": node.name, "file": node.sprite, "anchor": [0.5, 0],
                   "position": [(x0 + x1) / 2, bottom], "scale": scale}
        if node.tag is not None:
            out["tag"] = node.tag
        if node.touch:
            out["touchEnabled"] = True
        return out

    def sprite(self, sprite):
        """Renders a part alone, head-on through an orthographic camera, and
        crops it; answers its size in pixels."""
        side = self.sides[sprite.side]
        objects = self.r.objects(sprite.side, [sprite.part])
        self.r.face(sprite.side)
        self.r.state({sprite.side: {sprite.part}})
        cam = _ortho_camera(side.frame, objects, sprite.height, room=1.0 if sprite.whole else 1.15)
        bpy.context.scene.camera = cam
        scene = bpy.context.scene
        scene.render.film_transparent = True
        path = os.path.join(self.r.tmp, "sprite.png")
        scene.render.use_border = False
        scene.render.filepath = path
        bpy.ops.render.render(write_still=True)
        scene.render.film_transparent = False
        scene.render.resolution_x, scene.render.resolution_y = stage.SIDE_SIZE
        pixels = np.asarray(Image.open(path).convert("RGBA"), dtype=np.float32) / 255.0
        alpha = pixels[..., 3]
        alpha[alpha < ALPHA_CUT] = 0
        t = (0, 0, alpha.shape[1], alpha.shape[0]) if sprite.whole else tight(alpha)
        rgb = pixels[t[1]:t[3], t[0]:t[2], :3]
        folder = os.path.join(PICTURES, "fusuma") if sprite.file.startswith("fusuma") else PICTURES
        os.makedirs(folder, exist_ok=True)
        save_png(rgb, alpha[t[1]:t[3], t[0]:t[2]], os.path.join(folder, sprite.file))
        return t[2] - t[0], t[3] - t[1]

    def clue(self, side, clue):
        """A clue's answer and the centre of each of its pieces, in pixels
        from the top left of the side's backdrop."""
        self.r.face(side.model, side.camera)
        centres = []
        for piece in clue.pieces:
            x0, y0, x1, y1 = self.r.bounds(self.r.objects(side.model, [piece]))
            centres.append([(x0 + x1) / 2, (y0 + y1) / 2])
        return {"side": side.name, "name": clue.name, "value": clue.value, "pieces": centres,
                "backdrop": f"{self.prefix}_{side.name}.jpg"}

    def check(self, ex, check):
        """Renders the side whole in one state of play."""
        nodes = [n for n in check.shown if not isinstance(ex.paths[n], Placed)]
        placed = [ex.paths[n].slot for n in check.shown if isinstance(ex.paths[n], Placed)]
        shown = ex.shown(nodes, placed, check.pictures)
        ex.r.state(shown, ghosts=[(ex.model, p) for p in ex.ghosts if p not in placed])
        pixels = ex.r.render()
        file = f"{ex.side.name}_{check.name}.jpg"
        save_jpeg(pixels, os.path.join(self.check_dir, file), quality=92)
        return {"side": ex.side.name, "name": check.name, "render": file, "shown": check.shown,
                "pictures": check.pictures}


def _text(out, node):
    """The text of a button (its title) or of a text label, and its style."""
    if node.kind == "button" and node.title is not None:
        out["title"] = node.title
    if node.kind == "text":
        out.update(text=node.title or "", alignment="center", verticalAlignment="center")
    if node.kind in ("button", "text"):
        if node.font_size:
            out["fontSize"] = node.font_size
        if node.text_color:
            out["textColor"] = list(node.text_color)


def _paths(nodes, prefix=""):
    for n in nodes:
        yield prefix + n.name, n
        yield from _paths(getattr(n, "children", []), prefix + n.name + "/")


def _placed(nodes):
    for n in nodes:
        if isinstance(n, Placed):
            yield n
        else:
            yield from _placed(n.children)


def _place(rect, anchor=(0, 0)):
    """A rectangle in pixels from the top left as a node's place and size,
    placed by its `anchor` point."""
    x0, y0, x1, y1 = rect
    ax, ay = anchor
    return {"anchor": [ax, ay], "position": [x0 + ax * (x1 - x0), stage.SIDE_SIZE[1] - y1 + ay * (y1 - y0)],
            "size": [x1 - x0, y1 - y0]}


# How far a picture the code places by number may stray from its place.
PIN_SLACK = 4


def _pinned(crop, frame, name):
    """The crop of a picture that the code places by number: exactly its
    frame (x0, y0, x1, y1 in points from the bottom left). The model may
    leave the picture short of an edge (it is padded with transparency)
    but may not reach past one by more than a few points."""
    height = stage.SIDE_SIZE[1]
    fx0, fy0, fx1, fy1 = frame
    want = (fx0, height - fy1, fx1, height - fy0)
    over = max(want[0] - crop[0], want[1] - crop[1], crop[2] - want[2], crop[3] - want[3])
    if over > PIN_SLACK:
        raise ValueError(f"{name}: the model reaches {over} points past the frame {frame} (its picture spans {crop})")
    return want


def _onto(crop, rect, rgb, alpha):
    """Cuts a rendered region to the crop, padding with transparency where
    the crop reaches past the region (a hotspot grown for a finger)."""
    cx0, cy0, cx1, cy1 = crop
    out_rgb = np.zeros((cy1 - cy0, cx1 - cx0, 3), np.float32)
    out_a = np.zeros((cy1 - cy0, cx1 - cx0), np.float32)
    x0, y0 = max(cx0, rect[0]), max(cy0, rect[1])
    x1, y1 = min(cx1, rect[2]), min(cy1, rect[3])
    if x1 > x0 and y1 > y0:
        out_rgb[y0 - cy0:y1 - cy0, x0 - cx0:x1 - cx0] = rgb[y0 - rect[1]:y1 - rect[1], x0 - rect[0]:x1 - rect[0]]
        out_a[y0 - cy0:y1 - cy0, x0 - cx0:x1 - cx0] = alpha[y0 - rect[1]:y1 - rect[1], x0 - rect[0]:x1 - rect[0]]
    return out_rgb, out_a


def _ortho_camera(frame, objects, height_px, room=1.15):
    """A camera looking at the objects square on from the player's side,
    framing them with a little room (`room` times their size), at
    `height_px` pixels for their height."""
    from mathutils import Vector
    depsgraph = bpy.context.evaluated_depsgraph_get()
    inv = frame.matrix_world.inverted()
    pts = [inv @ (o.evaluated_get(depsgraph).matrix_world @ Vector(c)) for o in objects if o.type == "MESH"
           for c in o.evaluated_get(depsgraph).bound_box]
    lo = Vector([min(p[i] for p in pts) for i in range(3)])
    hi = Vector([max(p[i] for p in pts) for i in range(3)])
    centre = (lo + hi) / 2
    w, h = (hi.x - lo.x) * room, (hi.z - lo.z) * room
    data = bpy.data.cameras.new("head-on")
    data.type = "ORTHO"
    data.ortho_scale = max(w, h)   # spans the longer side of the frame
    cam = bpy.data.objects.new("head-on", data)
    bpy.context.scene.collection.objects.link(cam)
    cam.parent = frame
    cam.location = (centre.x, lo.y - 2.0, centre.z)
    cam.rotation_euler = (1.5708, 0, 0)
    px_per_m = height_px / (hi.z - lo.z)
    scene = bpy.context.scene
    scene.render.resolution_x = max(8, round(w * px_per_m))
    scene.render.resolution_y = max(8, round(h * px_per_m))
    return cam


def main():
    args = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
    if args[:1] == ["--fingerprint"]:
        print("fingerprint", sources_hash(args[1]))
        return
    samples = FINAL_SAMPLES
    if "--draft" in args:
        samples = DRAFT_SAMPLES
        args.remove("--draft")
    if "--samples" in args:
        at = args.index("--samples")
        samples = int(args[at + 1])
        del args[at:at + 2]
    if len(args) != 1:
        raise SystemExit("usage: blender -b -P art/room/export.py -- VIEW [--draft | --samples N]")
    view = importlib.import_module(f"room.views.{view_file(args[0])}").VIEW
    Exporter(view, samples).run()


if __name__ == "__main__":
    main()
