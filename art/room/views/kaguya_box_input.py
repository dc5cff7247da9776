"""The front of the princess's box, in her room behind the right wall's
panels: four cells in a row, each under its inlaid picture (a dog, a
plain cushion, a rabbit, a pair of sandals).

A cell is one of the four shared icon pictures, rendered head-on and
placed on its tile; the code switches the picture as the player steps
the cell through gray button, button, right and left. The princess's
box close-up shows the same cells with the same pictures.
"""
from ..corners.princess_room import BOX_CELLS, BOX_ICONS
from ..kit.emblems import BOX_ICON_FILES
from . import Camera, Check, Placed, Side, Sprite, View

# Kneeling on her floor before the box, its whole front in sight and the
# floor's fine weave, which would shimmer, below the picture.
CAMERA = Camera("right", location=(-0.3, 2.6, 0.44), target=(-0.3, 3.19, 0.4), lens=37)
CELLS = [str(k) for k in range(1, 5)]

FRONT = Side("front", 0, camera=CAMERA, backdrop=["princess_room", "princess_box", "princess_box_lid"], nodes=[
    Placed(name, BOX_ICON_FILES[0], cell, tag=0, touch=True) for name, cell in zip(CELLS, BOX_CELLS)
], checks=[
    Check("start", CELLS),
])

VIEW = View("KaguyaBoxInput", (640, 736), [FRONT], sprites=[
    Sprite(file, "right", icon, 128) for file, icon in zip(BOX_ICON_FILES, BOX_ICONS)
])
