"""Remakes the interface pictures in res/ from the pieces in pieces.py, and
the message frame's scene file from the same measurements, so that the
frame's labels and buttons always sit where its picture leaves room.

    build.py [--svg DIR]    --svg keeps the SVG of every picture in DIR

Needs rsvg-convert, and the two fonts below known to fontconfig: rsvg-convert
silently draws another face for a family it cannot find.
"""

import argparse
import json
import re
import subprocess
import sys
import tempfile
from pathlib import Path

from PIL import Image

import pieces
from pieces import Panel
from style import FONT_BODY, FONT_DISPLAY, rgb

ROOT = Path(__file__).resolve().parents[2]
GAME_IMAGES = ROOT / "res" / "GameScene" / "Images"
SHARED_IMAGES = ROOT / "res" / "Images"
FRAME_LAYER = ROOT / "res" / "GameScene" / "FrameLayer.csb"

# The screen in design points; the frame sits at its middle.
SCREEN = (640, 1136)

# The frame holds up to five lines of 13 characters at this size (the
# review request), and four lines of 11 drawn 1.2 times larger.
MESSAGE = {"font_size": 30, "area": [440, 250], "centre_y": 270}
BUTTON = {"size": (200, 84), "font_size": 30, "centre_y": 78, "spread": 120}
FRAME = Panel(width=540, height=480, boss_radius=54)
ICON_SHOWN = 92

# Shown by the file itself, so that a look at the file alone shows the
# longest message the game puts in the frame.
LONGEST_MESSAGE = "你喜欢这款游戏吗？\n\n欢迎评价。\n\n这对于今后的开发非常有用。"

# Bare names: the game finds pictures through its search paths, so a name
# is unique across res/ and the interface's own carry a ui_ prefix. The
# icons' names are the ones the game asks for.
PICTURES = {
    GAME_IMAGES / "ui_frame_message.png": FRAME.svg,
    GAME_IMAGES / "ui_button_primary.png": lambda: pieces.button(*BUTTON["size"], "primary", False),
    GAME_IMAGES / "ui_button_primary_pressed.png": lambda: pieces.button(*BUTTON["size"], "primary", True),
    GAME_IMAGES / "ui_button_secondary.png": lambda: pieces.button(*BUTTON["size"], "secondary", False),
    GAME_IMAGES / "ui_button_secondary_pressed.png": lambda: pieces.button(*BUTTON["size"], "secondary", True),
    SHARED_IMAGES / "iconmonstr-warning-3-240.png": pieces.icon_warning,
    SHARED_IMAGES / "iconmonstr-light-bulb-18-240-2.png": pieces.icon_light_bulb,
}


def check_fonts():
    for family in (FONT_DISPLAY, FONT_BODY):
        found = subprocess.run(["fc-match", "-f", "%{family}", family], capture_output=True, text=True).stdout
        if family not in found.split(","):
            sys.exit(f"build.py: fontconfig has no '{family}' (it offers '{found}'); install its font package")


def render(svg_text, png, svg_dir):
    source = svg_dir / (png.stem + ".svg")
    source.write_text(svg_text, encoding="utf-8")
    png.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["rsvg-convert", "--format=png", "-o", str(png), str(source)], check=True)
    # Paper noise makes a full-colour PNG large; 256 well-chosen colours,
    # dithered, look the same at one pixel to a point and keep res/ small.
    with Image.open(png) as image:
        image.load()
    image.quantize(256, method=Image.Quantize.LIBIMAGEQUANT, dither=Image.Dither.FLOYDSTEINBERG).save(png, optimize=True)


def button_node(name, title, rank, x):
    return {
        "kind": "button", "name": name,
        "file": f"ui_button_{rank}.png", "pressedFile": f"ui_button_{rank}_pressed.png",
        "title": title, "fontSize": BUTTON["font_size"], "textColor": rgb("paper"),
        "position": FRAME.to_node_space(x, BUTTON["centre_y"]),
    }


def frame_layer():
    """The message frame: the game finds "frame" and, inside it, "text",
    "image", "Yes" and "No" by name, fades "frame", writes the message into
    "text", loads an icon into "image", and for a single answer retitles
    "Yes" and moves it to the middle."""
    width, height = FRAME.picture_size
    mid = FRAME.width / 2
    # A veil of night over the room, as large as the screen wherever the
    # frame goes: a child of the frame, so that it fades with it. It draws
    # below the frame and takes no touches.
    veil = 2 * max(SCREEN)
    return {
        "version": 1,
        "root": {
            "name": "FrameLayer",
            "children": [{
                "kind": "sprite", "name": "frame", "file": "ui_frame_message.png",
                "position": [SCREEN[0] // 2, SCREEN[1] // 2],
                "children": [
                    {"kind": "colorLayer", "name": "veil", "color": rgb("night"), "opacity": 140, "z": -1,
                     "size": [veil, veil], "position": [(width - veil) // 2, (height - veil) // 2]},
                    {"kind": "text", "name": "text", "text": LONGEST_MESSAGE,
                     "fontSize": MESSAGE["font_size"], "textColor": rgb("ink"),
                     "size": MESSAGE["area"], "alignment": "center", "verticalAlignment": "center",
                     "position": FRAME.to_node_space(mid, MESSAGE["centre_y"])},
                    {"kind": "image", "name": "image", "file": "iconmonstr-light-bulb-18-240-2.png",
                     "size": [ICON_SHOWN, ICON_SHOWN], "position": FRAME.to_node_space(*FRAME.boss_centre)},
                    button_node("No", "否 No", "secondary", mid - BUTTON["spread"]),
                    button_node("Yes", "是 Yes", "primary", mid + BUTTON["spread"]),
                ],
            }],
        },
    }


def scene_json(document):
    """The scene file as JSON that reads well in a diff: one level of
    indentation a level of nodes, and each list of numbers on one line."""
    text = json.dumps(document, ensure_ascii=False, indent=1)
    return re.sub(r"\[\s*(-?[\d.]+(?:,\s*-?[\d.]+)*)\s*\]",
                  lambda m: "[" + ", ".join(re.split(r",\s*", m.group(1))) + "]", text) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--svg", type=Path, help="keep the SVG of every picture here")
    args = parser.parse_args()
    check_fonts()
    with tempfile.TemporaryDirectory() as scratch:
        svg_dir = args.svg or Path(scratch)
        svg_dir.mkdir(parents=True, exist_ok=True)
        for png, piece in PICTURES.items():
            render(piece(), png, svg_dir)
            print(f"{png.relative_to(ROOT)}  {png.stat().st_size // 1024} KB")
    FRAME_LAYER.write_text(scene_json(frame_layer()), encoding="utf-8")
    print(FRAME_LAYER.relative_to(ROOT))


if __name__ == "__main__":
    main()
