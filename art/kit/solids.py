"""The basic solids. Boxes, spheres, capsules, tori and extrusions are centred on the origin;
cylinders and cones stand on it. Bevels take the normals of the faces beside them, so that a single
step already shades as a soft edge.
"""

import math

import numpy as np

from .shape import Shape, Vertex, unit

# Profiles and outlines keep a sharp edge where they turn by more than this many degrees.
CREASE = 62


def box(size, colour, bevel=None, steps=1):
    """A rounded box: 12 triangles with no bevel, 44 with one step, 108 with two."""
    half = np.array(size, float) / 2
    bevel = min(0.05, half.min() * 0.5) if bevel is None else min(bevel, half.min())
    if bevel == 0:
        x, y, z = half
        return extrusion([(-x, -y), (x, -y), (x, y), (-x, y)], 2 * z, colour)
    arc = [math.pi / 2 * step / steps for step in range(steps + 1)]
    levels = [(-1, rise - math.pi / 2) for rise in arc] + [(1, rise) for rise in arc]
    corners = [(1, 1), (-1, 1), (-1, -1), (1, -1)]
    rings = []
    for side, rise in levels:
        ring = []
        for quarter, (x, z) in enumerate(corners):
            for turn in arc:
                normal = _around(math.cos(rise), math.sin(rise), turn + quarter * math.pi / 2)
                ring.append(Vertex((half - bevel) * (x, side, z) + normal * bevel, normal, colour))
        rings.append(ring)
    lids = [_face(ring[:: steps + 1], _fan(4)) for ring in (rings[0], rings[-1])]
    return _skin(rings) + lids[0] + lids[1]


def lathe(profile, colour, sides=12, crease=CREASE):
    """A profile of (radius, y) points, from the bottom up, turned about Y.

    Start and end at radius 0 to close it. `colour` may be a list, one for each stretch.
    """
    colours = colour if isinstance(colour, list) else [colour] * (len(profile) - 1)
    turns = [2 * math.pi * (side + 0.5) / sides for side in range(sides)]
    shape = Shape()
    for ends, paint in zip(_stretches(profile, crease, closed=False), colours):
        shape += _skin(
            [Vertex(_around(*point, turn), _around(*normal, turn), paint) for turn in turns]
            for point, normal in ends
        )
    return shape


