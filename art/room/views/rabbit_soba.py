"""The open drawer, close, from above: the rabbit on its cushion with
its rice paddle, and the bowl of soba beside it.

A tap anywhere on the view that no spot takes opens the bowl (the code
makes the front a spot). "rabbit" lies on the rabbit, transparent until
the carrot is given, when it shows the carrot in the rabbit's paws;
"face" is its content face, and takes the paddle away. "obj" is the cushion's front,
where the rabbit's cell picture is embroidered: it opens that close.
"soba" is the bowl eaten down to the strands that spell the keypad's
code; "bonus" the little rabbit hiding beside the bowl, after the first escape."""
from . import Camera, Check, Node, Side, View

CAMERA = Camera("right", location=(0.93, 1.62, 1.0), target=(0.93, 2.12, 0.26), lens=38)

FRONT = Side("front", 0, camera=CAMERA, backdrop=["alcove", "alcove_drawer_out", "shuji_brush", "soba_bowl", "soba_full"],
             nodes=[
    Node("rabbits", show=["soba_rabbit", "soba_paddle"]),
    Node("soba", show=["soba_left"], hide=["soba_full"], visible=False),
    Node("rabbit", show=["carrot"], after=["rabbits"], over=["soba_rabbit"], touch=True, opacity=0),
    # The face takes the paddle away: the rabbit's spot stays on the rabbit
    # and the carrot, off the bowl beside it.
    Node("face", show=["soba_face"], hide=["soba_paddle"], after=["rabbits", "rabbit"], visible=False),
    Node("obj", over=["soba_rabbit/soba rabbit cushion icon"], touch=True),
    Node("bonus", show=["alcove_bonus"], touch=True, visible=False),
], checks=[
    Check("start", ["rabbits", "obj"]),
    Check("traded", ["rabbits", "soba", "rabbit", "face", "obj"]),
    Check("cleared", ["soba", "bonus"]),
])

VIEW = View("RabbitSoba", (640, 736), [FRONT])
