"""The right wall's five pairs of sliding panels, close, and what lies
behind them: the short passage, the princess's door with its keypad and,
through the door once it is open, her room.

Each panel is a picture of its own that the code slides by its own width:
the left ones are named "1" to "5", outermost first, the right ones are
tagged 1 to 5. Each pair is narrower than the one before, so the strip of
every pair by its meeting edge, with its pattern, stays in sight once they
have all slid apart. "obj", over the whole opening, takes every tap.
Behind them: "open" the door swung open (transparent until it is),
"door" the blind of her room raised, "sanpou" the branch on the stand and
"kaguya" the princess.
"""
from ..corners.princess_room import BOX_CELLS, KEYS, PANELS
from . import Camera, Check, Node, Side, View

# Standing back from the panels, eyes level with their middle, framed on
# the opening with the wall beside it, where the outermost pair slides.
CAMERA = Camera("right", location=(-0.3, 0.72, 0.98), target=(-0.3, 2.0, 0.98), lens=30)
INNER_ROOM = ["princess_blind_up", "princess_box", "princess_box_lid", *BOX_CELLS, "princess_dais", "dumplings",
              "dog_cushion"]

# Deepest first, so that each pair is drawn over the ones behind it.
PANEL_NODES = [Node(str(k) if s == "left" else f"r{k}", show=[part], tag=None if s == "left" else k, slides=True)
               for k, s, part in sorted(PANELS, key=lambda p: -p[0])]
PANEL_NAMES = [n.name for n in PANEL_NODES]

FRONT = Side("front", 0, camera=CAMERA,
             backdrop=["princess_room", "princess_door", *KEYS, "princess_blind", "branch_stand", "alcove", "sliding_door",
                       "window"],
             nodes=[
    Node("open", show=["princess_door_open"], hide=["princess_door", *KEYS], opacity=0),
    Node("door", show=INNER_ROOM, hide=["princess_blind"], after=["open"], visible=False),
    Node("sanpou", show=["branch_on_stand"], after=["open"], visible=False),
    Node("kaguya", show=["princess"], after=["open", "door"], visible=False),
    *PANEL_NODES,
    Node("obj", over=["fusuma"], touch=True),
], checks=[
    Check("start", PANEL_NAMES),
    Check("slid", []),
    Check("opened", ["open"]),
    Check("revealed", ["open", "door", "sanpou", "kaguya"]),
])

VIEW = View("FusumaKaguya", (640, 736), [FRONT])
