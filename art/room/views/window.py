"""The moonlit window over the sliding door, close, from below: four paper
panes, each with its paper-cut figure between its character and its name
(the old man, the rabbit, the princess and the moon). "bonus" is the
little rabbit on the ledge at the window's right, shown only after the
first escape."""
from . import Camera, Check, Node, Side, View

# From below and before it, the window in the upper middle, the ledge's
# little rabbit at its right and the lit nook through the open door below.
CAMERA = Camera("right", location=(-1.43, 1.15, 1.4), target=(-1.43, 2.0, 1.6), lens=31)

FRONT = Side("front", 0, camera=CAMERA, backdrop=["sliding_door_open", "nook", "window", "fusuma"], nodes=[
    Node("bonus", show=["door_bonus"], touch=True, visible=False),
], checks=[
    Check("start", []),
    Check("cleared", ["bonus"]),
])

VIEW = View("Window", (640, 736), [FRONT])
