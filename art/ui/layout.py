"""Where the interface's pieces go and how large they are, written once:
the pictures are drawn to these sizes and the scene files place their nodes
by them, so a picture, its touch area and the room left for the game's own
text always agree.

Design points, y up, one pixel to a point. Each measure is in the space of
the file that places it: the screen's for the message frame and the item
close-up, the header's for the item bar and the counter (the game adds both
at the header's origin), the footer's for its keys, and an item picture's
for the two overlays that the game lays over items.
"""

from dataclasses import dataclass

from pieces import Panel


@dataclass(frozen=True)
class Rect:
    x: float
    y: float
    width: float
    height: float

    @staticmethod
    def around(centre, size):
        return Rect(centre[0] - size[0] / 2, centre[1] - size[1] / 2, *size)

    @property
    def centre(self):
        return self.x + self.width / 2, self.y + self.height / 2

    @property
    def top(self):
        return self.y + self.height

    @property
    def right(self):
        return self.x + self.width

    def overlaps(self, other):
        return (self.x < other.right and other.x < self.right and
                self.y < other.top and other.y < self.top)


SCREEN = (640, 1136)

# ---- the message frame, at the screen's middle ---------------------------------
# The frame holds up to five lines of 13 characters at this size (the
# review request), and four lines of 11 drawn 1.2 times larger.
MESSAGE = {"font_size": 30, "area": [440, 250], "centre_y": 270}
BUTTON = {"size": (200, 84), "font_size": 30, "centre_y": 78, "spread": 120}
FRAME = Panel(width=540, height=480, boss_radius=54)
ICON_SHOWN = 92

# ---- the play screen ----------------------------------------------------------
# A 200-point header over a 736-point room over a 200-point footer. The
# bands are drawn over the room's edges, so the room's layers and the
# mini-games run full height beneath them.
BAND_SIZE = (640, 200)
ROOM = (640, 736)
ROOM_ORIGIN = (0, BAND_SIZE[1])
HEADER_ORIGIN = (0, BAND_SIZE[1] + ROOM[1])
FOOTER = Rect(0, 0, *BAND_SIZE)

# ---- the header -------------------------------------------------------------
# Two tiers: the six slots across the top, where they are largest, and below
# them the counter on the left and the menu on the right. The counter's
# place is fixed by the game (below), so the slots keep above it.

SLOT = 100            # a slot's touch square: its frame picture
SLOT_FRAME = 92       # the gold frame and the well it lines, inside the square
SLOT_GAP = 4
SLOT_CENTRE_Y = 142
ITEM_SHOWN = 76       # any item picture is scaled to this, inside the well
# A closing close-up flies home to this far right of its slot's position;
# the slot's anchor puts that point on the slot's middle.
FLIGHT_OFFSET_X = 35


def slot(n):
    """Slot n (1 to 6) in the header's space, spread across the width."""
    row = 6 * SLOT + 5 * SLOT_GAP
    x0 = (BAND_SIZE[0] - row) / 2
    return Rect(x0 + (n - 1) * (SLOT + SLOT_GAP), SLOT_CENTRE_Y - SLOT / 2, SLOT, SLOT)


# The game puts the counter's y at 50 and has its layer claim the counter's
# whole size from the header's origin, drawn or not (before the first
# escape it is hidden but still claims). An anchor at 50 points up the
# picture lays the picture exactly on its claim.
COUNTER_Y = 50
COUNTER = Rect(0, 0, 184, 84)
COUNTER_ANCHOR_Y = COUNTER_Y / COUNTER.height
# Inside the counter's plaque: the rabbit's face on the left, the count on
# its paper on the right (the plaque's own space).
COUNTER_FACE = (44, 42)
COUNTER_PAPER = Rect(84, 12, 90, 60)
COUNTER_TOTAL = 8

MENU = Rect.around((540, 44), (176, 68))

# ---- the footer -------------------------------------------------------------
# The arrows turn the room; the back button steps out of a close-up. The
# game shows one or the other, never both, but they still keep apart.
ARROW = (116, 122)    # a round key: its face plus the base it is lifted off
LEFT = Rect.around((90, 100), ARROW)
RIGHT = Rect.around((BAND_SIZE[0] - 90, 100), ARROW)
BACK = Rect.around((BAND_SIZE[0] / 2, 100), (248, 100))

# ---- the item close-up ------------------------------------------------------
# The game centres the item's own picture in the close-up's panel and shows
# it at its size; item pictures are this square.
ITEM_PICTURE = 500
VIEW = Panel(width=600, height=600, seal=False, centred=True)
VIEW_CENTRE = (ROOM[0] / 2, ROOM_ORIGIN[1] + ROOM[1] / 2)
CLOSE = (84, 90)      # a round vermilion key
# The close key's middle, in from the body's top-right corner: it sits over
# the corner where the message frame has its seal.
CLOSE_INSET = 30

# The box's cutter: the game moves the node to CUT_END in the item picture's
# space; it starts at CUT_START, so it slides along the lid's seam.
CUT_START = (150, 300)
CUT_END = (403, 407)

# ---- the menu and its settings ------------------------------------------------
# The menu's keys carry an icon and a bilingual label; the settings panel
# holds the two volume sliders, music above effects, each with its label
# and percent on a line above it. The panel's measures are from its body's
# bottom-left corner (Panel.to_node_space), y up.
MENU_BUTTON = (300, 90)
SETTINGS = Panel(width=480, height=300, seal=False, centred=True)
SETTINGS_TITLE_Y = 246
SLIDER_WIDTH = 360
SETTINGS_ROWS = {"bgm": 158, "se": 62}   # a row's slider middle; its label is 46 above
SETTINGS_LABEL_RISE = 46
SETTINGS_ICON = 48

# ---- the rules the game's layout depends on -----------------------------------

MIN_TAP = 64


def check():
    """Stops the build when a measure breaks what the game relies on."""
    slots = [slot(n) for n in range(1, 7)]
    bar_buttons = slots + [MENU]
    for rect in bar_buttons + [LEFT, RIGHT, BACK]:
        assert min(rect.width, rect.height) >= MIN_TAP, f"{rect} is too small to tap"
        assert rect.x >= 0 and rect.y >= 0 and rect.right <= BAND_SIZE[0] and rect.top <= BAND_SIZE[1], f"{rect} leaves its band"
    for i, a in enumerate(bar_buttons):
        for b in bar_buttons[i + 1:]:
            assert not a.overlaps(b), f"{a} overlaps {b}"
        assert not a.overlaps(COUNTER), f"the counter's claim covers {a}"
    for arrow in (LEFT, RIGHT):
        assert not arrow.overlaps(BACK), "the arrows and the back button overlap"
    assert ITEM_SHOWN < SLOT_FRAME, "an item picture must fit inside its slot's frame"
    assert ITEM_PICTURE < min(VIEW.width, VIEW.height), "an item picture must fit inside the close-up's panel"
