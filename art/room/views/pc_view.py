"""The desk, close: the laptop with the rabbit asleep on its lid, the
button box, and the drawer whose front copies its lock's pyramid of cells.
The rabbit ("rabbit") is the way to the laptop, and stays so, transparent,
once it has left; the laptop's lid and lit screen show as the game goes
("open", "display").
"""
from ..corners.low_table import FISH_PARTS
from . import Camera, Check, Node, Side, View
from .drawer import CELL, cell_sprite, grid, grid_paths

# Standing before the desk, looking down a little: the desk top with what
# stands on it, and the drawer below.
CAMERA = Camera("front", location=(-1.3, 0.3, 1.0), target=(-1.3, 1.7, 0.62), lens=36)

FRONT = Side("front", 0, camera=CAMERA, backdrop=["desk", "tv_corner", *FISH_PARTS, "box_shut", "drawer_shut", "laptop_shut"], nodes=[
    Node("open", show=["laptop_open", "screen_lock"], hide=["laptop_shut"], visible=False),
    Node("display", show=["screen_shop"], after=["open"], visible=False),
    *grid(CELL),
    Node("drawer", over=["drawer_shut"], touch=True),
    Node("box", over=["desk/lacquer box", "desk/button ", "box_shut"], touch=True),
    # Over the laptop as well, so that it still opens the laptop once the
    # rabbit has gone.
    Node("rabbit", show=["desk_rabbit"], over=["laptop_shut"], touch=True),
], checks=[
    Check("start", ["rabbit", *grid_paths()]),
    Check("open", ["open", *grid_paths()]),
    Check("solved", ["open", "display", *grid_paths()]),
])

VIEW = View("PcView", (640, 736), [FRONT], sprites=[cell_sprite(CELL)])
