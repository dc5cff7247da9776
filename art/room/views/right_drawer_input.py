"""The right lock of the bowl shelf, close: the plaque on the back board of
the shelf's upper compartment, over the panel on the fan's side, with six
rain dolls on pins under a strip of eaves.

Each doll is a button "1" to "6" grown round it to a finger's size,
holding the doll's picture "obj", rendered head-on and centred, which the
code turns upside down and back.
"""
from ..corners.toggle_locks import INPUTS, shelf_doll
from . import Camera, Check, Placed, Side, Sprite, View

# Square on to the plaque from just before the shelf, as for the left lock.
CAMERA = Camera("left", location=(0.25, 1.5, 0.72), target=(0.25, 2.0, 0.72), lens=42)
DOLL = "rightDrawerInput_doll.png"

FRONT = Side("front", 0, camera=CAMERA, backdrop=["shelf"], nodes=[
    Placed(str(k), DOLL, shelf_doll(k), tag=k, cell=True, touch=True, picture="obj") for k in INPUTS
], checks=[
    Check("start", [str(k) for k in INPUTS]),
])

VIEW = View("RightDrawerInput", (640, 736), [FRONT], sprites=[Sprite(DOLL, "left", "rain_doll", 120)])