def sphere(radius, colour, sides=12, rings=None):
    """A ball, or an ellipsoid when `radius` is a triple."""
    rings = rings or max(3, sides // 2)
    rises = [math.pi * (ring / rings - 0.5) for ring in range(rings + 1)]
    ball = lathe([(math.cos(rise), math.sin(rise)) for rise in rises], colour, sides)
    return ball.mapped(lambda v: v._replace(normal=v.position)).scaled(*np.atleast_1d(radius))


def cylinder(radius, height, colour, sides=12, bevel=0, top=None):
    """An upright cylinder; `top` gives its upper end another radius."""
    top = radius if top is None else top
    wall = [(radius, 0), (top, height)]
    if bevel:
        wall = [(radius - bevel, 0), (radius, bevel), (top, height - bevel), (top - bevel, height)]
    return lathe([(0, 0), *wall, (0, height)], colour, sides)


def cone(radius, height, colour, sides=12):
    """An upright cone."""
    return lathe([(0, 0), (radius, 0), (0, height)], colour, sides)


def capsule(radius, height, colour, sides=10, steps=2):
    """An upright capsule; the height includes both caps."""
    rises = [math.pi / 2 * step / steps for step in range(steps + 1)]
    cap = [(radius * math.cos(a), height / 2 - radius + radius * math.sin(a)) for a in rises]
    return lathe([(r, -y) for r, y in reversed(cap)] + cap, colour, sides, crease=180)


def torus(radius, thickness, colour, sides=12, tube_sides=6):
    """A ring lying flat; `thickness` is the radius of its tube."""
    angles = [2 * math.pi * step / tube_sides for step in range(tube_sides)]
    turns = [2 * math.pi * side / sides for side in range(sides + 1)]
    rings = []
    for turn in turns:
        normals = [_around(math.cos(angle), math.sin(angle), turn) for angle in angles]
        rings.append([Vertex(_around(radius, 0, turn) + n * thickness, n, colour) for n in normals])
    return _skin(rings)


def tube(path, radius, colour, sides=6):
    """A capped pipe through (x, y, z) points. `radius` may be a list, one for each point."""
    path = np.array(path, float)
    radii = radius if isinstance(radius, list) else [radius] * len(path)
    aheads = [unit(step) for step in np.gradient(path, axis=0)]
    across = np.eye(3)[np.abs(aheads[0]).argmin()]
    turns = [2 * math.pi * (side + 0.5) / sides for side in range(sides)]
    rings = []
    for point, ahead, size in zip(path, aheads, radii):
        across = unit(across - ahead * (across @ ahead))
        up = np.cross(ahead, across)
        normals = [across * math.cos(turn) + up * math.sin(turn) for turn in turns]
        rings.append([Vertex(point + normal * size, normal, colour) for normal in normals])
    shape = _skin(rings)
    for ring, normal in ((rings[0], -aheads[0]), (rings[-1], aheads[-1])):
        shape += _face([vertex._replace(normal=normal) for vertex in ring], _fan(sides))
    return shape


def rod(start, end, radius, colour, sides=8):
    """A cylinder from one point to another."""
    return tube([start, end], radius, colour, sides)


def plate(outline, colour):
    """A flat (x, y) outline that faces +Z and has no back: the cheapest decal."""
    corners = [Vertex(np.array([x, y, 0.0]), np.array([0, 0, 1.0]), colour) for x, y in outline]
    return _face(corners, _ears(outline))


def extrusion(outline, depth, colour, bevel=0, crease=CREASE):
    """An (x, y) outline, concave or not, given a depth along Z."""
    outline = list(outline) if _area(outline) > 0 else list(reversed(outline))
    inner = _inset(outline, bevel)
    front = np.array([0, 0, 1.0])
    half = Shape()
    wall = Shape()
    for index, ends in enumerate(_stretches(outline, crease, closed=True)):
        edge = [
            Vertex(np.array([*p, depth / 2 - bevel]), np.array([*n, 0]), colour) for p, n in ends
        ]
        rear = [vertex._replace(position=vertex.position * (1, 1, -1)) for vertex in edge]
        lip = [inner[index], inner[(index + 1) % len(inner)]]
        lip = [Vertex(np.array([*point, depth / 2]), front, colour) for point in lip]
        wall += _face(edge + rear[::-1], _fan(4))
        half += _face(edge + lip[::-1], _fan(4))
    return wall + (half + plate(inner, colour).at(z=depth / 2)).mirrored("z")


def _around(radius, y, turn):
    return np.array([radius * math.cos(turn), y, radius * math.sin(turn)])


def _fan(count):
    return [(0, index, index + 1) for index in range(1, count - 1)]


def _face(vertices, triples):
    """The triangles named by index triples, less those that have no area."""
    triangles = (tuple(vertices[index] for index in triple) for triple in triples)
    return Shape(triangle for triangle in triangles if _has_area(*(v.position for v in triangle)))


def _has_area(a, b, c):
    u, v = b - a, c - a
    return (u @ u) * (v @ v) - (u @ v) ** 2 > 1e-10 * max(u @ u, v @ v, 1e-12) ** 2


def _skin(rings):
    """The surface over closed rings of equally many vertices."""
    rings = list(rings)
    shape = Shape()
    for low, high in zip(rings, rings[1:]):
        for index in range(len(low)):
            shape += _face([low[index - 1], low[index], high[index], high[index - 1]], _fan(4))
    return shape


def _stretches(points, crease, closed):
    """For each stretch of a 2D line, its two ends as (point, normal); outside is to the right."""
    points = [np.array(point, float) for point in points]
    pairs = list(zip(points, points[1:] + (points[:1] if closed else [])))
    # Left at their stretch's length, so that a long face outweighs the bevel beside it.
    normals = [np.array([b[1] - a[1], a[0] - b[0]]) for a, b in pairs]

    def blended(own, other):
        if not closed and not 0 <= other < len(pairs):
            return unit(normals[own])
        beside = normals[other % len(pairs)]
        smooth = unit(normals[own]) @ unit(beside) >= math.cos(math.radians(crease))
        return unit(normals[own] + beside if smooth else normals[own])

    return [((a, blended(i, i - 1)), (b, blended(i, i + 1))) for i, (a, b) in enumerate(pairs)]


def _area(outline):
    return sum(_turn((0, 0), outline[i - 1], outline[i]) for i in range(len(outline))) / 2


def _turn(a, b, c):
    """Positive when a, b, c run anticlockwise."""
    return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])


def _inset(outline, distance):
    """An anticlockwise outline moved inwards, with sharp mitres held back."""
    stretches = _stretches(outline, 0, closed=True)
    moved = []
    for index, ((point, after), _) in enumerate(stretches):
        before = stretches[index - 1][1][1]
        moved.append(point - (before + after) * distance / max(1 + before @ after, 0.4))
    return moved


def _ears(outline):
    """Index triples that fill a simple polygon, by ear clipping."""
    left = list(range(len(outline)))
    if _area(outline) < 0:
        left.reverse()

    def is_ear(triple):
        a, b, c = (outline[index] for index in triple)
        others = (outline[index] for index in left if index not in triple)
        covered = (min(_turn(a, b, p), _turn(b, c, p), _turn(c, a, p)) > -1e-12 for p in others)
        return _turn(a, b, c) > 0 and not any(covered)

    triples = []
    while len(left) > 2:
        corners = [(left[i - 2], left[i - 1], left[i]) for i in range(len(left))]
        triples.append(next(filter(is_ear, corners), corners[0]))
        left.remove(triples[-1][1])
    return triples
