"""The princess on the veranda, free at last, playing her shamisen to the
moon; after the first escape one of the little rabbits peeps out from
behind her robe.

"hand" is the shamisen in her hands, which opens its close-up to take;
"bonus" the little rabbit, which the code shows only after the escape.
Framed from the left, so that the moon-gazing rabbits behind her, who
come and go, stay out of the picture.
"""
from . import Camera, Check, Node, Side, View

CAMERA = Camera("front", location=(1.3, 1.75, 0.62), target=(1.74, 2.5, 0.3), lens=34)

FRONT = Side("front", 0, camera=CAMERA, backdrop=["shutters_open", "eaves", "veranda_princess"], nodes=[
    Node("hand", show=["veranda_shamisen"], touch=True),
    Node("bonus", show=["shamisen_bonus"], touch=True, visible=False),
], checks=[
    Check("released", ["hand"]),
    Check("cleared", ["bonus"]),
])

VIEW = View("KaguyaShamisenView", (640, 736), [FRONT])
