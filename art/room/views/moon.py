"""The moon through the binoculars: on its shelf of moon rock two rabbits
pound mochi, each at its own mortar, and each mortar bears its rabbit's
mark, the crescent or the maple leaf; on the step below, six cakes are
stamped with those marks in the order the cargo box's buttons open it.

Both rabbits load the same two pictures, the mallet down and raised
(rendered alone, head-on, in one frame, so that the code can switch them);
the marks are drawn in the backdrop, apart from them.
"""
from . import Camera, Check, Placed, Side, Sprite, View

CAMERA = Camera("front", location=(2.3, 5.6, 1.9), target=(2.3, 8.6, 1.9), lens=55)

FRONT = Side("front", 0, camera=CAMERA, backdrop=["moon"], nodes=[
    Placed("1", "moon_rabbit2.png", "moon_rabbit_1"),
    Placed("2", "moon_rabbit2.png", "moon_rabbit_2"),
], checks=[
    Check("start", ["1", "2"]),
])

VIEW = View("Moon", (640, 736), [FRONT], sprites=[
    Sprite("moon_rabbit1.png", "front", "moon_pose_down", 204, whole=True),
    Sprite("moon_rabbit2.png", "front", "moon_pose_up", 204, whole=True),
])
