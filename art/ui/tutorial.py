"""The first run's six tutorial pages and the scene file that shows them.

Each page is the same card (the message frame's lamp-lit paper in its gold
rim on starry indigo, the page's number in the boss) with, as its children,
a brush-drawn title, a picture of the gesture made from the game's own
screens, and bilingual words in the engine's face. The game fades a page in
by its opacity, which passes to everything on it.

The screens on the pages are the game's real pictures, laid as scaled
sprites in the scene file: a side of the room is rebuilt from HomeLayer.csb
(its pictures that are shown at the start), the box's close-up from
Box.csb, the play screen from the play screen's own scene files and the
memo pad from the memo's. So a page follows the room when its art changes.
The engine does not clip, so each miniature is shown whole, with a thin
gold rim of ours laid over its edge.

Measures are the screen's design points, y up; `at` turns them into the
card's space, where the pages' children live. Pictures are SVG, y down.
"""

import json
import math
import os
import re
import subprocess
from dataclasses import dataclass
from functools import lru_cache
from pathlib import Path

from PIL import Image, ImageFont

import layout
import scenes
import tools
from layout import SCREEN, Rect
from pieces import (Panel, bulb_glyph, gear_glyph, icon_effects, icon_music, menu_button,
                    slider_ball, slider_bar, slider_fill)
from scenes import point
from style import FONT_BODY, FONT_DISPLAY, PALETTE, STROKE, rgb, svg

RES = Path(__file__).resolve().parents[2] / "res"
IMAGES = "GameScene/Images"

# ---- the card -------------------------------------------------------------------
# As large as the screen allows with a margin: the rabbit's ears and the boss
# stay some 40 points below the top, the shadow above the bottom.
CARD = Panel(width=580, height=920, boss_radius=48, centred=True)
CARD_CENTRE = (SCREEN[0] / 2, SCREEN[1] / 2)
CARD_ORIGIN = (CARD_CENTRE[0] - CARD.picture_size[0] / 2, CARD_CENTRE[1] - CARD.picture_size[1] / 2)
BODY = Rect(CARD_ORIGIN[0] + CARD.to_node_space(0, 0)[0], CARD_ORIGIN[1] + CARD.to_node_space(0, 0)[1],
            CARD.width, CARD.height)
PAPER = Rect(BODY.x + 16, BODY.y + 16, BODY.width - 32, BODY.height - 32)
BOSS = (BODY.x + CARD.boss_centre[0], BODY.y + CARD.boss_centre[1])

TITLE_Y = 930
TITLE = (520, 76)
ART_TOP = 890         # the gesture's picture keeps below the title
TEXT_BOTTOM = 190     # the words end here, above the foot
FOOT_Y = 152
TEXT_WIDTH = 490      # the lines are broken to this; the paper inside its fine rim is 532
SIZE = {"zh": 26, "en": 24, "foot": 24, "number": 28}
LINE_GAP = 10         # between the Chinese and the English
TEXT_GAP = 18         # between the picture and the words

# ---- the pages' words -----------------------------------------------------------


@dataclass(frozen=True)
class Page:
    name: str          # the node the game fades in
    zh_title: str
    en_title: str
    zh: str
    en: str


PAGES = [
    Page("tap", "轻触", "Tap",
         "轻触房间里的任何东西，凑近细看；「返回」键带你回到房间。",
         "Tap anything to take a closer look. The Back key takes you out again."),
    Page("press_hold", "按住", "Press and hold",
         "按住推拉门，它会微微让开，即使锁着，也能从缝里偷看一眼；松手就回到原位。"
         "按住后手指滑开，什么也不会发生。",
         "Hold a finger on a sliding panel: it gives a little, even when it is locked, so you can "
         "peek into the gap. Let go and it slides back. A held finger that slides off does nothing."),
    Page("swipe", "滑动", "Swipe",
         "从屏幕最右边向左滑动，拉出便笺。",
         "Swipe left from the very right edge of the screen to pull out the memo pad."),
    Page("music", "声音", "Sound",
         "右上角的「菜单」键打开菜单，其中「设置」有音乐、音效两个滑块，每次调节 10%。",
         "The Menu key at the top right opens the menu. Its Settings button shows two sliders, "
         "music and sound effects, in steps of 10 %."),
    Page("memo", "便笺", "Memo",
         "用笔画，用橡皮擦，撤销上一笔，清空整页，或打字记下。游戏中一直保留，退出游戏后清空。",
         "Draw, erase, undo the last stroke, clear the page or type a note. "
         "What you write stays while you play, not after you quit."),
    Page("hint", "提示", "Hint",
         "卡住了？点菜单里的「提示」键（灯泡），看完短视频，就得到眼下这一步的提示。",
         "Stuck? The menu's Hint button (the light bulb) gives a hint for the step you are on, "
         "after a short video."),
]
FOOT = "轻触继续 · Tap to continue"

# ---- the gestures' pictures -----------------------------------------------------
FINGER = (140, 152)
FINGER_TIP = (30, 10)     # in the picture, y down: the point that touches
RIPPLE = 96
HOLD = 112
ARROW = (120, 44)
STEP = 44                 # the round step numbers of the menu pages

# ---- page 1: tap ------------------------------------------------------------------
TAP_SIDE_SCALE = 0.54
TAP_SIDE = Rect(58, 417, 640 * TAP_SIDE_SCALE, 736 * TAP_SIDE_SCALE)
TAP_VIEW_SCALE = 0.26
TAP_VIEW = Rect(418, 556, 640 * TAP_VIEW_SCALE, 736 * TAP_VIEW_SCALE)
# The button box on the desk, in the room's space (y up).
ROOM_BOX = Rect(134, 336, 56, 26)
BACK_KEY_SCALE = 0.56

# ---- page 2: press and hold ---------------------------------------------------------
HOLD_SIDE_SCALE = 0.5
HOLD_SIDE = Rect(58, 478, 640 * HOLD_SIDE_SCALE, 736 * HOLD_SIDE_SCALE)
# The low cabinet's panels: the picture shown when both are shut, and each
# panel alone (the other one slid open), as the room's progress names them.
PANELS_SHUT, RIGHT_PANEL, LEFT_PANEL = "fusuma100.png", "fusuma101.png", "fusuma102.png"
NUDGE = 10                # how far the held panel gives, in the room's points
LENS_SCALE = 2.0
LENS_MOUNT = 30           # the paper mount round the lens hides what the panel's picture spills
LENS_CENTRE = (474, 660)

# ---- page 3: swipe ------------------------------------------------------------------
SWIPE_SCALE = 0.5
SWIPE_SCREEN = Rect(78, 316, SCREEN[0] * SWIPE_SCALE, SCREEN[1] * SWIPE_SCALE)
MEMO_IN = 0.5             # the part of the memo pad slid in

