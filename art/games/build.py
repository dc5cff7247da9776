"""Writes the mini-games' scene files and the pictures drawn over the
renders: titles, the start key, the win banner, the tutorial's frame and
pages, the catch game's score plaque and the host's background.

    build.py [--svg DIR] [--preview DIR]

The sprites and backdrops come from sprites.py (Blender) and must exist;
their places come from places.py, so each node stands where the model puts
it. The tutorial pages show the games' own sprites, laid out by the same
scene files' nodes, and say in Chinese and English what to do. --preview
writes each game's screen as the scene file lays it out, in the states the
pages show, for a person to look at.

Needs rsvg-convert and the interface's two fonts known to fontconfig.
"""

import argparse
import base64
import io
import json
import math
import sys
import tempfile
from pathlib import Path

import numpy as np
from PIL import Image

HERE = Path(__file__).resolve().parent
ROOT = HERE.parents[1]
sys.path.insert(0, str(ROOT / "art" / "ui"))
sys.path.insert(0, str(HERE))

import places as L  # noqa: E402
from pieces import Panel, button, seal  # noqa: E402
from raster import check_fonts, render  # noqa: E402
from style import FONT_BODY, FONT_DISPLAY, PALETTE, rgb, svg  # noqa: E402

RES = ROOT / "res" / "ObjectLayers" / "Game"
IMAGES = RES / "Images"
UI_IMAGES = ROOT / "res" / "GameScene" / "Images"
W, H = L.WIDTH, L.HEIGHT
CENTRE = [W // 2, H // 2]

FRAME = Panel(width=540, height=620, centred=True)
PICTURE_HEIGHT = 260         # a page's piece of the game's screen
VEIL_OPACITY = 120          # the dark veil over the demo behind the title and pages
START_SIZE = (272, 100)
TITLE_Y = 540
START_Y = 236
SCORE_SPLIT = 146           # the plaque's "/ 10" begins here; the game's number stands before it


# ---- SVG pieces ------------------------------------------------------------------------

def _text(x, y, size, content, fill, weight="bold", family=FONT_DISPLAY, anchor="middle", extra=""):
    return (f'<text x="{x}" y="{y}" text-anchor="{anchor}" font-family="{family}" font-weight="{weight}" '
            f'font-size="{size}" fill="{fill}" {extra}>{content}</text>')


def game_title(zh, en, english_only=False):
    """A game's name on the night: brush characters in moonlit gold over
    the English, a gold rule between, the rabbit's seal stamped beside."""
    w, h = 600, 210
    if english_only:
        body = ('<g filter="url(#halo)">' + _text(w / 2, 118, 62, en, "url(#moonlit)") + "</g>")
    else:
        body = ('<g filter="url(#halo)">'
                + _text(w / 2, 100, 78, zh, "url(#moonlit)", extra='letter-spacing="8"')
                + '<line x1="130" y1="128" x2="470" y2="128" stroke="url(#gold)" stroke-width="2"/>'
                + _text(w / 2, 172, 36, en, PALETTE["gold_light"], weight="normal")
                + "</g>" + seal(w - 44, 52, 44, "兎"))
    return svg(w, h, body, ["gold", "halo", "moonlit", "stamp"])


def start_key(pressed):
    label = (_text(0, 10, 34, "开始 · Start", PALETTE["paper"], family=FONT_DISPLAY))
    return button(*START_SIZE, "primary", pressed, label)


def veil():
    return svg(4, 4, f'<rect width="4" height="4" fill="{PALETTE["night"]}"/>', [])


def host_back():
    """The host's own ground, seen only while a game fades in or out: the
    interface's indigo with its waves and a gold hairline round it."""
    body = (f'<rect width="{W}" height="{H}" fill="url(#lacquer)"/>'
            f'<rect width="{W}" height="{H}" fill="url(#waves)" opacity="0.6"/>'
            f'<rect x="10" y="10" width="{W - 20}" height="{H - 20}" rx="24" fill="none" stroke="url(#gold)" '
            f'stroke-width="2" opacity="0.7"/>')
    return svg(W, H, body, ["lacquer", "waves", "gold"])


def banner(zh, en):
    """The win: a vermilion ribbon with gold edges across the screen, the
    words on it, a moon crest at its middle above."""
    w, h = 600, 250
    ribbon = (f'<path d="M20 96 L580 96 L560 150 L580 204 L20 204 L40 150 Z" fill="{PALETTE["vermilion"]}" '
              f'stroke="url(#gold)" stroke-width="4" filter="url(#shadow)"/>'
              f'<path d="M44 108 L556 108 M44 192 L556 192" stroke="{PALETTE["gold_light"]}" stroke-width="1.5" opacity="0.7"/>')
    # The crest: the full moon with the rabbit pounding in it, as the
    # moon's seas are seen on a festival night.
    cx, cy = w / 2, 60
    crest = (f'<circle cx="{cx}" cy="{cy}" r="50" fill="{PALETTE["indigo"]}" stroke="url(#gold)" stroke-width="4"/>'
             f'<circle cx="{cx}" cy="{cy}" r="38" fill="#fff3cf"/>'
             f'<g fill="#e3cf98">'
             f'<ellipse cx="{cx - 6}" cy="{cy + 10}" rx="13" ry="15"/><circle cx="{cx + 4}" cy="{cy - 8}" r="9"/>'
             f'<ellipse cx="{cx + 1}" cy="{cy - 24}" rx="3" ry="10" transform="rotate(-14 {cx + 1} {cy - 24})"/>'
             f'<ellipse cx="{cx + 8}" cy="{cy - 23}" rx="3" ry="10" transform="rotate(12 {cx + 8} {cy - 23})"/>'
             f'<rect x="{cx + 12}" y="{cy + 6}" width="14" height="16" rx="3"/>'
             f'<path d="M{cx + 8} {cy + 2} L{cx + 24} {cy - 16}" stroke="#e3cf98" stroke-width="3"/>'
             f'</g>')
    words = (_text(w / 2, 158, 58, zh, PALETTE["paper"], extra='letter-spacing="6"')
             + _text(w / 2, 190, 26, en, PALETTE["gold_light"], weight="normal"))
    return svg(w, h, ribbon + crest + words, ["gold", "shadow"])


def score_plaque():
    """The catch game's count: a round indigo boss with a dango on it, the
    number written beside it by the game on a paper tab."""
    w, h = 210, 84
    body = (f'<rect x="40" y="16" width="164" height="52" rx="26" fill="url(#paper_glow)" stroke="url(#gold)" stroke-width="3"/>'
            f'<circle cx="42" cy="42" r="36" fill="{PALETTE["indigo"]}" stroke="url(#gold)" stroke-width="3.5"/>'
            f'<circle cx="42" cy="46" r="17" fill="#fbf8ef" stroke="#ddd6cb" stroke-width="1.5"/>'
            f'<circle cx="36" cy="40" r="5" fill="#ffffff" opacity="0.9"/>'
            f'<text x="{SCORE_SPLIT}" y="52" font-family="{FONT_BODY}" font-size="22" fill="{PALETTE["ink"]}" '
            f'opacity="0.55">/ 10</text>')
    return svg(w, h, body, ["gold", "paper_glow"])


# ---- laying out nodes, and composing them as the engine draws them -------------------

def size_of(file):
    with Image.open(IMAGES / file) as im:
        return im.size


def anchored(name, file, at, anchor, kind="image", **extra):
    node = {"kind": kind, "name": name, "file": file, "anchor": anchor, "position": [round(at[0], 1), round(at[1], 1)]}
    node.update(extra)
    return node


def _matrix(node, parent_size):
    """The node's content space in its parent's, as the engine reckons it:
    position, then rotation (clockwise), then scale, about the anchor."""
    file = node.get("file")
    size = node.get("size") or (size_of(file) if file else (0, 0))
    ax, ay = node.get("anchor", [0.5, 0.5] if node.get("kind") in ("image", "button", "sprite", "text") else [0, 0])
    sx, sy = (node.get("scale", 1),) * 2 if not isinstance(node.get("scale"), list) else node["scale"]
    r = math.radians(node.get("rotation", 0))
    px, py = node.get("position", [0, 0])
    t = np.array([[1, 0, px], [0, 1, py], [0, 0, 1]], float)
    rot = np.array([[math.cos(r), math.sin(r), 0], [-math.sin(r), math.cos(r), 0], [0, 0, 1]], float)
    s = np.diag([sx, sy, 1.0])
    a = np.array([[1, 0, -ax * size[0]], [0, 1, -ay * size[1]], [0, 0, 1]], float)
    return t @ rot @ s @ a, size


def compose(nodes, canvas=None, parent=np.eye(3), opacity=1.0, skip=()):
    """Draws nodes (scene-file dicts) the way the engine would, onto an RGBA
    canvas of the game's size, y up."""
    if canvas is None:
        canvas = Image.new("RGBA", (W, H), (255, 255, 255, 255))
    for node in nodes:
        if node.get("name") in skip or not node.get("visible", True):
            continue
        m, size = _matrix(node, None)
        m = parent @ m
        if abs(np.linalg.det(m[:2, :2])) < 1e-9:    # at scale 0: nothing to draw
            continue
        alpha = opacity * node.get("opacity", 255) / 255
        file = node.get("file")
        if file and alpha > 0 and node.get("kind") != "text":
            picture = Image.open(IMAGES / file).convert("RGBA")
            if tuple(node.get("size") or picture.size) != picture.size:
                picture = picture.resize(tuple(int(v) for v in node["size"]), Image.LANCZOS)
            pw, ph = picture.size
            # screen (X, Y down) -> picture pixel (i, j down)
            flip = np.array([[1, 0, 0], [0, -1, H], [0, 0, 1]], float)
            to_pic = np.array([[1, 0, 0], [0, -1, ph], [0, 0, 1]], float)
            full = flip @ m @ to_pic
            inv = np.linalg.inv(full)
            layer = picture.transform((W, H), Image.AFFINE, tuple(inv[:2].reshape(-1)), Image.BICUBIC)
            if alpha < 1:
                a = np.asarray(layer.getchannel("A"), float) * alpha
                layer.putalpha(Image.fromarray(a.astype(np.uint8)))
            canvas.alpha_composite(layer)
        if node.get("children"):
            compose(node["children"], canvas, m, alpha, skip)
    return canvas


def find(nodes, path):
    head, _, rest = path.partition("/")
    for node in nodes:
        if node.get("name") == head:
            return find(node.get("children", []), rest) if rest else node
    raise KeyError(path)


# ---- the rhythm game -------------------------------------------------------------------

R = L.RHYTHM


def _place_children(stand, table, tray_top, r, opacity=None, scale=None):
    kids = []
    b = table["stand"].box
    for k, (dx, dz) in enumerate(L.pyramid(r)):
        x, y = b.pixel((dx, -0.02, tray_top + dz))
        node = {"kind": "image", "name": str(k + 1), "file": table["place"].file, "position": [round(x, 1), round(y, 1)]}
        if opacity is not None:
            node["opacity"] = opacity
        if scale is not None:
            node["scale"] = scale
        kids.append(node)
    return kids


def _face(table, key):
    u0, v0, u1, v1 = L.FACE
    b = table[key].box
    return {"kind": "image", "name": "face", "file": table[key + "_cry"].file, "anchor": [0, 0],
            "position": [round((u0 - b.u0) * b.ppm, 1), round((v0 - b.v0) * b.ppm, 1)], "opacity": 0}


def rhythm_nodes():
    ppm = L.PPM1
    me_at = L.ME_AT
    grip = (me_at[0] + L.GRIP[0] * ppm, me_at[1] + L.GRIP[1] * ppm)
    partner = R["rabbit"].box
    moon = [
        anchored("rabbit", R["rabbit"].file, L.PARTNER_AT, partner.anchor((0, 0, L.PARTNER_CHEST)),
                 children=[_face(R, "rabbit")]),
        anchored("rabbit1", R["hand"].file, (412, 303), R["hand"].box.anchor((0, 0, 0)), rotation=-20),
        anchored("rabbit2", R["hand"].file, (480, 286), R["hand"].box.anchor((0, 0, 0)), rotation=55, scale=[-1, 1]),
        anchored("usu", R["usu"].file, L.MORTAR_AT, R["usu"].box.anchor((0, 0, 0))),
        anchored("left", R["left"].file, (grip[0] - 4, grip[1] + 6), R["left"].box.anchor((0, 0, 0))),
        anchored("me", R["me"].file, me_at, R["me"].box.anchor((0, 0, 0)), children=[_face(R, "me")]),
        anchored("kine", R["kine"].file, grip, R["kine"].box.anchor((0, 0, 0))),
        anchored("right", R["right"].file, grip, R["right"].box.anchor((0, 0, 0))),
    ]
    tray = 0.1245 * L.STAND_1_SCALE
    stand = anchored("sanpou", R["stand"].file, L.STAND_1, R["stand"].box.anchor((0, 0, 0)))
    stand["children"] = _place_children(stand, R, tray, L.DANGO_R, scale=1)
    return [
        {"kind": "image", "name": "back", "file": "minigame1_back.jpg", "position": CENTRE},
        {"kind": "panel", "name": "moon", "size": [W, H], "children": moon},
        stand,
        *common_nodes("minigame1_title.png", 1),
    ]


def common_nodes(title, game):
    """The veil, the title and its start key, the tutorial's frame and
    pages, and the win banner: alike in both games, drawn over the play."""
    frame_at = [W // 2, H // 2 - 8]
    return [
        {"kind": "image", "name": "black", "file": "minigame_veil.png", "size": [W, H], "anchor": [0, 0],
         "position": [0, 0], "opacity": VEIL_OPACITY},
        {"kind": "image", "name": "title", "file": title, "position": [W // 2, TITLE_Y]},
        {"kind": "button", "name": "start", "file": "minigame_start.png", "pressedFile": "minigame_start_pressed.png",
         "position": [W // 2, START_Y]},
        {"kind": "image", "name": "frame", "file": "minigame_frame.png", "position": frame_at, "opacity": 0},
        *({"kind": "image", "name": f"tutorial_{k}", "file": f"minigame{game}_tutorial_{k}.png", "position": frame_at,
           "opacity": 0} for k in (1, 2, 3)),
        {"kind": "image", "name": "clear", "file": "minigame_clear.png", "position": [W // 2, 430], "opacity": 0},
    ]


def rhythm_state(nodes, hands_out=False, blow=False, crying=False, filled=10):
    """The rhythm game's nodes as the game moves them, for the pages."""
    nodes = json.loads(json.dumps(nodes))
    for name in ("black", "title", "start", "frame", "tutorial_1", "tutorial_2", "tutorial_3", "clear"):
        find(nodes, name)["visible"] = False
    if hands_out:
        find(nodes, "moon/rabbit").update(position=[470, 394], scale=0.88)
        find(nodes, "moon/rabbit1").update(position=[440, 328], scale=0.88)
        find(nodes, "moon/rabbit2").update(position=[508, 320], scale=[-0.88, 0.88])
    if blow:
        find(nodes, "moon/kine")["rotation"] = 28
        for arm in ("left", "right"):
            n = find(nodes, f"moon/{arm}")
            n["position"] = [n["position"][0], n["position"][1] - 10]
    if crying:
        find(nodes, "moon/me/face")["opacity"] = 255
        find(nodes, "moon/rabbit/face")["opacity"] = 255
    for k in range(10):
        find(nodes, f"sanpou/{k + 1}")["scale"] = 1 if k < filled else 0
    return nodes


# ---- the catch game ---------------------------------------------------------------------

C = L.CATCH


def catch_nodes():
    stand_box = C["stand"].box
    ax, ay = stand_box.anchor((0, 0, 0))
    # The stand is put at the rabbit's middle every frame; its foot shows
    # over the rabbit's head, on its raised paws.
    ay -= (L.STAND_2_FOOT - L.CARRIER_Y) / stand_box.size[1]
    stand = anchored("sanpou", C["stand"].file, (W // 2, L.CARRIER_Y), [ax, round(ay, 4)])
    stand["children"] = _place_children(stand, C, L.STAND_2_TRAY * L.STAND_2_SCALE, L.CATCH_DANGO_R, opacity=0)
    return [
        {"kind": "image", "name": "back", "file": "minigame2_back.jpg", "position": CENTRE},
        {"kind": "image", "name": "obj", "file": C["ground"].file, "position": [W // 2, round(L.GROUND_Y, 1)]},
        {"kind": "panel", "name": "btn", "size": [W, H]},
        {"kind": "image", "name": "me", "file": C["me"].file, "tag": 100, "position": [W // 2, round(L.CARRIER_Y, 1)]},
        stand,
        {"kind": "image", "name": "score", "file": "minigame2_score.png", "position": [112, 686], "visible": False,
         "children": [{"kind": "text", "name": "label", "text": "0", "fontSize": 34, "textColor": rgb("ink"),
                       "position": [SCORE_SPLIT - 4, 42], "anchor": [1, 0.5]}]},
        {"kind": "text", "name": "message", "text": "接住团子，躲开彩球\nCatch the dango, dodge the balls", "fontSize": 22,
         "textColor": rgb("paper"), "alignment": "center", "size": [380, 0], "position": [420, 684]},
        *common_nodes("minigame2_title.png", 2),
    ]


def catch_state(nodes, x=W // 2, filled=0, falling=(), stunned=False):
    nodes = json.loads(json.dumps(nodes))
    for name in ("black", "title", "start", "frame", "tutorial_1", "tutorial_2", "tutorial_3", "clear", "message"):
        find(nodes, name)["visible"] = False
    find(nodes, "me")["position"][0] = x
    find(nodes, "sanpou")["position"][0] = x
    if stunned:
        find(nodes, "me")["rotation"] = 160
        find(nodes, "sanpou")["position"][1] += 60
    for k in range(10):
        find(nodes, f"sanpou/{k + 1}")["opacity"] = 255 if k < filled else 0
    find(nodes, "btn")["children"] = [
        {"kind": "image", "name": "o", "file": f, "position": list(at), "scale": 0.7} for f, at in falling]
    return nodes


# ---- the tutorial pages ------------------------------------------------------------------

def _png_uri(image):
    buf = io.BytesIO()
    image.save(buf, "PNG")
    return "data:image/png;base64," + base64.b64encode(buf.getvalue()).decode()


def _picture(screen, crop, x, y):
    """A piece of a game's screen (crop: x0, y0 from the bottom, w, h, in
    points) shown PICTURE_HEIGHT high at (x, y) of the page, in a gold rim."""
    x0, y0, cw, ch = crop
    piece = screen.crop((x0, H - y0 - ch, x0 + cw, H - y0)).convert("RGB")
    h = PICTURE_HEIGHT
    width = round(h * cw / ch)
    return (f'<clipPath id="clip{x}{y}"><rect x="{x}" y="{y}" width="{width}" height="{h:.0f}" rx="14"/></clipPath>'
            f'<image x="{x}" y="{y}" width="{width}" height="{h:.0f}" clip-path="url(#clip{x}{y})" '
            f'preserveAspectRatio="none" href="{_png_uri(piece)}"/>'
            f'<rect x="{x}" y="{y}" width="{width}" height="{h:.0f}" rx="14" fill="none" stroke="url(#gold)" stroke-width="3"/>'), h


def _ui(file, x, y, scale=1.0, opacity=1.0):
    im = Image.open(UI_IMAGES / file)
    w, h = im.size
    return (f'<image x="{x}" y="{y}" width="{w * scale:.0f}" height="{h * scale:.0f}" opacity="{opacity}" '
            f'href="{_png_uri(im)}"/>')


def page(number, title_zh, title_en, screen, crop, words, overlay=""):
    """One page, laid over the frame's paper: its title, a piece of the
    game's own screen with what to do drawn on it, and the words."""
    pw, ph = FRAME.picture_size
    x0, y0 = FRAME.body_origin
    cx = x0 + FRAME.width / 2
    top = y0 + 16
    parts = [
        f'<circle cx="{cx - 180}" cy="{top + 48}" r="22" fill="{PALETTE["vermilion"]}" stroke="url(#gold)" stroke-width="2.5"/>',
        _text(cx - 180, top + 58, 28, str(number), PALETTE["paper"]),
        _text(cx + 18, top + 56, 34, title_zh, PALETTE["ink"]),
        _text(cx + 18, top + 90, 22, title_en, PALETTE["vermilion_base"], weight="normal"),
    ]
    px, py = picture_origin(crop)
    pic, h = _picture(screen, crop, px, py)
    parts.append(pic)
    parts.append(overlay)
    y = py + h + 44
    for zh, en in words:
        parts.append(_text(cx, y, 25, zh, PALETTE["ink"], family=FONT_BODY, weight="normal"))
        y += 31
        parts.append(_text(cx, y, 21, en, "#4a4f6a", family=FONT_BODY, weight="normal"))
        y += 40
    parts.append(_text(cx, y0 + FRAME.height - 30, 20, f"{number} / 3 · 轻触继续 · Tap to continue", PALETTE["gold_dark"],
                       family=FONT_BODY, weight="normal"))
    return svg(pw, ph, "\n".join(parts), ["gold"])


def _arrow(x, y, way, k=1.0):
    """A bold gold arrow from x pointing `way` (-1 left, 1 right), k its size."""
    a, b, c, t = 110 * k, 150 * k, 24 * k, 9 * k
    d = (f"M{x} {y - t} L{x + way * a} {y - t} L{x + way * a} {y - c} L{x + way * b} {y} "
         f"L{x + way * a} {y + c} L{x + way * a} {y + t} L{x} {y + t} Z")
    return f'<path d="{d}" fill="{PALETTE["gold_light"]}" stroke="{PALETTE["gold_dark"]}" stroke-width="2.5"/>'


def _star(x, y, r=26):
    """The burst a ball makes on the rabbit: a gold star with a vermilion rim."""
    pts = " ".join(f"{x + (r if k % 2 == 0 else r * 0.45) * math.sin(math.pi * k / 5):.1f},"
                   f"{y - (r if k % 2 == 0 else r * 0.45) * math.cos(math.pi * k / 5):.1f}" for k in range(10))
    return f'<polygon points="{pts}" fill="{PALETTE["gold_light"]}" stroke="{PALETTE["vermilion"]}" stroke-width="3"/>'


def picture_origin(crop):
    """The top-left corner of a page's picture, centred across the paper."""
    x0, y0 = FRAME.body_origin
    width = PICTURE_HEIGHT * crop[2] / crop[3]
    return int(x0 + FRAME.width / 2 - width / 2), int(y0 + 16 + 110)


def _page_point(crop, point):
    """Where a point of the game's screen lands on a page's picture."""
    x0, y0, cw, ch = crop
    s = PICTURE_HEIGHT / ch
    x, y = picture_origin(crop)
    return x + (point[0] - x0) * s, y + (y0 + ch - point[1]) * s


def rhythm_pages(nodes):
    crop = (120, 150, 420, 380)
    tap_x, tap_y = _page_point(crop, (250, 220))
    finger = _ui("ui_tutorial_ripple.png", tap_x - 34, tap_y - 34, 0.7) + _ui("ui_tutorial_finger.png", tap_x - 14, tap_y - 6, 0.6)
    star_x, star_y = _page_point(crop, L.STAR)
    cross = (f'<g transform="translate({star_x:.0f} {star_y:.0f})"><circle r="30" fill="none" stroke="{PALETTE["vermilion"]}" '
             f'stroke-width="7"/><path d="M-21 21 L21 -21" stroke="{PALETTE["vermilion"]}" stroke-width="7"/></g>')
    return [
        page(1, "和伙伴一起捣年糕", "Pound mochi with your partner",
             compose(rhythm_state(nodes, filled=0)), crop,
             [("伙伴把手伸进臼里揉年糕，", "Your partner kneads the mochi,"),
              ("揉完就把手抬起来。", "then lifts its paws out of the mortar.")]),
        page(2, "手抬起时，轻触屏幕", "Tap while its paws are up",
             compose(rhythm_state(nodes, hands_out=True, blow=True, filled=3)), crop,
             [("木槌落在年糕上，就做成一个团子，", "Each good blow makes one dango"),
              ("摆到右下角的三方上。", "for the stand at the bottom right.")], finger),
        page(3, "手在臼里时别敲！", "Never strike its paws!",
             compose(rhythm_state(nodes, blow=True, crying=True, filled=10)), crop,
             [("敲到手，两只兔子都会哭，要等一会儿。", "Hit its paws and you both cry a while."),
              ("摆满十个团子就赢了。", "Ten dango on the stand win.")], cross),
    ]


def catch_pages(nodes):
    crop = (20, 60, 600, 450)
    px, py = picture_origin(crop)
    pic_w = PICTURE_HEIGHT * crop[2] / crop[3]
    half = px + pic_w / 2
    walk = (f'<rect x="{px}" y="{py}" width="{pic_w / 2:.0f}" height="{PICTURE_HEIGHT}" rx="14" fill="{PALETTE["indigo_light"]}" opacity="0.3"/>'
            f'<line x1="{half}" y1="{py + 8}" x2="{half}" y2="{py + PICTURE_HEIGHT - 8:.0f}" stroke="{PALETTE["paper"]}" '
            f'stroke-width="2" stroke-dasharray="8 8" opacity="0.8"/>'
            + _arrow(half - 60, py + 40, -1, 0.7) + _arrow(half + 60, py + 40, 1, 0.7)
            + _ui("ui_tutorial_ripple.png", px + 40, py + 150, 0.7) + _ui("ui_tutorial_finger.png", px + 60, py + 160, 0.6))
    drop_x, drop_y = _page_point(crop, (330, 560))
    arrow = (f'<path d="M{drop_x:.0f} {drop_y - 56:.0f} L{drop_x:.0f} {drop_y - 14:.0f}" stroke="{PALETTE["gold_light"]}" '
             f'stroke-width="5" stroke-linecap="round" stroke-dasharray="2 10"/>')
    star_x, star_y = _page_point(crop, (300, 330))
    star = _star(star_x + 40, star_y - 40)
    return [
        page(1, "按住左边或右边走路", "Hold left or right to walk",
             compose(catch_state(nodes, x=250, filled=0)), crop,
             [("按住屏幕左半边向左走，右半边向右走，", "Hold the left half to walk left,"),
              ("手指离开就停下。", "the right half to walk right; let go to stop.")], walk),
        page(2, "用头上的三方接团子", "Catch the dango on the stand",
             compose(catch_state(nodes, x=330, filled=3,
                                 falling=[(C["dango"].file, (330, 470)), (C["dango"].file, (150, 640))])), crop,
             [("团子落在兔子举着的三方上才算接住，", "A dango counts when it lands on the stand"),
              ("脚边接到的不算。", "the rabbit holds up, not at its feet.")], arrow),
        page(3, "躲开彩球", "Dodge the balls",
             compose(catch_state(nodes, x=300, filled=6, stunned=True,
                                 falling=[(C["ball1"].file, (150, 300)), (C["ball2"].file, (480, 440))])), crop,
             [("被彩球砸中，兔子会晕一会儿。", "A ball knocks the rabbit dizzy a while."),
              ("接满十个团子就赢了。", "Ten dango on the stand win.")], star),
    ]


# ---- files ---------------------------------------------------------------------------------

def scene_text(name, children):
    nodes = ",\n".join("  " + json.dumps(node, ensure_ascii=False) for node in children)
    return f'{{"version": 1, "root": {{"name": {json.dumps(name)}, "children": [\n{nodes}\n]}}}}\n'


def small_dango(sprite, big):
    """The stand's places: the falling dango's render, made small, so that
    a caught dango is the one that fell."""
    with Image.open(IMAGES / big) as im:
        w, h = sprite.box.size
        im.convert("RGBA").resize((w, h), Image.LANCZOS).save(IMAGES / sprite.file, optimize=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--svg", type=Path, help="keep the SVG of every picture here")
    parser.add_argument("--preview", type=Path, help="write the screens as laid out here")
    args = parser.parse_args()
    check_fonts(FONT_DISPLAY, FONT_BODY)
    for needed in ("minigame1_back.jpg", "minigame2_back.jpg", C["dango"].file, R["me"].file, C["me"].file):
        if not (IMAGES / needed).exists():
            sys.exit(f"build.py: no {needed}; render the sprites first (art/games/sprites.py)")
    small_dango(R["place"], C["dango"].file)
    small_dango(C["place"], C["dango"].file)
    with tempfile.TemporaryDirectory() as scratch:
        svg_dir = args.svg or Path(scratch)
        svg_dir.mkdir(parents=True, exist_ok=True)
        pieces = {
            "minigame1_title.png": game_title("月兔捣年糕", "Moon Rabbits' Mochi"),
            "minigame2_title.png": game_title("接团子", "Dango Catch"),
            "title_en_1.png": game_title("", "Moon Rabbits' Mochi", english_only=True),
            "title_en_2.png": game_title("", "Dango Catch", english_only=True),
            "minigame_start.png": start_key(False),
            "minigame_start_pressed.png": start_key(True),
            "minigame_veil.png": veil(),
            "minigame_frame.png": FRAME.svg(),
            "minigame_clear.png": banner("成功！", "Cleared! Ten dango on the stand"),
            "minigame2_score.png": score_plaque(),
            "minigame_host_back.png": host_back(),
        }
        for file, text in pieces.items():
            render(text, IMAGES / file, svg_dir)
        rhythm = rhythm_nodes()
        catch = catch_nodes()
        for game, pages in ((1, rhythm_pages(rhythm)), (2, catch_pages(catch))):
            for k, text in enumerate(pages, 1):
                render(text, IMAGES / f"minigame{game}_tutorial_{k}.png", svg_dir)
    (RES / "FirstGameLayer.csb").write_text(scene_text("FirstGameLayer", rhythm), encoding="utf-8")
    (RES / "SecondGameLayer.csb").write_text(scene_text("SecondGameLayer", catch), encoding="utf-8")
    host = [{"kind": "panel", "name": "front", "size": [W, H], "children": [
        {"kind": "image", "name": "back", "file": "minigame_host_back.png", "position": CENTRE}]}]
    (RES / "GameLayer.csb").write_text(scene_text("GameLayer", host), encoding="utf-8")
    if args.preview:
        args.preview.mkdir(parents=True, exist_ok=True)
        shots = {
            "rhythm_demo": compose(rhythm),
            "rhythm_in": compose(rhythm_state(rhythm)),
            "rhythm_out_blow": compose(rhythm_state(rhythm, hands_out=True, blow=True, filled=4)),
            "rhythm_cry": compose(rhythm_state(rhythm, blow=True, crying=True)),
            "catch_demo": compose(catch),
            "catch_play": compose(catch_state(catch, x=300, filled=4,
                                              falling=[(C["dango"].file, (300, 430)), (C["ball1"].file, (120, 600))])),
        }
        for name, image in shots.items():
            image.convert("RGB").save(args.preview / f"{name}.png")
    for f in ("GameLayer.csb", "FirstGameLayer.csb", "SecondGameLayer.csb"):
        print((RES / f).relative_to(ROOT))


if __name__ == "__main__":
    main()
