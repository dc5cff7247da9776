"""The player's tools: the memo pad, the number keypad and the busy
indicator, with the scene files and the particle file that show them.

Measures are design points, y up, in the space of the node that places
them: the screen's for the memo's sheet, cover and texts, the tray's for
its keys, the keypad panel's for its keys. The pictures are SVG, y down, so
each piece turns a measure over at its height.
"""

import math
import random

from layout import MIN_TAP, SCREEN, Rect
from pieces import BUTTON_LIFT, button, peeking_rabbit
from play import SHADE_DEPTH, band, pampas
from scenes import document, key, point
from style import FONT_BODY, FONT_DISPLAY, PALETTE, STROKE, rgb, svg

# ---- the memo pad -------------------------------------------------------------
# The sheet covers the screen. The game writes the typed memo into a text
# area whose top-left corner it puts at (5, 1016), and while the keyboard
# is up it shows an edit box over 776-1026; the cover leaves that band clear.
MEMO_TEXT = {"x": 5, "top": 1016, "area": (630, 2272), "font_size": 30}
EDIT_BAND = (776, 1026)
CAPTION = {"text": "随手记下线索 · Jot down your clues", "font_size": 24, "centre": (320, 1078)}
COVER_OPACITY = 0.7
# How far the sheet's shade reaches left of its edge while it slides in.
EDGE_SHADE = 24

# The tool tray across the bottom, in the footer's lacquer: six round keys
# in a row, each with its two-line name on the lacquer beneath it.
TRAY = (640, 176)
TOOL_KEY = (96, 96 + BUTTON_LIFT)
TOOL_SPACING = 104
TOOL_CENTRE_Y = 111
TOOLS = [
    # name the game looks for, picture, rank, Chinese, English
    ("black", "ui_memo_pen", "paper", "笔", "Pen"),
    ("white", "ui_memo_eraser", "paper", "橡皮", "Eraser"),
    ("back", "ui_memo_undo", "paper", "撤销", "Undo"),
    ("trash", "ui_memo_trash", "paper", "清空", "Clear"),
    ("label", "ui_memo_type", "paper", "打字", "Type"),
    ("close", "ui_memo_close", "primary", "关闭", "Close"),
]
TOOL_NAME_Y = (34, 9)     # the baselines of the two lines of a key's name, up from the tray's bottom
TOOL_NAME_SIZE = (23, 19)
# The ring under the selected tool (pen or eraser): just wider than a key's
# face, so it shows as a glow around it and stays under its neighbours.
MARKER = 124


def tool_rect(i):
    """The i-th key of the tray, in the tray's space."""
    x0 = (TRAY[0] - (len(TOOLS) - 1) * TOOL_SPACING) / 2
    return Rect.around((x0 + i * TOOL_SPACING, TOOL_CENTRE_Y), TOOL_KEY)


def tool(name):
    return next(tool_rect(i) for i, t in enumerate(TOOLS) if t[0] == name)


# ---- the number keypad ----------------------------------------------------------
# A phone's 3 x 4 grid on a lacquer panel that rises from the bottom edge.
PAD = (640, 600)
PAD_KEY = (184, 100 + BUTTON_LIFT)
PAD_GAP = (18, 16)
PAD_BOTTOM = 34           # below the last row: room for the phone's own edge
PAD_ROWS = [["1", "2", "3"], ["4", "5", "6"], ["7", "8", "9"], ["back", "0", "ok"]]
PAD_TAGS = {"back": 10, "ok": 11}
PAD_TITLE = "请输入数字 · Enter the number"
PAD_VEIL_OPACITY = 0.45


def pad_rect(name):
    """A key's rectangle in the panel's space."""
    row = next(r for r, names in enumerate(PAD_ROWS) if name in names)
    col = PAD_ROWS[row].index(name)
    w, h = PAD_KEY
    x0 = (PAD[0] - 3 * w - 2 * PAD_GAP[0]) / 2
    y = PAD_BOTTOM + (len(PAD_ROWS) - 1 - row) * (h + PAD_GAP[1])
    return Rect(x0 + col * (w + PAD_GAP[0]), y, w, h)


