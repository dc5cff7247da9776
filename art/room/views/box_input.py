"""The button box on the desk, close: its five ivory buttons, each with a
raised gold shape. The same five shapes hide in the arcade cabinet's two
drawers on the back wall, in the order that opens the box.

The buttons are the lock's inputs "1" to "5", left to right; the code
gives button k the tag k and listens to the order of the presses, so a
press shows only the engine's own highlight.
"""
from ..corners.front import SHAPES
from . import Camera, Check, Node, Side, View

# Seated at the desk, eyes a little above the box, the buttons filling the
# width; tight enough that the laptop beside it, which opens later in the
# game, stays out of the picture.
CAMERA = Camera("front", location=(-0.94, 1.28, 0.93), target=(-0.94, 1.7, 0.8), lens=60)

FRONT = Side("front", 0, camera=CAMERA, backdrop=["desk", "box_shut", "drawer_shut", "laptop_shut"], nodes=[
    Node(str(k), over=[f"desk/button {shape}"], touch=True, kind="button") for k, shape in enumerate(SHAPES, start=1)
], checks=[
    Check("start", []),
])

VIEW = View("BoxInput", (640, 736), [FRONT])
