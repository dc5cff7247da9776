"""The keypad on the princess's door, behind the right wall's sliding
panels: nine ivory keys whose digits are drawn in round strokes, like the
noodles left in the soba bowl, under a dark window where the code writes
the digits typed.

Each key is a picture of its own ("1" to "9", rows of three from the top
left); "label" is the text the code writes into.
"""
from ..corners.princess_room import KEYS
from . import Camera, Check, Node, Side, View

# Standing at the panels' opening, eyes level with the keypad, close
# enough that the keys fill the picture.
CAMERA = Camera("right", location=(-0.08, 1.95, 1.065), target=(-0.08, 2.33, 1.06), lens=64)

FRONT = Side("front", 0, camera=CAMERA, backdrop=["princess_room", "princess_door"], nodes=[
    Node("label", over=["princess_door/keypad display"], kind="text", font_size=72, text_color=(255, 196, 110)),
    *[Node(str(k), show=[key], touch=True) for k, key in enumerate(KEYS, start=1)],
], checks=[
    Check("start", [str(k) for k in range(1, 10)]),
])

VIEW = View("KaguyaDoorInput", (640, 736), [FRONT])
