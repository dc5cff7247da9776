"""Where the rally's last ball goes: down the wall under the table, onto
the switch there. Its plate shows what it works, the front wall's
shutters drawn apart and the recess's bar lifted, each with a lamp; the
ball ("ball") falls across the frame and the picture "obj" shows it
sitting on the pressed lever, both lamps alight.
"""
from ..corners import table_tennis as T
from . import Camera, Check, Node, Side, View

SX, SY, SZ = T.SWITCH
# Crouched under the table's edge, the switch in the middle.
CAMERA = Camera("left", location=(SX, SY - 0.55, SZ + 0.08), target=(SX, SY, SZ + 0.02), lens=40)

FRONT = Side("front", 0, camera=CAMERA, backdrop=["tt_table", "switch_off"], nodes=[
    Node("obj", show=["switch_on"], hide=["switch_off"], visible=False),
    Node("ball", show=["switch_ball"]),
], checks=[
    Check("falling", ["ball"]),
    Check("landed", ["obj"]),
])

VIEW = View("TableTennisInput", (640, 736), [FRONT])
