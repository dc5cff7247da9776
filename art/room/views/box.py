"""The button box on the desk, close: the lacquer box whose five buttons
are its lock ("input", which opens the buttons' own close-up), its lid
("open", transparent while shut and still the way to lift it) and, inside
on the velvet, the carrot ("item").
"""
from . import Camera, Check, Node, Side, View

# Seated at the desk, a little higher than for the buttons alone, to see
# into the box once its lid is up; tight enough that the laptop beside it
# stays out of the picture.
CAMERA = Camera("front", location=(-0.92, 1.3, 1.2), target=(-0.94, 1.8, 0.83), lens=62)

FRONT = Side("front", 0, camera=CAMERA, backdrop=["desk", "box_shut", "drawer_shut", "laptop_shut"], nodes=[
    Node("input", over=["desk/button "], touch=True),
    Node("open", show=["box_open"], hide=["box_shut"], touch=True, opacity=0),
    Node("item", show=["box_carrot"], after=["open"], touch=True, visible=False),
], checks=[
    Check("start", []),
    Check("open", ["open", "item"]),
])

VIEW = View("Box", (640, 736), [FRONT])
