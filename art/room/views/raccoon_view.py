"""The princess in the open recess, close, the cones gone. She is the
raccoon dog in disguise: "kaguya" is her picture over the raccoon dog in
the backdrop, and stays tappable, over the raccoon dog, once she has
faded away. "item" glints between its paws, where the coin is (drawn only
in the raccoon dog's own view, so that once taken it is gone from here
too), and "particle" is the puff of leaves and smoke she vanishes in."""
from . import Camera, Check, Node, Side, View

CAMERA = Camera("left", location=(1.075, 1.45, 0.62), target=(1.075, 2.3, 0.3), lens=30)
REVEALED = ["recess_raccoon"]

FRONT = Side("front", 0, camera=CAMERA, backdrop=["recess_open", *REVEALED], nodes=[
    Node("kaguya", show=["recess_princess"], hide=REVEALED, touch=True),
    Node("item", over=["raccoon_coin"], emitter="coin_sparkle.plist"),
    Node("particle", over=["recess_princess"], emitter="raccoon_burst.plist"),
], checks=[
    Check("disguised", ["kaguya"]),
    Check("revealed", []),
])

VIEW = View("RaccoonView", (640, 736), [FRONT])
