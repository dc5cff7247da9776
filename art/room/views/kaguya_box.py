"""The princess behind her box, with the blind raised: on the box's front
the four cells under the dog, the cushion, the rabbit and the sandals,
and on the tiered stand to its left the pyramid of dumplings she was
offered, white, dark and red: the drawer lock's answer. The pyramid is
part of the backdrop, so it stays when she has gone.

The cells "1" to "4" are the lock's shared icon pictures, which the code
switches to copy the lock; "input", over them and the pictures above
them, opens the lock. "open" is the box with its lid off, "item" the bow
in it, "kaguya" the princess, who goes when tapped.
"""
from ..corners.princess_room import BOX_CELLS, DUMPLING_NAMES, DUMPLINGS
from ..kit.emblems import BOX_ICON_FILES
from . import Camera, Check, Clue, Node, Placed, Side, View
from .kaguya_box_input import VIEW as LOCK

# Kneeling before the blind's line, a little left of the box, so that the
# dumplings' stand and the box both face the camera.
CAMERA = Camera("right", location=(-0.45, 2.42, 0.78), target=(-0.45, 3.5, 0.42), lens=26)
CELLS = [str(k) for k in range(1, 5)]

FRONT = Side("front", 0, camera=CAMERA,
             backdrop=["princess_room", "princess_blind_up", "princess_box", "princess_box_lid", "princess_dais", "dumplings",
                       "dog_cushion"],
             nodes=[
    *[Placed(name, BOX_ICON_FILES[0], cell, tag=0) for name, cell in zip(CELLS, BOX_CELLS)],
    Node("open", show=["princess_box_open"], hide=["princess_box_lid"], visible=False),
    Node("kaguya", show=["princess"], touch=True),
    Node("item", show=["yumi"], after=["open"], touch=True, visible=False),
    Node("input", over=[*BOX_CELLS, "princess_box/box picture"], touch=True),
], checks=[
    Check("start", ["kaguya", "input", *CELLS]),
    Check("opened", ["open", "item", "kaguya", *CELLS]),
    Check("released", ["open", *CELLS]),
], clues=[
    Clue("drawer", [list(row) for row in DUMPLINGS], [f"dumplings/{name}" for row in DUMPLING_NAMES for name in row]),
])

VIEW = View("KaguyaBox", (640, 736), [FRONT], sprites=LOCK.sprites)
