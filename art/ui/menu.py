"""The pause menu, the hint card, the volume panel and the two promotion
panels (more games, follow us): their pictures and scene files.

Measures are design points, y up, in the space of the node that places
them: the screen's for the menu's keys (direct children of the file's
root, which the game lays at the origin) and for the volume panel, the
hint layer's own 640 x 936 for the hint card, and a card picture's for the
nodes inside it. The pictures are SVG, y down, so each piece turns a
measure over at its height.
"""

import math
import random
import re

import layout
import night
from layout import MIN_TAP, SCREEN, Rect
from night import NIGHT
from pieces import (BUTTON_LIFT, RABBIT_RISE, SHADOW_MARGIN, SLIDER_BALL, SLIDER_HEIGHT, Panel, bulb_glyph, button, icon_effects,
                    icon_music)
from play import pampas as grass_tuft
from scenes import document, key, point
from style import BAND, FONT_BODY, FONT_DISPLAY, PALETTE, STROKE, rgb, svg

IMAGES = "GameScene/Images"

# ---- the pause menu -------------------------------------------------------------
# A tall framed panel over the middle of the screen: the moon crest on its
# top edge, the heading plaque under it, the hint key first and largest,
# the settings key (the kit's menu key, which the tutorial shows), then the
# keys in pairs, and a footnote strip at the bottom where the game hangs
# its privacy item below the new-game key.
MENU_PANEL = Panel(width=560, height=824, boss_radius=46, seal=False)
# The hint view (y 100 to 1036) opens over the menu: the rabbit's ears stay
# below its top.
MENU_BODY = Rect(40, 148, 560, 824)
# The picture's bottom-left corner on the screen: the body less the shadow's
# margin (the panel is not centred, so nothing hangs below the body).
MENU_ORIGIN = (MENU_BODY.x - SHADOW_MARGIN, MENU_BODY.y - SHADOW_MARGIN)

HEADING = Rect.around((320, 872), (320, 68))
HINT = Rect.around((320, 752), (440, 116))
SETTING = Rect.around((320, 630), layout.MENU_BUTTON)
PAIR = (224, 96)
COLUMNS = (200, 440)
REVIEW = Rect.around((COLUMNS[0], 514), PAIR)
SHARE = Rect.around((COLUMNS[1], 514), PAIR)
BACK = Rect.around((COLUMNS[0], 398), PAIR)
RETRY = Rect.around((COLUMNS[1], 398), PAIR)
CLOSE = (84, 90)          # the item close-up's round vermilion key, reused
CLOSE_INSET = 30
MENU_CLOSE = Rect.around((MENU_BODY.right - CLOSE_INSET, MENU_BODY.top - CLOSE_INSET), CLOSE)
# The two keys the game keeps invisible: the moon crest and the rabbit.
ABOUT = Rect.around((MENU_BODY.centre[0], MENU_BODY.top - BAND / 2), (88, 88))
OTHER_APP = Rect.around((MENU_BODY.x + 92, MENU_BODY.top + 16), (76, 76))

# The privacy item the game adds to the new-game key: centred at the key's
# bottom-left corner + (60, -120), its picture shown twice its size, with
# the contact mark hung on the item at (64, -80) of the item's own points.
PRIVACY_OFFSET = (60, -120)
PRIVACY_SCALE = 2.0
PRIVACY_PICTURE = (96, 34)     # drawn at half the size it is shown
MARK_AT = (64, -80)            # in the item's own points, from its bottom-left
MARK_SIZE = 22                 # the envelope, in the item's own points
# The mark is hung 80 points below the item's bottom; its picture carries
# the envelope off its middle, by as much as it takes to show it inside the
# item, at its right end, beside the words. The rest of it is empty.
MARK_SHOWN_AT = (PRIVACY_PICTURE[0] - 17, PRIVACY_PICTURE[1] / 2)
MARK_SHIFT = (MARK_SHOWN_AT[0] - MARK_AT[0], MARK_SHOWN_AT[1] - MARK_AT[1])
MARK_PICTURE = (round(2 * (abs(MARK_SHIFT[0]) + 12)), round(2 * (abs(MARK_SHIFT[1]) + 12)))


def privacy_item():
    """Where the privacy item shows on the screen."""
    w, h = PRIVACY_PICTURE
    return Rect.around((RETRY.x + PRIVACY_OFFSET[0], RETRY.y + PRIVACY_OFFSET[1]),
                       (w * PRIVACY_SCALE, h * PRIVACY_SCALE))


def privacy_mark():
    """Where the envelope shows on the screen."""
    item = privacy_item()
    centre = MARK_SHOWN_AT
    return Rect.around((item.x + centre[0] * PRIVACY_SCALE, item.y + centre[1] * PRIVACY_SCALE),
                       (MARK_SIZE * PRIVACY_SCALE, MARK_SIZE * PRIVACY_SCALE))


FOOTNOTE_RULE_Y = (RETRY.y + privacy_item().top) / 2

# (name, picture, Chinese, English) of the keys in pairs.
PAIR_KEYS = [
    ("review", "ui_menu_review", REVIEW, "评价", "Review"),
    ("share", "ui_menu_share", SHARE, "分享", "Share"),
    ("back", "ui_menu_title", BACK, "返回标题", "Title"),
    ("retry", "ui_menu_retry", RETRY, "新游戏", "New game"),
]

