"""Where the two mini-games' things stand, written once for the renderer
(sprites.py, in Blender) and the builder (build.py, which writes the scene
files): a sprite is rendered to a box of the model, in metres, and the
builder places it by the same numbers, so a picture's anchor is exactly
the point of the model that the game turns or moves it about.

Screen measures are the mini-game's own design points, y up, the 640 x 736
between the game screen's header and footer (the game layer's origin is
the room's). Several of them are fixed by the game's code and must stay:
  - the rhythm game's partner is moved between (442, 375) with its hands at
    (412, 303) and (480, 286) (in the mortar) and (470, 394), (440, 328),
    (508, 320) (out of it, at 0.88 of its size); its hands turn to -20 and
    55 degrees, the second mirrored; the player's mallet swings 28 degrees
    clockwise and its arms dip 10 points; the star bursts at (370, 370);
  - the catch game's rabbit walks between x 40 and 600 at a height that the
    scene file sets; its body is a box 0.7 of its picture, and a falling
    thing is caught only when it is above y 400 at the touch; the stand is
    put at the rabbit's position every frame; things fall from y 1000 at
    0.7 of their size.

The camera of every sprite looks at the model head-on, a little from
above, orthographic: a point (x, y, z) of the model, x across, y away from
the player, z up, lands `ppm` pixels a metre from the box's corner.
"""

import math
from dataclasses import dataclass, field

WIDTH, HEIGHT = 640, 736
ELEVATION = 12.0            # degrees the sprites' camera looks down


def project(x, y, z):
    """A model point on the sprites' picture plane, in metres (u across, v up)."""
    e = math.radians(ELEVATION)
    return x, z * math.cos(e) + y * math.sin(e)


@dataclass(frozen=True)
class Box:
    """A sprite's frame on the picture plane, in metres, and its scale."""
    u0: float
    v0: float
    u1: float
    v1: float
    ppm: float

    @property
    def size(self):
        return round((self.u1 - self.u0) * self.ppm), round((self.v1 - self.v0) * self.ppm)

    def pixel(self, point):
        """A model point in the picture, pixels from its bottom-left corner."""
        u, v = project(*point)
        return (u - self.u0) * self.ppm, (v - self.v0) * self.ppm

    def anchor(self, point):
        w, h = self.size
        px, py = self.pixel(point)
        return [round(px / w, 4), round(py / h, 4)]


@dataclass(frozen=True)
class Sprite:
    file: str
    model: str               # a maker in sprites.py
    box: Box
    options: dict = field(default_factory=dict)


# ---- the rhythm game -------------------------------------------------------------
PPM1 = 700.0
GROUND_1 = 160               # where the player's rabbit and the mortar stand
# The mortar's foot; its rim comes to y 294, its mochi to 307, so that hands
# at (412, 303) and (480, 286) are buried in the mochi and hands lifted to
# (440, 328) and (508, 320) show whole above it.
MORTAR_AT = (438, GROUND_1)
MORTAR_SCALE = 0.62
# The player's rabbit, its feet on the ground, turned towards the mortar.
ME_AT = (226, GROUND_1 + 4)
ME_TURN = 42
# Where the player's paws hold the mallet, on the picture plane, from the
# rabbit's feet: the mallet turns about it.
GRIP = (0.098, 0.16)
HANDLE = 0.2                 # from the grip to the head's middle
RAISED = 56                  # degrees above level at rest; 28 at the blow
PARTNER_AT = (442, 375)      # the partner's chest (its anchor)
PARTNER_CHEST = 0.2          # metres above its feet
PARTNER_TURN = -14
HAND_LEAN = 45               # the hand's arm, from the paw up, leaning right
HAND_LENGTH = 0.11
STAND_1 = (548, 22)          # the offering stand's foot, front right
STAND_1_SCALE = 1.0
STAR = (370, 370)

# The ten places of a stand, four, three, two and one, in metres across the
# tray from its middle and up from its top; a dango's radius.
DANGO_R = 0.019


def pyramid(r):
    places = []
    for row, count in enumerate((4, 3, 2, 1)):
        for k in range(count):
            places.append(((k - (count - 1) / 2) * 2.05 * r, r * 0.95 + row * 1.7 * r))
    return places


def _rabbit_box(ppm, wide=0.16, low=-0.03, high=0.46):
    return Box(-wide, low, wide, high, ppm)


