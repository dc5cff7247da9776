"""The low table, close: the sushi board before the old television. The
board ("obj") opens the sushi's close-up and the set ("liquor") its own;
both are panels over what the backdrop draws, since nothing here changes.
"""
from ..corners.low_table import FISH_PARTS
from . import Camera, Check, Node, Side, View

# Kneeling at the table's right front, looking down and across it: the
# board and the set fill the frame, while the desk on the left and the
# shutters on the right, which change in play, stay out of it.
CAMERA = Camera("front", location=(0.1, -0.6, 1.05), target=(-0.36, 1.25, 0.42), lens=56)

FRONT = Side("front", 0, camera=CAMERA, backdrop=["tv_corner", *FISH_PARTS], nodes=[
    Node("liquor", over=["tv_corner/tv"], touch=True),
    Node("obj", over=["tv_corner/sushi board", *FISH_PARTS], touch=True),
], checks=[
    Check("start", []),
])

VIEW = View("Table", (640, 736), [FRONT])
