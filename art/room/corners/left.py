"""The left: the table-tennis table and the rice cooker
(corners/table_tennis.py); the shelf with the bowl, its two sliding panels
over the seal and the fan with a lock over each, and the target with three
arrows above it (corners/bowl_shelf.py); the toy truck's track
(corners/track.py) above a recess barred by traffic cones
(corners/recess.py)."""
from ..kit import props as P
from . import bowl_shelf, recess, table_tennis, track
from .shell import wall

# Kept clear of the corners: the desk of the front wall stands at the
# right end; the table stands against the wall, clear of the bottles of
# the back wall near the left end.


def build(side):
    with side.part("base"):
        wall(side, [recess.RECESS], colour=(0.73, 0.56, 0.37))
        recess.base()
        bowl_shelf.target()
        track.base()
        P.cushion("left cushion", (-0.5, 0.75, 0.05), turn=20, colour=(0.15, 0.35, 0.3), parent=side.frame)
    table_tennis.build(side)
    bowl_shelf.build(side)
    track.build(side)
    recess.build(side)
