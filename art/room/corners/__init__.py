"""The room's four sides, one module each, all built into one model.

A side is built in its own frame: x runs across the wall as the player sees
it (left to right, -2 to 2 m), y runs from the room's centre towards the
wall (the wall's face is at y = 2), z is up from the floor. Every object
belongs to a named part of its side: "base" is what always stands there;
every other part is a state that a node of a view shows or replaces (a
door open, a rabbit that comes and goes).
"""
from ..kit.shapes import Group, empty

HALF = 2.0      # half the room's width: the wall faces are at 2 m from the centre
HEIGHT = 2.5    # floor to ceiling
# How far each side's frame is turned about the vertical: turning right
# from the front faces the right wall, and so on round the room. The shell
# (floor, ceiling, corner posts) is built in the front's frame.
TURNS = {"front": 0, "right": -90, "back": 180, "left": 90, "shell": 0}


class Side:
    """One side's frame and its parts."""

    def __init__(self, name):
        self.name = name
        self.frame = empty(f"{name}.frame", rotation=(0, 0, TURNS[name]))
        self.parts = {}

    def part(self, name):
        """`with side.part("open"):` collects what is made into that part."""
        objects = self.parts.setdefault(name, [])
        return _Framed(objects, self.frame)


class _Framed(Group):
    """A group whose objects are hung on the side's frame when it closes."""

    def __init__(self, into, frame):
        super().__init__(into)
        self.frame = frame
        self.start = len(into)

    def __exit__(self, *exc):
        for obj in self.into[self.start:]:
            # Props hang on rigs of their own: hang the topmost rig.
            while obj.parent is not None and obj.parent is not self.frame:
                obj = obj.parent
            if obj is not self.frame:
                obj.parent = self.frame
        super().__exit__(*exc)


def build():
    """Builds the whole room; answers its sides (and the shell) by name."""
    from . import back, front, left, right, shell
    sides = {name: Side(name) for name in TURNS}
    for module, name in ((shell, "shell"), (front, "front"), (right, "right"), (back, "back"), (left, "left")):
        module.build(sides[name])
    return sides
