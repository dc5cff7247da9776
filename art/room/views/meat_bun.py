"""The steamer on the cupboard, close. The whole view is the tap spot:
each tap lifts the lid and the tiers above the next tier, from the bottom
tier up, so that the pictures "1" to "4" each show one tier open on top,
its numeral on its front and its buns inside; a fifth tap puts the
steamer together again.
"""
from ..corners.meat_bun import CUSHION_PARTS
from . import Camera, Check, Node, Side, View

# Standing over the cupboard, looking down into the steamer: the small door
# below it, whose buns change in play, stays under the picture.
CAMERA = Camera("back", location=(-0.75, 1.25, 1.45), target=(-0.75, 1.79, 0.88), lens=50)

FRONT = Side("front", 0, camera=CAMERA, backdrop=["bun_cupboard", "small_door_shut", "steamer", "roped_box", "lid_roped",
                                                  *CUSHION_PARTS, "exit_door"], nodes=[
    Node(str(k), show=[f"steamer_open_{k}"], hide=["steamer"], visible=False) for k in range(1, 5)
], checks=[
    Check("start", []),
    *[Check(f"tier{k}", [str(k)]) for k in range(1, 5)],
])

VIEW = View("MeatBun", (640, 736), [FRONT])
