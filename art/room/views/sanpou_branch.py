"""The offering stand in the princess's room, seen from above: "obj" is
the jewelled branch standing on its tray, transparent until it is placed
and tappable all the while over the stand it stands on."""
from . import Camera, Check, Node, Side, View

# Inside her door, looking down on the tray, the threshold behind out of
# the picture.
CAMERA = Camera("right", location=(-0.3, 2.47, 0.9), target=(-0.3, 3.0, 0.35), lens=34)

FRONT = Side("front", 0, camera=CAMERA, backdrop=["princess_room", "princess_blind", "branch_stand"], nodes=[
    Node("obj", show=["branch_on_stand"], over=["branch_stand"], touch=True, opacity=0),
], checks=[
    Check("start", []),
    Check("placed", ["obj"]),
])

VIEW = View("SanpouBranch", (640, 736), [FRONT])