# ---- the hint card --------------------------------------------------------------
# The game gives the layer the file's size, puts it at y 100 and fades in an
# opaque black backdrop of that rectangle behind it; the night sky covers
# all of it, and the card stands on the sky.
HINT_ROOT = (640, 936)
HINT_VIEW_Y = 100
HINT_CARD = Panel(width=600, height=600, boss_radius=54, seal=False, centred=True)
HINT_CARD_CENTRE = (320, 440)
# Inside the card, from its body's bottom-left corner (y up).
HINT_TITLE = {"text": "提示 · Hint", "size": 42, "baseline_from_top": 108}
HINT_RULE_FROM_TOP = 126
# Hints run up to some 260 characters, Chinese then English; the longest
# now takes seven lines at this size and width, and the area holds nine.
HINT_TEXT = {"font_size": 28, "area": (520, 300), "centre_y": 306}
HINT_CLOSE = {"size": (240, 88), "centre_y": 82}
# The longest hint now in Hint.csv, by its lines at HINT_TEXT's size: the
# file shows it, so that a look at the file shows the worst case.
LONGEST_HINT = ("拉开后墙游戏机下面的两个抽屉：一个藏着三个形状，另一个藏着两个。连成一排，从左往右按。\n"
                "The two drawers under the arcade cabinet hide a row of shapes: three in one and two in "
                "the other. Press them in order.")

# ---- the volume panel -----------------------------------------------------------
# As the tutorial shows it: the title, then music above the sound effects,
# each a row of its icon, its name and the percent over its slider (the
# kit's bar, fill and ball); the close key on the corner.
SETTING_PANEL = Panel(width=540, height=480, seal=False, centred=True)
SETTING_BODY = Rect.around((SCREEN[0] / 2, SCREEN[1] / 2), (540, 480))
SETTING_CLOSE = Rect.around((SETTING_BODY.right - CLOSE_INSET, SETTING_BODY.top - CLOSE_INSET), CLOSE)
SETTING_TITLE = {"text": "设置 Settings", "size": 40, "baseline_y": 740}
TRACK = (layout.SLIDER_WIDTH, SLIDER_HEIGHT)
SLIDERS = [
    # name, icon, name in both languages, the slider's middle
    ("bgm", icon_music, "音乐 Music", (320, 616)),
    ("se", icon_effects, "音效 Effects", (320, 478)),
]
CAPTION_RISE = layout.SETTINGS_LABEL_RISE + 4   # the names' and the percent's middle above the slider's
CAPTION_SIZE = 28
ICON_SHOWN = 52
SLIDER_LABEL = {"font_size": 30}
SETTING_FOOTNOTE = {"text": "拖动圆钮调节 · Drag the knob", "size": 24, "baseline_y": 392}
VEIL_OPACITY = 0.6

# The promotion panels dim the room behind them a little more than the
# message frame does: they are not about the game.
PROMO_VEIL = 170

# ---- more games ---------------------------------------------------------------------
AD_PANEL = Panel(width=560, height=660, centred=True)
AD_CENTRE = (SCREEN[0] / 2, SCREEN[1] / 2)
AD_TITLE = {"text": "更多游戏 · More games", "size": 40, "baseline_from_top": 84}
TILE = (228, 236 + BUTTON_LIFT)
# The tiles' middles, from the card's body's bottom-left corner.
TILE_CENTRES = [(160, 400), (400, 400), (160, 148), (400, 148)]
PHASES = ["new", "crescent", "half", "full"]

# ---- follow us ----------------------------------------------------------------------
FOLLOW_PANEL = Panel(width=520, height=620, seal=False, centred=True)
FOLLOW_CENTRE = (SCREEN[0] / 2, SCREEN[1] / 2)
FOLLOW_TITLE = {"text": "关注我们 · Follow us", "size": 40, "baseline_from_top": 92}
LANTERN = (236, 300)
LANTERN_CENTRE = (260, 290)      # from the card's body's bottom-left corner
FOLLOW_WORDS = [("月夜小屋的新消息，第一时间知道", 26, 116), ("Hear first of the moonlit room's news", 24, 80)]


def check():
    """Stops the build when a measure breaks what the game relies on."""
    menu_keys = [HEADING, HINT, SETTING, REVIEW, SHARE, BACK, RETRY, MENU_CLOSE, ABOUT, OTHER_APP, privacy_item()]
    for i, a in enumerate(menu_keys):
        assert min(a.width, a.height) >= MIN_TAP, f"menu key {a} is too small to tap"
        assert a.x >= 8 and a.y >= 8 and a.right <= SCREEN[0] - 8 and a.top <= SCREEN[1] - 8, f"{a} leaves the screen"
        for b in menu_keys[i + 1:]:
            assert not a.overlaps(b), f"menu keys {a} and {b} overlap"
    paper = Rect(MENU_BODY.x + BAND, MENU_BODY.y + BAND, MENU_BODY.width - 2 * BAND, MENU_BODY.height - 2 * BAND)
    for inside in (privacy_item(), privacy_mark()):
        assert inside.x >= paper.x + 8 and inside.y >= paper.y + 8 and inside.right <= paper.right - 8, \
            f"the privacy item {inside} leaves the panel's paper"
    assert privacy_mark().right <= privacy_item().right and privacy_mark().y >= privacy_item().y
    assert (MENU_PANEL.width, MENU_PANEL.height) == (MENU_BODY.width, MENU_BODY.height)
    assert MENU_BODY.top + RABBIT_RISE <= HINT_VIEW_Y + HINT_ROOT[1], "the rabbit's ears show over the hint view"
    # The hint card: the text area and the close key inside the paper.
    card = HINT_CARD
    text_bottom = HINT_TEXT["centre_y"] - HINT_TEXT["area"][1] / 2
    assert HINT_TEXT["area"][0] <= card.width - 2 * BAND - 40
    assert text_bottom > HINT_CLOSE["centre_y"] + HINT_CLOSE["size"][1] / 2 + 16
    assert HINT_TEXT["centre_y"] + HINT_TEXT["area"][1] / 2 < card.height - HINT_RULE_FROM_TOP
    w, h = card.picture_size
    assert w <= HINT_ROOT[0] and h <= HINT_ROOT[1], "the hint card leaves its layer"
    # The sliders: wide, with a ball easy to take, apart from each other.
    boxes = [slider_touch(centre) for *_, centre in SLIDERS] + [SETTING_CLOSE]
    for i, a in enumerate(boxes):
        assert min(a.width, a.height) >= MIN_TAP
        assert a.x >= SETTING_BODY.x + BAND and a.right <= SETTING_BODY.right - BAND + 30
        for b in boxes[i + 1:]:
            assert not a.overlaps(b), f"{a} and {b} overlap"
    assert TRACK[0] >= 360 and SLIDER_BALL >= 56
    tiles = [Rect.around(c, TILE) for c in TILE_CENTRES]
    for i, a in enumerate(tiles):
        for b in tiles[i + 1:]:
            assert not a.overlaps(b)
        assert a.x >= BAND + 8 and a.right <= AD_PANEL.width - BAND - 8 and a.y >= BAND + 8


