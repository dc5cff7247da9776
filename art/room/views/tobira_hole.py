"""The exit door's lock, very close, from a little to the left and above
so that the key's bow reads as a ring.

Tapping "obj" with the key plays the numbered pictures, one every two
seconds while input waits: the key put in, then the key turned. Two, and
no more, since each further picture keeps input frozen longer.
"""
from . import Camera, Check, Node, Side, View

CAMERA = Camera("back", location=(0.02, 1.42, 1.26), target=(0.33, 1.98, 1.0), lens=62)

FRONT = Side("front", 0, camera=CAMERA,
             backdrop=["cabinet", "bun_corner", "roped_box", "lid_roped", "exit_door", "screens_shut"], nodes=[
    Node("obj", over=["key_in"], touch=True),
    Node("action_1", show=["key_in"], visible=False),
    Node("action_2", show=["key_turned"], hide=["key_in"], after=["action_1"], visible=False),
], checks=[
    Check("start", []),
    Check("key", ["action_1"]),
    Check("turned", ["action_1", "action_2"]),
])

VIEW = View("TobiraHole", (640, 736), [FRONT])
