"""The offering stand on the veranda, seen from above: "obj" is the pyramid
of mochi on its tray, transparent until the mochi is offered and tappable
all the while over the stand it stands for. Looking down, so that the
rabbits who come out to gaze at the moon stay out of the picture."""
from . import Camera, Check, Node, Side, View

CAMERA = Camera("front", location=(0.8, 2.12, 0.82), target=(0.8, 2.58, 0.14), lens=55)

FRONT = Side("front", 0, camera=CAMERA, backdrop=["shutters_open", "eaves", "stand_empty"], nodes=[
    Node("obj", show=["stand_full"], hide=["stand_empty"], over=["stand_empty"], touch=True, opacity=0),
], checks=[
    Check("start", []),
    Check("offered", ["obj"]),
])

VIEW = View("Sanpou", (640, 736), [FRONT])
