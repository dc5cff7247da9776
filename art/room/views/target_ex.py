"""The target through the binoculars: the zoomed picture that the shelf
opens by its name. Three arrows stand in its numbered rings, each fletched
as one of the laptop lock's dials; the ring each struck is that dial's
digit. The facts are read back from where the model's arrows struck."""
from ..corners import bowl_shelf as B
from ..kit.arrows import FLETCHINGS
from . import Camera, Side, View

# A little below and to the right, so that the arrows stand out of the
# target with their fletchings seen from the side.
CAMERA = Camera("left", location=(B.TARGET_X + 0.08, B.TARGET_FACE - 0.42, B.TARGET_Z - 0.05),
                target=(B.TARGET_X + 0.005, B.TARGET_FACE, B.TARGET_Z + 0.004), lens=60)

FRONT = Side("front", 0, camera=CAMERA, backdrop=["shelf"], nodes=[])

VIEW = View("TargetEx", (640, 736), [FRONT], picture="target_ex.JPG",
            facts={"fletchings": list(FLETCHINGS), "rings": [B.ring_struck(kind) for kind in FLETCHINGS]})
