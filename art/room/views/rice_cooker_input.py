"""The rice cooker's control panel, close: five letter windows, and above
them a paper label with the old man of the window's paper cuts and a
question mark. The window names him; his name opens the cooker.

The windows are the dials "1" to "5": buttons whose title is the letter
the code sets, starting at the first letter of each dial's row.
"""
from . import Camera, Check, Node, Side, View

# Crouched before the cooker on its stool, the panel filling the width.
CAMERA = Camera("left", location=(-1.45, 1.07, 0.43), target=(-1.45, 1.57, 0.415), lens=56)
START = ("U", "S", "A", "G", "I")

FRONT = Side("front", 0, camera=CAMERA, backdrop=["tt_table", "cooker", "cooker_lid", "shelf"], nodes=[
    Node(str(k), over=[f"cooker/cooker dial {k}"], touch=True, kind="button", title=letter, font_size=60,
         text_color=(48, 36, 30))
    for k, letter in enumerate(START, start=1)
], checks=[
    Check("start", []),
])

VIEW = View("RiceCookerInput", (640, 736), [FRONT])