# ---- page 4: sound --------------------------------------------------------------------
SOUND_MENU = (160, 836)           # the menu key's middle
SOUND_SETTINGS = (430, 836)       # the settings button's middle
MENU_SCALE = 0.8
SOUND_PANEL = (320, 560)          # the settings panel's middle
SOUND_VOLUMES = {"bgm": 70, "se": 50}

# ---- page 5: memo ------------------------------------------------------------------------
MEMO_SCALE = 0.4
MEMO_SCREEN = Rect(72, 433, SCREEN[0] * MEMO_SCALE, SCREEN[1] * MEMO_SCALE)
LEGEND_X = 372            # the tools' keys, and their names to the right
LEGEND_TOP = 856
LEGEND_STEP = 74
LEGEND_SCALE = 0.56

# ---- page 6: hint ----------------------------------------------------------------------------
HINT_MENU = (160, 836)
HINT_BUTTON = (430, 836)
HINT_VIDEO = (160, 540)
HINT_FRAME = (446, 540)
HINT_FRAME_SCALE = 0.45
VIDEO = (184, 138)


# ---- finding the game's pictures ---------------------------------------------------------

@lru_cache(maxsize=None)
def _files():
    found = {}
    for root, _, names in os.walk(RES):
        for name in names:
            found.setdefault(name, Path(root) / name)
    return found


@lru_cache(maxsize=None)
def natural_size(name):
    """A picture's own size, found by its bare name as the game finds it."""
    with Image.open(_files()[name]) as image:
        return image.size


def load_scene(name):
    return json.loads(_files()[name].read_text(encoding="utf-8"))


def at(x, y):
    """A point on the screen in the card's space, where a page's children are."""
    return point(round(x - CARD_ORIGIN[0], 2), round(y - CARD_ORIGIN[1], 2))


# ---- miniatures of the game's screens -------------------------------------------------------

_KIND_ANCHOR = {"sprite": (0.5, 0.5), "image": (0.5, 0.5), "button": (0.5, 0.5)}
_UNSHOWN_KINDS = {"text", "colorLayer", "particle", "slider"}


def _pair(value, default=1):
    if value is None:
        return (default, default)
    return (value, value) if isinstance(value, (int, float)) else tuple(value)


def reproduce(node):
    """A scene file's node as sprites: its pictures where the game draws
    them when the file is loaded, leaving out what starts hidden or clear,
    the texts and the touch areas. Answers a list of nodes."""
    if node.get("visible", True) is False or node.get("opacity", 255) == 0:
        return []
    kind = node.get("kind", "node")
    if kind in _UNSHOWN_KINDS:
        return []
    sx, sy = _pair(node.get("scale"))
    x, y = node.get("position", [0, 0])
    out = []
    if "file" in node and kind in _KIND_ANCHOR:
        w0, h0 = natural_size(node["file"])
        # A widget's size stretches its picture; a sprite keeps its own.
        w, h = node.get("size", [w0, h0]) if kind != "sprite" else (w0, h0)
        ax, ay = node.get("anchor", _KIND_ANCHOR[kind])
        sprite = {"kind": "sprite", "name": node.get("name", ""), "file": node["file"], "anchor": [ax, ay],
                  "position": point(x, y)}
        scale = (round(sx * w / w0, 4), round(sy * h / h0, 4))
        if scale != (1, 1):
            sprite["scale"] = list(scale)
        if node.get("opacity", 255) != 255:
            sprite["opacity"] = node["opacity"]
        if "rotation" in node:
            sprite["rotation"] = node["rotation"]
        out.append(sprite)
        # Its children are in its own space: from its lower-left corner, unstretched.
        origin, own = (x - ax * w * sx, y - ay * h * sy), (sx, sy)
    else:
        w, h = node.get("size", [0, 0])
        ax, ay = node.get("anchor", (0, 0))
        origin, own = (x - ax * w * sx, y - ay * h * sy), (sx, sy)
    children = [c for child in node.get("children", []) for c in reproduce(child)]
    if children:
        group = {"kind": "node", "name": node.get("name", ""), "position": point(*origin), "children": children}
        if own != (1, 1):
            group["scale"] = list(own)
        out.append(group)
    return out


def miniature(name, nodes, rect, scale):
    """A group of reproduced nodes shown at a scale, its origin (the
    screen's or the view's bottom-left corner) at rect's."""
    children = [c for n in nodes for c in reproduce(n)]
    return {"kind": "node", "name": name, "position": at(rect.x, rect.y), "scale": scale, "children": children}


def room_side(side):
    """The children of one side of the room ("front", "right", "back",
    "left") as HomeLayer.csb lays them, in the side's own space."""
    for panel in load_scene("HomeLayer.csb")["root"]["children"]:
        if panel.get("name") == side:
            return [dict(n) for n in panel.get("children", [])]
    raise KeyError(f"HomeLayer.csb has no side {side}")


def close_up(file, panel="front"):
    """The pictures of a close-up's panel, as its scene file lays them."""
    for node in load_scene(file)["root"]["children"]:
        if node.get("name") == panel:
            return node.get("children", [])
    raise KeyError(f"{file} has no {panel}")


def play_screen():
    """The play screen as the first game opens it: the room's front side
    between the header (its bar, slots and menu key, and the moon crest)
    and the footer with its arrows, from the play screen's scene files."""
    bar = [{"kind": "node", "position": list(layout.HEADER_ORIGIN),
            "children": scenes.item_list_layer()["root"]["children"]}]
    room = [{"kind": "node", "position": list(layout.ROOM_ORIGIN), "children": room_side("front")}]
    return room + bar + scenes.game_scene()["root"]["children"]


# ---- the card and the words ------------------------------------------------------------------

@lru_cache(maxsize=None)
def _font(family, size):
    path = subprocess.run(["fc-match", "-f", "%{file}", family], capture_output=True, text=True).stdout
    return ImageFont.truetype(path, size)


def text_width(text, size):
    return _font(FONT_BODY, size).getlength(text)


def line_height(size):
    ascent, descent = _font(FONT_BODY, size).getmetrics()
    return ascent + descent


# Chinese lines do not begin with these, nor end with an opening mark.
_NO_START = "，。；：、！？）」』%"
_CLAUSE = re.compile(r"[^，。；：？！]+[，。；：？！]*")
_TOKEN = re.compile(r"「[^」]*」|[A-Za-z0-9%.]+|.")
# A line at least this full is broken between clauses, not inside one.
FULL_ENOUGH = 0.7


def _fill(line, tokens, size, width):
    """Adds tokens to a line while they fit (a closing mark always does);
    answers the line and the tokens left."""
    while tokens and (text_width(line + tokens[0], size) <= width or tokens[0] in _NO_START):
        line, tokens = line + tokens[0], tokens[1:]
    return line, tokens


