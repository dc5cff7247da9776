"""The bowl on top of the shelf, seen from above: the first arcade coin
lying in it ("item"), with a sparkle over it ("particle") until it is
taken."""
from . import Camera, Check, Node, Side, View
from ..corners import bowl_shelf as B

BX, BY = B.BOWL_XY
# Standing before the shelf and looking down into the bowl; the panels and
# the plaques are under the top board, out of sight.
CAMERA = Camera("left", location=(BX, BY - 0.3, B.BOWL_Z + 0.4), target=(BX, BY + 0.02, B.BOWL_Z + 0.04), lens=50)
SPARKLE = "coin_sparkle.plist"

FRONT = Side("front", 0, camera=CAMERA, backdrop=["shelf"], nodes=[
    Node("item", show=["bowl_coin"], touch=True),
    Node("particle", over=["bowl_coin"], emitter=SPARKLE),
], checks=[
    Check("start", ["item"]),
    Check("taken", []),
])

VIEW = View("Bowl", (640, 736), [FRONT])
