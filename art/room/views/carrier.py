"""The truck's cargo box, close: the carrier, its lid shut under the brass
plate with the two marked buttons, which open the lock's own close-up.
Opened, its lid stands up behind and the chopsticks lie inside; after the
first escape the little bonus rabbit sits on the board by the truck's tail.
"""
from . import Camera, Check, Node, Side, View

# Before the cargo box and a little above, its buttons large enough to read;
# the board's front edge is the picture's foot.
CAMERA = Camera("left", location=(1.22, 1.38, 1.6), target=(1.22, 1.89, 1.377), lens=40)

FRONT = Side("front", 0, camera=CAMERA, backdrop=["truck", "carrier_shut"], nodes=[
    Node("open", show=["carrier_open"], hide=["carrier_shut"], visible=False),
    Node("input", over=["truck/carrier plate"], touch=True),
    Node("item", show=["carrier_chopsticks"], after=["open"], touch=True, visible=False),
    Node("bonus", show=["track_bonus"], touch=True, visible=False),
], checks=[
    Check("start", ["input"]),
    Check("opened", ["open", "item"]),
    Check("emptied", ["open"]),
    Check("cleared", ["input", "bonus"]),
    Check("cleared_open", ["open", "bonus"]),
])

VIEW = View("Carrier", (640, 736), [FRONT])
