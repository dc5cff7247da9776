"""The room: its four sides side by side, each 640 points wide.

Only the front side starts shown; the game turns the room by showing the
next side and sliding it in. Node names, tags and starting states are the
ones the room's code looks up; what each node shows is said by the parts
of the model it adds or covers. The checks are moments of play, each with
the nodes that the room's rules show then.
"""
from ..corners import alcove
from ..corners.low_table import FISH_PARTS
from . import Check, Node, Placed, Side, Sprite, View
from ..corners.back import START_ORDER
from ..corners.meat_bun import CUSHION_PARTS
from ..corners.recess import SCREWS
from ..corners.toggle_locks import SHELF_FACES
from .drawer import grid, grid_paths
from .fusuma import BOTTLE_SPRITES

# The drawer lock's grid, copied on the desk's drawer: rows of 1 to 4
# plain widgets that the code tints, each holding the white cell picture.
GRID = grid("home_cell.png")
CELLS = grid_paths()

FRONT = Side("front", 0, backdrop=["desk", "box_shut", "drawer_shut", "tv_corner", *FISH_PARTS, "laptop_shut",
                                   "shutters_shut", "stand_empty"], nodes=[
    Node("obj", show=["shutters_open", "eaves"], hide=["shutters_shut"], touch=True, visible=False),
    Node("moon", show=["moon", "moon_rabbit_1", "moon_rabbit_2"], after=["obj"], visible=False),
    Node("rabbits", show=["moon_gazers", "stand_full"], hide=["stand_empty"], after=["obj"], visible=False),
    Node("kaguya", show=["veranda_princess", "veranda_shamisen"], after=["obj"], visible=False),
    Node("pc", show=["laptop_open"], hide=["laptop_shut"], visible=False),
    Node("rabbit", show=["desk_rabbit"]),
    Node("box", over=["desk"], touch=True),
    Node("tv", over=["tv_corner"], touch=True),
    *GRID,
    Node("balloon", show=["balloon"], touch=True),
], checks=[
    Check("start", ["rabbit", "balloon", *CELLS]),
    Check("rally", ["obj", "moon", "rabbit", "balloon", *CELLS]),
    Check("mochi", ["obj", "moon", "rabbits", "balloon", *CELLS]),
    Check("released", ["obj", "moon", "rabbits", "kaguya", "pc", *CELLS]),
    Check("cleared", ["obj", "moon", "kaguya", "pc", *CELLS]),
])

RIGHT = Side("right", 640, backdrop=["fusuma", "alcove", *alcove.SLOTS, "alcove_drawer_in", "sliding_door", "window"], nodes=[
    Node("fusuma", over=["fusuma"], touch=True),
    # Always shown and tappable: transparent until the drawer has opened.
    Node("open", show=["alcove_drawer_out"], hide=["alcove_drawer_in"], over=["alcove"], touch=True, opacity=0),
    Node("rabbits", show=["drawer_rabbits"], after=["open"], visible=False),
    Node("carrot", show=["carrot"], after=["open", "rabbits"], visible=False),
    Node("bonus", show=["alcove_bonus"], after=["open"], visible=False),
    Node("window", over=["sliding_door", "window"], touch=True),
    Node("rabbit", show=["door_rabbit"]),
    Node("obj", show=["door_bonus"], visible=False),
], checks=[
    Check("start", ["rabbit"]),
    Check("drawer", ["open", "rabbit", "rabbits"]),
    Check("carrot", ["open", "rabbit", "rabbits", "carrot"]),
    Check("cleared", ["open", "obj", "bonus"]),
])

BOTTLES = [Placed(str(i), f"fusuma_bottle{number}.png", f"bottle_slot_{i}", tag=tag)
           for i, (number, tag) in enumerate(zip(START_ORDER, (3, 1, 0, 2, 4)), start=1)]
BOTTLE_NODES = [str(i) for i in range(1, 6)]


