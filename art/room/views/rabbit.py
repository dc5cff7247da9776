"""The drawer's rabbit, close, holding up its rice paddle ("obj", the
spot the carrot is given at); "face" is the content face it shows once
it has the carrot."""
from . import Camera, Check, Node, Side, View

CAMERA = Camera("right", location=(0.84, 1.72, 0.68), target=(0.84, 2.14, 0.35), lens=42)

FRONT = Side("front", 0, camera=CAMERA, backdrop=["alcove", "alcove_drawer_out", "soba_rabbit"], nodes=[
    Node("obj", show=["soba_paddle"], touch=True),
    Node("face", show=["soba_face"], opacity=0),
], checks=[
    Check("start", ["obj"]),
    Check("traded", ["face"]),
])

VIEW = View("Rabbit", (640, 736), [FRONT])
