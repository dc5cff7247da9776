"""The roped box and the cushions before it, close, from above.

"obj" is the rope: a tap spot over the roped lid before the cut, and the
picture of the lid without it, the cloth let down over the box's front,
after. "input" is the lantern lock on the lid, offered once the rope is
cut; "open" the lid standing open (transparent and tappable after the
first escape, when the code shuts it), with the screwdriver ("item") or,
after the first escape, a little rabbit ("bonus") in the box. The four
cushions, tagged 1 to 4, each lift to the picture of the same number: the
cushion turned up on its edge and the character it hid.
"""
from ..corners.meat_bun import CUSHION_PARTS, cushion_part
from . import Camera, Check, Node, Side, View

# Kneeling before the cushions and looking down on them and the box; the
# small door behind the box, whose buns change in play, stays above the
# picture.
CAMERA = Camera("back", location=(-0.72, 0.62, 0.98), target=(-0.72, 1.18, 0.05), lens=46)

FRONT = Side("front", 0, camera=CAMERA, backdrop=["bun_corner", "roped_box", "lid_roped", *CUSHION_PARTS, "exit_door"], nodes=[
    *[Node(f"cushion{i}", over=[cushion_part(i)], touch=True, tag=i) for i in range(1, 5)],
    *[Node(str(i), show=[cushion_part(i, lifted=True)], hide=[cushion_part(i)], touch=True, visible=False)
      for i in range(1, 5)],
    Node("obj", show=["lid_shut", "cloth_down"], hide=["lid_roped"], touch=True, opacity=0),
    Node("open", show=["lid_open"], hide=["lid_shut"], after=["obj"], touch=True, visible=False, opacity=0),
    Node("item", show=["bun_driver"], after=["obj", "open"], touch=True, visible=False),
    Node("bonus", show=["bun_box_bonus"], after=["obj", "open"], touch=True, visible=False),
    Node("input", over=["lid_shut"], touch=True, visible=False),
], checks=[
    Check("start", []),
    *[Check(f"lifted{i}", [str(i)]) for i in range(1, 5)],
    Check("cut", ["obj", "input"]),
    Check("open", ["obj", "open", "item"]),
    Check("cleared", ["obj", "open", "bonus"]),
])

VIEW = View("BoxMeatBun", (640, 736), [FRONT])