def _drawers(mask, first, second):
    """The parts that show a pair of sliding doors in the state `mask`."""
    return (["{}_{}".format(first, "open" if mask & 1 else "shut"),
             "{}_{}".format(second, "open" if mask & 2 else "shut")], [])


BACK = Side("back", 1280, backdrop=["cabinet", "bun_corner", "roped_box", "lid_roped", *CUSHION_PARTS, "exit_door", "screens_shut"], nodes=[
    Node("door", over=["exit_door"], touch=True),
    Node("open", show=["screens_open"], hide=["screens_shut"], visible=False),
    Node("item", show=["racket"], after=["open"], visible=False),
    Node("fusuma", over=["screens_shut", *[f"bottle_slot_{i}" for i in range(1, 6)]], touch=True),
    *BOTTLES,
    Node("game", over=["cabinet"], touch=True,
         variants={f"fusuma{200 + m}.png": _drawers(m, "drawer1", "drawer2") for m in range(4)}),
    Node("game1", show=["coin1_lit"], visible=False),
    Node("game2", show=["coin2_lit"], visible=False),
    Node("box", over=["bun_corner", "roped_box"], touch=True),
    Node("towel", show=["lid_shut", "cloth_down"], hide=["lid_roped"], visible=False),
    Node("boxopen", show=["lid_open"], hide=["lid_shut"], after=["towel"], visible=False),
], checks=[
    Check("start", ["game", *BOTTLE_NODES]),
    Check("coins", ["game", "game1", "game2", *BOTTLE_NODES], {"game": "fusuma201.png"}),
    Check("bottles", ["open", "item", "game", *BOTTLE_NODES], {"game": "fusuma202.png"}),
    Check("rope", ["open", "game", "towel", *BOTTLE_NODES], {"game": "fusuma203.png"}),
    Check("bun", ["open", "game", "towel", "boxopen", *BOTTLE_NODES]),
])

LEFT = Side("left", 1920, backdrop=["tt_table", "cooker", "cooker_lid", "shelf", *SHELF_FACES, "recess_shut"], nodes=[
    Node("table", over=["tt_table", "cooker"], touch=True),
    Node("ball", show=["ball"]),
    Node("rice", show=["cooker_open"], hide=["cooker_lid"], visible=False),
    Node("bowl", over=["shelf"], touch=True),
    # The seal and the fan lie under the shelf's panels, which hide them when shut.
    Node("left", show=["seal"]),
    Node("right", show=["fan"]),
    Node("fusuma", variants={f"fusuma{100 + m}.png": _drawers(m, "panel1", "panel2") for m in range(4)}),
    Node("track", show=["truck", "carrier_shut"], touch=True, visible=False),
    Node("trackopen", show=["carrier_open"], hide=["carrier_shut"], after=["track"], visible=False),
    Node("box", show=["slip"], visible=False),
    Node("obj", show=["track_bonus"], visible=False),
    # Once fanned, the princess is gone and the raccoon dog she was sits there.
    Node("open", show=["recess_open", "recess_raccoon"], hide=["recess_shut"], touch=True, visible=False),
    Node("kaguya", show=["recess_princess"], hide=["recess_raccoon"], after=["open"], visible=False),
    Node("corn", show=["cones", *SCREWS], after=["open"], visible=False),
], checks=[
    Check("start", ["ball", "left", "right", "fusuma"]),
    Check("panels", ["ball", "left", "right", "fusuma"], {"fusuma": "fusuma101.png"}),
    Check("rice", ["ball", "right", "fusuma", "rice"], {"fusuma": "fusuma102.png"}),
    Check("rally", ["open", "kaguya", "corn", "fusuma", "rice"], {"fusuma": "fusuma103.png"}),
    Check("delivery", ["open", "kaguya", "corn", "fusuma", "track", "box"]),
    Check("cleared", ["open", "fusuma", "track", "trackopen", "obj", "box"]),
])

VIEW = View("HomeLayer", (2560, 736), [FRONT, RIGHT, BACK, LEFT], sprites=[
    Sprite("home_cell.png", "front", "grid_cell", 24),
    *BOTTLE_SPRITES,
])