def wrap(text, size, width=TEXT_WIDTH):
    """Breaks text into lines no wider than width at this size: English at
    the spaces; Chinese between its clauses where the line is full enough,
    else between two characters, never before a closing mark nor inside
    a quotation."""
    lines, line = [], ""
    if text.isascii():
        for word in text.split(" "):
            trial = f"{line} {word}" if line else word
            if line and text_width(trial, size) > width:
                lines.append(line)
                line = word
            else:
                line = trial
        return lines + [line]
    for clause in _CLAUSE.findall(text):
        if text_width(line + clause, size) <= width:
            line += clause
            continue
        tokens = _TOKEN.findall(clause)
        if line and text_width(line, size) < FULL_ENOUGH * width:
            line, tokens = _fill(line, tokens, size, width)
        while tokens:
            if line:
                lines.append(line)
            line, tokens = _fill("", tokens, size, width)
    return lines + [line]


def text(name, words, size, colour, y, anchor_y=1):
    """Centred lines in the engine's face. No text area: the lines are
    broken here (wrap), so the engine never breaks one again."""
    return {"kind": "text", "name": name, "text": words, "fontSize": size, "textColor": colour,
            "alignment": "center", "anchor": [0.5, anchor_y], "position": at(SCREEN[0] / 2, y)}


def words(page):
    """The page's Chinese and English, bottom-aligned above the foot; answers
    the nodes and the height they take."""
    zh, en = wrap(page.zh, SIZE["zh"]), wrap(page.en, SIZE["en"])
    en_height = len(en) * line_height(SIZE["en"])
    zh_height = len(zh) * line_height(SIZE["zh"])
    nodes = [text("zh", "\n".join(zh), SIZE["zh"], rgb("ink"), TEXT_BOTTOM + en_height + LINE_GAP + zh_height),
             text("en", "\n".join(en), SIZE["en"], rgb("ink"), TEXT_BOTTOM + en_height)]
    return nodes, zh_height + LINE_GAP + en_height


def art_bottom(page):
    return TEXT_BOTTOM + words(page)[1] + TEXT_GAP


def title(page):
    """The page's name in the brush face: the Chinese large in ink, a
    vermilion dot, the English a size smaller."""
    w, h = TITLE
    body = (f'<text x="{w / 2}" y="{h * 0.7:.0f}" text-anchor="middle" font-family="{FONT_DISPLAY}" '
            f'font-weight="bold" fill="{PALETTE["ink"]}">'
            f'<tspan font-size="52">{page.zh_title}</tspan>'
            f'<tspan font-size="44" fill="{PALETTE["vermilion"]}" dx="10">·</tspan>'
            f'<tspan font-size="42" dx="10">{page.en_title}</tspan></text>')
    return svg(w, h, body, [])


# ---- the gestures -----------------------------------------------------------------------------

def finger():
    """A round white hand pointing with its first finger, tilted as if it
    came from the lower right, in a vermilion cuff; the tip is FINGER_TIP."""
    ink = PALETTE["ink"]
    line = f'stroke="{ink}" stroke-width="3" stroke-linejoin="round"'
    fur = PALETTE["fur"]
    hand = (
        # The cuff, then the fist with three curled fingers, the thumb
        # over it and the pointing finger on top.
        f'<rect x="30" y="118" width="62" height="22" rx="7" fill="{PALETTE["vermilion"]}" '
        f'stroke="{PALETTE["gold_dark"]}" stroke-width="2.5"/>'
        f'<path d="M34 119 h54" stroke="{PALETTE["gold_light"]}" stroke-width="2" opacity="0.8"/>'
        f'<rect x="26" y="56" width="66" height="66" rx="24" fill="{fur}" {line}/>'
        + "".join(f'<rect x="52" y="{56 + 18 * i}" width="40" height="22" rx="11" fill="{fur}" {line}/>'
                  for i in range(3)) +
        f'<path d="M92 66 v40" stroke="{PALETTE["fur_shade"]}" stroke-width="5" stroke-linecap="round"/>'
        f'<ellipse cx="34" cy="92" rx="12" ry="22" transform="rotate(-28 34 92)" fill="{fur}" {line}/>'
        f'<rect x="28" y="6" width="24" height="76" rx="12" fill="{fur}" {line}/>'
        f'<ellipse cx="40" cy="16" rx="7" ry="5" fill="{PALETTE["blush"]}" opacity="0.9"/>')
    # Turned about the fingertip, so the tip stays at FINGER_TIP.
    tx, ty = FINGER_TIP
    body = (f'<g transform="translate({tx} {ty}) rotate(-22) translate(-40 -8)" filter="url(#shadow)">'
            f'{hand}</g>')
    return svg(*FINGER, body, ["shadow"])


def finger_node(x, y, name="finger", scale=0.8):
    w, h = FINGER
    return {"kind": "sprite", "name": name, "file": "ui_tutorial_finger.png", "scale": scale,
            "anchor": [round(FINGER_TIP[0] / w, 4), round(1 - FINGER_TIP[1] / h, 4)], "position": at(x, y)}


def _haloed(shape, colour, width):
    """A stroke in colour over a wider pale one, so it reads on the room's
    pictures and on paper alike."""
    return (f'<g fill="none" stroke-linecap="round">'
            f'<g stroke="{PALETTE["paper"]}" stroke-width="{width + 4}" opacity="0.85">{shape}</g>'
            f'<g stroke="{colour}" stroke-width="{width}">{shape}</g></g>')


def ripple():
    """A tap: two rings spreading from the fingertip and three short rays.
    The first ring is wide enough to leave a small thing tapped in sight."""
    c = RIPPLE / 2
    rings = f'<circle cx="{c}" cy="{c}" r="23"/><circle cx="{c}" cy="{c}" r="34" opacity="0.55"/>'
    rays = "".join(f'<path d="M{c} {c - 39} v-7" transform="rotate({a} {c} {c})"/>' for a in (-40, 0, 40))
    return svg(RIPPLE, RIPPLE, _haloed(rings, PALETTE["vermilion"], 3) + _haloed(rays, PALETTE["vermilion"], 3), [])


def hold_ring():
    """A held finger: a ring filling like a timer, three quarters round."""
    c = HOLD / 2
    r = 40
    track = f'<circle cx="{c}" cy="{c}" r="{r}"/>'
    arc = f'<path d="M{c} {c - r} A{r} {r} 0 1 1 {c - r} {c}"/>'
    body = (f'<g fill="none"><circle cx="{c}" cy="{c}" r="{r}" stroke="{PALETTE["night"]}" stroke-width="12" '
            f'opacity="0.35"/></g>'
            + _haloed(track, PALETTE["paper"], 6)
            + f'<g fill="none" stroke-linecap="round" stroke="{PALETTE["vermilion"]}" stroke-width="8">{arc}</g>'
            f'<circle cx="{c}" cy="{c - r}" r="6" fill="{PALETTE["gold_light"]}" stroke="{PALETTE["gold_dark"]}" '
            f'stroke-width="1.5"/>')
    return svg(HOLD, HOLD, body, [])


