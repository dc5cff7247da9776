"""The meat-bun corner, close: the cupboard with the steamer on top, the
small door on the cupboard with its four counters, the roped box on the
floor before it and the four cushions before the box.

"obj" is the steamer and "box" the box: tap spots over the backdrop, and
"box" is also the picture of the box once its rope is cut, transparent
before. "input" is the shut small door, its lock; the groups "1" to "4"
over its counters mirror the lock's buns. "open" is the door swung open,
transparent while shut and still the tap that opens it again, with the
cutter ("item") inside on the shelf; "boxopen" the box's lid standing open.
"""
from ..corners.meat_bun import CUSHION_PARTS, door_bun
from . import Camera, Check, Node, Side, View

# Kneeling a little way back from the corner: the steamer's lid at the top
# of the picture, the cushions at its foot, the arcade cabinet (whose
# drawers change in play) left out beyond its left edge.
CAMERA = Camera("back", location=(-0.72, 0.38, 0.82), target=(-0.72, 1.6, 0.5), lens=38)

FRONT = Side("front", 0, camera=CAMERA,
             backdrop=["bun_cupboard", "small_door_shut", "steamer", "roped_box", "lid_roped", *CUSHION_PARTS, "exit_door"],
             nodes=[
    Node("obj", over=["steamer"], touch=True),
    Node("box", show=["lid_shut", "cloth_down"], hide=["lid_roped"], touch=True, opacity=0),
    Node("boxopen", show=["lid_open"], hide=["lid_shut"], after=["box"], visible=False),
    Node("input", over=["small_door_shut"], touch=True),
    *[Node(str(k), over=[f"small_door_shut/counter {k}"], children=[
        Node(str(j), show=[door_bun(k, j)], visible=False) for j in range(1, 5)
    ]) for k in range(1, 5)],
    Node("open", show=["small_door_open"], hide=["small_door_shut"], touch=True, opacity=0),
    Node("item", show=["bun_cutter"], after=["open"], touch=True, visible=False),
], checks=[
    Check("start", []),
    Check("marks", ["1/1", "1/2", "3/1"]),
    Check("open", ["open", "item"]),
    Check("rope", ["box", "open"]),
    Check("boxopen", ["box", "boxopen", "open"]),
])

VIEW = View("MeatBunView", (640, 736), [FRONT])
