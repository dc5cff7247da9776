"""Turns a piece's SVG into the picture the game reads, for every kind of
art drawn in the interface's style (the interface, the title, the
mini-games)."""
import subprocess

from PIL import Image


def render(svg_text, picture, svg_dir):
    source = svg_dir / (picture.stem + ".svg")
    source.write_text(svg_text, encoding="utf-8")
    picture.parent.mkdir(parents=True, exist_ok=True)
    png = picture if picture.suffix == ".png" else svg_dir / (picture.stem + ".png")
    subprocess.run(["rsvg-convert", "--format=png", "-o", str(png), str(source)], check=True)
    with Image.open(png) as image:
        image.load()
    if picture.suffix == ".jpg":
        # Opaque pictures: the two plain fields the game asks for as JPEGs,
        # and the night scenes of the ending, credits and splash.
        image.convert("RGB").save(picture, quality=92, optimize=True)
        return
    # Paper noise makes a full-colour PNG large; 256 well-chosen colours,
    # dithered, look the same at one pixel to a point and keep res/ small.
    image.quantize(256, method=Image.Quantize.LIBIMAGEQUANT, dither=Image.Dither.FLOYDSTEINBERG).save(png, optimize=True)