def arrow():
    """A short bold arrow pointing right, vermilion rimmed in paper: one
    step leads to the next."""
    w, h = ARROW
    d = f"M4 {h / 2 - 7} H{w - 40} V6 L{w - 4} {h / 2} L{w - 40} {h - 6} V{h / 2 + 7} H4 Z"
    body = (f'<path d="{d}" fill="{PALETTE["vermilion"]}" stroke="{PALETTE["paper"]}" stroke-width="3" '
            f'stroke-linejoin="round"/>'
            f'<path d="M8 {h / 2 - 3} H{w - 44}" stroke="{PALETTE["vermilion_light"]}" stroke-width="3" '
            f'stroke-linecap="round"/>')
    return svg(w, h, body, [])


def arrow_node(start, end, name="arrow"):
    """The arrow from one point to another (screen, y up), scaled to fit."""
    dx, dy = end[0] - start[0], end[1] - start[1]
    length = math.hypot(dx, dy)
    node = {"kind": "sprite", "name": name, "file": "ui_tutorial_arrow.png",
            "position": at((start[0] + end[0]) / 2, (start[1] + end[1]) / 2),
            "rotation": round(-math.degrees(math.atan2(dy, dx)), 1)}
    if abs(length - ARROW[0]) > 1:
        node["scale"] = [round(length / ARROW[0], 3), 1]
    return node


def step(n):
    """A step's number in a small vermilion disc with a gold rim."""
    c = STEP / 2
    body = (f'<circle cx="{c}" cy="{c}" r="{c - 2}" fill="{PALETTE["vermilion"]}" stroke="url(#gold)" '
            f'stroke-width="2.5"/>'
            f'<text x="{c}" y="{c + 9}" text-anchor="middle" font-family="{FONT_DISPLAY}" font-weight="bold" '
            f'font-size="26" fill="{PALETTE["paper"]}">{n}</text>')
    return svg(STEP, STEP, body, ["gold"])


def step_node(n, x, y):
    return {"kind": "sprite", "name": f"step{n}", "file": f"ui_tutorial_step{n}.png", "position": at(x, y)}


# ---- frames for the miniatures ------------------------------------------------------------------

RIM_MARGIN = 12


def rim(width, height):
    """A thin gold rim laid over a miniature's edge, with a soft shadow
    falling outside it, so the picture sits on the paper like a print."""
    m = RIM_MARGIN
    w, h = width + 2 * m, height + 2 * m
    outside = f'M0 0 H{w} V{h} H0 Z M{m} {m} V{m + height} H{m + width} V{m} Z'
    body = (f'<clipPath id="out"><path d="{outside}" clip-rule="evenodd"/></clipPath>'
            '<filter id="soft" x="-10%" y="-10%" width="120%" height="120%"><feGaussianBlur stdDeviation="4"/></filter>'
            f'<g clip-path="url(#out)"><rect x="{m}" y="{m + 3}" width="{width}" height="{height}" '
            f'fill="{PALETTE["night"]}" opacity="0.45" filter="url(#soft)"/></g>'
            f'<rect x="{m - 1.5}" y="{m - 1.5}" width="{width + 3}" height="{height + 3}" fill="none" '
            f'stroke="url(#gold)" stroke-width="{STROKE["rim"]}"/>'
            f'<rect x="{m + 2}" y="{m + 2}" width="{width - 4}" height="{height - 4}" fill="none" '
            f'stroke="{PALETTE["gold_light"]}" stroke-width="1" opacity="0.7"/>')
    return svg(w, h, body, ["gold"])


def rim_node(name, rect):
    return {"kind": "sprite", "name": name, "file": f"ui_tutorial_rim_{name}.png",
            "position": at(*rect.centre)}


def zoom(target, view):
    """The callout from a spot in a miniature to the picture that shows it
    closer: a vermilion ring round the spot and two fine lines to the near
    edge of the closer picture. Answers the picture and its place."""
    box = Rect(min(target.x, view.x) - 8, min(target.y, view.y) - 8,
               max(target.right, view.right) - min(target.x, view.x) + 16,
               max(target.top, view.top) - min(target.y, view.y) + 16)

    def p(x, y):
        return f"{x - box.x:.1f} {box.top - y:.1f}"

    near = view.x if view.x > target.right else view.right
    edge = target.right if view.x > target.right else target.x
    lines = (f'<path d="M{p(edge, target.top)} L{p(near, view.top)} M{p(edge, target.y)} L{p(near, view.y)}" '
             f'stroke-dasharray="7 6"/>')
    ring = (f'<rect x="{target.x - box.x:.1f}" y="{box.top - target.top:.1f}" width="{target.width:.1f}" '
            f'height="{target.height:.1f}" rx="6"/>')
    body = _haloed(lines, PALETTE["vermilion"], 2) + _haloed(ring, PALETTE["vermilion"], 3)
    return svg(round(box.width), round(box.height), body, []), box


# ---- page 1: tap ----------------------------------------------------------------------------------

def _in_side(side_rect, scale, rect):
    """A rectangle of a view's space (y up) in a miniature shown at scale."""
    return Rect(side_rect.x + rect.x * scale, side_rect.y + rect.y * scale, rect.width * scale, rect.height * scale)


def tap_art():
    target = _in_side(TAP_SIDE, TAP_SIDE_SCALE, ROOM_BOX)
    # The finger touches the box's lower edge, so the box stays in sight.
    tip = (target.centre[0], target.y - 1)
    back = layout.BACK
    return [
        miniature("room", room_side("front"), TAP_SIDE, TAP_SIDE_SCALE),
        rim_node("side", TAP_SIDE),
        miniature("box", close_up("Box.csb"), TAP_VIEW, TAP_VIEW_SCALE),
        rim_node("view", TAP_VIEW),
        {"kind": "sprite", "name": "zoom", "file": "ui_tutorial_zoom_tap.png",
         "position": at(*zoom(target, TAP_VIEW)[1].centre)},
        # Under the close-up, the key that leaves it, as the footer shows it.
        {"kind": "sprite", "name": "back", "file": "ui_back.png", "scale": BACK_KEY_SCALE,
         "position": at(TAP_VIEW.centre[0], TAP_VIEW.y - 14 - back.height * BACK_KEY_SCALE / 2)},
        {"kind": "sprite", "name": "ripple", "file": "ui_tutorial_ripple.png", "position": at(*tip), "scale": 0.8},
        finger_node(*tip, scale=0.7),
    ]


