"""The television, close: the old set on its stand, its screen aglow with
the moon over the pampas. Nothing here takes a tap; over it the game's
host may show a video panel of its own.
"""
from . import Camera, Check, Side, View

# Kneeling before the set, eyes level with its screen.
CAMERA = Camera("front", location=(-0.3, 0.85, 0.62), target=(-0.3, 1.8, 0.56), lens=40)

FRONT = Side("front", 0, camera=CAMERA, backdrop=["tv_corner"], nodes=[], checks=[
    Check("start", []),
])

VIEW = View("Tv", (640, 736), [FRONT])
