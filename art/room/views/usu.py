"""The mortar, close, from the doorway: the rabbit behind it with its
mallet raised. "rice" is the steamed rice in the bowl, transparent until
it is poured, and the tap spot for pouring it (grown over the whole
mortar); "obj" is the pounded mochi, drawn over it, to pick up; "black"
is the dark veil the pounding fades in and out."""
from . import Camera, Check, Node, Side, View

# Looking down into the bowl, the mallet's head standing clear above the
# mortar's far rim, so that the rabbit's picture never lies over the bowl.
CAMERA = Camera("right", location=(-1.36, 1.7, 1.0), target=(-1.42, 2.55, 0.3), lens=40)

FRONT = Side("front", 0, camera=CAMERA, backdrop=["sliding_door_open", "nook", "usu"], nodes=[
    Node("rabbit", show=["usu_rabbit"]),
    Node("rice", show=["usu_rice"], over=["usu"], touch=True, opacity=0),
    Node("obj", show=["usu_mochi"], touch=True, visible=False),
    Node("black", kind="colorLayer", colour=(6, 6, 16), opacity=0),
], checks=[
    Check("start", ["rabbit"]),
    Check("rice", ["rabbit", "rice"]),
    Check("mochi", ["rabbit", "obj"]),
    Check("cleared", []),
])

VIEW = View("Usu", (640, 736), [FRONT])
