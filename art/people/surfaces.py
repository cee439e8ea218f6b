"""Free-form surfaces for what the kit's solids cannot follow: scalps, beards and cloth."""

import numpy as np

from kit import Shape
from kit.shape import Vertex, unit


def sheet(rows, colour, inside):
    """A smooth surface through equally long rows of points, facing away from the point `inside`.

    Points that coincide are welded, so a row may close on itself or shrink to a pole.
    """
    grid = [[tuple(np.round(point, 6)) for point in row] for row in rows]
    corners = []
    for upper, lower in zip(grid, grid[1:]):
        for a, b, c, d in zip(upper, upper[1:], lower[1:], lower):
            corners += [triple for triple in ((a, b, c), (a, c, d)) if len(set(triple)) == 3]

    facings = [np.cross(np.subtract(b, a), np.subtract(c, a)) for a, b, c in corners]
    outward = np.sign(
        sum(facing @ np.subtract(triple[0], inside) for facing, triple in zip(facings, corners))
    )
    normals = {}
    for facing, triple in zip(facings, corners):
        for point in triple:
            normals[point] = normals.get(point, 0) + facing * outward
    return Shape(tuple(Vertex(np.array(p), unit(normals[p]), colour) for p in triple) for triple in corners)


def without(shape, hidden):
    """The shape less the triangles that lie wholly where `hidden(position)` holds."""
    return Shape(each for each in shape.triangles if not all(hidden(v.position) for v in each))


def oval(width, height=None, corners=8):
    """The outline of an ellipse with these radii."""
    turns = np.linspace(0, 2 * np.pi, corners, endpoint=False)
    return [(width * np.sin(turn), (height or width) * np.cos(turn)) for turn in turns]


def star(radius, waist=0.48):
    """The outline of a five-pointed star."""
    return [
        np.multiply(point, waist if index % 2 else 1) for index, point in enumerate(oval(radius, corners=10))
    ]


def rectangle(width, height):
    """The outline of a centred rectangle."""
    return [(x * width / 2, y * height / 2) for x, y in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
