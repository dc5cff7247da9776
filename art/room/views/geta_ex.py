"""The sandals on the veranda's boards, close: the zoomed picture that the
veranda opens by its name. Burnt into the heel of the right sandal is the
sandals' cell picture of the princess's box, the gray button."""
from . import Camera, Side, View

CAMERA = Camera("front", location=(0.4, 2.2, 0.55), target=(0.4, 2.5, 0.08), lens=60)

FRONT = Side("front", 0, camera=CAMERA, backdrop=["shutters_open", "eaves", "geta_mark"], nodes=[])

VIEW = View("GetaEx", (640, 736), [FRONT], picture="geta_ex.JPG")
