"""The modelling kit shared by every subject: toy-like shapes, the palette and a .glb writer.

Everything is in game space: left-handed, +X right, +Y up, +Z a thing's front, metres, degrees.
Modelling is plain Python; only `kit.blender` and `kit.preview` need Blender.

    top = box((1, 0.1, 1), WOOD).at(y=0.7)
    leg = cylinder(0.05, 0.7, STEEL).at(0.4, 0, 0.4)
    export(Node("Table", top + leg.mirrored(), [Node("Plate", at=(0, 0.75, 0))]), "Places")
"""

from .gltf import ASSETS, Node, export
from .palette import *
from .shape import Shape, join
from .solids import box, capsule, cone, cylinder, extrusion, lathe, plate, rod, sphere, torus, tube
