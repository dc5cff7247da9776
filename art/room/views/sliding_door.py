"""The sliding door slid open, from the mats before it: the mortar in the
nook beyond, the rabbit waiting beside it with its mallet raised, and the
moonlit window over the door.
"usu" and "window" are tap spots over the mortar and the window; "bonus"
is only a marker, the little rabbit on the ledge by the window, which is
caught in the window's own view."""
from . import Camera, Check, Node, Side, View

# Standing on the mats before the door: the window over it and the mortar
# beyond it in one picture, and the room's corner post at the left edge,
# so that nothing of the front wall (whose shutters open and shut in play)
# comes into sight.
CAMERA = Camera("right", location=(-1.27, 0.7, 1.12), target=(-1.27, 2.0, 1.12), lens=28)

FRONT = Side("front", 0, camera=CAMERA, backdrop=["sliding_door_open", "nook", "usu", "window", "fusuma"], nodes=[
    Node("rabbit", show=["usu_rabbit"]),
    Node("bonus", show=["door_bonus"], visible=False),
    Node("usu", over=["usu"], touch=True),
    Node("window", over=["window"], touch=True),
], checks=[
    Check("start", ["rabbit"]),
    Check("cleared", ["bonus"]),
])

VIEW = View("SlidingDoor", (640, 736), [FRONT])
