"""The veranda, from just inside the open shutters: the eaves with their
six rain dolls along the top, the moon low over the garden with its two
small pounding rabbits, the offering stand and the sandals on the boards,
and, as the play goes on, the rabbits come out to gaze at the moon and the
princess with her shamisen.

The rain dolls are the right drawer's clue: read left to right, the
upside-down ones are the figures to turn. "sanpou" stays tappable while
transparent, over the stand it stands for; "hand" is drawn over the
princess and takes no taps, so that a tap on her shamisen opens her view.
"""
from . import Camera, Check, Node, Placed, Side, Sprite, View

CAMERA = Camera("front", location=(1.05, 1.05, 1.35), target=(1.1, 4.0, 1.0), lens=21)
SMALL_RABBITS = [Placed("1", "moon_rabbit2 2.png", "moon_rabbit_1"), Placed("2", "moon_rabbit2 2.png", "moon_rabbit_2")]
# The small rabbits' two poses, shared with the far moon of the rabbits' view.
SMALL_SPRITES = [Sprite("moon_rabbit1 2.png", "front", "moon_pose_down", 64, whole=True),
                 Sprite("moon_rabbit2 2.png", "front", "moon_pose_up", 64, whole=True)]
RABBITS = ["moon/1", "moon/2"]

FRONT = Side("front", 0, camera=CAMERA, backdrop=["shutters_open", "eaves", "moon", "stand_empty"], nodes=[
    Node("kaguya", show=["veranda_princess"], touch=True, visible=False),
    Node("hand", show=["veranda_shamisen"], after=["kaguya"], visible=False),
    Node("sanpou", show=["stand_full"], hide=["stand_empty"], over=["stand_empty"], touch=True, opacity=0),
    # Out only once the mochi is on the stand, so drawn over it (and cut
    # where the stand hides them): a tap on a rabbit reaches the rabbits.
    Node("rabbit", show=["moon_gazers"], after=["sanpou"], touch=True, visible=False),
    Node("obj", over=["base/geta"], touch=True),
    Node("moon", over=["moon/moon"], touch=True, children=SMALL_RABBITS),
], checks=[
    Check("rally", RABBITS),
    Check("mochi", ["rabbit", "sanpou", *RABBITS]),
    Check("released", ["rabbit", "sanpou", "kaguya", "hand", *RABBITS]),
    Check("cleared", ["sanpou", "kaguya", *RABBITS]),
])

VIEW = View("RimSide", (640, 736), [FRONT], sprites=SMALL_SPRITES)
