"""The calligraphy, close: the four papers on the alcove's back wall and,
on the chest below them, the inkstone and the brush on its rest.

"1" to "4" are the papers, each a shared sheet picture the code switches
to the character written on it. "brush" is the brush lying on its rest,
with "ink", its wet tip, inside it; "action_" is the brush writing, drawn
on paper 1 and moved by the code to the paper tapped, with its own wet
tip. The front's "ink" is the ink in the stone, shown once it is there.
The sheets are rendered here, head-on, for this view and ShujiView."""
from ..corners.alcove import SHEETS, SHEET_FILES, SLOTS
from . import Camera, Check, Node, Placed, Side, Sprite, View

CAMERA = Camera("right", location=(0.92, 1.62, 0.74), target=(0.92, 2.5, 0.6), lens=42)
PAPERS = [str(k) for k in range(1, 5)]

FRONT = Side("front", 0, camera=CAMERA, backdrop=["alcove", *SLOTS], nodes=[
    Node("ink", show=["shuji_ink"], visible=False),
    *[Placed(name, SHEET_FILES[0], slot, tag=0, touch=True) for name, slot in zip(PAPERS, SLOTS)],
    Node("brush", over=["shuji_brush"], touch=True, children=[
        Node("dry", show=["shuji_brush"]),
        Node("ink", show=["shuji_brush_ink"], after=["brush/dry"], visible=False),
    ]),
    Node("action_", over=["shuji_stroke"], opacity=0, children=[
        Node("stroke", show=["shuji_stroke"]),
        Node("ink", show=["shuji_stroke_ink"], after=["action_/stroke"], visible=False),
    ]),
], checks=[
    Check("start", [*PAPERS, "brush", "brush/dry"]),
    Check("inked", ["ink", *PAPERS, "action_", "action_/stroke", "action_/ink"]),
])

SPRITES = [Sprite(file, "right", sheet, 300, whole=True) for file, sheet in zip(SHEET_FILES, SHEETS)]

VIEW = View("Shuji", (640, 736), [FRONT], sprites=SPRITES)
