"""The table head-on, as the player stands at its end with the racket: the
rabbit at the far end waiting with its own ("obj") and hitting ("action_"),
both transparent until the rally; the ball lying at the near end ("ball"),
which the code throws about by fixed offsets; and the net ("net"), drawn
over the ball while it flies beyond it. "btn" is the table's spot.

The camera is placed so that those offsets land on the table: from the
ball's place the serve rises 300 points and falls back, and the rally
reaches 200 points up (the far end, where the rabbit stands) and from 200
left to 90 right, all over the table's top.
"""
from . import Camera, Check, Node, Side, View

# Standing at the table's end, looking down its length at the rabbit.
CAMERA = Camera("left", location=(-0.2, 1.62, 0.82), target=(-1.05, 1.62, 0.52), lens=26)

FRONT = Side("front", 0, camera=CAMERA, backdrop=["tt_table", "cooker", "cooker_lid"], nodes=[
    Node("btn", over=["tt_table"], touch=True),
    Node("obj", show=["rally_rabbit_wait"], opacity=0),
    Node("action_", show=["rally_rabbit_hit"], opacity=0),
    Node("ball", show=["ball"]),
    Node("net", show=["rally_net"]),
], checks=[
    Check("start", ["ball", "net"]),
    Check("rally", ["obj", "ball", "net"]),
    Check("hit", ["action_", "net"]),
])

VIEW = View("TableTennis", (640, 736), [FRONT])
