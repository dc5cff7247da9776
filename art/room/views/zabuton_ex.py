"""The cushion before the arcade cabinet, close: the zoomed picture that
the cabinet's view opens by its name. Sewn on its top are the princess's
box picture of a plain cushion and, beside it, the tile its cell must
show, the arrow to the right."""
from . import Camera, Side, View

CAMERA = Camera("back", location=(-1.36, 0.64, 0.6), target=(-1.36, 0.95, 0.1), lens=45)

FRONT = Side("front", 0, camera=CAMERA, backdrop=["cabinet"], nodes=[])

VIEW = View("ZabutonEx", (640, 736), [FRONT], picture="zabuton_ex.JPG")
