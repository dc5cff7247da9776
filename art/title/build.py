"""Remakes the title screen's pictures drawn over the key art, and its scene
file, from the interface's style (art/ui/style.py).

    build.py [--svg DIR]    --svg keeps the SVG of every picture in DIR

The key art itself is rendered from the room (art/title/key_art.py);
this script draws the logo, the after-escape invitation, the veil at the
foot and the curtain, and writes res/TitleScene/TitleScene.csb. The logo
sits in the dark sky above the moon and the tap hint on the sill, where the
key art leaves them room.

Needs rsvg-convert and the brush font known to fontconfig: rsvg-convert
silently draws another face for a family it cannot find.
"""

import argparse
import json
import sys
import tempfile
from pathlib import Path


ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "art" / "ui"))

from pieces import seal  # noqa: E402  (needs the path above)
from raster import check_fonts, render  # noqa: E402
from style import FONT_DISPLAY, PALETTE, svg  # noqa: E402

SCENE = ROOT / "res" / "TitleScene" / "TitleScene.csb"
IMAGES = ROOT / "res" / "TitleScene" / "Images"
BACKDROP = "title_back.jpg"   # rendered by art/title/key_art.py
SCREEN = (640, 1136)
VEIL_HEIGHT = 300
HINT_BASELINE = 1088


def _text(x, y, size, content, fill, weight="bold", spacing=0, anchor="middle", extra=""):
    return (f'<text x="{x}" y="{y}" text-anchor="{anchor}" font-family="{FONT_DISPLAY}" font-weight="{weight}" '
            f'font-size="{size}" letter-spacing="{spacing}" fill="{fill}" {extra}>{content}</text>')


def _rule(outer, inner, y):
    """A gold hairline from `outer` to `inner`, fading outwards and ending
    in a small diamond at its inner end, next to the words."""
    d = 5
    # The fade is laid along the line in screen units: a gradient sized to
    # a horizontal line's box would have no height and draw nothing.
    fade = f"rule{outer}-{y}"
    return (f'<linearGradient id="{fade}" gradientUnits="userSpaceOnUse" x1="{outer}" y1="0" x2="{inner}" y2="0">'
            f'<stop offset="0" stop-color="{PALETTE["gold"]}" stop-opacity="0"/>'
            f'<stop offset="1" stop-color="{PALETTE["gold_light"]}"/></linearGradient>'
            f'<line x1="{outer}" y1="{y}" x2="{inner}" y2="{y}" stroke="url(#{fade})" stroke-width="1.6"/>'
            f'<path d="M{inner - d} {y} L{inner} {y - d} L{inner + d} {y} L{inner} {y + d} Z" fill="{PALETTE["gold"]}"/>')


def _hint():
    """Told once the logo is in: a tap anywhere begins."""
    y = HINT_BASELINE
    return ('<g filter="url(#halo)" opacity="0.92">'
            + _text(320, y, 30, "点击开始 · Tap to begin", PALETTE["paper"], weight="normal", spacing=2)
            + _rule(60, 122, y - 10) + _rule(580, 518, y - 10) + "</g>")


def name():
    """The game's name: "月见之间" (the moon-viewing room) between gold
    rules, the name Tovrin large under it, stamped with the rabbit's seal."""
    body = ('<g filter="url(#halo)">'
            + _text(320, 118, 50, "月见之间", "url(#gold)", spacing=18)
            + _rule(60, 168, 101) + _rule(580, 472, 101)
            + _text(320, 258, 138, "Tovrin", "url(#moonlit)")
            + "</g>"
            + seal(548, 276, 46, "兎")
            + _hint())
    return svg(*SCREEN, body, ["gold", "stamp", "halo", "moonlit"])


def _rabbit(cx, base, tilt, hop, flip):
    """A little white rabbit in silhouette, one of the eight that hide after
    the first escape, with its vermilion scarf; each sits or hops a little
    differently, so the row reads as a mischievous lot."""
    fur, shade, scarf = PALETTE["fur"], PALETTE["fur_shade"], PALETTE["vermilion"]
    mirror = "scale(-1 1)" if flip else ""
    return (f'<g transform="translate({cx} {base - hop}) rotate({tilt}) {mirror}">'
            f'<ellipse cx="-5" cy="-13" rx="15" ry="13" fill="{fur}" stroke="{shade}" stroke-width="1"/>'
            f'<circle cx="-15" cy="-7" r="5" fill="{fur}" stroke="{shade}" stroke-width="1"/>'
            f'<ellipse cx="6" cy="-27" rx="3.6" ry="10" transform="rotate(-12 6 -27)" fill="{fur}" stroke="{shade}" stroke-width="1"/>'
            f'<ellipse cx="12" cy="-26" rx="3.6" ry="10" transform="rotate(18 12 -26)" fill="{fur}" stroke="{shade}" stroke-width="1"/>'
            f'<circle cx="9" cy="-16" r="10" fill="{fur}" stroke="{shade}" stroke-width="1"/>'
            f'<circle cx="13" cy="-17" r="1.6" fill="{PALETTE["ink"]}"/>'
            f'<ellipse cx="15" cy="-12.5" rx="2.6" ry="1.6" fill="{PALETTE["blush"]}"/>'
            f'<path d="M1 -10 Q8 -5 15 -9" fill="none" stroke="{scarf}" stroke-width="3.2" stroke-linecap="round"/>'
            f'<path d="M3 -8 q-4 2 -5 5" fill="none" stroke="{scarf}" stroke-width="2.4" stroke-linecap="round"/>'
            "</g>")


