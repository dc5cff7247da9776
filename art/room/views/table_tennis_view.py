"""The table-tennis corner from the mats before it: the table with its
ball ("ball") and, at its left, the rice cooker on its stool. "open" is
the cooker with its lid standing open, lying over the shut one; the code
keeps it tappable while transparent, so the cooker is the one spot either
way. "rice" is the rice in the opened cooker, with its steam ("particle")
over it; "table" is the table's spot.
"""
from . import Camera, Check, Node, Side, View

# Kneeling on the mats before the corner, the table and the cooker filling the width.
CAMERA = Camera("left", location=(-1.06, 0.6, 1.15), target=(-1.06, 1.7, 0.38), lens=29)
STEAM = "rice_steam.plist"

FRONT = Side("front", 0, camera=CAMERA, backdrop=["tt_table", "cooker", "cooker_lid", "shelf"], nodes=[
    Node("table", over=["tt_table"], touch=True),
    Node("ball", show=["ball"]),
    Node("open", show=["cooker_opened"], hide=["cooker_lid"], touch=True),
    Node("rice", show=["cooker_rice"], after=["open"]),
    Node("particle", over=["cooker_rice"], emitter=STEAM),
], checks=[
    Check("start", ["ball"]),
    Check("rice", ["ball", "open", "rice"]),
    Check("rally", ["open"]),
])

VIEW = View("TableTennisView", (640, 736), [FRONT])
