"""The balloon, close: up under the ceiling with the exit door's key on
its string, seen from the floor below it. "obj" is the balloon with the
key, and the tap spot a shot aims at; "black" is a dark veil, transparent
at first, that the shot fades in and out.
"""
from . import Camera, Check, Node, Side, View

# Lying on the floor below it and looking up: the balloon and the key are
# seen against the ceiling and the wall above the shutters, which open in
# play and so stay out of the picture.
CAMERA = Camera("front", location=(1.05, 0.65, 0.1), target=(1.05, 1.65, 2.47), lens=84)

FRONT = Side("front", 0, camera=CAMERA, backdrop=["shutters_shut"], nodes=[
    Node("obj", show=["balloon"], touch=True),
    Node("black", kind="colorLayer", colour=(6, 6, 16), opacity=0),
], checks=[
    Check("start", ["obj"]),
    Check("shot", []),
])

VIEW = View("Balloon", (640, 736), [FRONT])
