"""The sushi board, close: six pieces in a row, each fish draped over its
rice. The fish are the tap spots "1" to "6", left to right. Each has a
picture tagged with its number, hidden at first, of that fish lifted and
what it hid: a dab of wasabi or plain rice. A shown picture takes the tap
that puts its fish back. "bonus" is the little rabbit peeking over the
board, shown only after the first escape.
"""
from ..corners.low_table import FISH_PARTS, PIECES
from . import Camera, Check, Node, Side, View

# Kneeling before the board, looking down on it: the pieces wide enough
# apart for a finger each, and the tops of their rice in plain sight.
CAMERA = Camera("front", location=(-0.12, 0.38, 0.92), target=(-0.12, 0.73, 0.36), lens=40)

PIECE_NUMBERS = range(1, PIECES + 1)

FRONT = Side("front", 0, camera=CAMERA, backdrop=["tv_corner", *FISH_PARTS], nodes=[
    *[Node(str(i), over=[f"sushi_fish_{i}"], touch=True) for i in PIECE_NUMBERS],
    # Drawn over the spots, so that a lifted fish takes the tap that puts it back.
    *[Node(f"lifted{i}", show=[f"sushi_lift_{i}"], hide=[f"sushi_fish_{i}"], tag=i, touch=True, visible=False)
      for i in PIECE_NUMBERS],
    Node("bonus", show=["sushi_bonus"], touch=True, visible=False),
], checks=[
    Check("start", []),
    *[Check(f"lifted{i}", [f"lifted{i}"]) for i in PIECE_NUMBERS],
    Check("cleared", ["bonus"]),
])

VIEW = View("Sushi", (640, 736), [FRONT])
