"""Views as data: what a camera shows and which nodes a scene file holds.

A view module declares `VIEW`, made of the classes below; the exporter
(art/room/export.py) turns it into a backdrop, node pictures and a scene
file. Node names, tags and starting states are the ones the game's code
looks for; every rectangle comes from the model, never from a number here.
"""
from dataclasses import dataclass, field


@dataclass
class Node:
    """A node of a side, in drawing order.

    show/hide: parts of the side that this node's picture adds or covers
    (a door open: show the open door, hide the shut one). With neither,
    the node is a transparent panel over the parts named in `over`.
    after: nodes that are always shown when this one is, so that its
    picture is drawn over theirs (a rabbit on the open veranda).
    variants: picture file -> (show, hide), for nodes whose picture the
    code switches; all variants share one rectangle, the first is the start.
    touch: a hotspot; its rectangle grows to the smallest size a finger
    can hit, around the parts of `over` or its picture.
    kind: "button" for a button widget (it shows the engine's press
    highlight, and its `title` is a text the code may set: a dial's digit),
    "text" for a text label the code writes into (a keypad's entry, centred
    in its rectangle); either takes the rectangle of `over`, or of its
    picture. `font_size` and `text_color` style the text.
    children: nodes inside this one (the marks of a counter). With `over`
    the node is a panel of that rectangle (a touch panel with `touch`) and
    its children are placed inside it; without, it only groups them.
    kind="colorLayer": a plain layer of `colour` (r, g, b) over the whole
    side, drawing nothing of the model (a dark veil the code fades).
    slides: a picture the code slides about (a paper screen): it is cut
    without the shade its state casts round it, which would not slide
    with it, so that it holds the object alone.
    patch: a piece of the backdrop itself, cut to the rectangle of `over`,
    drawn over the nodes before it: the wall beside an opening, for what
    the code slides into it (screens sliding open into the wall).
    frame: for a picture the code moves to fixed places (the shelf's
    panels), the rectangle (x0, y0, x1, y1) in points from the bottom left
    where it stands at the start; its picture is cut or padded to exactly
    that, and a model that strays from it by more than a few points is
    refused. `anchor` is then the point of it that the scene file places.
    emitter: a particle emitter of that .plist file at the middle of the
    rectangle of `over` (a sparkle on a coin).
    """
    name: str
    show: list = field(default_factory=list)
    hide: list = field(default_factory=list)
    over: list = field(default_factory=list)
    after: list = field(default_factory=list)
    variants: dict = field(default_factory=dict)
    touch: bool = False
    visible: bool = True
    opacity: int = 255
    tag: int = None
    children: list = field(default_factory=list)
    kind: str = None
    title: str = None
    font_size: int = None
    text_color: tuple = None
    colour: tuple = None
    slides: bool = False
    patch: bool = False
    frame: tuple = None
    anchor: tuple = (0, 0)
    emitter: str = None


@dataclass
class Placed:
    """A node whose picture is shared and rendered head-on (a bottle, a
    grid cell), placed and scaled onto the part `slot` of the model.

    cell: the node is a plain widget (the code tints it) holding the
    picture as a child, rather than the picture itself.
    touch: the cell takes taps (a lock's cell, which the player steps
    through its pictures or colours); it grows, round its picture, to the
    smallest size a finger can hit.
    picture: the name of the picture inside a cell, for code that turns
    the picture rather than the cell (a figure flipped upside down).
    bottom: for a picture the code stands at a fixed height (a bottle it
    lifts and sets down), that height in points from the side's bottom,
    in place of the slot's; the slot still gives its place across and its
    scale."""
    name: str
    sprite: str
    slot: str
    tag: int = None
    cell: bool = False
    touch: bool = False
    picture: str = None
    bottom: float = None


@dataclass
class Sprite:
    """A picture of one part alone, seen head-on, `height` pixels tall.

    whole: the picture is the part's bounds exactly, neither cropped to
    what shows nor framed with room round it, so that pictures the code
    switches on one node (a rabbit's two poses, each a part with the same
    bounds) keep one size and stand in one place."""
    file: str
    side: str
    part: str
    height: int
    whole: bool = False


@dataclass
class Check:
    """A state of a side to render whole, for checking the pictures: the
    nodes shown (by path below the side) and the variant pictures chosen."""
    name: str
    shown: list
    pictures: dict = field(default_factory=dict)


@dataclass
class Clue:
    """Where a lock's clue is drawn, for the check that reads it back from
    the picture: the answer it draws (`value`, as the model has it) and,
    in the same order flattened, the objects ("part/name") that draw each
    piece of it. The exporter writes the value and each piece's centre in
    the side's backdrop."""
    name: str
    value: list
    pieces: list


@dataclass
class Camera:
    """A close-up's own camera on part of one side of the model: where it
    stands and the point it looks at, in metres in that side's frame, and
    its lens in millimetres on a 36 mm sensor. The side's lights stay the
    same, so the close-up matches the wall it is opened from."""
    side: str
    location: tuple
    target: tuple
    lens: float


@dataclass
class Side:
    """A panel of the scene file: a camera's view of one side of the model.

    Without a camera it is the player's view of the side it is named after;
    with one it is a close-up, `name` is only the panel's, and `backdrop`,
    `nodes` and `checks` name parts of the camera's side. touch: the panel
    itself takes taps (a close-up that is one tap target)."""
    name: str
    x: int
    backdrop: list
    nodes: list
    checks: list = field(default_factory=list)
    camera: Camera = None
    clues: list = field(default_factory=list)
    touch: bool = False

    @property
    def model(self):
        """The side of the model that this panel shows."""
        return self.camera.side if self.camera else self.name


@dataclass
class View:
    """picture: the view is one zoomed picture that the code opens by its
    file name (in res/ObjectLayers/Expansions), not a scene file: only its
    one side's backdrop is written, under that name.
    facts: what the picture tells the player, read from the model (the
    ring each arrow struck), written beside the checks for the tests to
    hold against the code's answers."""
    name: str
    size: tuple
    sides: list
    sprites: list = field(default_factory=list)
    picture: str = None
    facts: dict = field(default_factory=dict)
