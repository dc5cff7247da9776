"""The papier-mache dog on its cushion in the princess's room, close: the
zoomed picture her room opens by its name. On the cushion before the dog
lies the dog's cell picture of her box, the arrow to the left."""
from . import Camera, Side, View

CAMERA = Camera("right", location=(0.12, 2.9, 0.55), target=(0.15, 3.3, 0.1), lens=42)

FRONT = Side("front", 0, camera=CAMERA, backdrop=["princess_room", "princess_blind_up", "princess_box", "princess_box_lid",
                                                  "princess_dais", "dog_cushion"], nodes=[])

VIEW = View("DogZabuton", (640, 736), [FRONT], picture="dog_zabuton.JPG")