def slider_touch(centre):
    """A slider's touch area on the screen: the bar and half a ball either
    side, as tall as the ball."""
    return Rect(centre[0] - TRACK[0] / 2 - SLIDER_BALL / 2, centre[1] - SLIDER_BALL / 2, TRACK[0] + SLIDER_BALL,
                SLIDER_BALL)


# ---- drawing helpers ----------------------------------------------------------------


def _text(x, y, words, size, colour, family=FONT_BODY, anchor="middle", extra=""):
    return (f'<text x="{x}" y="{y}" text-anchor="{anchor}" font-family="{family}" font-size="{size}" '
            f'fill="{colour}" {extra}>{words}</text>')


def _title(x, y, words, size):
    """A card's title in the brush face, ink on the paper."""
    return _text(x, y, words, size, PALETTE["ink"], FONT_DISPLAY, extra='font-weight="bold" letter-spacing="1"')


def _line(d, width, colour="paper", extra=""):
    return (f'<path d="{d}" fill="none" stroke="{PALETTE[colour]}" stroke-width="{width}" '
            f'stroke-linecap="round" stroke-linejoin="round" {extra}/>')


def _embossed(d, width, colour="paper"):
    """A mark pressed into a key's face: its dark edge below, then itself."""
    return f'<g transform="translate(0 2.5)" opacity="0.55">{_line(d, width, "indigo_base")}</g>' + _line(d, width, colour)


def _rule(x0, x1, y):
    """A gold rule with a vermilion knot at its middle, under a title."""
    mid = (x0 + x1) / 2
    return (f'<path d="M{x0} {y} H{mid - 14} M{mid + 14} {y} H{x1}" stroke="{PALETTE["gold"]}" '
            f'stroke-width="{STROKE["hairline"] * 1.4}" stroke-linecap="round"/>'
            f'<g transform="translate({mid} {y}) rotate(45)"><rect x="-5.5" y="-5.5" width="11" height="11" rx="1.5" '
            f'fill="{PALETTE["vermilion"]}" stroke="{PALETTE["gold_light"]}" stroke-width="1.2"/></g>')


def _wisps(cx, cy, width):
    """Thin wisps of cloud drifting across the night, pale with moonlight,
    their edges soft."""
    return ('<filter id="wisp" x="-20%" y="-200%" width="140%" height="500%"><feGaussianBlur stdDeviation="3.5 2"/></filter>'
            f'<g fill="{NIGHT["moonlit_sky"]}" filter="url(#wisp)">'
            f'<ellipse cx="{cx}" cy="{cy}" rx="{width / 2}" ry="4.5" opacity="0.35"/>'
            f'<ellipse cx="{cx - width * 0.18:.1f}" cy="{cy + 11}" rx="{width * 0.36:.1f}" ry="3.5" opacity="0.25"/>'
            f'<ellipse cx="{cx + width * 0.2:.1f}" cy="{cy - 10}" rx="{width * 0.26:.1f}" ry="3" opacity="0.22"/></g>')


def _nested(document_text, x, y, size):
    """Another picture's SVG laid into this one at (x, y), size square."""
    return re.sub(r'<svg xmlns="http://www.w3.org/2000/svg" width="\d+" height="\d+"',
                  f'<svg x="{x}" y="{y}" width="{size}" height="{size}"', document_text, count=1)


def _with(document_text, extra):
    """A picture with more drawn over it."""
    head, tail = document_text.rsplit("</svg>", 1)
    return head + extra + "\n</svg>" + tail



# ---- icons for the keys, drawn about (0, 0) ------------------------------------------------


def _star_icon():
    """A gold star: tell others what you thought of the game."""
    r, inner = 22, 9.5
    pts = " ".join(f"{(r if k % 2 == 0 else inner) * math.sin(k * math.pi / 5):.1f},"
                   f"{-(r if k % 2 == 0 else inner) * math.cos(k * math.pi / 5) + 2:.1f}" for k in range(10))
    return (f'<g transform="translate(0 2.5)" opacity="0.5"><polygon points="{pts}" fill="{PALETTE["indigo_base"]}"/></g>'
            f'<polygon points="{pts}" fill="{PALETTE["gold_light"]}" stroke="{PALETTE["gold_dark"]}" '
            f'stroke-width="1.6" stroke-linejoin="round"/>')


def _plane_icon():
    """A folded paper plane in flight: send the game to a friend."""
    wing = "M-22 2 L22 -18 L4 20 L-2 6 Z"
    fold = "M22 -18 L-2 6 L-4 16"
    return (f'<g transform="translate(0 2.5)" opacity="0.5"><path d="{wing}" fill="{PALETTE["indigo_base"]}"/></g>'
            f'<path d="{wing}" fill="{PALETTE["paper"]}" stroke="{PALETTE["paper_edge"]}" stroke-width="1.4" '
            f'stroke-linejoin="round"/>' + _line(fold, 1.8, "gold_dark")
            + _line("M-26 14 q-6 4 -10 10", 2.2, "gold_light", 'opacity="0.8"'))


