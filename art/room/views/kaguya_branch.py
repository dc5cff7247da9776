"""The princess's room from her open door: the offering stand before a
lowered blind. With the branch on the stand the blind rises on her inner
room: the princess on her dais behind her box, the dumplings she was
offered, and a papier-mache dog on its cushion.

"sanpou" is the branch on the stand, transparent until it is placed and
tappable all the while over the stand; "open" is the raised blind and the
room behind it, which opens her box; "kaguya" sits in it, "box" is her
box with its lid off, and "obj", over the dog, zooms into it.
"""
from ..corners.princess_room import BOX_CELLS
from . import Camera, Check, Node, Side, View

# In the doorway, a little above her eye, looking down into the room.
CAMERA = Camera("right", location=(-0.3, 2.26, 1.15), target=(-0.3, 3.5, 0.45), lens=20)
INNER_ROOM = ["princess_blind_up", "princess_box", "princess_box_lid", *BOX_CELLS, "princess_dais", "dumplings",
              "dog_cushion"]

FRONT = Side("front", 0, camera=CAMERA, backdrop=["princess_room", "princess_door_open", "princess_blind", "branch_stand"],
             nodes=[
    Node("open", show=INNER_ROOM, hide=["princess_blind"], touch=True, visible=False),
    Node("kaguya", show=["princess"], after=["open"], visible=False),
    Node("box", show=["princess_box_open"], hide=["princess_box_lid"], after=["open"], visible=False),
    # The branch alone, without the shade it casts: shown before and after
    # the blind rises, it must carry nothing of the room behind it.
    Node("sanpou", show=["branch_on_stand"], over=["branch_stand"], touch=True, opacity=0, slides=True),
    Node("obj", over=["dog_cushion"], touch=True, visible=False),
], checks=[
    Check("start", ["sanpou"]),
    Check("revealed", ["open", "kaguya", "sanpou", "obj"]),
    Check("opened", ["open", "box", "sanpou", "obj"]),
])

VIEW = View("KaguyaBranch", (640, 736), [FRONT])
