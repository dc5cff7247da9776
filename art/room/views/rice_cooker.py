"""The rice cooker on its stool, close: its panel with the five letter
windows under the paper label of the old man and a question mark ("input",
the letter lock's spot); the lid standing open ("open", over the shut one,
tappable while transparent); the rice inside ("rice") and its steam
("particle"); the little rabbit hiding in the pot after the first escape
("bonus"); and the paddle scooping the rice, dug in ("action_1") and
lifted out with a heap of it ("action_2").
"""
from ..corners import table_tennis as T
from . import Camera, Check, Node, Side, View
from .table_tennis_view import STEAM

X, Y = T.COOKER
# Kneeling before the stool, looking down a little onto the cooker's top.
CAMERA = Camera("left", location=(X, Y - 0.95, 0.82), target=(X, Y, 0.5), lens=46)

FRONT = Side("front", 0, camera=CAMERA, backdrop=["cooker", "cooker_lid", "tt_table"], nodes=[
    Node("open", show=["cooker_opened"], hide=["cooker_lid"], touch=True),
    Node("rice", show=["cooker_rice"], after=["open"], touch=True),
    Node("input", over=["cooker/cooker panel"], touch=True),
    Node("bonus", show=["cooker_bonus"], after=["open"], touch=True),
    Node("particle", over=["cooker_rice"], emitter=STEAM),
    Node("action_1", show=["scoop_1"], after=["open", "rice"], opacity=0),
    Node("action_2", show=["scoop_2"], after=["open", "rice"], opacity=0),
], checks=[
    Check("start", ["input"]),
    Check("rice", ["open", "rice"]),
    Check("scoop", ["open", "rice", "action_1", "action_2"]),
    Check("bonus", ["open", "bonus"]),
])

VIEW = View("RiceCooker", (640, 736), [FRONT])