RHYTHM = {
    "me": Sprite("minigame1_me.png", "player", _rabbit_box(PPM1), {"turn": ME_TURN}),
    "me_cry": Sprite("minigame1_me_face.png", "player", _rabbit_box(PPM1), {"turn": ME_TURN, "cry": True}),
    "kine": Sprite("minigame1_kine.png", "mallet", Box(-0.03, -0.03, 0.17, 0.22, PPM1)),
    "left": Sprite("minigame1_left.png", "player_arm", Box(-0.06, -0.05, 0.05, 0.05, PPM1), {"far": True}),
    "right": Sprite("minigame1_right.png", "player_arm", Box(-0.06, -0.05, 0.05, 0.05, PPM1), {"far": False}),
    "rabbit": Sprite("minigame1_partner.png", "partner", _rabbit_box(PPM1), {"turn": PARTNER_TURN}),
    "rabbit_cry": Sprite("minigame1_partner_face.png", "partner", _rabbit_box(PPM1), {"turn": PARTNER_TURN, "cry": True}),
    "hand": Sprite("minigame1_hand.png", "hand", Box(-0.03, -0.03, 0.11, 0.09, PPM1)),
    "usu": Sprite("minigame1_usu.png", "mortar", Box(-0.12, -0.01, 0.12, 0.23, PPM1)),
    "stand": Sprite("minigame1_sanpou.png", "stand", Box(-0.12, -0.01, 0.12, 0.16, PPM1), {"scale": STAND_1_SCALE}),
    "place": Sprite("minigame1_dango.png", "dango", Box(-0.022, -0.022, 0.022, 0.022, PPM1), {"radius": DANGO_R}),
}
# The crying faces: the eyes, cheeks and tears, cut from the crying render.
FACE = (-0.085, 0.2, 0.085, 0.33)      # metres on the picture plane, from the feet


# ---- the catch game -----------------------------------------------------------------
PPM2 = 560.0
GROUND_2 = 118               # the ground's top, where things land and the rabbit stands
CATCH_LINE = 400             # a thing is caught only above this
# The rabbit's picture: its body box (0.7 of it, centred) reaches from a
# little above its feet to the stand's tray, so that whatever lands on the
# stand touches the body there, above the catch line.
CARRIER_SIZE = (220, 340)
CARRIER_Y = CATCH_LINE - 0.35 * CARRIER_SIZE[1]        # the picture's middle
CARRIER_FEET = CARRIER_Y - CARRIER_SIZE[1] / 2 + 8     # its feet, in the picture's lowest points
STAND_2_SCALE = 1.2
# The stand's foot over the rabbit's head, held up in its paws; its tray's
# top at the top of the body box.
STAND_2_TRAY = 0.1245        # the kit stand's tray top, metres at scale 1
STAND_2_FOOT = CATCH_LINE - project(0, 0, STAND_2_TRAY * STAND_2_SCALE)[1] * PPM2
CATCH_DANGO_R = 0.021
OBJECT_SIZE = 64             # a falling thing's picture, shown at 0.7
GROUND_SIZE = (920, 200)     # wider than the screen: its box (0.7) spans it
GROUND_Y = GROUND_2 - 0.35 * GROUND_SIZE[1]


def _carrier_box():
    w, h = CARRIER_SIZE
    feet_px = CARRIER_FEET - (CARRIER_Y - h / 2)       # the feet above the picture's foot
    return Box(-w / 2 / PPM2, -feet_px / PPM2, w / 2 / PPM2, (h - feet_px) / PPM2, PPM2)


CATCH = {
    "me": Sprite("minigame2_rabbit.png", "carrier", _carrier_box()),
    "stand": Sprite("minigame2_sanpou.png", "stand", Box(-0.15, -0.01, 0.15, 0.19, PPM2), {"scale": STAND_2_SCALE}),
    "place": Sprite("minigame2_dango.png", "dango", Box(-0.025, -0.025, 0.025, 0.025, PPM2), {"radius": CATCH_DANGO_R}),
    "dango": Sprite("game_dango.png", "dango", Box(-0.04, -0.04, 0.04, 0.04, 800.0), {"radius": 0.034}),
    "ball1": Sprite("game_ball1.png", "temari", Box(-0.04, -0.04, 0.04, 0.04, 800.0)),
    "ball2": Sprite("game_ball2.png", "striped_ball", Box(-0.04, -0.04, 0.04, 0.04, 800.0)),
    "ground": Sprite("minigame2_ground.png", "ground",
                     Box(-GROUND_SIZE[0] / 2 / PPM2, -(GROUND_SIZE[1] * 0.85) / PPM2,
                         GROUND_SIZE[0] / 2 / PPM2, (GROUND_SIZE[1] * 0.15) / PPM2, PPM2)),
}

BACKDROPS = {"minigame1_back.jpg": "field", "minigame2_back.jpg": "garden"}
