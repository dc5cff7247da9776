"""The desk drawer, close: the lock's pyramid of ten cells on its front,
which copies the lock as it stands, and the knob below. "input" on the
pyramid opens the lock; once it is open the drawer pulls out ("open",
transparent while shut and still the way to pull it) with the arrow
inside ("item").

"open" is drawn over the pyramid's cells: pulled out, the drawer's front
shows the answer in its own sockets, since it opens only once the answer
is in, and the copied cells stay covered where the shut front was.
"""
from ..corners.front import grid_cells
from . import Camera, Check, Node, Placed, Side, Sprite, View

# Kneeling before the desk, eyes above the drawer, looking down into it
# when it is pulled out; below the desk top, so nothing on it shows.
CAMERA = Camera("front", location=(-0.965, 0.65, 0.95), target=(-0.965, 1.35, 0.4), lens=55)
CELL = "drawer_cell.png"


def grid(sprite, touch=False):
    """The lock's rows "1" to "4" of tintable cells "1" to "r", each holding
    the white cell picture, placed on the cells of the shut drawer."""
    return [Node(str(r), children=[Placed(str(c), sprite, f"cell {r}.{c}", tag=0, cell=True, touch=touch)
                                   for rr, c in grid_cells() if rr == r])
            for r in range(1, 5)]


def grid_paths():
    return [f"{r}/{c}" for r, c in grid_cells()]


def cell_sprite(file):
    """The white cell seen head-on, large enough for the lock's close-up."""
    return Sprite(file, "front", "grid_cell", 96)


FRONT = Side("front", 0, camera=CAMERA, backdrop=["desk", "box_shut", "drawer_shut", "laptop_shut"], nodes=[
    *grid(CELL),
    Node("input", over=["drawer_shut/socket"], touch=True),
    Node("open", show=["drawer_open"], hide=["drawer_shut"], touch=True, opacity=0),
    Node("item", show=["drawer_arrow"], after=["open"], touch=True, visible=False),
], checks=[
    Check("start", grid_paths()),
    Check("open", ["open", "item"]),
])

VIEW = View("Drawer", (640, 736), [FRONT], sprites=[cell_sprite(CELL)])
