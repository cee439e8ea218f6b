"""Coloured triangles and the ways to place them."""

import math
from collections import namedtuple

import numpy as np

# `tag` is free for a subject's own use, such as the bone that a vertex follows.
Vertex = namedtuple("Vertex", "position normal colour tag", defaults=[None])


def rotation(x=0, y=0, z=0):
    """The matrix of Euler angles in degrees, applied Z, X, Y as the engine does."""
    (cx, sx), (cy, sy), (cz, sz) = (
        (math.cos(angle), math.sin(angle)) for angle in map(math.radians, (x, y, z))
    )
    about_x = np.array([[1, 0, 0], [0, cx, -sx], [0, sx, cx]])
    about_y = np.array([[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]])
    about_z = np.array([[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]])
    return about_y @ about_x @ about_z


def unit(vector):
    """The vector at length one; a zero vector stays as it is."""
    return np.asarray(vector, float) / (math.hypot(*vector) or 1)


class Shape:
    """An immutable list of triangles. Every method gives a new shape, and `+` joins two.

    The normals say which side of a triangle is outside, so nothing here minds the winding.
    """

    def __init__(self, triangles=()):
        self.triangles = tuple(triangles)

    def __add__(self, other):
        return Shape(self.triangles + other.triangles)

    def __len__(self):
        return len(self.triangles)

    def mapped(self, change):
        """The shape with `change(vertex)` in place of each vertex."""
        return Shape(tuple(map(change, triangle)) for triangle in self.triangles)

    def transformed(self, matrix):
        """The shape under a 3x3 matrix."""
        for_normals = np.linalg.inv(matrix).T
        return self.mapped(
            lambda v: Vertex(matrix @ v.position, unit(for_normals @ v.normal), v.colour, v.tag)
        )

    def at(self, x=0, y=0, z=0):
        """Moved by an offset."""
        offset = np.array([x, y, z], float)
        return self.mapped(lambda v: Vertex(v.position + offset, v.normal, v.colour, v.tag))

    def turned(self, x=0, y=0, z=0):
        """Turned about the origin: x=90 takes +Y to +Z, y=90 +Z to +X, z=90 +X to +Y."""
        return self.transformed(rotation(x, y, z))

    def scaled(self, x, y=None, z=None):
        """Scaled about the origin, by one factor or by three."""
        return self.transformed(np.diag([x, x, x] if y is None else [x, y, z]))

    def mirrored(self, axis="x"):
        """The shape together with its mirror image along an axis."""
        return self + self.scaled(*(-1 if name == axis else 1 for name in "xyz"))

    def row(self, count, x=0, y=0, z=0):
        """Copies a step apart, centred on where the shape is."""
        places = (index - (count - 1) / 2 for index in range(count))
        return join(self.at(x * place, y * place, z * place) for place in places)

    def ring(self, count, axis="y"):
        """Copies turned evenly about an axis."""
        return join(self.turned(**{axis: 360 * index / count}) for index in range(count))

    def painted(self, colour):
        """In one colour, or with each triangle in `colour(its centre)`."""
        choose = colour if callable(colour) else lambda centre: colour
        return Shape(
            tuple(v._replace(colour=choose(_centre(triangle))) for v in triangle)
            for triangle in self.triangles
        )

    def tagged(self, tag):
        """With every vertex carrying the tag."""
        return self.mapped(lambda v: v._replace(tag=tag))

    def where(self, keep):
        """Only the triangles for which `keep(centre)` holds: for domes and hidden sides."""
        return Shape(triangle for triangle in self.triangles if keep(_centre(triangle)))

    def bounds(self):
        """The lowest and the highest corner."""
        positions = np.array([v.position for triangle in self.triangles for v in triangle])
        return positions.min(axis=0), positions.max(axis=0)

    def grounded(self):
        """Moved up or down to rest on y = 0."""
        return self.at(y=-self.bounds()[0][1])


def join(*shapes):
    """One shape from several, given one by one or as a single iterable."""
    if len(shapes) == 1 and not isinstance(shapes[0], Shape):
        shapes = shapes[0]
    return Shape(triangle for shape in shapes for triangle in shape.triangles)


def _centre(triangle):
    return sum(vertex.position for vertex in triangle) / 3
