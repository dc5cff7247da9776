"""The recess, square on, from a step back: the princess on her cushion
("kaguya"), and before her the three traffic cones with the bar screwed
across them ("corn"). The bar's two screws ("left", "right") are drawn
apart, so that one taken out is gone from here too; "input", a band along
the bar from screw to screw, opens the bar close; "obj" is a glint along
the bar, flashed when the cones are tapped, to say that they hold fast.

Behind the princess the raccoon dog she really is sits with the second
coin in its paws: the princess is a picture over it, transparent once she
is fanned, and "item", a glint between its paws, says where the coin is.
The coin itself is drawn only close, in the raccoon dog's own view, so
that once taken it is gone from every view.
"""
from ..corners.recess import SCREWS
from . import Camera, Check, Node, Side, View

CAMERA = Camera("left", location=(1.075, 0.6, 0.8), target=(1.075, 2.1, 0.47), lens=38)
SPARKLE = "coin_sparkle.plist"
REVEALED = ["recess_raccoon"]
LEFT, RIGHT = SCREWS

FRONT = Side("front", 0, camera=CAMERA, backdrop=["recess_open", *REVEALED], nodes=[
    Node("kaguya", show=["recess_princess"], hide=REVEALED, touch=True),
    Node("item", over=["raccoon_coin"], emitter=SPARKLE),
    Node("corn", show=["cones"], after=["kaguya"], touch=True),
    Node("obj", show=["bar_glint"], after=["kaguya", "corn"], opacity=0),
    Node("left", show=[LEFT], after=["kaguya", "corn"]),
    Node("right", show=[RIGHT], after=["kaguya", "corn"]),
    Node("input", over=[LEFT, RIGHT], touch=True),
], checks=[
    Check("barred", ["kaguya", "corn", "left", "right"]),
    Check("one_screw_out", ["kaguya", "corn", "right"]),
    Check("unbarred", ["kaguya"]),
    Check("fanned", []),
])

VIEW = View("CornView", (640, 736), [FRONT])
