"""The drawer's lock, close: the pyramid of ten glazed cells on the drawer's
front, each one tapped from white to dark to red and round again. The code
tints each cell; all three colours differ in lightness as well as hue.
"""
from . import Camera, Check, Side, View
from .drawer import CELL, cell_sprite, grid, grid_paths

# Square on to the drawer's front, the pyramid filling the middle, each
# cell wide enough for a finger.
CAMERA = Camera("front", location=(-0.965, 1.02, 0.385), target=(-0.965, 1.45, 0.37), lens=52)

FRONT = Side("front", 0, camera=CAMERA, backdrop=["desk", "box_shut", "drawer_shut", "laptop_shut"],
             nodes=grid(CELL, touch=True), checks=[Check("start", grid_paths())])

VIEW = View("DrawerInput", (640, 736), [FRONT], sprites=[cell_sprite(CELL)])
