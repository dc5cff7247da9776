"""The inkstone and the brush on the chest's top, close, from above: the
ink goes into the stone ("ink", where the ink is used, transparent until
it is), and a second later the brush's tip comes up black ("obj")."""
from . import Camera, Check, Node, Side, View

CAMERA = Camera("right", location=(0.86, 2.12, 0.8), target=(0.86, 2.35, 0.4), lens=36)

FRONT = Side("front", 0, camera=CAMERA, backdrop=["alcove", "shuji_brush"], nodes=[
    Node("ink", show=["shuji_ink"], touch=True, opacity=0),
    Node("obj", show=["shuji_brush_ink"], opacity=0),
], checks=[
    Check("inked", ["ink", "obj"]),
])

VIEW = View("Brush", (640, 736), [FRONT])
