"""The courier's cargo box on the toy truck, close: its lock is two ivory
buttons on a brass plate, "1" stamped with the crescent moon and "2" with
the maple leaf, the marks the two rabbits on the moon wear.

The code gives button k the tag k - 1 and listens to the order of the
last presses, so a press shows only the engine's own highlight.
"""
from . import Camera, Check, Node, Side, View

# Face to face with the cargo box on its shelf, the plate in the middle;
# the truck's cab and the delivery slip beside it stay out of the picture.
CAMERA = Camera("left", location=(1.12, 1.31, 1.3), target=(1.12, 1.81, 1.29), lens=50)

FRONT = Side("front", 0, camera=CAMERA, backdrop=["truck", "carrier_shut"], nodes=[
    Node(str(k), over=[f"truck/carrier button {k}"], touch=True, kind="button") for k in (1, 2)
], checks=[
    Check("start", []),
])

VIEW = View("CarrierInput", (640, 736), [FRONT])