def _again_icon():
    """A round arrow coming back to its start: begin again."""
    r = 16
    a0, a1 = math.radians(-40), math.radians(235)
    sx, sy = r * math.cos(a0), r * math.sin(a0)
    ex, ey = r * math.cos(a1), r * math.sin(a1)
    arc = f"M{sx:.1f} {sy:.1f} A{r} {r} 0 1 1 {ex:.1f} {ey:.1f}"
    # The head at the arc's end, pointing on round the circle (clockwise).
    tx, ty = -math.sin(a1), math.cos(a1)
    nx, ny = math.cos(a1), math.sin(a1)
    tip = (ex + tx * 9, ey + ty * 9)
    wings = [(ex - tx * 3 + nx * k * 9, ey - ty * 3 + ny * k * 9) for k in (1, -1)]

    def head(colour):
        return (f'<path d="M{tip[0]:.1f} {tip[1]:.1f} L{wings[0][0]:.1f} {wings[0][1]:.1f} '
                f'L{wings[1][0]:.1f} {wings[1][1]:.1f} Z" fill="{PALETTE[colour]}" stroke="{PALETTE[colour]}" '
                f'stroke-width="2" stroke-linejoin="round"/>')
    return (_embossed(arc, 5.5) + f'<g transform="translate(0 2.5)" opacity="0.55">{head("indigo_base")}</g>'
            + head("paper"))


def _home_icon():
    """A little house with a curved roof: back to the title."""
    roof = "M-24 -2 Q-12 -8 0 -22 Q12 -8 24 -2"
    walls = "M-16 -4 V20 H16 V-4"
    door = "M-5 20 V9 H5 V20"
    return _embossed(roof, 5) + _embossed(walls, 4.5) + _line(door, 3, "gold_light")


_PAIR_ICONS = {"review": _star_icon, "share": _plane_icon, "back": _home_icon, "retry": _again_icon}


def _label(x, zh, en, zh_size=30, en_size=24, anchor="middle"):
    """A key's two-line label: Chinese above in paper white, English under
    it in pale gold, centred about the face's middle. The kit's menu key
    (pieces.menu_button) has one line; a key half as wide has two."""
    return (_text(x, -3, zh, zh_size, PALETTE["paper"], anchor=anchor)
            + _text(x, en_size + 1, en, en_size, PALETTE["gold_light"], anchor=anchor))


# ---- the menu's pictures --------------------------------------------------------------


def menu_panel():
    """The menu's panel: the framed paper with the rabbit peeking over it,
    the full moon with its rabbits on the round boss in the middle of its
    top edge, and at its foot a gold rule over the footnote strip, where the
    game's name is signed on the left and the privacy item sits on the
    right."""
    panel = MENU_PANEL
    width, height = panel.picture_size
    ox, oy = MENU_ORIGIN

    def at(x, y):      # a screen point in the picture's SVG space
        return x - ox, height - (y - oy)

    bx, by = at(*ABOUT.centre)
    r = panel.boss_radius - 15
    moon = night.moon(bx, by, r, gid="crest")
    # Only a rim of the moon's glow, inside the boss's ring.
    moon = (f'<clipPath id="boss_clip"><circle cx="{bx}" cy="{by}" r="{r + 4}"/></clipPath>'
            f'<g clip-path="url(#boss_clip)">{moon}</g>')
    x0, _ = at(HINT.x, 0)
    x1, _ = at(HINT.right, 0)
    _, rule_y = at(0, FOOTNOTE_RULE_Y)
    rule = (f'<path d="M{x0} {rule_y} H{x1}" stroke="{PALETTE["gold"]}" stroke-width="{STROKE["hairline"]}" '
            f'opacity="0.7"/>')
    sx, sy = at((MENU_BODY.x + BAND + privacy_item().x) / 2, privacy_item().centre[1])
    signature = (_text(sx, sy - 2, "月见之间", 28, PALETTE["gold_dark"], FONT_DISPLAY,
                       extra='font-weight="bold" letter-spacing="3"')
                 + _text(sx, sy + 24, "Tovrin", 22, PALETTE["gold_dark"], FONT_DISPLAY, extra='letter-spacing="2"')
                 + grass_tuft(sx - 86, sy + 26, (30, 40, 26), -1) + grass_tuft(sx + 86, sy + 26, (28, 38, 24), 1))
    return _with(panel.svg(), moon + rule + signature)


def heading_plaque(pressed):
    """The menu's heading, "菜单 · Menu", on a flat lacquer name board: a
    title, not a key, so it has no base to be pressed into and looks the
    same held or not."""
    w, h = int(HEADING.width), int(HEADING.height)
    notch = 12
    outline = (f"M{notch} 3 H{w - notch} L{w - 3} {notch} V{h - notch} L{w - notch} {h - 3} H{notch} "
               f"L3 {h - notch} V{notch} Z")
    inner = (f"M{notch + 4} 9 H{w - notch - 4} L{w - 9} {notch + 4} V{h - notch - 4} L{w - notch - 4} {h - 9} "
             f"H{notch + 4} L9 {h - notch - 4} V{notch + 4} Z")
    dots = "".join(f'<circle cx="{x}" cy="{h / 2}" r="3.2" fill="{PALETTE["gold"]}"/>' for x in (26, w - 26))
    body = (f'<path d="{outline}" fill="url(#lacquer)"/>'
            f'<path d="{outline}" fill="url(#waves)" opacity="0.45"/>'
            f'<path d="{outline}" fill="none" stroke="url(#gold)" stroke-width="{STROKE["button_rim"]}"/>'
            f'<path d="{inner}" fill="none" stroke="{PALETTE["gold"]}" stroke-width="{STROKE["hairline"]}" opacity="0.6"/>'
            + dots
            + _text(w / 2, h / 2 + 13, "菜单 · Menu", 36, "url(#moonlit)", FONT_DISPLAY,
                    extra='font-weight="bold" letter-spacing="2"'))
    return svg(w, h, body, ["lacquer", "waves", "gold", "moonlit"])


