"""The princess's door at the end of the passage behind the panels: old
boards in a dark frame, and on its face the keypad with its nine keys.

"input", over the keypad, opens the lock; "open" is the door swung into
her room, transparent and deaf to taps until the lock has opened it.
"""
from ..corners.princess_room import KEYS
from . import Camera, Check, Node, Side, View

# Standing in the panels' opening, its edges just out of the picture,
# eyes a little above the keypad.
CAMERA = Camera("right", location=(-0.3, 1.32, 1.02), target=(-0.3, 2.38, 0.95), lens=30)

FRONT = Side("front", 0, camera=CAMERA, backdrop=["princess_room", "princess_door", *KEYS, "princess_blind", "branch_stand"],
             nodes=[
    Node("open", show=["princess_door_open"], hide=["princess_door", *KEYS], touch=True, opacity=0),
    Node("input", over=["princess_door/keypad plate"], touch=True),
], checks=[
    Check("start", ["input"]),
    Check("opened", ["open"]),
])

VIEW = View("KaguyaDoor", (640, 736), [FRONT])