def pad_keys():
    return [name for row in PAD_ROWS for name in row]


# ---- the busy indicator -----------------------------------------------------------
SPARK = 64


def check():
    """Stops the build when a measure breaks what the game relies on."""
    keys = [tool_rect(i) for i in range(len(TOOLS))]
    for i, a in enumerate(keys):
        assert min(a.width, a.height) >= 88, f"memo key {TOOLS[i][0]} is too small"
        assert a.x >= 0 and a.right <= TRAY[0] and a.top <= TRAY[1], f"memo key {TOOLS[i][0]} leaves the tray"
        for b in keys[i + 1:]:
            assert not a.overlaps(b), f"memo keys {a} and {b} overlap"
    assert TRAY[1] < EDIT_BAND[0], "the tray must stay below the edit box"
    rects = [pad_rect(n) for n in pad_keys()]
    for i, a in enumerate(rects):
        assert a.width >= 150 and a.height >= 90 and min(a.width, a.height) >= MIN_TAP
        assert a.x >= 0 and a.right <= PAD[0] and a.y >= 0 and a.top <= PAD[1] - 60, f"{a} leaves the keypad"
        for b in rects[i + 1:]:
            assert not a.overlaps(b), f"keypad keys {a} and {b} overlap"


# ---- drawing helpers ------------------------------------------------------------


def _ink(d, width, colour="ink", extra=""):
    return (f'<path d="{d}" fill="none" stroke="{PALETTE[colour]}" stroke-width="{width}" '
            f'stroke-linecap="round" stroke-linejoin="round" {extra}/>')


def _text(x, y, words, size, colour, family=FONT_BODY, anchor="middle", extra=""):
    return (f'<text x="{x}" y="{y}" text-anchor="{anchor}" font-family="{family}" font-size="{size}" '
            f'fill="{colour}" {extra}>{words}</text>')


# ---- the memo's pictures ----------------------------------------------------------