def hint_key(pressed):
    """The hint key, the largest: the kit's menu key drawn larger, the
    game's glowing bulb and "提示 Hint" on the vermilion face (the tutorial
    shows it at the kit's size), and under the words what it gives."""
    w, h = int(HINT.width), int(HINT.height)
    face = w - 4
    left = -face / 2 + (h - BUTTON_LIFT) / 2 + 8
    bulb = (f'<circle cx="{left:.1f}" cy="0" r="40" fill="{PALETTE["vermilion_base"]}" opacity="0.3"/>'
            f'<g transform="translate({left:.1f} -2)">{bulb_glyph(96)}</g>')
    mid = left / 2 + face / 4 + 22
    words = (_text(mid, 2, "提示 Hint", 40, PALETTE["paper"])
             + _text(mid, 36, "看看线索 · Get a clue", 24, PALETTE["gold_light"]))
    return button(w, h, "primary", pressed, bulb + words)


def pair_key(name, zh, en, pressed):
    w, h = PAIR
    icon = f'<g transform="translate(-68 0)">{_PAIR_ICONS[name]()}</g>'
    return button(w, h, "secondary", pressed, icon + _label(22, zh, en))


def hidden_key(size, pressed):
    """The picture of a key the game keeps invisible: a faint gold ring, in
    case it is ever shown."""
    w, h = size
    r = min(w, h) / 2 - 3
    return svg(w, h, f'<circle cx="{w / 2}" cy="{h / 2}" r="{r}" fill="none" stroke="{PALETTE["gold_light"]}" '
                     f'stroke-width="2" opacity="{0.8 if pressed else 0.5}"/>', [])


def privacy_picture():
    """res/yszc.png: a small paper slip, "隐私政策 Privacy", drawn at half
    the size it is shown; its right end is left for the contact mark the
    game hangs on it."""
    w, h = PRIVACY_PICTURE
    text_x = (w - 2 * (w - MARK_SHOWN_AT[0])) / 2 + 1
    body = (f'<rect x="1" y="1" width="{w - 2}" height="{h - 2}" rx="8" fill="{PALETTE["paper"]}" '
            f'stroke="{PALETTE["gold_dark"]}" stroke-width="1.2"/>'
            f'<rect x="3.5" y="3.5" width="{w - 7}" height="{h - 7}" rx="6" fill="none" '
            f'stroke="{PALETTE["gold"]}" stroke-width="0.6" opacity="0.7"/>'
            + _text(text_x, 15.5, "隐私政策", 12, PALETTE["ink"], extra='font-weight="bold"')
            + _text(text_x, 27.5, "Privacy", 11, PALETTE["indigo_light"]))
    return svg(w, h, body, [])


def contact_mark():
    """res/kfqq.png: a tiny envelope, the way to write to us. The game hangs
    the picture 80 points below the privacy item's bottom, so the envelope
    is drawn at the top of a tall, otherwise empty picture and shows inside
    the item."""
    w, h = MARK_PICTURE
    s = MARK_SIZE
    env_h = s * 0.7
    cx, cy = w / 2 + MARK_SHIFT[0], h / 2 - MARK_SHIFT[1]
    x0, y0 = cx - s / 2, cy - env_h / 2
    body = (f'<rect x="{x0}" y="{y0:.1f}" width="{s}" height="{env_h:.1f}" rx="2" fill="{PALETTE["indigo"]}" '
            f'stroke="{PALETTE["gold_dark"]}" stroke-width="0.8"/>'
            f'<path d="M{x0 + 1} {y0 + 1:.1f} L{cx} {y0 + env_h * 0.62:.1f} L{x0 + s - 1} {y0 + 1:.1f}" fill="none" '
            f'stroke="{PALETTE["gold_light"]}" stroke-width="1.3" stroke-linejoin="round"/>'
            f'<circle cx="{cx}" cy="{y0 + env_h * 0.62:.1f}" r="1.8" fill="{PALETTE["vermilion"]}"/>')
    return svg(w, h, body, [])


# ---- the hint card's pictures ----------------------------------------------------------


def hint_sky():
    """The ground of the hint layer, the whole rectangle the game blacks
    out behind it: the night over the garden, the full moon above the
    card, pampas and the dark hills below it."""
    w, h = HINT_ROOT
    rng = random.Random(31)
    moon_at = (520, 84, 44)
    body = (night.sky_gradient("sky", h) + f'<rect width="{w}" height="{h}" fill="url(#sky)"/>'
            f'<rect width="{w}" height="{h}" fill="url(#waves)" opacity="0.18"/>'
            + night.stars(rng, (0, 0, w, h * 0.8), 90, keep_clear=moon_at)
            + night.moon(*moon_at, gid="moon")
            + _wisps(560, 112, 200) + _wisps(110, 200, 170)
            + night.hills(w, h - 150, h - 70, seed=12)
            + night.pampas(60, h + 4, 120, 0.5, seed=3, plumes=4)
            + night.pampas(590, h + 4, 110, -0.5, seed=9, plumes=4)
            + night.rabbit(490, h - 14, 58, facing=-1, gid="fur") + night.fur_gradient("fur"))
    return svg(w, h, body, ["waves"])


def hint_card():
    """The hint card: framed paper with the bulb on the boss over its top
    edge, the title and a gold rule, and the paper left plain below for the
    hint's words and the close key."""
    card = HINT_CARD
    x0, y0 = card.body_origin
    bx, by = card.boss_centre
    size = 92
    cx, cy = x0 + bx, y0 + card.height - by
    bulb = f'<g transform="translate({cx} {cy})">{bulb_glyph(size)}</g>'
    title = _title(x0 + card.width / 2, y0 + HINT_TITLE["baseline_from_top"], HINT_TITLE["text"], HINT_TITLE["size"])
    rule = _rule(x0 + 150, x0 + card.width - 150, y0 + HINT_RULE_FROM_TOP)
    return _with(card.svg(), bulb + title + rule)


