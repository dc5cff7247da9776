"""The princess's shamisen, close, in her hands: "obj" is the shamisen,
taken with a tap."""
from . import Camera, Check, Node, Side, View

CAMERA = Camera("front", location=(1.5, 1.98, 0.5), target=(1.6, 2.34, 0.46), lens=32)

FRONT = Side("front", 0, camera=CAMERA, backdrop=["shutters_open", "eaves", "veranda_princess"], nodes=[
    Node("obj", show=["veranda_shamisen"], touch=True),
], checks=[
    Check("start", ["obj"]),
])

VIEW = View("KaguyaShamisen", (640, 736), [FRONT])
