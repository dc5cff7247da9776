"""Out on the veranda behind the six moon-gazing rabbits: each holds a
lantern on a pole, and two of them, the second and the fifth, are lit;
the others hang folded and dark. The meat-bun box's six lamps open to the
same two. Above them the far moon, where the two small rabbits pound on,
opens close through the binoculars.
"""
from . import Camera, Check, Node, Side, View
from .rim_side import SMALL_RABBITS, SMALL_SPRITES

CAMERA = Camera("front", location=(0.74, 2.3, 0.7), target=(0.74, 3.3, 0.66), lens=23)

FRONT = Side("front", 0, camera=CAMERA, backdrop=["shutters_open", "eaves", "moon", "moon_gazers", "stand_full"], nodes=[
    Node("obj", over=["moon/moon"], touch=True, children=SMALL_RABBITS),
], checks=[
    Check("start", ["obj/1", "obj/2"]),
])

VIEW = View("Rabbits", (640, 736), [FRONT], sprites=SMALL_SPRITES)
