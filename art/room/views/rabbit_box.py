"""The parcel's delivery slip, close, in the courier's paws: the courier's
mark, the address, and a box ruled in red for the receiver's seal. "obj"
is the seal's print in that box, the moon character in a ring, as the
HANKO's face carves it; it starts transparent and shows once stamped."""
from . import Camera, Check, Node, Side, View

CAMERA = Camera("left", location=(0.645, 1.565, 1.235), target=(0.645, 1.735, 1.225), lens=50)

FRONT = Side("front", 0, camera=CAMERA, backdrop=["courier", "courier_parcel"], nodes=[
    Node("obj", show=["parcel_stamp"], touch=True, opacity=0),
], checks=[
    Check("start", []),
    Check("stamped", ["obj"]),
])

VIEW = View("RabbitBox", (640, 736), [FRONT])