def close_words_key(pressed):
    """"关闭 Close" on an indigo key, under the hint's words."""
    w, h = HINT_CLOSE["size"]
    cross = _embossed("M-8 -8 L8 8 M8 -8 L-8 8", 4.5)
    return button(w, h, "secondary", pressed,
                  f'<g transform="translate(-76 0)">{cross}</g>'
                  + _text(14, 11, "关闭 Close", 30, PALETTE["paper"], extra='font-weight="bold"'))


# ---- the volume panel's pictures ---------------------------------------------------------


def setting_card():
    """The volume panel's card: the title, and over each slider its icon
    and its name in both languages (the game writes the percent on the
    right of the same line)."""
    card = SETTING_PANEL
    x0, y0 = card.body_origin
    body = SETTING_BODY

    def at(x, y):      # a screen point in the picture's SVG space
        return x0 + x - body.x, y0 + body.top - y

    tx, ty = at(body.centre[0], SETTING_TITLE["baseline_y"])
    parts = [_title(tx, ty, SETTING_TITLE["text"], SETTING_TITLE["size"]),
             _rule(tx - 150, tx + 150, ty + 20)]
    for name, icon, words, (cx, cy) in SLIDERS:
        lx, ly = at(cx - TRACK[0] / 2, cy + CAPTION_RISE)
        parts.append(_nested(icon(), lx - 4, ly - ICON_SHOWN / 2, ICON_SHOWN))
        parts.append(_text(lx + ICON_SHOWN + 4, ly + CAPTION_SIZE * 0.36, words, CAPTION_SIZE, PALETTE["ink"],
                           anchor="start"))
    fx, fy = at(body.centre[0], SETTING_FOOTNOTE["baseline_y"])
    parts.append(_text(fx, fy, SETTING_FOOTNOTE["text"], SETTING_FOOTNOTE["size"], PALETTE["gold_dark"]))
    return _with(card.svg(), "".join(parts))


def veil():
    """Night laid over what is behind the panel; stretched to the screen."""
    return svg(8, 8, f'<rect width="8" height="8" fill="{PALETTE["night"]}" fill-opacity="{VEIL_OPACITY}"/>', [])


# ---- the promotion panels' pictures ------------------------------------------------------


def _phase(cx, cy, r, phase):
    """The moon in one of its four phases, lit from the right, on a night
    disc: new (a dark disc with a faint rim), crescent, half and full."""
    lit = f'fill="url(#moonface)"'
    # The unlit part faintly grey with earthshine, so the whole disc shows.
    dark = f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{NIGHT["stone"]}"/>'

    if phase == "new":
        shape = ""
    elif phase == "full":
        shape = f'<circle cx="{cx}" cy="{cy}" r="{r}" {lit}/>'
    elif phase == "half":
        shape = f'<path d="M{cx} {cy - r} A{r} {r} 0 0 1 {cx} {cy + r} Z" {lit}/>'
    else:
        # The lit limb less a disc moved towards it: a thin crescent.
        shape = (f'<path d="M{cx} {cy - r} A{r} {r} 0 0 1 {cx} {cy + r} A{r * 0.72:.1f} {r} 0 0 0 {cx} {cy - r} Z" '
                 f'{lit}/>')
    glow = f'<circle cx="{cx}" cy="{cy}" r="{r * 1.5}" fill="{NIGHT["moonlit_sky"]}" opacity="{0.05 if phase == "new" else 0.18}"/>'
    return glow + dark + shape


def _moonface_gradient():
    return ('<radialGradient id="moonface" cx="0.55" cy="0.4" r="0.7">'
            f'<stop offset="0" stop-color="{NIGHT["moon_core"]}"/><stop offset="0.7" stop-color="#fbf1d2"/>'
            f'<stop offset="1" stop-color="{NIGHT["moon_rim"]}"/></radialGradient>')


def moon_tile(phase, pressed):
    """A tile of the more-games card: a moon's phase on the night face of
    an indigo key, and under it a neutral caption."""
    w, h = TILE
    fh = h - BUTTON_LIFT - 4
    cy = -fh / 2 + 82
    # A round window on the night, as in a moon-viewing room's wall.
    rng = random.Random(PHASES.index(phase) + 40)
    window = (f'<circle cx="0" cy="{cy}" r="66" fill="{NIGHT["sky_top"]}"/>'
              + "".join(f'<circle cx="{rng.uniform(-44, 44):.1f}" cy="{cy + rng.uniform(-44, 44):.1f}" '
                        f'r="{rng.choice([0.9, 1.2, 1.5])}" fill="{PALETTE["paper"]}" opacity="{rng.uniform(0.4, 0.9):.2f}"/>'
                        for _ in range(9))
              + f'<circle cx="0" cy="{cy}" r="66" fill="none" stroke="url(#gold)" stroke-width="{STROKE["rim"]}"/>')
    moon = window + _moonface_gradient() + _phase(0, cy, 42, phase)
    words = (_text(0, fh / 2 - 46, "敬请期待", 30, PALETTE["paper"], extra='font-weight="bold"')
             + _text(0, fh / 2 - 16, "Coming soon", 24, PALETTE["gold_light"]))
    return button(w, h, "secondary", pressed, moon + words)


def games_card():
    card = AD_PANEL
    x0, y0 = card.body_origin
    title = _title(x0 + card.width / 2, y0 + AD_TITLE["baseline_from_top"], AD_TITLE["text"], AD_TITLE["size"])
    rule = _rule(x0 + 130, x0 + card.width - 130, y0 + AD_TITLE["baseline_from_top"] + 22)
    return _with(card.svg(), title + rule)