def memo_sheet():
    """The canvas: pure white paper wherever a finger draws, since the
    eraser paints opaque white, held to the screen by two strips of washi
    tape at its top corners, with a faint gold rule over the typed memo
    and a faint dot grid to write along."""
    w, h = SCREEN
    rule = h - MEMO_TEXT["top"] - 8
    step = 40
    dots = " ".join(f"M{x} {y}h0.01" for y in range(int(rule) + step, h, step) for x in range(step // 2, w, step))
    body = (f'<rect width="{w}" height="{h}" fill="#ffffff"/>'
            f'<path d="{dots}" stroke="#e6e9f2" stroke-width="2.6" stroke-linecap="round"/>'
            f'<path d="M28 {rule} H{w - 28}" stroke="{PALETTE["gold"]}" stroke-width="1.6" opacity="0.55"/>'
            f'<path d="M28 {rule + 4} H{w - 28}" stroke="{PALETTE["gold"]}" stroke-width="0.8" opacity="0.35"/>'
            + tape(46, 30, -38) + tape(w - 46, 30, 38))
    return svg(w, h, body, ["waves"])


def tape(cx, cy, turn):
    """A strip of indigo washi tape, its ends torn, a little translucent."""
    tw, th = 96, 30
    rng = random.Random(int(cx))
    left = " ".join(f"L{-tw / 2 + rng.uniform(-2.5, 2.5):.1f} {y:.1f}" for y in range(-th // 2 + 5, th // 2, 5))
    right = " ".join(f"L{tw / 2 + rng.uniform(-2.5, 2.5):.1f} {y:.1f}" for y in range(th // 2 - 5, -th // 2, -5))
    d = f"M{-tw / 2} {-th / 2} H{tw / 2} {right} L{tw / 2} {th / 2} H{-tw / 2} {left} Z"
    return (f'<g transform="translate({cx} {cy}) rotate({turn})" opacity="0.88">'
            f'<path d="{d}" fill="{PALETTE["indigo_light"]}"/>'
            f'<path d="{d}" fill="url(#waves)"/>'
            f'<path d="M{-tw / 2} {-th / 2 + 3} H{tw / 2} M{-tw / 2} {th / 2 - 3} H{tw / 2}" '
            f'stroke="{PALETTE["gold_light"]}" stroke-width="1" opacity="0.6"/></g>')


def memo_edge():
    """The shade the sheet throws on the screen it slides over, along its
    left edge. Stretched down the height."""
    body = ('<linearGradient id="fade" x1="0" y1="0" x2="1" y2="0">'
            f'<stop offset="0" stop-color="{PALETTE["night"]}" stop-opacity="0"/>'
            f'<stop offset="1" stop-color="{PALETTE["night"]}" stop-opacity="0.45"/></linearGradient>'
            f'<rect width="{EDGE_SHADE}" height="8" fill="url(#fade)"/>')
    return svg(EDGE_SHADE, 8, body, [])


def memo_tray():
    """The tray: the footer's lacquer with its gold rim on top, and under
    each key its name in two languages."""
    w, h = TRAY
    names = []
    for i, (_, _, _, zh, en) in enumerate(TOOLS):
        cx = tool_rect(i).centre[0]
        names.append(_text(cx, h - TOOL_NAME_Y[0], zh, TOOL_NAME_SIZE[0], PALETTE["paper"]))
        names.append(_text(cx, h - TOOL_NAME_Y[1], en, TOOL_NAME_SIZE[1], PALETTE["gold_light"]))
    body = band(w, h, rim_at_top=True, seed=57) + "".join(names)
    return svg(w, h, body, ["lacquer", "waves", "gold"])


def memo_marker():
    """The ring the game moves under the selected tool: a gold glow round
    the key's face, like lamplight on the chosen brush."""
    s = MARKER
    c = s / 2
    # Round the whole key, its face and the base beneath it.
    r = TOOL_KEY[1] / 2 + 5
    body = ('<filter id="glow" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="4"/></filter>'
            f'<circle cx="{c}" cy="{c}" r="{r}" fill="none" stroke="{PALETTE["gold_light"]}" stroke-width="9" '
            f'filter="url(#glow)"/>'
            f'<circle cx="{c}" cy="{c}" r="{r - 1}" fill="none" stroke="url(#gold)" stroke-width="4"/>')
    return svg(s, s, body, ["gold"])


def _pen_icon():
    """A calligraphy brush leaning to write: bamboo handle, gold ferrule,
    a black-inked tip, and the stroke it has just made."""
    bamboo = "#c89a52"
    brush = (f'<path d="M-6 -4 L30 -4 A4 4 0 0 1 30 4 L-6 4 Z" fill="{bamboo}" stroke="{PALETTE["gold_dark"]}" stroke-width="1.5"/>'
             f'<path d="M8 -4 V4 M20 -4 V4" stroke="{PALETTE["gold_dark"]}" stroke-width="1.6"/>'
             f'<rect x="-12" y="-5.5" width="8" height="11" rx="1.5" fill="url(#gold)" stroke="{PALETTE["gold_dark"]}" stroke-width="1.2"/>'
             f'<path d="M-12 -6 C-22 -6 -30 -2 -36 0 C-30 2 -22 6 -12 6 Z" fill="#111111"/>')
    stroke = _ink("M-26 26 C-16 18 -4 30 8 22", 5, "ink", 'opacity="0.9"')
    return stroke + f'<g transform="translate(4 -4) rotate(-45)">{brush}</g>'


def _eraser_icon():
    """An eraser block, white rubber in an indigo sleeve, and the crumbs
    it leaves."""
    block = (f'<rect x="-26" y="-12" width="52" height="24" rx="5" fill="#ffffff" stroke="{PALETTE["ink"]}" stroke-width="2.5"/>'
             f'<path d="M2 -12 H21 A5 5 0 0 1 26 -7 V7 A5 5 0 0 1 21 12 H2 Z" fill="{PALETTE["indigo"]}" '
             f'stroke="{PALETTE["ink"]}" stroke-width="2.5"/>'
             f'<path d="M8 -12 V12" stroke="{PALETTE["gold"]}" stroke-width="2"/>')
    crumbs = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{PALETTE["ink"]}" opacity="0.55"/>'
                     for x, y, r in ((-24, 24, 2.4), (-14, 28, 1.8), (-30, 16, 1.6)))
    return crumbs + f'<g transform="translate(4 -4) rotate(-30)">{block}</g>'


def _undo_icon():
    """A curved arrow coming back over the top: take back the last stroke."""
    r, cx, cy = 19, 4, 6
    a0, a1 = math.radians(180), math.radians(415)   # from the left, over the top, round to lower right
    sx, sy = cx + r * math.cos(a0), cy + r * math.sin(a0)
    ex, ey = cx + r * math.cos(a1), cy + r * math.sin(a1)
    arc = f"M{ex:.1f} {ey:.1f} A{r} {r} 0 1 0 {sx:.1f} {sy:.1f}"
    # A solid head at the arc's left end, pointing down along it.
    head = f"M{sx - 11:.1f} {sy - 3:.1f} L{sx + 11:.1f} {sy - 3:.1f} L{sx:.1f} {sy + 12:.1f} Z"
    return (_ink(arc, 7) + f'<path d="{head}" fill="{PALETTE["ink"]}" stroke="{PALETTE["ink"]}" '
            f'stroke-width="3" stroke-linejoin="round"/>')


def _trash_icon():
    """A woven waste basket with its lid tipped: clear the page."""
    body = (f'<path d="M-19 -10 L19 -10 L15 26 L-15 26 Z" fill="{PALETTE["indigo"]}" stroke="{PALETTE["ink"]}" '
            f'stroke-width="2.5" stroke-linejoin="round"/>'
            f'<path d="M-8 -4 L-7 21 M0 -4 V21 M8 -4 L7 21" stroke="{PALETTE["paper"]}" stroke-width="2.2" '
            f'stroke-linecap="round" opacity="0.85"/>')
    lid = (f'<g transform="rotate(-14 -22 -16)"><rect x="-24" y="-20" width="48" height="7" rx="3" '
           f'fill="{PALETTE["indigo"]}" stroke="{PALETTE["ink"]}" stroke-width="2.5"/>'
           f'<path d="M-6 -20 V-25 H6 V-20" fill="none" stroke="{PALETTE["ink"]}" stroke-width="2.5"/></g>')
    return body + lid


def _type_icon():
    """A small keyboard with the characters it types above it."""
    kb = (f'<rect x="-30" y="2" width="60" height="28" rx="5" fill="{PALETTE["indigo"]}" stroke="{PALETTE["ink"]}" stroke-width="2.5"/>'
          + "".join(f'<rect x="{x}" y="{y}" width="7" height="5" rx="1" fill="{PALETTE["paper"]}"/>'
                    for y in (7, 15) for x in range(-25, 25, 10))
          + f'<rect x="-15" y="23" width="30" height="4" rx="1.5" fill="{PALETTE["paper"]}"/>')
    glyphs = (_text(-12, -6, "文", 24, PALETTE["ink"], FONT_DISPLAY, extra='font-weight="bold"')
              + _text(13, -6, "A", 24, PALETTE["vermilion"], FONT_DISPLAY, extra='font-weight="bold"'))
    return glyphs + kb


def _close_icon():
    """A paper cross pressed into the vermilion face."""
    d = "M-15 -15 L15 15 M15 -15 L-15 15"
    return (f'<g transform="translate(0 2.5)" opacity="0.6">{_ink(d, 9, "indigo_base")}</g>' + _ink(d, 9, "paper"))


_TOOL_ICONS = {"black": _pen_icon, "white": _eraser_icon, "back": _undo_icon, "trash": _trash_icon,
               "label": _type_icon, "close": _close_icon}


def tool_key(name, rank, pressed):
    return button(*TOOL_KEY, rank, pressed, _TOOL_ICONS[name](), round_face=True)


def memo_cover():
    """Shown while the keyboard is up: night over the sheet, with a window
    left clear where the game lays the edit box, and a word on what to do."""
    w, h = SCREEN
    top = h - EDIT_BAND[1]
    bottom = h - EDIT_BAND[0]
    veil = f'fill="{PALETTE["indigo_base"]}" fill-opacity="{COVER_OPACITY}"'
    waves = 'fill="url(#waves)" opacity="0.35"'
    body = (f'<rect width="{w}" height="{top}" {veil}/><rect width="{w}" height="{top}" {waves}/>'
            f'<rect y="{bottom}" width="{w}" height="{h - bottom}" {veil}/>'
            f'<rect y="{bottom}" width="{w}" height="{h - bottom}" {waves}/>'
            # The card seems to lie on the sheet: a soft shade under it.
            f'<rect y="{bottom}" width="{w}" height="14" fill="url(#under)"/>'
            f'<path d="M0 {top - 1.5} H{w} M0 {bottom + 1.5} H{w}" stroke="url(#gold)" stroke-width="{STROKE["rim"]}"/>'
            + _text(w / 2, bottom + 88, "输入后按回车 · Press Enter when done", 28, PALETTE["paper"]))
    under = ('<linearGradient id="under" x1="0" y1="0" x2="0" y2="1">'
             f'<stop offset="0" stop-color="{PALETTE["indigo_base"]}" stop-opacity="0.5"/>'
             f'<stop offset="1" stop-color="{PALETTE["indigo_base"]}" stop-opacity="0"/></linearGradient>')
    return svg(w, h, under + body, ["gold", "waves"])


# ---- the keypad's pictures --------------------------------------------------------


def pad_panel():
    """The keypad's board: lacquer with a gold rim along its top, rounded
    at the top corners, its title over the keys."""
    w, h = PAD
    r = 30
    outline = f"M0 {h} V{r} A{r} {r} 0 0 1 {r} 0 H{w - r} A{r} {r} 0 0 1 {w} {r} V{h} Z"
    title_y = (h - pad_rect("1").top) / 2 + 10
    body = (f'<clipPath id="board"><path d="{outline}"/></clipPath>'
            f'<g clip-path="url(#board)">{band(w, h, rim_at_top=True, seed=73)}</g>'
            f'<path d="M1.5 {h} V{r} A{r - 1.5} {r - 1.5} 0 0 1 {r} 1.5 H{w - r} A{r - 1.5} {r - 1.5} 0 0 1 {w - 1.5} {r} V{h}" '
            f'fill="none" stroke="url(#gold)" stroke-width="{STROKE["rim"]}"/>'
            + _text(w / 2, title_y, PAD_TITLE, 28, PALETTE["paper"])
            + moon(66, title_y - 10, 24)
            + pampas(w - 78, title_y + 18, (40, 52, 34), -1) + pampas(w - 50, title_y + 18, (30, 42), 1))
    return svg(w, h, body, ["lacquer", "waves", "gold"])


def moon(cx, cy, r):
    """A small full moon with its soft halo."""
    return (f'<radialGradient id="moon" cx="0.42" cy="0.38" r="0.7">'
            f'<stop offset="0" stop-color="#fffbe8"/><stop offset="0.6" stop-color="{PALETTE["gold_light"]}"/>'
            f'<stop offset="1" stop-color="{PALETTE["gold"]}"/></radialGradient>'
            f'<radialGradient id="halo_moon"><stop offset="0.55" stop-color="{PALETTE["gold_light"]}" stop-opacity="0.25"/>'
            f'<stop offset="1" stop-color="{PALETTE["gold_light"]}" stop-opacity="0"/></radialGradient>'
            f'<circle cx="{cx}" cy="{cy}" r="{r * 1.8}" fill="url(#halo_moon)"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#moon)"/>'
            # The rabbit on the moon, pounding mochi, as a shadow on its face.
            f'<g transform="translate({cx - 3} {cy + 3}) scale({r / 30:.3f})" fill="{PALETTE["gold_dark"]}" opacity="0.5">'
            '<ellipse cx="0" cy="4" rx="9" ry="8"/><ellipse cx="-4" cy="-7" rx="5.5" ry="5"/>'
            '<ellipse cx="-6" cy="-16" rx="2" ry="6" transform="rotate(-15 -6 -16)"/>'
            '<ellipse cx="-2" cy="-16" rx="2" ry="6" transform="rotate(10 -2 -16)"/>'
            f'<path d="M8 -2 L18 -12" stroke-width="2.4" stroke="{PALETTE["gold_dark"]}"/>'
            '<rect x="12" y="8" width="12" height="8" rx="2"/></g>')


def digit_key(digit, pressed):
    glyph = _text(0, 20, digit, 58, PALETTE["ink"], FONT_DISPLAY, extra='font-weight="bold"')
    return button(*PAD_KEY, "paper", pressed, glyph)


def pad_back_key(pressed):
    """Delete one digit: a key-shaped arrow pointing back, and its words."""
    icon = (f'<path d="M-80 0 L-66 -15 H-40 V15 H-66 Z" fill="none" stroke="{PALETTE["paper"]}" stroke-width="3.5" '
            f'stroke-linejoin="round"/>'
            + _ink("M-60 -6 L-48 6 M-48 -6 L-60 6", 3.5, "paper"))
    label = _text(22, 10, "删除 Del", 28, PALETTE["paper"])
    return button(*PAD_KEY, "secondary", pressed, icon + label)


def pad_ok_key(pressed):
    label = _text(0, 11, "确定 OK", 32, PALETTE["paper"], extra='font-weight="bold"')
    return button(*PAD_KEY, "primary", pressed, label)


def pad_key_shade():
    """The dark the game fades in over a held key: the key's whole shape."""
    w, h = PAD_KEY
    fw, fh = w - 4, h - BUTTON_LIFT - 4
    return svg(w, h, f'<rect x="2" y="2" width="{fw}" height="{fh + BUTTON_LIFT}" rx="{min(36, fh / 2)}" '
                     f'fill="{PALETTE["night"]}"/>', [])


def pad_veil():
    """Night over the screen behind the keypad; a tap on it closes the pad."""
    w, h = SCREEN
    return svg(w, h, f'<rect width="{w}" height="{h}" fill="{PALETTE["night"]}" fill-opacity="{PAD_VEIL_OPACITY}"/>', [])


# ---- the indicator's picture and file ------------------------------------------------


def spark():
    """One mote: a soft white disc with a bright core, tinted by the file."""
    c = SPARK / 2
    body = ('<radialGradient id="mote" cx="0.5" cy="0.5" r="0.5">'
            '<stop offset="0" stop-color="#ffffff" stop-opacity="1"/>'
            '<stop offset="0.25" stop-color="#ffffff" stop-opacity="0.85"/>'
            '<stop offset="0.6" stop-color="#ffffff" stop-opacity="0.25"/>'
            '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>'
            f'<circle cx="{c}" cy="{c}" r="{c}" fill="url(#mote)"/>')
    return svg(SPARK, SPARK, body, [])


INDICATOR = {
    # Motes are thrown out of a point and pulled back to it while a steady
    # push carries them round it, so each traces an arc that swings round
    # the point; gold as they leave, fading pale as they circle. Sizes and
    # speeds are for an emitter shown at scale 0.5.
    "maxParticles": 100,
    "duration": -1,
    "emissionRate": 50,
    "particleLifespan": 2.0,
    "particleLifespanVariance": 0.3,
    "angle": 90,
    "angleVariance": 180,
    "speed": 170,
    "speedVariance": 20,
    "gravityx": 0,
    "gravityy": 0,
    "radialAcceleration": -180,
    "radialAccelVariance": 15,
    "tangentialAcceleration": 170,
    "tangentialAccelVariance": 20,
    "sourcePositionVariancex": 4,
    "sourcePositionVariancey": 4,
    "startParticleSize": 30,
    "startParticleSizeVariance": 10,
    "finishParticleSize": 10,
    "finishParticleSizeVariance": 4,
    "rotationStart": 0,
    "rotationStartVariance": 0,
    "rotationEnd": 0,
    "rotationEndVariance": 0,
    "startColorRed": 1.0,
    "startColorGreen": 0.86,
    "startColorBlue": 0.52,
    "startColorAlpha": 0.95,
    "startColorVarianceRed": 0,
    "startColorVarianceGreen": 0.05,
    "startColorVarianceBlue": 0.1,
    "startColorVarianceAlpha": 0.05,
    "finishColorRed": 0.92,
    "finishColorGreen": 0.95,
    "finishColorBlue": 1.0,
    "finishColorAlpha": 0.0,
    "finishColorVarianceRed": 0,
    "finishColorVarianceGreen": 0,
    "finishColorVarianceBlue": 0,
    "finishColorVarianceAlpha": 0,
}


def indicator_plist():
    def value(v):
        return f"<integer>{v}</integer>" if isinstance(v, int) else f"<real>{v:g}</real>"
    lines = "\n".join(f"    <key>{k}</key>{value(v)}" for k, v in INDICATOR.items())
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0">\n<dict>\n'
            '    <!-- Shown while the game waits: gold motes circling a point,\n'
            '         fading pale as they go, for as long as the wait lasts. -->\n'
            f'{lines}\n'
            '    <key>textureFileName</key><string>indicator_spark.png</string>\n'
            '    <key>blendAdditive</key><true/>\n'
            '</dict>\n</plist>\n')


# ---- the scene files ----------------------------------------------------------------


def memo_layer():
    """The memo pad. The game finds "back", the sheet, and adds each ink
    stroke and the edit box to it in screen coordinates; "label", the typed
    memo, whose area and y it sets; "animal", a caption it shows; "obj",
    the tray, whose y it sets, with the keys "close", "black" (pen),
    "white" (eraser), "back" (undo), "trash" (clear) and "label" (type),
    and "image", the ring it moves under the selected tool; and "close",
    the cover it fades in while the keyboard is up. The cover takes no
    touches: while typing, a touch on the sheet draws nothing."""
    check()
    text = MEMO_TEXT
    tray = [{"kind": "image", "name": "shade", "file": "ui_band_shade.png", "anchor": [0, 0],
             "size": [TRAY[0], SHADE_DEPTH], "position": [0, TRAY[1]], "z": -2},
            {"kind": "image", "name": "tray", "file": "ui_memo_tray.png", "anchor": [0, 0], "z": -2},
            {"kind": "sprite", "name": "image", "file": "ui_memo_marker.png", "z": -1,
             "position": point(*tool("black").centre)}]
    tray += [key(name, picture, tool_rect(i)) for i, (name, picture, *_) in enumerate(TOOLS)]
    return document("MemoLayer", [
        {"kind": "image", "name": "edge", "file": "ui_memo_edge.png", "anchor": [1, 0],
         "size": [EDGE_SHADE, SCREEN[1]]},
        {"kind": "image", "name": "back", "file": "ui_memo_sheet.png", "anchor": [0, 0], "position": [0, 0]},
        {"kind": "text", "name": "label", "text": "", "fontSize": text["font_size"], "textColor": rgb("ink"),
         "size": list(text["area"]), "alignment": "left", "verticalAlignment": "top",
         "anchor": [0, 1], "position": [text["x"], text["top"]]},
        {"kind": "text", "name": "animal", "text": CAPTION["text"], "fontSize": CAPTION["font_size"],
         "textColor": rgb("ink") + [130], "visible": False, "position": list(CAPTION["centre"])},
        {"kind": "panel", "name": "obj", "size": list(TRAY), "position": [0, 0], "children": tray},
        {"kind": "image", "name": "close", "file": "ui_memo_cover.png", "anchor": [0, 0], "position": [0, 0],
         "visible": False},
    ])


def keyboard_layer():
    """The number keypad. The game finds "close", the veil behind the pad (a
    tap on it closes the pad), and "key", the pad, which it raises to
    (320, its height) and lowers to (320, 0); in it the digit keys by their
    tags 0-9, "back" (delete a digit) and "ok", each with "black", the dark
    it fades in while the key is held."""
    check()
    w, h = SCREEN
    keys = []
    for name in pad_keys():
        r = pad_rect(name)
        picture = {"back": "ui_keypad_back", "ok": "ui_keypad_ok"}.get(name, f"ui_keypad_{name}")
        tag = PAD_TAGS.get(name, None)
        keys.append(key(name, picture, r, tag=int(name) if tag is None else tag, children=[
            {"kind": "sprite", "name": "black", "file": "ui_keypad_shade.png", "opacity": 0,
             "position": point(r.width / 2, r.height / 2)}]))
    return document("KeyBoardLayer", [
        {"kind": "button", "name": "close", "file": "ui_keypad_veil.png", "pressedFile": "ui_keypad_veil.png",
         "anchor": [0, 0], "position": [0, 0]},
        {"kind": "image", "name": "key", "file": "ui_keypad_panel.png", "touchEnabled": True,
         "anchor": [0.5, 1], "position": [w // 2, 0], "size": list(PAD), "children": keys},
    ])


def _keys(stem, piece):
    return {f"{stem}.png": lambda: piece(False), f"{stem}_pressed.png": lambda: piece(True)}


IMAGES = "GameScene/Images"

PICTURES = {
    f"{IMAGES}/ui_memo_sheet.png": memo_sheet,
    f"{IMAGES}/ui_memo_edge.png": memo_edge,
    f"{IMAGES}/ui_memo_tray.png": memo_tray,
    f"{IMAGES}/ui_memo_marker.png": memo_marker,
    f"{IMAGES}/ui_memo_cover.png": memo_cover,
    **{f"{IMAGES}/{name}": piece for n, picture, rank, *_ in TOOLS
       for name, piece in _keys(picture, lambda pressed, n=n, rank=rank: tool_key(n, rank, pressed)).items()},
    f"{IMAGES}/ui_keypad_panel.png": pad_panel,
    f"{IMAGES}/ui_keypad_veil.png": pad_veil,
    f"{IMAGES}/ui_keypad_shade.png": pad_key_shade,
    **{f"{IMAGES}/{name}": piece for d in "0123456789"
       for name, piece in _keys(f"ui_keypad_{d}", lambda pressed, d=d: digit_key(d, pressed)).items()},
    **{f"{IMAGES}/{name}": piece for name, piece in _keys("ui_keypad_back", pad_back_key).items()},
    **{f"{IMAGES}/{name}": piece for name, piece in _keys("ui_keypad_ok", pad_ok_key).items()},
    "Particle/indicator_spark.png": spark,
}

SCENES = {
    "GameScene/MemoLayer.csb": memo_layer,
    "GameScene/KeyBoardLayer.csb": keyboard_layer,
}

TEXTS = {
    "Particle/indicator.plist": indicator_plist,
}
