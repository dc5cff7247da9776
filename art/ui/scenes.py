"""The interface's scene files, written from the measures in layout.py that
its pictures are drawn to. Each writer returns the file as a dictionary;
SCENES says where each goes.

The game finds the nodes by the names and tags given here; the docstrings
say what it does with each. Nodes it does not look for (a band, a shade)
are ours: they draw and take no touches.
"""

import json
import re

import layout
from layout import Rect
from play import SHADE_DEPTH, cutter_frame
from style import rgb

# Shown by the frame's file itself, so that a look at the file alone shows
# the longest message the game puts in the frame.
LONGEST_MESSAGE = "你喜欢这款游戏吗？\n\n欢迎评价。\n\n这对于今后的开发非常有用。"


def point(x, y):
    """A position as a scene file writes it: whole points where they are
    whole."""
    return [round(v, 3) if v != int(v) else int(v) for v in (x, y)]


def key(name, picture, rect, **more):
    """A button drawn by a picture and its pressed twin, at a rectangle's
    middle: its touch area is the picture, which is the rectangle."""
    return {"kind": "button", "name": name, "file": f"{picture}.png", "pressedFile": f"{picture}_pressed.png",
            "position": point(*rect.centre), **more}


def document(name, children):
    return {"version": 1, "root": {"name": name, "children": children}}


def frame_button(name, title, rank, x):
    frame = layout.FRAME
    return {
        "kind": "button", "name": name,
        "file": f"ui_button_{rank}.png", "pressedFile": f"ui_button_{rank}_pressed.png",
        "title": title, "fontSize": layout.BUTTON["font_size"], "textColor": rgb("paper"),
        "position": frame.to_node_space(x, layout.BUTTON["centre_y"]),
    }


