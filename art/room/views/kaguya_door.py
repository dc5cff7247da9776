"""The princess's door at the end of the passage behind the panels: old
boards in a dark frame, and on its face the keypad with its nine keys.

"input", over the keypad, opens the lock; "open" is the door swung into
her room, transparent and deaf to taps until the lock has opened it.
"""
from ..corners.princess_room import KEYS
from . import Camera, Check, Node, Side, View

# A step in from the panels, their opening just out of the picture: the
# whole door between the passage's walls, eyes a little above the keypad.
CAMERA = Camera("right", location=(-0.3, 1.25, 1.02), target=(-0.3, 2.38, 0.92), lens=28)

FRONT = Side("front", 0, camera=CAMERA, backdrop=["princess_room", "princess_door", *KEYS, "princess_blind", "branch_stand"],
             nodes=[
    Node("open", show=["princess_door_open"], hide=["princess_door", *KEYS], touch=True, opacity=0),
    Node("input", over=["princess_door/keypad plate"], touch=True),
], checks=[
    Check("start", ["input"]),
    Check("opened", ["open"]),
])

VIEW = View("KaguyaDoor", (640, 736), [FRONT])