# (tilt, hop, facing left) for each of the eight, left to right.
RABBIT_POSES = [(-8, 0, False), (6, 7, True), (-4, 2, False), (14, 10, False),
                (-12, 1, True), (4, 6, False), (-6, 0, True), (10, 9, True)]


def challenge():
    """After the first escape: the name small, the invitation to find the
    eight rabbits, and the eight of them hopping in a row."""
    row = "".join(_rabbit(320 + (i - 3.5) * 62, 318, tilt, hop, flip)
                  for i, (tilt, hop, flip) in enumerate(RABBIT_POSES))
    body = ('<g filter="url(#halo)">'
            + _text(320, 82, 34, "Tovrin · 月见之间", "url(#gold)", spacing=3)
            + _rule(40, 148, 70) + _rule(600, 492, 70)
            + _text(320, 178, 58, "找到调皮的小兔子", "url(#moonlit)", spacing=4)
            + _text(320, 228, 29, "Find the eight mischievous rabbits", PALETTE["gold_light"], weight="normal", spacing=1)
            + row
            + "</g>"
            + _hint())
    return svg(*SCREEN, body, ["gold", "halo", "moonlit"])


def veil():
    """The night settling at the foot of the screen, under the tap hint,
    with the interface's waves faint along the very bottom."""
    w, h = SCREEN[0], VEIL_HEIGHT
    body = (f'<defs><linearGradient id="dusk" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{PALETTE["indigo_base"]}" stop-opacity="0"/>'
            f'<stop offset="0.6" stop-color="{PALETTE["indigo_base"]}" stop-opacity="0.55"/>'
            f'<stop offset="1" stop-color="{PALETTE["indigo_base"]}" stop-opacity="0.85"/>'
            f'</linearGradient></defs>'
            f'<rect width="{w}" height="{h}" fill="url(#dusk)"/>'
            f'<rect y="{h - 40}" width="{w}" height="40" fill="url(#waves)" opacity="0.45"/>')
    return svg(w, h, body, ["waves"])


def curtain():
    """The night colour alone; the scene file stretches it over the screen."""
    return svg(4, 4, f'<rect width="4" height="4" fill="{PALETTE["night"]}"/>', [])


PICTURES = {
    "title_name.png": name,
    "title_challenge.png": challenge,
    "title_veil.png": veil,
    "title_curtain.png": curtain,
}


def scene():
    """The title's nodes, drawn in this order. The game looks up each by
    name: it fades "name" (or, once the room has been escaped, "challenge")
    in, and it raises the curtain "fade" and then takes the tap that starts
    the game on it, so the curtain covers the whole screen and comes last.
    "title", "titleChange" and the three buttons are looked up but never
    changed: "title" is the veil, the rest are hidden, since nothing
    happens when they are tapped and a button that does nothing must not
    look like one."""
    w, h = SCREEN
    centre = [w // 2, h // 2]
    return {"version": 1, "root": {"name": "TitleScene", "children": [
        {"kind": "image", "name": "back", "file": BACKDROP, "position": centre},
        {"kind": "image", "name": "title", "file": "title_veil.png", "anchor": [0.5, 0], "position": [w // 2, 0]},
        {"kind": "image", "name": "name", "file": "title_name.png", "position": centre, "opacity": 0},
        # Hidden, at its size, until the room has been escaped: a player who
        # has not escaped yet never waits for it to be decoded.
        {"kind": "image", "name": "challenge", "file": "title_challenge.png", "position": centre, "size": [w, h],
         "opacity": 0, "visible": False},
        {"kind": "image", "name": "titleChange", "position": centre, "visible": False},
        *({"kind": "button", "name": b, "position": centre, "visible": False} for b in ("new", "load", "credit")),
        {"kind": "image", "name": "fade", "file": "title_curtain.png", "size": [w, h], "anchor": [0, 0],
         "position": [0, 0]},
    ]}}


def scene_text(document):
    """The scene file with one node to a line, which reads well in a diff."""
    root = document["root"]
    nodes = ",\n".join("  " + json.dumps(node, ensure_ascii=False) for node in root["children"])
    return (f'{{"version": {document["version"]}, "root": {{"name": {json.dumps(root["name"])}, "children": [\n'
            f"{nodes}\n]}}}}\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--svg", type=Path, help="keep the SVG of every picture here")
    args = parser.parse_args()
    check_fonts(FONT_DISPLAY)
    if not (IMAGES / BACKDROP).exists():
        sys.exit(f"build.py: no {BACKDROP}; render it first with art/title/key_art.py")
    IMAGES.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as scratch:
        svg_dir = args.svg or Path(scratch)
        svg_dir.mkdir(parents=True, exist_ok=True)
        for file, piece in PICTURES.items():
            render(piece(), IMAGES / file, svg_dir)
            print(f"{(IMAGES / file).relative_to(ROOT)}  {(IMAGES / file).stat().st_size // 1024} KB")
    SCENE.write_text(scene_text(scene()), encoding="utf-8")
    print(SCENE.relative_to(ROOT))


if __name__ == "__main__":
    main()