def frame_layer():
    """The message frame: the game finds "frame" and, inside it, "text",
    "image", "Yes" and "No" by name, fades "frame", writes the message into
    "text", loads an icon into "image", and for a single answer retitles
    "Yes" and moves it to the middle."""
    frame = layout.FRAME
    width, height = frame.picture_size
    mid = frame.width / 2
    # A veil of night over the room, as large as the screen wherever the
    # frame goes: a child of the frame, so that it fades with it. It draws
    # below the frame and takes no touches.
    veil = 2 * max(layout.SCREEN)
    return document("FrameLayer", [{
        "kind": "sprite", "name": "frame", "file": "ui_frame_message.png",
        "position": [layout.SCREEN[0] // 2, layout.SCREEN[1] // 2],
        "children": [
            {"kind": "colorLayer", "name": "veil", "color": rgb("night"), "opacity": 140, "z": -1,
             "size": [veil, veil], "position": [(width - veil) // 2, (height - veil) // 2]},
            {"kind": "text", "name": "text", "text": LONGEST_MESSAGE,
             "fontSize": layout.MESSAGE["font_size"], "textColor": rgb("ink"),
             "size": layout.MESSAGE["area"], "alignment": "center", "verticalAlignment": "center",
             "position": frame.to_node_space(mid, layout.MESSAGE["centre_y"])},
            {"kind": "image", "name": "image", "file": "iconmonstr-light-bulb-18-240-2.png",
             "size": [layout.ICON_SHOWN, layout.ICON_SHOWN], "position": frame.to_node_space(*frame.boss_centre)},
            frame_button("No", "否 No", "secondary", mid - layout.BUTTON["spread"]),
            frame_button("Yes", "是 Yes", "primary", mid + layout.BUTTON["spread"]),
        ],
    }])


def band_shade(name, flipped):
    """The shade a band throws on the room: up from the footer's top edge,
    or, turned over, down from the header's bottom edge."""
    shade = {"kind": "image", "name": name, "file": "ui_band_shade.png", "anchor": [0, 0],
             "size": [layout.BAND_SIZE[0], SHADE_DEPTH]}
    if flipped:
        shade["scale"] = [1, -1]
    else:
        shade["position"] = [0, layout.BAND_SIZE[1]]
    return shade


def game_scene():
    """The play screen. The game finds "layer" (it adds the room there),
    "header" (it adds the item bar and the counter at its origin), "footer"
    with its keys "left", "right" and "back" (it shows the arrows while the
    room is on top and "back" while a close-up is), and the root's child
    tagged 0, which it makes touchable to hold the footer while a solved
    lock waits. Header and footer come after the room, so they draw over
    its edges; the hold comes after the footer, so it covers the keys, and
    it covers nothing else: over the room it would freeze the locks."""
    band = list(layout.BAND_SIZE)
    return document("GameScene", [
        {"kind": "panel", "name": "layer", "position": list(layout.ROOM_ORIGIN), "size": list(layout.ROOM)},
        {"kind": "panel", "name": "header", "position": list(layout.HEADER_ORIGIN), "size": band},
        {"kind": "panel", "name": "footer", "size": band, "children": [
            band_shade("shade", flipped=False),
            {"kind": "image", "name": "band", "file": "ui_footer.png", "anchor": [0, 0]},
            key("left", "ui_arrow_left", layout.LEFT),
            key("right", "ui_arrow_right", layout.RIGHT),
            # The room is on top when the screen opens.
            key("back", "ui_back", layout.BACK, visible=False),
        ]},
        {"kind": "panel", "name": "footerHold", "tag": 0, "position": [layout.FOOTER.x, layout.FOOTER.y],
         "size": [layout.FOOTER.width, layout.FOOTER.height], "touchEnabled": False},
    ])


def slot(n):
    """Slot n: its frame's button, whose opacity the game sets to show the
    slot's state (255 selected, 64 held or empty, 0 emptied) and which must
    not pass that to the item's picture inside it, sized so that any item
    picture is scaled into the well."""
    r = layout.slot(n)
    cx, cy = r.centre
    anchor_x = (layout.SLOT / 2 - layout.FLIGHT_OFFSET_X) / layout.SLOT
    return {"kind": "button", "name": f"item{n}", "file": "ui_slot.png",
            "opacity": 64, "cascadeOpacity": False,
            "anchor": [anchor_x, 0.5], "position": point(cx - layout.FLIGHT_OFFSET_X, cy),
            "children": [{"kind": "image", "name": "itemImage", "size": [layout.ITEM_SHOWN, layout.ITEM_SHOWN],
                          "position": point(layout.SLOT / 2, layout.SLOT / 2)}]}


def counter_place(node):
    """Lays a picture of the counter's size on the counter's claim."""
    node.update({"anchor": [0.5, round(layout.COUNTER_ANCHOR_Y, 4)],
                 "position": point(layout.COUNTER.centre[0], layout.COUNTER_Y)})
    return node


def item_list_layer():
    """The item bar. The game finds "itemList", the bar's picture, whose size
    becomes the bar's touch area from the header's origin (so it is the
    whole header, laid from its own origin); in it the six slots and
    "menu"; and "border", which it shows only before the first escape (the
    moon crest, in the corner the counter takes afterwards)."""
    return document("ItemListLayer", [
        band_shade("shade", flipped=True),
        {"kind": "image", "name": "itemList", "file": "ui_header_bar.png", "anchor": [0, 0],
         "children": [slot(n) for n in range(1, 7)] + [key("menu", "ui_menu", layout.MENU)]},
        counter_place({"kind": "image", "name": "border", "file": "ui_moon_crest.png"}),
    ])


def bonus_list_layer():
    """The counter of mischievous rabbits found. The game finds "layer" (it
    sets its y, and its size is the counter's touch area from the header's
    origin) and in it "label", into which it loads number_N.png."""
    paper = layout.COUNTER_PAPER
    return document("BonusListLayer", [counter_place({
        "kind": "image", "name": "layer", "file": "ui_counter.png",
        "children": [{"kind": "image", "name": "label", "file": "number_0.png", "position": point(*paper.centre)}],
    })])


def item_view_layer():
    """The item close-up. The game finds "itemViewLayer", puts the item's
    own picture at its middle and scales it in and out; and "close" in it,
    which it draws over the item."""
    view = layout.VIEW
    inset = layout.CLOSE_INSET
    return document("ItemViewLayer", [{
        "kind": "image", "name": "itemViewLayer", "file": "ui_item_view.png",
        "position": point(*layout.VIEW_CENTRE),
        "children": [key("close", "ui_close", Rect.around(
            view.to_node_space(view.width - inset, view.height - inset), layout.CLOSE))],
    }])


def item_box():
    """Laid over the box's picture: "obj", the cutter, which the game fades
    in, slides to the end of the cut and fades out. Its anchor is the
    blade's tip, so the tip traces the cut."""
    (width, height), (tip_x, tip_y) = cutter_frame()
    return document("ItemBox", [{
        "kind": "image", "name": "obj", "file": "ui_cutter.png", "opacity": 0,
        "anchor": [round(tip_x / width, 4), round(1 - tip_y / height, 4)],
        "position": point(*layout.CUT_START),
    }])


def shamisen():
    """Laid over the bow and shamisen pictures: "black", which takes the taps
    on the item (touch-enabled over the whole picture, invisible) and which
    the game fades in to darken the picture while the string comes off."""
    return document("Shamisen", [{
        "kind": "image", "name": "black", "file": "ui_item_shade.png", "opacity": 0, "touchEnabled": True,
        "anchor": [0, 0], "size": [layout.ITEM_PICTURE, layout.ITEM_PICTURE],
    }])


def scene_json(document):
    """The scene file as JSON that reads well in a diff: one level of
    indentation a level of nodes, and each list of numbers on one line."""
    text = json.dumps(document, ensure_ascii=False, indent=1)
    return re.sub(r"\[\s*(-?[\d.]+(?:,\s*-?[\d.]+)*)\s*\]",
                  lambda m: "[" + ", ".join(re.split(r",\s*", m.group(1))) + "]", text) + "\n"


# Where each file goes, below res/.
SCENES = {
    "GameScene/FrameLayer.csb": frame_layer,
    "GameScene/GameScene.csb": game_scene,
    "GameScene/ItemListLayer.csb": item_list_layer,
    "GameScene/BonusListLayer.csb": bonus_list_layer,
    "GameScene/ItemViewLayer.csb": item_view_layer,
    "Items/ItemBox.csb": item_box,
    "Items/Shamisen.csb": shamisen,
}
