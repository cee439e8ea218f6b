"""The bridge to Blender, for previews and rendered sprites."""

import math

import bpy
import numpy
from mathutils import Vector

from .palette import linear, rgb

# The glTF importer of Blender 3.4 uses an alias that NumPy has since dropped.
numpy.bool = bool


def to_blender(x, y, z):
    """The Blender position of a game position."""
    return Vector((-x, -z, y))


def clear():
    """Starts from an empty scene."""
    bpy.ops.wm.read_factory_settings(use_empty=True)


def load(path):
    """Imports a .glb under a new empty object, and gives that."""
    before = set(bpy.data.objects)
    bpy.ops.import_scene.gltf(filepath=str(path))
    roots = [each for each in bpy.data.objects if each not in before and not each.parent]
    holder = _add("Holder", None)
    for root in roots:
        root.parent = holder
    bpy.context.view_layer.update()
    return holder


def bounds(holder):
    """The lowest and the highest corner of the meshes below an object."""
    meshes = [each for each in holder.children_recursive if each.type == "MESH"]
    corners = [mesh.matrix_world @ Vector(corner) for mesh in meshes for corner in mesh.bound_box]
    return Vector(map(min, zip(*corners))), Vector(map(max, zip(*corners)))


def light():
    """One warm sun and a cool sky, as in the game."""
    sun = _add("Sun", bpy.data.lights.new("Sun", "SUN"))
    sun.data.energy, sun.data.color, sun.data.angle = 2.0, (1, 0.93, 0.8), 0.15
    sun.rotation_euler = (math.radians(42), 0, math.radians(-30))
    world = bpy.context.scene.world = bpy.data.worlds.new("Sky")
    world.color = [0.66 * channel for channel in linear(rgb("E8F0FF"))]


def camera(position, target):
    """Makes the scene's camera, from Blender positions, and gives its lens."""
    eye = bpy.context.scene.camera = _add("Camera", bpy.data.cameras.new("Camera"))
    eye.location = position
    eye.rotation_euler = (target - position).to_track_quat("-Z", "Y").to_euler()
    return eye.data


def render(path, width, height, samples=10):
    """Draws the scene into a PNG."""
    scene = bpy.context.scene
    scene.render.engine = "CYCLES"
    scene.cycles.samples, scene.cycles.use_denoising, scene.cycles.max_bounces = samples, False, 2
    scene.view_settings.view_transform = "Standard"
    scene.render.resolution_x, scene.render.resolution_y = width, height
    scene.render.filepath = str(path)
    bpy.ops.render.render(write_still=True)


def _add(name, data):
    added = bpy.data.objects.new(name, data)
    bpy.context.scene.collection.objects.link(added)
    return added
