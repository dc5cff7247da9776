"""The princess's head, close: the leaf on top, the round ears showing in
her hair. The whole view takes the fan. "action_" is her head fanned, the
leaf blown up off it and the raccoon dog's ears pricked up, which the code
fades in and bounces from its foot; "obj" is her eyes shut, which it
blinks over it. Both start transparent."""
from . import Camera, Check, Node, Side, View

CAMERA = Camera("left", location=(1.075, 1.92, 0.62), target=(1.075, 2.3, 0.6), lens=36)

FRONT = Side("front", 0, camera=CAMERA, touch=True, backdrop=["recess_open", "recess_princess"], nodes=[
    Node("action_", show=["raccoon_fanned"], hide=["recess_princess"], opacity=0, anchor=(0.5, 0)),
    Node("obj", show=["raccoon_blink"], after=["action_"], opacity=0),
], checks=[
    Check("disguised", []),
    Check("fanned", ["action_"]),
    Check("blinking", ["action_", "obj"]),
])

VIEW = View("RaccoonHead", (640, 736), [FRONT])
