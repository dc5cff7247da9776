"""The bowl of soba in the drawer, from straight above. "obj" is the bowl
eaten down to its last strands, which lie as the digits of the princess's
keypad; transparent but tappable until the chopsticks are used, and then
drawn. Its tag is the number the strands spell, for the check that it is
the keypad's code. "bonus" is the little rabbit hiding beside the bowl."""
from ..corners.alcove import SOBA_DIGITS
from . import Camera, Check, Node, Side, View

CAMERA = Camera("right", location=(1.02, 1.84, 0.76), target=(1.02, 2.12, 0.27), lens=48)

FRONT = Side("front", 0, camera=CAMERA, backdrop=["alcove", "alcove_drawer_out", "soba_bowl", "soba_full"], nodes=[
    Node("obj", show=["soba_left"], hide=["soba_full"], touch=True, opacity=0, tag=int(SOBA_DIGITS)),
    Node("bonus", show=["alcove_bonus"], touch=True, visible=False),
], checks=[
    Check("eaten", ["obj"]),
    Check("cleared", ["obj", "bonus"]),
])

VIEW = View("Soba", (640, 736), [FRONT])
