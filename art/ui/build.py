"""Remakes the interface pictures in res/ from the pieces, and the scene
files that show them from the same measurements (layout.py), so that every
label, key and slot sits where its picture leaves room for it.

    build.py [--svg DIR]    --svg keeps the SVG of every picture in DIR

Needs rsvg-convert, and the two fonts below known to fontconfig: rsvg-convert
silently draws another face for a family it cannot find.
"""

import argparse
import tempfile
from pathlib import Path

import endings
import layout
import menu
import pieces
import play
import tools
import tutorial
from raster import check_fonts, render
from scenes import SCENES, scene_json
from style import FONT_BODY, FONT_DISPLAY

ROOT = Path(__file__).resolve().parents[2]
RES = ROOT / "res"
GAME_IMAGES = RES / "GameScene" / "Images"
SHARED_IMAGES = RES / "Images"

BUTTON_SIZE = layout.BUTTON["size"]


def keys(name, piece):
    """A key's two pictures, at rest and held down."""
    return {GAME_IMAGES / f"{name}.png": lambda: piece(False),
            GAME_IMAGES / f"{name}_pressed.png": lambda: piece(True)}


# Bare names: the game finds pictures through its search paths, so a name
# is unique across res/ and the interface's own carry a ui_ prefix. The
# icons', the counter's and the two plain pictures' names are the ones the
# game asks for.
PICTURES = {
    GAME_IMAGES / "ui_frame_message.png": layout.FRAME.svg,
    **keys("ui_button_primary", lambda pressed: pieces.button(*BUTTON_SIZE, "primary", pressed)),
    **keys("ui_button_secondary", lambda pressed: pieces.button(*BUTTON_SIZE, "secondary", pressed)),
    SHARED_IMAGES / "iconmonstr-warning-3-240.png": pieces.icon_warning,
    SHARED_IMAGES / "iconmonstr-light-bulb-18-240-2.png": pieces.icon_light_bulb,
    # The play screen.
    GAME_IMAGES / "ui_header_bar.png": play.header_bar,
    GAME_IMAGES / "ui_slot.png": play.slot_frame,
    GAME_IMAGES / "ui_band_shade.png": play.band_shade,
    GAME_IMAGES / "ui_footer.png": play.footer_band,
    **keys("ui_arrow_left", lambda pressed: play.arrow_key("left", pressed)),
    **keys("ui_arrow_right", lambda pressed: play.arrow_key("right", pressed)),
    **keys("ui_back", play.back_key),
    **keys("ui_menu", play.menu_key),
    GAME_IMAGES / "ui_moon_crest.png": play.moon_crest,
    GAME_IMAGES / "ui_counter.png": play.counter_plaque,
    **{GAME_IMAGES / f"number_{n}.png": (lambda n=n: play.count(n)) for n in range(layout.COUNTER_TOTAL + 1)},
    GAME_IMAGES / "ui_item_view.png": layout.VIEW.svg,
    **keys("ui_close", play.close_key),
    GAME_IMAGES / "ui_cutter.png": play.cutter,
    GAME_IMAGES / "ui_item_shade.png": play.item_shade,
    SHARED_IMAGES / "black.jpg": play.emptied_slot,
    SHARED_IMAGES / "white.jpg": play.memo_paper,
    # The ending, the credits and the splash.
    **{RES / name: piece for name, piece in endings.PICTURES.items()},
    **{RES / name: piece for name, piece in tutorial.PICTURES.items()},
    **{RES / name: piece for name, piece in tools.PICTURES.items()},
    **{RES / name: piece for name, piece in menu.PICTURES.items()},
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--svg", type=Path, help="keep the SVG of every picture here")
    args = parser.parse_args()
    layout.check()
    endings.check()
    check_fonts(FONT_DISPLAY, FONT_BODY)
    with tempfile.TemporaryDirectory() as scratch:
        svg_dir = args.svg or Path(scratch)
        svg_dir.mkdir(parents=True, exist_ok=True)
        for picture, piece in PICTURES.items():
            render(piece(), picture, svg_dir)
            print(f"{picture.relative_to(ROOT)}  {picture.stat().st_size // 1024} KB")
    for name, writer in (SCENES | endings.SCENES | tutorial.SCENES | tools.SCENES | menu.SCENES).items():
        path = RES / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(scene_json(writer()), encoding="utf-8")
        print(path.relative_to(ROOT))
    for name, writer in tools.TEXTS.items():
        path = RES / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(writer(), encoding="utf-8")
        print(path.relative_to(ROOT))


if __name__ == "__main__":
    main()
