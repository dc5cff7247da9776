"""Turns a piece's SVG into the picture the game reads, for every kind of
art drawn in the interface's style (the interface, the title, the
mini-games)."""
import subprocess
import sys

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


def check_fonts(*families):
    """Stops the build when fontconfig would draw a family with another
    font: the pictures would silently change their letters."""
    for family in families:
        found = subprocess.run(["fc-match", "-f", "%{family}", family], capture_output=True, text=True).stdout
        if family not in found.split(","):
            sys.exit(f"fontconfig has no '{family}' (it offers '{found}'); install its font package")
