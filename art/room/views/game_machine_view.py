"""The arcade cabinet, close, from the cushion before it: the machine with
its coin slots and prize tray, and in its base the two sliding doors over
the compartments where the button box's shapes hide.

"game" (the machine above the doors) opens the machine's own close-up and
"obj" (the cushion) its zoomed picture. "game1" and "game2" are a coin in
each slot with its lamp lit, "1" and "2" the two prizes in the tray. The
doors are pictures the code slides by their own width and finds by tag:
door 1 (tag 1, anchored at its right edge) to the right behind door 2,
door 2 (tag 2) to the left over door 1, so each leaves its compartment
open.
"""
from ..corners.back import HIDDEN_SHAPES
from ..corners.front import SHAPES
from . import Camera, Check, Node, Side, View

# Kneeling on the cushion, eyes at the deck, the whole base in sight and,
# to the right, the cupboard; the roped box before it stays out of frame.
CAMERA = Camera("back", location=(-1.45, 0.32, 1.02), target=(-1.45, 1.5, 0.42), lens=35)
DOORS = ["door1", "door2"]

FRONT = Side("front", 0, camera=CAMERA, backdrop=["cabinet", "bun_corner"], nodes=[
    Node("obj", over=["base/arcade cushion"], touch=True),
    Node("door1", show=["drawer1_shut"], slides=True, tag=1, touch=True, anchor=(1, 0)),
    Node("door2", show=["drawer2_shut"], slides=True, tag=2, touch=True),
    Node("game", over=["cabinet/cabinet screen", "cabinet/control deck", "cabinet/coin slot rim"], touch=True),
    Node("game1", show=["coin1_in", "coin1_lit"], visible=False),
    Node("game2", show=["coin2_in", "coin2_lit"], visible=False),
    Node("1", show=["prize_ink"], visible=False),
    Node("2", show=["prize_binoculars"], visible=False),
], checks=[
    Check("start", DOORS),
    Check("coins", [*DOORS, "game1", "game2"]),
    Check("prizes", [*DOORS, "1", "2"]),
    Check("open", []),
])

# The shapes behind each door, as the button box numbers its buttons.
VIEW = View("GameMachineView", (640, 736), [FRONT],
            facts={"BoxInput": [[SHAPES.index(s) + 1 for s in behind] for behind in HIDDEN_SHAPES]})
