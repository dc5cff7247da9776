"""The raccoon dog revealed, close, on the princess's cushion: it holds up
the second arcade coin ("item") in its paws, gold with the rabbit's head
like the first."""
from . import Camera, Check, Node, Side, View

CAMERA = Camera("left", location=(1.075, 1.7, 0.42), target=(1.075, 2.3, 0.25), lens=36)

FRONT = Side("front", 0, camera=CAMERA, backdrop=["recess_open", "recess_raccoon"], nodes=[
    Node("item", show=["raccoon_coin"], touch=True),
], checks=[
    Check("coin", ["item"]),
    Check("taken", []),
])

VIEW = View("Raccoon", (640, 736), [FRONT])
