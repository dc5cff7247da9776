"""The bar across the cones, close: its two iron brackets on the recess's
jambs, each held by a big cross-headed screw, tagged 1 (left) and 2
(right), each its own picture, which the screwdriver takes out. The cones
and the princess behind them stay in the backdrop."""
from ..corners.recess import SCREWS
from . import Camera, Check, Node, Side, View

CAMERA = Camera("left", location=(1.075, 1.06, 0.6), target=(1.075, 1.8, 0.47), lens=30)
LEFT, RIGHT = SCREWS

FRONT = Side("front", 0, camera=CAMERA, backdrop=["recess_open", "recess_princess", "cones"], nodes=[
    Node("screw1", show=[LEFT], tag=1, touch=True),
    Node("screw2", show=[RIGHT], tag=2, touch=True),
], checks=[
    Check("screwed", ["screw1", "screw2"]),
    Check("one_out", ["screw2"]),
])

VIEW = View("Corn", (640, 736), [FRONT])