def zoom_tap():
    return zoom(_in_side(TAP_SIDE, TAP_SIDE_SCALE, ROOM_BOX), TAP_VIEW)[0]


# ---- page 2: press and hold -------------------------------------------------------------------------

@lru_cache(maxsize=None)
def _opaque_box(name):
    """The part of a picture that is solid in most of its rows and columns:
    a panel without the odd shadow or leg at its edges (picture space, y down)."""
    with Image.open(_files()[name]) as image:
        alpha = image.convert("RGBA").getchannel("A")
    w, h = alpha.size
    solid = [[alpha.getpixel((x, y)) > 128 for x in range(w)] for y in range(h)]
    cols = [x for x in range(w) if sum(solid[y][x] for y in range(h)) > 0.6 * h]
    rows = [y for y in range(h) if sum(solid[y][x] for x in range(cols[0], cols[-1] + 1)) > 0.6 * len(cols)]
    return cols[0], rows[0], cols[-1] + 1, rows[-1] + 1


def _panels_node():
    return next(n for n in room_side("left") if n.get("file") == PANELS_SHUT)


def held_panel():
    """The right panel of the low cabinet under the bowl, in the room's
    space (y up): the one the finger holds."""
    node = _panels_node()
    x0, y0 = node["position"]
    h = natural_size(PANELS_SHUT)[1]
    left, top, right, bottom = _opaque_box(RIGHT_PANEL)
    return Rect(x0 + left, y0 + h - bottom, right - left, bottom - top)


def nudged_side():
    """The left side with its cabinet's right panel held: the shut panels'
    picture gives way to each panel alone, the right one moved aside and
    drawn under the left, as it slides behind it."""
    out = []
    for node in room_side("left"):
        if node.get("file") == PANELS_SHUT:
            right = dict(node, file=RIGHT_PANEL, name="held",
                         position=[node["position"][0] - NUDGE, node["position"][1]])
            out += [right, dict(node, file=LEFT_PANEL, name="still")]
        else:
            out.append(node)
    return out


def lens_window():
    """The lens on the held panel, on the screen: its window shows the
    panel's compartment LENS_SCALE times larger."""
    panel = held_panel()
    w, h = panel.width * LENS_SCALE, panel.height * LENS_SCALE
    return Rect.around(LENS_CENTRE, (w, h))


def lens_nodes():
    """In the lens: the compartment's back (ours), whatever the room keeps
    in it, and the held panel moved aside; the mount over them hides what
    lies outside the compartment."""
    panel, window = held_panel(), lens_window()
    origin = Rect(window.x - panel.x * LENS_SCALE, window.y - panel.y * LENS_SCALE, 0, 0)
    # The held panel, and the room's parts that lie in its compartment
    # (the other panel's picture is as large as both, so it is named out).
    inside = [n for n in nudged_side() if n.get("name") == "held" or (
        n.get("kind") == "image" and n.get("name") not in ("back", "still") and _within(n, panel))]
    return [
        {"kind": "sprite", "name": "gap", "file": "ui_tutorial_lens_back.png", "position": at(*window.centre)},
        miniature("lens", inside, origin, LENS_SCALE),
        {"kind": "sprite", "name": "mount", "file": "ui_tutorial_lens.png", "position": at(*window.centre)},
    ]


def _within(node, rect):
    """Whether a room part's middle lies in rect (the parts are laid from
    their lower-left corners)."""
    x, y = node["position"]
    w, h = node.get("size") or natural_size(node["file"])
    return rect.x <= x + w / 2 <= rect.right and rect.y <= y + h / 2 <= rect.top


def lens_back():
    """What shows through the gap the held panel leaves: the back of the
    cabinet's compartment, in the shades the room's picture has there."""
    panel = held_panel()
    w, h = round(panel.width * LENS_SCALE), round(panel.height * LENS_SCALE)
    # Shut in, the compartment is darker than the room's picture of it open.
    top, bottom = (_darker(c, 0.55) for c in _shades(panel))
    body = ('<linearGradient id="inner" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>'
            f'<rect width="{w}" height="{h}" fill="url(#inner)"/>'
            f'<rect width="{w}" height="{h * 0.22:.0f}" fill="#000000" opacity="0.18"/>')
    return svg(w, h, body, [])


def _shades(panel):
    """The room picture's mean colour in the upper and the lower half of a
    rectangle (room space, y up), as hex."""
    back = next(n for n in room_side("left") if n.get("name") == "back")["file"]
    with Image.open(_files()[back]) as image:
        rgb_image = image.convert("RGB")
        h = rgb_image.height
        mid = panel.y + panel.height / 2
        halves = [(panel.x, h - panel.top, panel.right, h - mid), (panel.x, h - mid, panel.right, h - panel.y)]
        out = []
        for box in halves:
            crop = rgb_image.crop(tuple(round(v) for v in box)).resize((1, 1), Image.Resampling.BOX)
            out.append("#%02x%02x%02x" % crop.getpixel((0, 0)))
    return out


def _darker(colour, k):
    return "#" + "".join(f"{round(int(colour[i:i + 2], 16) * k):02x}" for i in (1, 3, 5))


def lens_mount():
    """The lens's paper mount: a band of paper round the window, rimmed in
    gold inside and out, over the edges of what the window shows."""
    window = lens_window()
    m = LENS_MOUNT
    w, h = round(window.width), round(window.height)
    W, H = w + 2 * m, h + 2 * m
    band = f'M0 0 H{W} V{H} H0 Z M{m} {m} V{m + h} H{m + w} V{m} Z'
    body = (f'<path d="{band}" fill-rule="evenodd" fill="url(#paper_glow)"/>'
            f'<rect x="1.5" y="1.5" width="{W - 3}" height="{H - 3}" rx="4" fill="none" stroke="url(#gold)" '
            f'stroke-width="{STROKE["rim"]}"/>'
            f'<rect x="{m - 1.5}" y="{m - 1.5}" width="{w + 3}" height="{h + 3}" fill="none" stroke="url(#gold)" '
            f'stroke-width="{STROKE["rim"]}"/>')
    return svg(W, H, body, ["gold", "paper_glow"])


def hold_art():
    panel = _in_side(HOLD_SIDE, HOLD_SIDE_SCALE, held_panel())
    tip = (panel.centre[0] - NUDGE * HOLD_SIDE_SCALE, panel.centre[1])
    window = lens_window()
    # In the lens the finger holds the panel's left half, clear of the gap.
    lens_tip = (window.x + window.width * 0.3, window.centre[1] - 6)
    return [
        miniature("room", nudged_side(), HOLD_SIDE, HOLD_SIDE_SCALE),
        rim_node("hold", HOLD_SIDE),
        *lens_nodes(),
        {"kind": "sprite", "name": "zoom", "file": "ui_tutorial_zoom_hold.png",
         "position": at(*zoom(panel, _lens_outline())[1].centre)},
        {"kind": "sprite", "name": "ring", "file": "ui_tutorial_hold.png", "position": at(*tip), "scale": 0.5},
        finger_node(*tip, "finger", scale=0.55),
        {"kind": "sprite", "name": "lensRing", "file": "ui_tutorial_hold.png", "position": at(*lens_tip),
         "scale": 0.8},
        finger_node(*lens_tip, "lensFinger", scale=0.75),
        # Over the mount, above the gap: which way the panel gives.
        {"kind": "sprite", "name": "give", "file": "ui_tutorial_arrow.png", "scale": 0.42, "rotation": 180,
         "position": at(window.right - 26, window.top + LENS_MOUNT / 2)},
    ]


