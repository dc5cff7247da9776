"""The coin slots, close: two slots side by side under their lamps. The
whole view takes the tap that drops the selected coin in; the code then
lights the lamp of the coin's game, tag 1 or 2, with the coin going into
its slot (each starts transparent and fades in and out)."""
from . import Camera, Check, Node, Side, View

# Eye to eye with the lamps, the deck's edge above (it hides the screen)
# and the message plate below; the prize tray lies under the frame.
CAMERA = Camera("back", location=(-1.38, 0.98, 0.72), target=(-1.38, 1.4, 0.69), lens=36)

FRONT = Side("front", 0, camera=CAMERA, backdrop=["cabinet"], touch=True, nodes=[
    Node("light1", show=["coin1_in", "coin1_lit"], tag=1, opacity=0),
    Node("light2", show=["coin2_in", "coin2_lit"], tag=2, opacity=0),
], checks=[
    Check("start", []),
    Check("coin2", ["light2"]),
])

VIEW = View("CoinInsertLayer", (640, 736), [FRONT])
