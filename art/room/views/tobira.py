"""The exit door, close: the back wall's door, standing as the player
walks up to it, with the lock they put the key into.

The code fades "open" in when the door opens and takes taps on it even
while it is transparent, so it covers the door; "input" is drawn above it
so that the lock stays tappable until the key has turned. "bonus" is one
of the eight little rabbits, which the code shows only after the first
escape, on the veranda the open door shows.
"""
from . import Camera, Check, Node, Side, View

# Standing before the door, eyes on the lock and the moon on the door's
# face; narrow enough that the screens beside the door (which open and
# shut in play) stay out of the picture.
CAMERA = Camera("back", location=(0.05, 0.35, 1.3), target=(0.05, 2.0, 1.22), lens=54)

FRONT = Side("front", 0, camera=CAMERA,
             backdrop=["cabinet", "bun_corner", "roped_box", "lid_roped", "exit_door", "screens_shut"], nodes=[
    Node("open", show=["exit_open"], hide=["exit_door"], touch=True, opacity=0),
    # Where the key goes: the key itself is not shown here.
    Node("input", over=["key_in"], touch=True),
    Node("bonus", show=["exit_bonus"], after=["open"], touch=True, visible=False),
], checks=[
    Check("start", []),
    Check("open", ["open"]),
    Check("cleared", ["open", "bonus"]),
])

VIEW = View("Tobira", (640, 736), [FRONT])
