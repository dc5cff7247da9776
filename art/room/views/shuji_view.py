"""The alcove from before it, kneeling: the four calligraphy papers under
the scroll, the chest below them with the inkstone and the brush on its
top, and its drawer, which slides out once the papers read right, with
the rabbit on its cushion beside a bowl of soba.

"shuji" takes taps over all four papers; "1" to "4" are the papers'
pictures, the blank start until the ink has been used, and the code
switches them to the characters written. "rabbit" lies on the rabbit and
stays tappable while transparent; "carrot" and "face" show the rabbit
after the trade, the carrot in its paws where the paddle was."""
from ..corners.alcove import SHEET_FILES, SLOTS
from . import Camera, Check, Node, Placed, Side, View
from .shuji import SPRITES

CAMERA = Camera("right", location=(0.93, 1.15, 0.98), target=(0.93, 2.3, 0.5), lens=46)
PAPERS = [str(k) for k in range(1, 5)]

FRONT = Side("front", 0, camera=CAMERA, backdrop=["alcove", *SLOTS, "alcove_drawer_in", "shuji_brush"], nodes=[
    Node("open", show=["alcove_drawer_out"], hide=["alcove_drawer_in"], visible=False),
    Node("soba", show=["soba_bowl", "soba_full"], after=["open"], visible=False),
    Node("ink", show=["shuji_ink"], visible=False),
    Node("rabbit", show=["soba_rabbit", "soba_paddle"], after=["open"], touch=True, opacity=0),
    Node("carrot", show=["carrot"], hide=["soba_paddle"], after=["open", "rabbit"], visible=False),
    Node("face", show=["soba_face"], after=["open", "rabbit"], visible=False),
    Node("bonus", show=["alcove_bonus"], after=["open"], visible=False),
    *[Placed(name, SHEET_FILES[0], slot, tag=0) for name, slot in zip(PAPERS, SLOTS)],
    Node("shuji", over=SLOTS, touch=True),
], checks=[
    Check("start", ["rabbit", *PAPERS]),
    Check("drawer", ["open", "soba", "ink", "rabbit", *PAPERS]),
    Check("traded", ["open", "ink", "rabbit", "carrot", "face", *PAPERS]),
    Check("cleared", ["open", "ink", "bonus", *PAPERS]),
])

# The blank sheet is enough to place the papers: the others are its size.
VIEW = View("ShujiView", (640, 736), [FRONT], sprites=SPRITES[:1])
