"""The right: five pairs of sliding panels before the princess's door, the
alcove with the calligraphy over its drawer, and the sliding door to the
mortar, where a rabbit waits until the first escape, with the moonlit
window above it and its four paper-cut figures. Behind the panels, out of
the room's sight until they open: the princess's door with its keypad,
and her room with her box. Each corner is a module of its own."""
from ..kit import props as P
from . import alcove, princess_room, sliding_door
from .shell import wall
from .sliding_door import DOOR, WINDOW

# The sliding door (with the window over it) stands at the left end and
# the alcove stops short of the right one, where the arcade cabinet of the
# back wall stands in the corner.


def build(side):
    with side.part("base"):
        wall(side, [princess_room.FUSUMA, alcove.ALCOVE, DOOR, WINDOW], colour=(0.7, 0.54, 0.36))
        P.cushion("right cushion", (0.05, 0.85, 0.05), turn=-12, colour=(0.55, 0.35, 0.12), parent=side.frame)
    alcove.build(side)
    sliding_door.build(side)
    princess_room.build(side)
