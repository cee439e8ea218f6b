"""What a shop item is made of, and how it becomes a model."""

from dataclasses import dataclass

import numpy as np
from parts import point_to_game, to_game

from kit import ASSETS, Node, Shape, join, linear
from kit.gltf import Document, indexed


@dataclass
class Item:
    """A draft, and the (x, y) on it where an inspection finds the flaw."""

    shape: Shape
    flaw: tuple


@dataclass
class Weapon:
    """An item that is fired in the shooter and wears skins.

    `paint` and `trim` are drafted in white and greys, which a skin's two colours multiply.
    """

    fixed: Shape
    paint: Shape
    trim: Shape
    flaw: tuple
    muzzle: tuple

    @property
    def shape(self):
        """The whole draft, with no skin on."""
        return join(self.fixed, self.paint, self.trim)


def item_model(name, item):
    """The model of an item, with its attachment points."""
    return Node(name, to_game(item.shape), _points(item))


def export_weapon(name, weapon, skin):
    """Writes one mesh with the material slots Toy, Paint and Trim, the last two in `skin`."""
    document = Document()
    slots = {"Toy": weapon.fixed, "Paint": weapon.paint, "Trim": weapon.trim}
    primitives = [document.primitive(*indexed(to_game(part)), slot) for slot, part in slots.items()]
    for material, colour in zip(document.json["materials"][1:], skin):
        factor = [round(channel, 5) for channel in linear(colour)]
        material["pbrMetallicRoughness"]["baseColorFactor"] = [*factor, 1]
    muzzle = Node("Muzzle", at=point_to_game(*weapon.muzzle))
    root = document.node(Node(name, children=[*_points(weapon), muzzle]))
    mesh = document.add("meshes", {"name": name, "primitives": primitives})
    document.json["nodes"][root]["mesh"] = mesh
    document.save(ASSETS / "Models" / "Items" / f"{name}.glb", [root])


def _points(item):
    """The flaw, facing out of the +X flank, and the middle to show or spin the item about."""
    shape = item.shape
    flaw = point_to_game(*item.flaw, _flank_depth(shape, item.flaw))
    centre = point_to_game(*sum(shape.bounds()) / 2)
    return [Node("Flaw", at=flaw, turn=(0, 90, 0)), Node("Centre", at=centre)]


def _flank_depth(shape, place):
    """The lowest z of a draft's surface at (x, y)."""
    depths = []
    for triangle in shape.triangles:
        corners = np.array([vertex.position for vertex in triangle])
        outline = np.vstack([corners[:, :2].T, np.ones(3)])
        if abs(np.linalg.det(outline)) > 1e-6:
            weights = np.linalg.solve(outline, (*place, 1))
            if weights.min() > -1e-6:
                depths.append(weights @ corners[:, 2])
    if not depths:
        raise ValueError(f"the flaw at {place} misses the item")
    return min(depths)
