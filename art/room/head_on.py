"""The lights of the pictures rendered head-on outside the room's views:
the items in the bar and the mini-games' sprites."""
import bpy
from mathutils import Vector


def turned_lights(turn, lights):
    """Square area lights about the middle: each (name, place, size,
    colour, power), its place turned by `turn` (the camera's turn), aimed
    back at the middle."""
    for name, at, size, colour, power in lights:
        data = bpy.data.lights.new(name, "AREA")
        data.shape = "SQUARE"
        data.size = size
        data.color = colour
        data.energy = power
        light = bpy.data.objects.new(name, data)
        bpy.context.scene.collection.objects.link(light)
        light.location = turn @ Vector(at)
        light.rotation_euler = (-light.location).to_track_quat("-Z", "Y").to_euler()
