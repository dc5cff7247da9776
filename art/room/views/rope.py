"""The rope round the box, close: the knot on the lid and the cloth rolled
up under it. The whole view is the tap spot, for the cutter; "obj" is the
lid once the rope is cut, the cloth let down over the box's front, which
the code fades in.
"""
from ..corners.meat_bun import CUSHION_PARTS
from . import Camera, Check, Node, Side, View

# Bent over the box, close on its lid; the small door behind it stays above
# the picture.
CAMERA = Camera("back", location=(-0.72, 1.0, 0.62), target=(-0.72, 1.4, 0.12), lens=46)

FRONT = Side("front", 0, camera=CAMERA, backdrop=["bun_corner", "roped_box", "lid_roped", *CUSHION_PARTS, "exit_door"], nodes=[
    Node("obj", show=["lid_shut", "cloth_down"], hide=["lid_roped"], opacity=0),
], checks=[
    Check("start", []),
    Check("cut", ["obj"]),
])

VIEW = View("Rope", (640, 736), [FRONT])
