"""The small door of the cupboard under the steamer, close: four counters
side by side, numbered one to four like the steamer's tiers, each a
channel that holds up to four buns.

Each counter "1" to "4" is a touch panel over its channel; its marks "1"
to "4" are its buns, bottom up, which the code shows for the count.
"""
from ..corners.meat_bun import TIERS, door_bun
from . import Camera, Check, Node, Side, View

# Level with the door, which sits high on the cupboard: the roped box on
# the floor before it, whose lid changes in play, stays below the picture.
CAMERA = Camera("back", location=(-0.75, 1.08, 0.5), target=(-0.75, 1.58, 0.5), lens=50)
ANSWER = TIERS

FRONT = Side("front", 0, camera=CAMERA, backdrop=["cabinet", "bun_corner"], nodes=[
    Node(str(k), over=[f"bun_corner/counter {k}"], touch=True, children=[
        Node(str(j), show=[door_bun(k, j)], visible=False) for j in range(1, 5)
    ]) for k in range(1, 5)
], checks=[
    Check("start", []),
    Check("answer", [f"{k}/{j}" for k, count in enumerate(ANSWER, start=1) for j in range(1, count + 1)]),
])

VIEW = View("SmallDoorInput", (640, 736), [FRONT])
