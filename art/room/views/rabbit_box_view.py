"""The rabbit courier on the track, close, in its cap with its satchel,
holding out the parcel the laptop ordered; the truck's cab behind it.
"obj" is the parcel, which opens its delivery slip."""
from . import Camera, Check, Node, Side, View

# Eye to eye with the courier, the board's front edge at the picture's foot.
CAMERA = Camera("left", location=(0.69, 1.4, 1.36), target=(0.665, 1.85, 1.276), lens=55)

FRONT = Side("front", 0, camera=CAMERA, backdrop=["truck", "carrier_shut", "courier"], nodes=[
    Node("obj", show=["courier_parcel"], touch=True),
], checks=[
    Check("start", ["obj"]),
    Check("signed", []),
])

VIEW = View("RabbitBoxView", (640, 736), [FRONT])