def _lens_outline():
    window = lens_window()
    m = LENS_MOUNT
    return Rect(window.x - m, window.y - m, window.width + 2 * m, window.height + 2 * m)


def zoom_hold():
    panel = _in_side(HOLD_SIDE, HOLD_SIDE_SCALE, held_panel())
    return zoom(panel, _lens_outline())[0]


# ---- page 3: swipe ------------------------------------------------------------------------------

def memo_pad():
    """The memo pad as its scene file lays it, over the whole screen."""
    return tools.memo_layer()["root"]["children"]


def swipe_art():
    s = SWIPE_SCREEN
    memo_x = s.x + s.width * (1 - MEMO_IN)
    memo = Rect(memo_x, s.y, s.width, s.height)
    # The finger starts at the screen's very edge; the trail runs left.
    y = s.y + s.height * 0.55
    tip = (s.right - 6, y)
    return [
        miniature("screen", play_screen(), s, SWIPE_SCALE),
        miniature("memo", memo_pad(), memo, SWIPE_SCALE),
        # What of the pad is still off the screen shows faintly, through
        # a veil of paper.
        {"kind": "sprite", "name": "offscreen", "file": "ui_tutorial_offscreen.png", "anchor": [0, 0],
         "position": at(s.right, s.y)},
        rim_node("screen", s),
        {"kind": "sprite", "name": "trail", "file": "ui_tutorial_swipe.png", "anchor": [0, 0.5],
         "position": at(memo_x + 6, y)},
        finger_node(*tip),
    ]


def offscreen():
    """The veil over the part of the memo pad still beyond the screen's
    edge: the card's paper, a little clear, in a dashed gold outline."""
    s = SWIPE_SCREEN
    w, h = round(s.width * (1 - MEMO_IN)) + 2, round(s.height)
    body = (f'<rect width="{w}" height="{h}" fill="{PALETTE["paper"]}" opacity="0.62"/>'
            f'<path d="M0 1 H{w - 1} V{h - 1} H0" fill="none" stroke="{PALETTE["gold_dark"]}" stroke-width="2" '
            f'stroke-dasharray="8 6"/>')
    return svg(w, h, body, [])


def swipe_trail():
    """The swipe's path: from the screen's very right edge, where a glow
    marks where the finger starts, leftwards to the fingertip, fading in
    towards the tip and ending in an arrowhead."""
    s = SWIPE_SCREEN
    memo_x = s.x + s.width * (1 - MEMO_IN)
    w, h = round(s.right - memo_x + 10), 60
    c = h / 2
    body = ('<linearGradient id="trail" x1="0" y1="0" x2="1" y2="0">'
            f'<stop offset="0" stop-color="{PALETTE["vermilion"]}" stop-opacity="1"/>'
            f'<stop offset="1" stop-color="{PALETTE["vermilion"]}" stop-opacity="0.35"/></linearGradient>'
            f'<path d="M{w - 16} {c - 9} L{w - 16} {c + 9} L44 {c + 7} L44 {c - 7} Z" fill="url(#trail)" '
            f'stroke="{PALETTE["paper"]}" stroke-width="2.5"/>'
            f'<path d="M4 {c} L46 {c - 24} L46 {c + 24} Z" fill="{PALETTE["vermilion"]}" stroke="{PALETTE["paper"]}" '
            f'stroke-width="3" stroke-linejoin="round"/>'
            f'<circle cx="{w - 16}" cy="{c}" r="12" fill="{PALETTE["gold_light"]}" stroke="{PALETTE["vermilion"]}" '
            f'stroke-width="4"/>')
    return svg(w, h, body, [])


# ---- page 4: sound ---------------------------------------------------------------------------------

def settings_panel():
    """The settings panel as the game will show it, in its own space: the
    panel, its title, and for music and effects an icon, a label, the
    percent and the slider (not touchable here)."""
    panel = layout.SETTINGS
    width = panel.width
    nodes = [{"kind": "text", "name": "title", "text": "设置 Settings", "fontSize": 32, "textColor": rgb("ink"),
              "position": panel.to_node_space(width / 2, layout.SETTINGS_TITLE_Y)}]
    left = (width - layout.SLIDER_WIDTH) / 2
    for key, icon, label in (("bgm", "ui_icon_music.png", "音乐 Music"), ("se", "ui_icon_effects.png", "音效 Effects")):
        y = layout.SETTINGS_ROWS[key]
        label_y = y + layout.SETTINGS_LABEL_RISE
        nodes += [
            {"kind": "sprite", "name": f"{key}Icon", "file": icon, "scale": round(layout.SETTINGS_ICON / 240, 4),
             "position": panel.to_node_space(left + layout.SETTINGS_ICON / 2 - 6, label_y)},
            {"kind": "text", "name": f"{key}Name", "text": label, "fontSize": 26, "textColor": rgb("ink"),
             "anchor": [0, 0.5], "position": panel.to_node_space(left + layout.SETTINGS_ICON + 4, label_y)},
            {"kind": "text", "name": f"{key}Percent", "text": f"{SOUND_VOLUMES[key]}%", "fontSize": 26,
             "textColor": rgb("vermilion_base"), "anchor": [1, 0.5],
             "position": panel.to_node_space(left + layout.SLIDER_WIDTH, label_y)},
            {"kind": "slider", "name": key, "file": "ui_slider_bar.png", "progressFile": "ui_slider_fill.png",
             "ballFile": "ui_slider_ball.png", "percent": SOUND_VOLUMES[key], "touchEnabled": False,
             "position": panel.to_node_space(width / 2, y)},
        ]
    nodes.append(scenes.key("close", "ui_close", Rect.around(
        panel.to_node_space(width - layout.CLOSE_INSET, panel.height - layout.CLOSE_INSET), layout.CLOSE),
        touchEnabled=False))
    return nodes


def tap_at(x, y):
    """A finger tapping a key at its lower edge, which leaves its words in
    sight, with a small ripple."""
    return [{"kind": "sprite", "name": "ripple", "file": "ui_tutorial_ripple.png", "position": at(x, y),
             "scale": 0.55},
            finger_node(x, y)]


