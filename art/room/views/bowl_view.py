"""The bowl shelf, square on: the bowl on top ("bowl"), the target on the
wall above it ("obj", read only through the binoculars), the two lock
plaques in the upper compartment ("input1" over the left panel, "input2"
over the right), and the lower compartment with the seal ("1") and the fan
("2") behind its two sliding panels.

The panels are pictures the code moves by number: shut, the panel tagged
1 stands from x 320 to 597 and slides left to 43, behind the panel tagged
2, which stands from 43 to 320 and slides right to 597, in front; both
stand on the picture's bottom edge. The camera and the panels' sizes come
from corners/bowl_shelf.py, which works them out so that the model puts
the panels exactly there.
"""
from ..corners import bowl_shelf as B
from ..corners.toggle_locks import SHELF_FACES
from . import Camera, Check, Node, Side, View

CAMERA = Camera("left", **B.CAMERA)
SEAM, WIDTH = 320, B.PANEL_POINTS
# The panels' tops: their height in points, and the top of the frame,
# which the camera looks down on a little.
TOP = round(B.PANEL_H * B.PANEL_POINTS / B.FRONT_W) + 6
PANELS = ["panel1", "panel2"]

FRONT = Side("front", 0, camera=CAMERA, backdrop=["shelf", *SHELF_FACES], nodes=[
    Node("obj", over=["base/target"], touch=True),
    Node("bowl", over=["shelf/bowl"], touch=True),
    Node("input1", over=["shelf/lock plaque left"], touch=True),
    Node("input2", over=["shelf/lock plaque right"], touch=True),
    Node("1", show=["seal"], touch=True),
    Node("2", show=["fan"], touch=True),
    Node("panel1", show=["panel1_shut"], slides=True, touch=True, tag=1, frame=(SEAM, 0, SEAM + WIDTH, TOP)),
    Node("panel2", show=["panel2_shut"], slides=True, touch=True, tag=2, frame=(SEAM - WIDTH, 0, SEAM, TOP), anchor=(1, 0)),
], checks=[
    Check("start", ["1", "2", *PANELS]),
    Check("open", ["1", "2"]),
])

VIEW = View("BowlView", (640, 736), [FRONT])
