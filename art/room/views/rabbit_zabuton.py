"""The rabbit's cushion in the drawer, close: the zoomed picture that the
drawer's close-up opens by its name. Embroidered on its front is the
rabbit's cell picture of the princess's box, the red button."""
from . import Camera, Side, View

CAMERA = Camera("right", location=(0.8, 1.97, 0.62), target=(0.8, 2.06, 0.26), lens=46)

FRONT = Side("front", 0, camera=CAMERA, backdrop=["alcove", "alcove_drawer_out", "soba_rabbit", "soba_bowl", "soba_full"],
             nodes=[])

VIEW = View("RabbitZabuton", (640, 736), [FRONT], picture="rabbit_zabuton.JPG")