def menu_key_node(x, y):
    return {"kind": "sprite", "name": "menu", "file": "ui_menu.png", "position": at(x, y)}


def sound_art():
    mx, my = SOUND_MENU
    sx, sy = SOUND_SETTINGS
    half = layout.MENU_BUTTON[0] * MENU_SCALE / 2
    return [
        menu_key_node(mx, my),
        arrow_node((mx + layout.MENU.width / 2 + 8, my), (sx - half - 8, sy)),
        {"kind": "sprite", "name": "settings", "file": "ui_menu_settings_pressed.png", "scale": MENU_SCALE,
         "position": at(sx, sy)},
        {"kind": "sprite", "name": "panel", "file": "ui_settings_panel.png", "position": at(*SOUND_PANEL),
         "children": settings_panel()},
        arrow_node((sx, sy - 44), (sx - 40, SOUND_PANEL[1] + 150), "down"),
        step_node(1, mx - layout.MENU.width / 2 - 8, my + 30),
        step_node(2, sx - half - 6, sy + 34),
        step_node(3, SOUND_PANEL[0] - layout.SETTINGS.width / 2 + 8, SOUND_PANEL[1] + layout.SETTINGS.height / 2 - 8),
        *tap_at(mx + 40, my - layout.MENU.height / 2 + 2),
    ]


# ---- page 5: memo ----------------------------------------------------------------------------------

def doodle():
    """A clue jotted on the memo's sheet as a player might: the moon, a
    rabbit's face, a row of three boxes with question marks and a line
    being drawn to them, in the pen's ink. It is drawn for the sheet at
    full size; DOODLE_PEN is where the line's end is, y down."""
    w, h = SCREEN[0], 700
    ink = f'fill="none" stroke="{PALETTE["ink"]}" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"'
    body = (
        f'<g {ink}>'
        # A crescent moon.
        '<path d="M170 74 A80 80 0 1 0 206 214 A64 64 0 1 1 170 74 Z"/>'
        # A rabbit's face.
        '<ellipse cx="420" cy="190" rx="92" ry="78"/>'
        '<path d="M372 120 q-24 -110 18 -108 q30 6 10 104 M464 120 q24 -110 -18 -108 q-30 6 -10 104"/>'
        '<path d="M404 206 q16 14 32 0"/>'
        '</g>'
        f'<circle cx="388" cy="180" r="10" fill="{PALETTE["vermilion"]}"/>'
        f'<circle cx="452" cy="180" r="10" fill="{PALETTE["vermilion"]}"/>'
        f'<g {ink}>'
        # Three boxes to fill, and the line the finger is drawing.
        + "".join(f'<rect x="{120 + 150 * i}" y="380" width="110" height="110" rx="10"/>' for i in range(3)) +
        f'<path d="M40 600 q120 -10 {DOODLE_PEN[0] - 40} {DOODLE_PEN[1] - 600}"/>'
        '</g>'
        + "".join(f'<text x="{175 + 150 * i}" y="462" text-anchor="middle" font-family="{FONT_DISPLAY}" '
                  f'font-size="84" fill="{PALETTE["vermilion"]}">?</text>' for i in range(3)))
    return svg(w, h, body, [])


DOODLE_TOP = 1080     # the doodle's top on the full-size sheet
DOODLE_PEN = (330, 560)


def memo_art():
    s = MEMO_SCREEN
    nodes = [
        miniature("memo", memo_pad(), s, MEMO_SCALE),
        {"kind": "sprite", "name": "doodle", "file": "ui_tutorial_doodle.png", "scale": MEMO_SCALE,
         "anchor": [0, 1], "position": at(s.x, s.y + DOODLE_TOP * MEMO_SCALE)},
        rim_node("memo", s),
        finger_node(s.x + DOODLE_PEN[0] * MEMO_SCALE, s.y + (DOODLE_TOP - DOODLE_PEN[1]) * MEMO_SCALE, scale=0.6),
    ]
    y = LEGEND_TOP
    for i, (_, picture, _, zh, en) in enumerate(tools.TOOLS):
        nodes += [
            {"kind": "sprite", "name": f"{picture}", "file": f"{picture}.png", "scale": LEGEND_SCALE,
             "position": at(LEGEND_X, y)},
            {"kind": "text", "name": f"{picture}Name", "text": f"{zh} {en}", "fontSize": 24,
             "textColor": rgb("ink"), "anchor": [0, 0.5], "position": at(LEGEND_X + 40, y + 2)},
        ]
        y -= LEGEND_STEP
    return nodes


# ---- page 6: hint ----------------------------------------------------------------------------------

def video():
    """A short video: a little screen of night sky with a play mark and a
    bar half run."""
    w, h = VIDEO
    body = (f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="14" fill="url(#lacquer)" stroke="url(#gold)" '
            f'stroke-width="{STROKE["rim"]}"/>'
            f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="14" fill="url(#waves)" opacity="0.5"/>'
            f'<circle cx="{w / 2}" cy="{h / 2 - 10}" r="34" fill="{PALETTE["paper"]}" opacity="0.95"/>'
            f'<path d="M{w / 2 - 10} {h / 2 - 30} L{w / 2 + 20} {h / 2 - 10} L{w / 2 - 10} {h / 2 + 10} Z" '
            f'fill="{PALETTE["vermilion"]}" stroke="{PALETTE["vermilion"]}" stroke-width="4" stroke-linejoin="round"/>'
            f'<rect x="22" y="{h - 30}" width="{w - 44}" height="8" rx="4" fill="{PALETTE["indigo_base"]}"/>'
            f'<rect x="22" y="{h - 30}" width="{(w - 44) * 0.55:.0f}" height="8" rx="4" fill="{PALETTE["gold_light"]}"/>')
    return svg(w, h, body, ["lacquer", "waves", "gold"])


