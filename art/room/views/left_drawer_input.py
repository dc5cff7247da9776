"""The left lock of the bowl shelf, close: the plaque on the back board of
the shelf's upper compartment, over the panel on the seal's side, with six
glazed tiles in a row under a little piece of sushi.

The tiles "1" to "6" are cells the code tints white or green, each
holding the one tile's picture rendered head-on; each cell grows round
its tile to a finger's size.
"""
from ..corners.toggle_locks import INPUTS, shelf_tile
from . import Camera, Check, Placed, Side, Sprite, View

# Square on to the plaque from just before the shelf, the tiles across the
# middle; the panels below and the bowl on top, which change in play, stay
# out of the picture.
CAMERA = Camera("left", location=(-0.15, 1.5, 0.72), target=(-0.15, 2.0, 0.72), lens=42)
TILE = "leftDrawerInput_tile.png"

FRONT = Side("front", 0, camera=CAMERA, backdrop=["shelf"], nodes=[
    Placed(str(k), TILE, shelf_tile(k), tag=k, cell=True, touch=True) for k in INPUTS
], checks=[
    Check("start", [str(k) for k in INPUTS]),
])

VIEW = View("LeftDrawerInput", (640, 736), [FRONT], sprites=[Sprite(TILE, "left", "lock_tile", 96)])
