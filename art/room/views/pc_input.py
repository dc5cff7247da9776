"""The laptop's lock, on its screen: three dials, each a window for its
digit under a card bearing one fletching of the arrows in the far-off
target. The code writes each dial's digit as its title. Once the lock is
open the shop's card ("obj") and its order button ("btn") light below.
"""
from ..kit.arrows import FLETCHINGS
from . import Camera, Check, Node, Side, View

# Square on to the open screen, which fills the width.
CAMERA = Camera("front", location=(-1.36, 1.37, 0.965), target=(-1.36, 1.82, 0.985), lens=40)

FRONT = Side("front", 0, camera=CAMERA,
             backdrop=["desk", "box_shut", "drawer_shut", "laptop_open", "screen_lock"], nodes=[
    *[Node(str(k), over=[f"screen_lock/dial window {kind}"], touch=True, kind="button", title="0", font_size=80,
           text_color=(250, 240, 215)) for k, kind in enumerate(FLETCHINGS, start=1)],
    Node("obj", show=["screen_shop"], kind="button", visible=False),
    Node("btn", show=["screen_order"], kind="button", touch=True, visible=False),
], checks=[
    Check("start", []),
    Check("solved", ["obj", "btn"]),
])

VIEW = View("PcInput", (640, 736), [FRONT])