def follow_card():
    card = FOLLOW_PANEL
    x0, y0 = card.body_origin
    mid = x0 + card.width / 2
    parts = [_title(mid, y0 + FOLLOW_TITLE["baseline_from_top"], FOLLOW_TITLE["text"], FOLLOW_TITLE["size"]),
             _rule(mid - 130, mid + 130, y0 + FOLLOW_TITLE["baseline_from_top"] + 22)]
    for words, size, up in FOLLOW_WORDS:
        parts.append(_text(mid, y0 + card.height - up, words, size,
                           PALETTE["ink"] if size > 24 else PALETTE["indigo_light"]))
    return _with(card.svg(), "".join(parts))


def lantern():
    """The picture the player taps to follow: a round paper lantern, lit,
    hanging from its cord, with "关注 Follow" on its paper."""
    w, h = LANTERN
    cx = w / 2
    top, bottom = 56, h - 40
    cy, ry, rx = (top + bottom) / 2, (bottom - top) / 2, w / 2 - 22
    ribs = "".join(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx * f:.1f}" ry="{ry}" fill="none" '
                   f'stroke="{PALETTE["vermilion_base"]}" stroke-width="1.2" opacity="0.35"/>' for f in (0.35, 0.7))
    bands = "".join(f'<path d="M{cx - rx * math.sqrt(1 - (k / 5) ** 2):.1f} {cy + ry * k / 5:.1f} '
                    f'H{cx + rx * math.sqrt(1 - (k / 5) ** 2):.1f}" stroke="{PALETTE["vermilion_base"]}" '
                    f'stroke-width="1" opacity="0.25"/>' for k in range(-4, 5))
    body = ('<radialGradient id="lit" cx="0.5" cy="0.5" r="0.55">'
            '<stop offset="0" stop-color="#fff3cf"/>'
            f'<stop offset="0.55" stop-color="{PALETTE["vermilion_light"]}"/>'
            f'<stop offset="1" stop-color="{PALETTE["vermilion"]}"/></radialGradient>'
            '<radialGradient id="halo_lamp" cx="0.5" cy="0.5" r="0.5">'
            f'<stop offset="0" stop-color="{PALETTE["gold_light"]}" stop-opacity="0.55"/>'
            f'<stop offset="1" stop-color="{PALETTE["gold_light"]}" stop-opacity="0"/></radialGradient>'
            f'<ellipse cx="{cx}" cy="{cy}" rx="{w / 2}" ry="{ry + 30}" fill="url(#halo_lamp)"/>'
            + _line(f"M{cx} 0 V{top - 14}", 2.5, "gold_dark")
            + f'<rect x="{cx - 34}" y="{top - 16}" width="68" height="18" rx="4" fill="{PALETTE["ink"]}" '
              f'stroke="{PALETTE["gold"]}" stroke-width="1.5"/>'
            f'<rect x="{cx - 34}" y="{bottom - 2}" width="68" height="18" rx="4" fill="{PALETTE["ink"]}" '
            f'stroke="{PALETTE["gold"]}" stroke-width="1.5"/>'
            f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="url(#lit)" stroke="{PALETTE["vermilion_base"]}" '
            f'stroke-width="2"/>' + ribs + bands
            + _line(f"M{cx} {bottom + 16} V{h - 6}", 2.5, "gold")
            + f'<circle cx="{cx}" cy="{h - 6}" r="4" fill="{PALETTE["gold"]}"/>'
            + _text(cx, cy + 4, "关注", 52, PALETTE["ink"], FONT_DISPLAY, extra='font-weight="bold"')
            + _text(cx, cy + 40, "Follow", 28, PALETTE["vermilion_base"], FONT_DISPLAY, extra='font-weight="bold"'))
    return svg(w, h, body, [])


# ---- the scene files --------------------------------------------------------------------


def _keys(stem, piece):
    return {f"{IMAGES}/{stem}.png": lambda: piece(False), f"{IMAGES}/{stem}_pressed.png": lambda: piece(True)}


def menu_layer():
    """The pause menu. The game finds its ten keys among the root's
    children: "hint", "setting", "retry", "back", "review", "share",
    "close"; "help", the heading, which it gives no action (so it takes no
    touch here); and "otherApp" and "aboutAs", which it makes invisible
    but which still take taps (over the peeking rabbit and the moon). It
    hangs the privacy item on "retry", below its left part."""
    check()
    ox, oy = MENU_ORIGIN
    children = [
        {"kind": "image", "name": "panel", "file": "ui_menu_panel.png", "anchor": [0, 0], "position": [ox, oy]},
        key("help", "ui_menu_heading", HEADING, touchEnabled=False),
        key("hint", "ui_menu_hint_large", HINT),
        # The kit's settings key, the one the tutorial shows.
        key("setting", "ui_menu_settings", SETTING),
    ]
    children += [key(name, picture, rect) for name, picture, rect, *_ in PAIR_KEYS]
    children += [
        key("close", "ui_close", MENU_CLOSE),
        key("aboutAs", "ui_menu_about", ABOUT),
        key("otherApp", "ui_menu_other", OTHER_APP),
    ]
    return document("MenuLayer", children)


