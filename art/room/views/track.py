"""The track on the left wall, close: the toy truck on its rails, its cargo
box the carrier, and, once the laptop has ordered the parcel, the rabbit
courier before the cab holding the parcel out.

The room opens this close-up from the truck, so the truck and its shut
carrier are its backdrop. "open" is the carrier drawn open; while the
carrier is shut it stays tappable at opacity 0 over the cargo box it
stands for. "box", the parcel, is drawn over the courier and takes no
taps, so that a tap on the parcel reaches the courier.
"""
from . import Camera, Check, Node, Side, View

# Before the board, a little above it: the board's front edge is the
# picture's foot, so nothing of the recess beneath shows; the slip pinned
# at the far end and the bonus rabbit by the truck's tail stay outside.
CAMERA = Camera("left", location=(0.92, 1.25, 1.72), target=(0.92, 1.9, 1.534), lens=33)

FRONT = Side("front", 0, camera=CAMERA, backdrop=["truck", "carrier_shut"], nodes=[
    Node("open", show=["carrier_open"], hide=["carrier_shut"], over=["carrier_open", "truck/carrier"], touch=True, opacity=0),
    Node("rabbit", show=["courier"], touch=True, visible=False),
    Node("box", show=["courier_parcel"], after=["rabbit"], visible=False),
], checks=[
    Check("start", []),
    Check("delivery", ["rabbit", "box"]),
    Check("signed", ["rabbit"]),
    Check("opened", ["open", "rabbit"]),
    Check("cleared", ["open"]),
])

VIEW = View("Track", (640, 736), [FRONT])
