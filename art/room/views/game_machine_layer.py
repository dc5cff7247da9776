"""The arcade machine itself: its screen, the two coin slots, the plate
that writes the machine's message, the prize tray and, on the deck's two
ends, the cassettes that replay the games once the whole game is cleared.

The screen shows, one over another, the menu of both games ("icon", after
the first clear, its titles "label1" and "label2"), and each game lit with
its own picture and title ("screen2", "screen1", found by tag, each with
its "title"); "display" over the screen takes the taps that start a game.
"coin" opens the slots' close-up; "label" is the message, which starts
written (the slots take coins only while it says something). The prizes
"1" and "2" lie in the tray.
"""
from . import Camera, Check, Node, Side, View

# Seated before the machine, eyes at the top of the screen, from the
# tray to the marquee's foot; the roped box on the floor stays below.
CAMERA = Camera("back", location=(-1.38, 0.6, 1.06), target=(-1.38, 1.4, 0.9), lens=36)
SCREENS = ["screen1", "screen2"]


def _screen(k):
    return Node(f"screen{k}", tag=k, visible=False, children=[
        Node("lit", show=[f"screen_game{k}"]),
        Node("title", show=[f"screen_title{k}"], after=[f"screen{k}/lit"]),
    ])


FRONT = Side("front", 0, camera=CAMERA, backdrop=["cabinet", "bun_corner"], nodes=[
    Node("icon", visible=False, children=[
        Node("menu", show=["screen_menu"]),
        Node("label1", show=["menu_label1"], after=["icon/menu"]),
        Node("label2", show=["menu_label2"], after=["icon/menu"]),
    ]),
    _screen(2),
    _screen(1),
    Node("display", over=["cabinet/cabinet screen"], touch=True),
    Node("coin", over=["cabinet/coin slot rim", "cabinet/coin lamp glass"], touch=True),
    Node("label", over=["cabinet/coin plate"], kind="text", title="投币开始 INSERT COIN", font_size=20,
         text_color=(255, 200, 90)),
    Node("1", show=["prize_ink"], touch=True, visible=False),
    Node("2", show=["prize_binoculars"], touch=True, visible=False),
    Node("cassette1", show=["cassette1"], touch=True, visible=False),
    Node("cassette2", show=["cassette2"], touch=True, visible=False),
], checks=[
    Check("start", ["label"]),
    Check("game1", ["screen1", "screen1/lit", "screen1/title", "label"]),
    Check("game2", ["screen2", "screen2/lit", "screen2/title", "1"]),
    Check("cleared", ["icon", "icon/menu", "icon/label1", "icon/label2", "cassette1", "cassette2", "label"]),
])

VIEW = View("GameMachineLayer", (640, 736), [FRONT])
