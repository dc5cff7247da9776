"""The shared kit of the room: shapes, materials, props, light and render set-up.

Every module here runs inside Blender (`blender -b -P`); nothing is loaded
from outside, so the whole room can be remade from this folder alone.
"""
