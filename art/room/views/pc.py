"""The laptop, close: the rabbit asleep on its lid, which stays shut while
the rabbit is there. Lifted ("open", transparent while shut and still the
way to lift it), the screen shows the lock's three dials, and the code
writes their digits into "1" to "3"; once the lock is open the screen
lights with the shop's card ("display").
"""
from ..kit.arrows import FLETCHINGS
from . import Camera, Check, Node, Side, View

# Seated before the laptop, a little above it; narrow enough that the
# button box beside it, whose lid opens in play, stays out of the picture.
CAMERA = Camera("front", location=(-1.42, 0.6, 1.15), target=(-1.42, 1.7, 0.965), lens=80)

FRONT = Side("front", 0, camera=CAMERA, backdrop=["desk", "box_shut", "drawer_shut", "laptop_shut"], nodes=[
    Node("open", show=["laptop_open", "screen_lock"], hide=["laptop_shut"], touch=True, opacity=0),
    Node("display", show=["screen_shop"], after=["open"], visible=False),
    *[Node(str(k), over=[f"screen_lock/dial window {kind}"], kind="button", title="", font_size=34,
           text_color=(250, 240, 215)) for k, kind in enumerate(FLETCHINGS, start=1)],
    Node("rabbit", show=["desk_rabbit"]),
], checks=[
    Check("start", ["rabbit"]),
    Check("open", ["open"]),
    Check("solved", ["open", "display"]),
])

VIEW = View("Pc", (640, 736), [FRONT])