def hint_art():
    mx, my = HINT_MENU
    bx, by = HINT_BUTTON
    half = layout.MENU_BUTTON[0] * MENU_SCALE / 2
    frame = layout.FRAME
    fx, fy = HINT_FRAME
    f_scale = HINT_FRAME_SCALE
    boss = frame.to_node_space(*frame.boss_centre)
    pw, ph = frame.picture_size
    return [
        menu_key_node(mx, my),
        arrow_node((mx + layout.MENU.width / 2 + 8, my), (bx - half - 8, by)),
        {"kind": "sprite", "name": "hintKey", "file": "ui_menu_hint_pressed.png", "scale": MENU_SCALE,
         "position": at(bx, by)},
        {"kind": "sprite", "name": "video", "file": "ui_tutorial_video.png", "position": at(*HINT_VIDEO)},
        arrow_node((bx - 30, by - 50), (HINT_VIDEO[0] + 40, HINT_VIDEO[1] + VIDEO[1] / 2 + 10), "down"),
        arrow_node((HINT_VIDEO[0] + VIDEO[0] / 2 + 8, HINT_VIDEO[1]), (fx - pw * f_scale / 2 + 10, fy), "next"),
        {"kind": "sprite", "name": "frame", "file": "ui_frame_message.png", "scale": f_scale, "position": at(fx, fy),
         "children": [{"kind": "sprite", "name": "bulb", "file": "iconmonstr-light-bulb-18-240-2.png",
                       "scale": round(layout.ICON_SHOWN / 240, 4), "position": boss}]},
        {"kind": "text", "name": "hintText", "text": "这一步的提示\nThe hint for\nthis step", "fontSize": 24,
         "textColor": rgb("ink"), "alignment": "center", "position": at(fx, fy - 14)},
        step_node(1, mx - layout.MENU.width / 2 - 8, my + 30),
        step_node(2, bx - half - 6, by + 34),
        step_node(3, HINT_VIDEO[0] - VIDEO[0] / 2 + 4, HINT_VIDEO[1] + VIDEO[1] / 2 - 4),
        *tap_at(bx + 50, by - layout.MENU_BUTTON[1] * MENU_SCALE / 2 + 4),
    ]


# ---- the scene file ---------------------------------------------------------------------------------

ART = {"tap": tap_art, "press_hold": hold_art, "swipe": swipe_art, "music": sound_art, "memo": memo_art,
       "hint": hint_art}


def page_node(n, page):
    """One page: the card, transparent until the game fades it in, holding
    everything shown on it."""
    word_nodes, _ = words(page)
    return {"kind": "image", "name": page.name, "file": "ui_tutorial_card.png", "opacity": 0,
            "position": point(*CARD_CENTRE), "children": [
                {"kind": "text", "name": "number", "text": f"{n} / {len(PAGES)}", "fontSize": SIZE["number"],
                 "textColor": rgb("gold_light"), "position": at(*BOSS)},
                {"kind": "sprite", "name": "title", "file": f"ui_tutorial_title_{page.name}.png",
                 "position": at(SCREEN[0] / 2, TITLE_Y)},
                *ART[page.name](),
                *word_nodes,
                text("foot", FOOT, SIZE["foot"], rgb("indigo_light"), FOOT_Y, anchor_y=0.5),
            ]}


def tutorial_layer():
    """The first game's tutorial. The game takes the layer's size from the
    root, finds the six pages by name and fades each in and out in turn
    (everything on a page is its child, so it fades with it), and listens
    for taps on "touch", the last child, which covers the screen."""
    check()
    return {"version": 1, "root": {
        "name": "TutorialLayer", "size": list(SCREEN),
        "children": [page_node(n, page) for n, page in enumerate(PAGES, 1)] + [
            {"kind": "panel", "name": "touch", "touchEnabled": True, "anchor": [0, 0], "position": [0, 0],
             "size": list(SCREEN)}]}}


def check():
    """Stops the build when a page's words or pictures leave the paper, or
    a picture and the words overlap."""
    for page in PAGES:
        for lang, size in (("zh", SIZE["zh"]), ("en", SIZE["en"])):
            for line in wrap(getattr(page, lang), size):
                assert text_width(line, size) <= PAPER.width - 40, f"{page.name}: '{line}' is too wide"
    pictures = {"tap": [TAP_SIDE, TAP_VIEW], "press_hold": [HOLD_SIDE, _lens_outline()],
                "swipe": [SWIPE_SCREEN], "memo": [MEMO_SCREEN]}
    for page in PAGES:
        for rect in pictures.get(page.name, []):
            assert PAPER.x + 8 <= rect.x and rect.right <= PAPER.right - 8, f"{page.name}: {rect} leaves the paper"
            assert rect.top <= ART_TOP, f"{page.name}: {rect} rises into the title"
            assert rect.y >= art_bottom(page), f"{page.name}: {rect} runs into the words"


def _picture(name):
    return f"{IMAGES}/{name}.png"


def _keys(name, piece):
    return {_picture(name): lambda: piece(False), _picture(f"{name}_pressed"): lambda: piece(True)}


PICTURES = {
    _picture("ui_tutorial_card"): CARD.svg,
    **{_picture(f"ui_tutorial_title_{p.name}"): (lambda p=p: title(p)) for p in PAGES},
    _picture("ui_tutorial_finger"): finger,
    _picture("ui_tutorial_ripple"): ripple,
    _picture("ui_tutorial_hold"): hold_ring,
    _picture("ui_tutorial_arrow"): arrow,
    _picture("ui_tutorial_swipe"): swipe_trail,
    _picture("ui_tutorial_offscreen"): offscreen,
    **{_picture(f"ui_tutorial_step{n}"): (lambda n=n: step(n)) for n in (1, 2, 3)},
    _picture("ui_tutorial_rim_side"): lambda: rim(round(TAP_SIDE.width), round(TAP_SIDE.height)),
    _picture("ui_tutorial_rim_hold"): lambda: rim(round(HOLD_SIDE.width), round(HOLD_SIDE.height)),
    _picture("ui_tutorial_rim_view"): lambda: rim(round(TAP_VIEW.width), round(TAP_VIEW.height)),
    _picture("ui_tutorial_rim_screen"): lambda: rim(round(SWIPE_SCREEN.width), round(SWIPE_SCREEN.height)),
    _picture("ui_tutorial_rim_memo"): lambda: rim(round(MEMO_SCREEN.width), round(MEMO_SCREEN.height)),
    _picture("ui_tutorial_zoom_tap"): zoom_tap,
    _picture("ui_tutorial_zoom_hold"): zoom_hold,
    _picture("ui_tutorial_lens"): lens_mount,
    _picture("ui_tutorial_lens_back"): lens_back,
    _picture("ui_tutorial_doodle"): doodle,
    _picture("ui_tutorial_video"): video,
    # The menu's and the settings' pieces, as the pages show them.
    **_keys("ui_menu_settings", lambda pressed: menu_button(*layout.MENU_BUTTON, "设置 Settings",
                                                            gear_glyph(46), pressed=pressed)),
    **_keys("ui_menu_hint", lambda pressed: menu_button(*layout.MENU_BUTTON, "提示 Hint", bulb_glyph(84),
                                                        rank="primary", pressed=pressed)),
    _picture("ui_settings_panel"): layout.SETTINGS.svg,
    _picture("ui_slider_bar"): lambda: slider_bar(layout.SLIDER_WIDTH),
    _picture("ui_slider_fill"): lambda: slider_fill(layout.SLIDER_WIDTH),
    _picture("ui_slider_ball"): slider_ball,
    _picture("ui_icon_music"): icon_music,
    _picture("ui_icon_effects"): icon_effects,
}

SCENES = {"GameScene/TutorialLayer.csb": tutorial_layer}
