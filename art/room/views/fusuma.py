"""The bottle lock, close: five sake bottles on the mats before the back
wall's paper screens, each glazed a colour with that colour's pattern on
its label, and behind the screens the racket hung in the closet.

The bottles "1" to "5" are shared pictures placed by number: the code
stands each at y 218 and lifts it to 318, and swaps their pictures, which
the room shows too. The screens "left" and "right" are pictures the code
slides: a crack apart while "obj" is held, most of their width apart once
the lock is open. The wall beside the opening is drawn over them again
("pocket_left", "pocket_right"), so that they slide into it. The racket
("item") hangs beneath the screens, seen through the crack; "obj" covers
it until the lock opens and the code hides "obj".
"""
from ..corners.back import BOTTLE_SPRITE, START_ORDER
from . import Camera, Check, Node, Placed, Side, Sprite, View

# Kneeling on the mats in front of the bottles, eyes low and level, so that
# the screens' verticals stay upright and slide straight; the door to the
# left stays out of the picture, the jambs of the screens' opening in.
CAMERA = Camera("back", location=(1.2, 0.5, 0.3), target=(1.2, 2.0, 0.3), lens=38)
BASE_Y = 218
START_TAGS = (3, 1, 0, 2, 4)   # the colours of the bottles at the start
BOTTLES = [Placed(str(i), f"fusuma_bottle{number}.png", f"bottle_slot_{i}", tag=tag, touch=True, bottom=BASE_Y)
           for i, (number, tag) in enumerate(zip(START_ORDER, START_TAGS), start=1)]
BOTTLE_NODES = [b.name for b in BOTTLES]
# The bottles' pictures, shared with the room.
BOTTLE_SPRITES = [Sprite(f"fusuma_bottle{n}.png", "back", f"bottle_{n}", BOTTLE_SPRITE) for n in range(1, 6)]
POCKETS = ["pocket_left", "pocket_right"]

FRONT = Side("front", 0, camera=CAMERA, backdrop=[], nodes=[
    Node("item", show=["racket"], touch=True, visible=False),
    # Each screen's picture holds the screen alone, not the shade it casts
    # into the closet or on the other screen: parted a crack, they show the
    # closet between them.
    Node("left", show=["screen_left_shut"], slides=True),
    Node("right", show=["screen_right_shut"], slides=True),
    Node("pocket_left", over=["screen_pockets/pocket left"], patch=True),
    Node("pocket_right", over=["screen_pockets/pocket right"], patch=True),
    Node("obj", over=["screens_shut"], touch=True),
    *BOTTLES,
], checks=[
    Check("start", ["left", "right", *POCKETS, *BOTTLE_NODES]),
    Check("open", ["item", *POCKETS, *BOTTLE_NODES]),
])

VIEW = View("Fusuma", (640, 736), [FRONT], sprites=BOTTLE_SPRITES)