def hint_view_layer():
    """One hint's card. The game gives the layer the root's size and lays a
    black backdrop of it behind the file; it finds "hintTexture", the card,
    and in it "close" and "hintText", into which it writes the hint (and
    shrinks it a little, to 0.98)."""
    check()
    card = HINT_CARD
    root = document("HintViewLayer", [
        {"kind": "image", "name": "sky", "file": "ui_hint_sky.jpg", "anchor": [0, 0], "position": [0, 0]},
        {"kind": "image", "name": "hintTexture", "file": "ui_hint_card.png", "position": list(HINT_CARD_CENTRE),
         "children": [
             {"kind": "text", "name": "hintText", "text": LONGEST_HINT, "fontSize": HINT_TEXT["font_size"],
              "textColor": rgb("ink"), "size": list(HINT_TEXT["area"]), "alignment": "left",
              "verticalAlignment": "center", "position": card.to_node_space(card.width / 2, HINT_TEXT["centre_y"])},
             key("close", "ui_hint_close",
                 Rect.around(card.to_node_space(card.width / 2, HINT_CLOSE["centre_y"]), HINT_CLOSE["size"])),
         ]},
    ])
    root["root"]["size"] = list(HINT_ROOT)
    return root


def setting_layer():
    """The volume panel, over the menu. The game finds "black" (the veil),
    "close", and the sliders "se" (effects) and "bgm" (music), each with
    "label", where it writes the percent, "70 %"."""
    check()
    card = SETTING_PANEL
    w, h = SCREEN
    children = [
        {"kind": "image", "name": "black", "file": "ui_setting_veil.png", "anchor": [0, 0], "size": [w, h]},
        {"kind": "image", "name": "card", "file": "ui_setting_card.png", "position": point(*SETTING_BODY.centre)},
    ]
    for name, *_, centre in SLIDERS:
        children.append({
            "kind": "slider", "name": name, "file": "ui_slider_bar.png", "progressFile": "ui_slider_fill.png",
            "ballFile": "ui_slider_ball.png", "percent": 70, "position": point(*centre),
            "children": [{"kind": "text", "name": "label", "text": "70 %", "fontSize": SLIDER_LABEL["font_size"],
                          "textColor": rgb("vermilion_base"), "anchor": [1, 0.5],
                          "position": point(TRACK[0], TRACK[1] / 2 + CAPTION_RISE)}],
        })
    children.append(key("close", "ui_close", SETTING_CLOSE))
    assert card.picture_size[0] <= w
    return document("SettingLayer", children)


def game_ad_layer():
    """More games: "display", the card, which the game fades in, holding the
    four tiles tagged 0 to 3, each opening a page when tapped. The veil is
    the card's child, so that it fades with it."""
    check()
    card = AD_PANEL
    veil_size = 2 * max(SCREEN)
    pw, ph = card.picture_size
    tiles = [key(f"tile{tag}", f"ui_promo_moon_{phase}",
                 Rect.around(card.to_node_space(*TILE_CENTRES[tag]), TILE), tag=tag)
             for tag, phase in enumerate(PHASES)]
    return document("GameAdLayer", [{
        "kind": "image", "name": "display", "file": "ui_promo_games.png", "position": point(*AD_CENTRE),
        "children": [{"kind": "colorLayer", "name": "veil", "color": rgb("night"), "opacity": PROMO_VEIL, "z": -1,
                      "size": [veil_size, veil_size], "position": [(pw - veil_size) // 2, (ph - veil_size) // 2]}]
        + tiles,
    }])


def line_at():
    """Follow us: "frame", the card, which the game pops in and out at its
    middle; in it "close" and "image", the lantern the player taps to open
    the page where the game's news is told."""
    check()
    card = FOLLOW_PANEL
    veil_size = 2 * max(SCREEN)
    pw, ph = card.picture_size
    return document("LineAt", [{
        "kind": "image", "name": "frame", "file": "ui_promo_follow.png", "position": point(*FOLLOW_CENTRE),
        "children": [
            {"kind": "colorLayer", "name": "veil", "color": rgb("night"), "opacity": PROMO_VEIL, "z": -1,
             "size": [veil_size, veil_size], "position": [(pw - veil_size) // 2, (ph - veil_size) // 2]},
            {"kind": "image", "name": "image", "file": "ui_promo_lantern.png", "touchEnabled": True,
             "position": card.to_node_space(*LANTERN_CENTRE)},
            key("close", "ui_close", Rect.around(
                card.to_node_space(card.width - CLOSE_INSET, card.height - CLOSE_INSET), CLOSE)),
        ],
    }])


PICTURES = {
    f"{IMAGES}/ui_menu_panel.png": menu_panel,
    **_keys("ui_menu_heading", heading_plaque),
    **_keys("ui_menu_hint_large", hint_key),
    **{name: piece for n, picture, _, zh, en in PAIR_KEYS
       for name, piece in _keys(picture, lambda pressed, n=n, zh=zh, en=en: pair_key(n, zh, en, pressed)).items()},
    **_keys("ui_menu_about", lambda pressed: hidden_key((int(ABOUT.width), int(ABOUT.height)), pressed)),
    **_keys("ui_menu_other", lambda pressed: hidden_key((int(OTHER_APP.width), int(OTHER_APP.height)), pressed)),
    "yszc.png": privacy_picture,
    "kfqq.png": contact_mark,
    f"{IMAGES}/ui_hint_sky.jpg": hint_sky,
    f"{IMAGES}/ui_hint_card.png": hint_card,
    **_keys("ui_hint_close", close_words_key),
    f"{IMAGES}/ui_setting_card.png": setting_card,
    f"{IMAGES}/ui_setting_veil.png": veil,
    f"{IMAGES}/ui_promo_games.png": games_card,
    **{name: piece for phase in PHASES
       for name, piece in _keys(f"ui_promo_moon_{phase}", lambda pressed, p=phase: moon_tile(p, pressed)).items()},
    f"{IMAGES}/ui_promo_follow.png": follow_card,
    f"{IMAGES}/ui_promo_lantern.png": lantern,
}

SCENES = {
    "GameScene/MenuLayer.csb": menu_layer,
    "GameScene/HintViewLayer.csb": hint_view_layer,
    "GameScene/SettingLayer/SettingLayer.csb": setting_layer,
    "GameScene/GameAdLayer.csb": game_ad_layer,
    "GameScene/LineAt.csb": line_at,
}
