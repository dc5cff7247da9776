"""The lock on the lid of the meat-bun box, close: six small paper lanterns
in a row on the lid, the rope cut and the cloth let down over the box's
front, as the lock is once it can be reached.

Each lantern "1" to "6" is the picture of it lit, over the dark lantern
the lid always carries; the code makes a lantern put out transparent, and
it still takes the tap that lights it again.
"""
from ..corners.toggle_locks import INPUTS, box_lantern_lit
from . import Camera, Check, Node, Side, View

# Kneeling before the box and looking down on its lid, the lanterns high
# across the picture and the cloth below them; the small door behind,
# whose buns change in play, stays above the picture. The exit door's foot
# shows in a corner, shut, as the room always shows it.
CAMERA = Camera("back", location=(-0.72, 0.79, 0.53), target=(-0.72, 1.29, 0.1), lens=50)

FRONT = Side("front", 0, camera=CAMERA, backdrop=["bun_corner", "roped_box", "lid_shut", "cloth_down", "exit_door"], nodes=[
    Node(str(k), show=[box_lantern_lit(k)], touch=True, opacity=0, tag=k) for k in INPUTS
], checks=[
    Check("start", []),
    Check("answer", ["2", "5"]),
])

VIEW = View("BoxMeatBunInput", (640, 736), [FRONT])
