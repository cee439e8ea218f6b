"""Writes models as binary glTF, with the same bytes at every run."""

import json
import math
import struct
from dataclasses import dataclass
from pathlib import Path

import numpy as np

from .palette import linear
from .shape import Shape

ASSETS = Path(__file__).resolve().parents[2] / "assets"

# The engine negates X when it loads a model, so the writer does the same.
MIRROR = np.array([-1, 1, 1])

COMPONENT_TYPES = {"uint8": 5121, "uint16": 5123, "uint32": 5125, "float32": 5126}
ELEMENT_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}


@dataclass
class Node:
    """One scene object of a model; with no shape it is an attachment point.

    The shape and the children are in the node's own space, which `at` and `turn` (Euler degrees)
    place in its parent's.
    """

    name: str
    shape: Shape = Shape()
    children: tuple = ()
    at: tuple = (0, 0, 0)
    turn: tuple = (0, 0, 0)
    material: str = "Toy"

    def triangle_count(self):
        """The triangles of the node and all below it."""
        return len(self.shape) + sum(child.triangle_count() for child in self.children)


def quaternion(x=0, y=0, z=0):
    """The glTF rotation (x, y, z, w) of the game's Euler angles."""
    halves = [math.radians(angle) / 2 for angle in (x, -y, -z)]
    (cx, sx), (cy, sy), (cz, sz) = ((math.cos(half), math.sin(half)) for half in halves)
    return [
        cy * sx * cz + sy * cx * sz,
        sy * cx * cz - cy * sx * sz,
        cy * cx * sz - sy * sx * cz,
        cy * cx * cz + sy * sx * sz,
    ]


def indexed(shape):
    """The shape's distinct vertices in glTF space, and anticlockwise index triples into them."""
    numbers = {}
    triples = []
    for triangle in shape.triangles:
        a, b, c = corners = [_mirrored(vertex) for vertex in triangle]
        facing = np.cross(np.subtract(b.position, a.position), np.subtract(c.position, a.position))
        if facing @ np.sum([corner.normal for corner in corners], axis=0) < 0:
            corners.reverse()
        triples.append([numbers.setdefault(corner, len(numbers)) for corner in corners])
    return list(numbers), triples


class Document:
    """A glTF file being put together. Skins and clips can be added through `add` and `accessor`."""

    def __init__(self):
        self.json = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": []}]}
        self.data = b""

    def add(self, table, entry):
        """Appends to one of the top-level lists and gives the entry's index."""
        self.json.setdefault(table, []).append(entry)
        return len(self.json[table]) - 1

    def accessor(self, rows, dtype="float32", bounded=False, **more):
        """Stores numbers, or equally long rows of them, and gives the accessor's index."""
        rows = np.array(rows, dtype).reshape(len(rows), -1)
        view = {"buffer": 0, "byteOffset": len(self.data), "byteLength": rows.nbytes}
        self.data += _padded(rows.tobytes(), b"\0")
        if bounded:
            more.update(min=rows.min(axis=0).tolist(), max=rows.max(axis=0).tolist())
        layout = {"componentType": COMPONENT_TYPES[dtype], "type": ELEMENT_TYPES[rows.shape[1]]}
        view_index = self.add("bufferViews", view)
        return self.add(
            "accessors", {"bufferView": view_index, "count": len(rows), **layout, **more}
        )

    def material(self, name):
        """The index of the plain white material of that name."""
        surface = {"metallicFactor": 0, "roughnessFactor": 0.6}
        entry = {"name": name, "pbrMetallicRoughness": surface}
        known = self.json.get("materials", [])
        return known.index(entry) if entry in known else self.add("materials", entry)

    def primitive(self, vertices, triples, material="Toy"):
        """The mesh primitive for what `indexed` gave."""
        colours = [[round(c * 65535) for c in (*linear(v.colour), 1)] for v in vertices]
        attributes = {
            "POSITION": self.accessor([v.position for v in vertices], bounded=True),
            "NORMAL": self.accessor([v.normal for v in vertices]),
            "COLOR_0": self.accessor(colours, "uint16", normalized=True),
        }
        indices = self.accessor(np.ravel(triples), "uint16" if len(vertices) < 65535 else "uint32")
        return {"attributes": attributes, "indices": indices, "material": self.material(material)}

    def node(self, node):
        """Stores a node with all below it and gives its index."""
        entry = {"name": node.name}
        index = self.add("nodes", entry)
        if any(node.at):
            entry["translation"] = _rounded(MIRROR * node.at)
        if any(node.turn):
            entry["rotation"] = _rounded(quaternion(*node.turn), 7)
        if node.shape:
            primitive = self.primitive(*indexed(node.shape), node.material)
            entry["mesh"] = self.add("meshes", {"name": node.name, "primitives": [primitive]})
        if node.children:
            entry["children"] = [self.node(child) for child in node.children]
        return index

    def save(self, path, roots):
        """Writes the file, with the nodes of those indices at the top of its scene."""
        self.json["scenes"][0]["nodes"] = list(roots)
        self.json["buffers"] = [{"byteLength": len(self.data)}]
        text = _padded(json.dumps(self.json, separators=(",", ":")).encode(), b" ")
        chunks = struct.pack("<I4s", len(text), b"JSON") + text
        chunks += struct.pack("<I4s", len(self.data), b"BIN\0") + self.data
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks)


def export(root, subject):
    """Writes assets/Models/<subject>/<the root's name>.glb and gives its path."""
    path = ASSETS / "Models" / subject / f"{root.name}.glb"
    document = Document()
    document.save(path, [document.node(root)])
    return path


def _rounded(numbers, digits=5):
    """Rounding hides last-bit differences between machines; adding zero drops the sign of -0."""
    return tuple(round(float(number), digits) + 0.0 for number in numbers)


def _mirrored(vertex):
    position, normal = _rounded(MIRROR * vertex.position), _rounded(MIRROR * vertex.normal)
    return vertex._replace(position=position, normal=normal)


def _padded(data, filler):
    return data + filler * (-len(data) % 4)
