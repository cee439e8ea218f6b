"""Small pieces that furniture and buildings are put together from.

Flat pieces face +Z. Someone who looks at a front has +X on the left.
"""

import math
from itertools import cycle

from kit import *

PARTY = (CORAL, SUN, TEAL, BLUE, PLUM)

# How far a decal floats over its surface, which keeps the two apart in the depth buffer.
LIFT = 0.012


def block(width, height, depth, colour, bevel=None, steps=1):
    """A rounded box that stands on y = 0."""
    return box((width, height, depth), colour, bevel, steps).at(y=height / 2)


def panel(width, height, colour, corner=0):
    """A flat, centred rectangle, with round corners of that radius."""
    outline = []
    for quarter, (x, y) in enumerate([(1, 1), (-1, 1), (-1, -1), (1, -1)]):
        for step in (0, 30, 60, 90) if corner else (0,):
            dx, dy = polar(corner, quarter * 90 + step)
            outline.append((x * (width / 2 - corner) + dx, y * (height / 2 - corner) + dy))
    return plate(outline, colour)


def laid(shape, y=0):
    """A flat piece put on its back, to be read from the front."""
    return shape.turned(x=-90).at(y=y)


def polar(radius, degrees):
    """The (x, y) at an angle from +X."""
    return radius * math.cos(math.radians(degrees)), radius * math.sin(math.radians(degrees))


def arc(radius, start, end, steps):
    """Points along a circle, both ends included."""
    return [polar(radius, start + (end - start) * step / steps) for step in range(steps + 1)]


def disc(radius, colour, sides=12):
    """A flat circle."""
    return plate(arc(radius, 0, 360, sides)[:-1], colour)


def star_outline(radius, points=5, inner=0.5):
    """A star with one point up."""
    radii = [radius, radius * inner] * points
    return [polar(size, 90 + 180 * index / points) for index, size in enumerate(radii)]


def star(radius, colour=SUN):
    """A flat star."""
    return plate(star_outline(radius), colour)


def solid_star(radius, colour=SUN):
    """A star with a body."""
    return extrusion(star_outline(radius), radius * 0.4, colour, radius * 0.09)


def layers(*flats):
    """Flat pieces one over another, the first already lifted off z = 0."""
    return join(flat.at(z=LIFT * (index + 1)) for index, flat in enumerate(flats))


def wheel(radius, width, colour, sides=12, bevel=0):
    """A centred cylinder whose axis is Z."""
    return cylinder(radius, width, colour, sides, bevel).at(y=-width / 2).turned(x=90)


def target(radius, colour=CORAL, sides=16):
    """A bull's-eye on a round board."""
    rings = [disc(radius * size, paint, sides) for size, paint in ((0.74, WHITE), (0.5, colour))]
    face = layers(*rings, disc(radius * 0.24, SUN, sides))
    return wheel(radius, 0.08, colour, sides) + face.at(z=0.04)


def spread(shapes, x=0, y=0, z=0):
    """Different shapes a step apart, centred on the origin."""
    shapes = list(shapes)
    places = (index - (len(shapes) - 1) / 2 for index in range(len(shapes)))
    return join(shape.at(x * place, y * place, z * place) for shape, place in zip(shapes, places))


def alternating(colours, count):
    """That many colours, going round the given ones."""
    return [colour for colour, _ in zip(cycle(colours), range(count))]


def corners(shape, x, z):
    """Four copies, at (±x, ±z)."""
    return shape.at(x, 0, z).mirrored().mirrored("z")


def checker(columns, rows, colours, tile=1.0):
    """A centred floor of square tiles at y = 0."""
    tiles = [laid(panel(tile, tile, colour)) for colour in colours]
    lines = ([tiles[(x + z) % len(tiles)] for x in range(columns)] for z in range(rows))
    return spread((spread(line, x=tile) for line in lines), z=tile)


def stripes(width, height, colours, count):
    """A flat rectangle of upright stripes."""
    step = width / count
    return spread((panel(step, height, colour) for colour in alternating(colours, count)), x=step)


def hazard_band(width, height):
    """Slanted yellow and dark warning stripes."""
    half = height / 2
    slash = plate([(-height, -half), (0, -half), (height, half), (0, half)], INK).scaled(0.7, 1, 1)
    return layers(panel(width, height, SUN), slash.row(int(width / height / 1.4), x=height * 1.4))


def awning(width, depth, colour, count=7):
    """A striped, scalloped canopy that hangs forwards from the origin."""
    step, drop = width / count, depth * 0.45
    curve = [(0, 0), (0, 1), (1, 1), (0.92, 0.7), (0.7, 0.45)]
    side = [(out * depth, -down * drop) for out, down in curve]

    def strip(paint):
        scallop = plate(arc(step / 2, 180, 360, 5), paint).at(0, -drop, depth)
        return extrusion(side, step, paint).turned(y=-90) + scallop

    return spread(map(strip, alternating((colour, WHITE), count)), x=step)


def bunting(width, sag=0.35, flag=0.3):
    """A string of flags along X whose ends are at y = 0."""
    count = int(width / flag / 1.2)

    def hang(x):
        return -sag * (1 - (2 * x / width) ** 2)

    string = [(x, hang(x), 0) for x in (width * (step / 8 - 0.5) for step in range(9))]
    shape = tube(string, 0.012, WHITE, 3)
    for index, colour in enumerate(alternating(PARTY, count)):
        x = width * ((index + 0.5) / count - 0.5)
        top = [(end, hang(end)) for end in (x - flag / 2, x + flag / 2)]
        shape += plate([*top, (x, hang(x) - flag * 1.15)], colour).at(z=0.002).mirrored("z")
    return shape


def window(width, height, frame=WHITE, glass=GLASS):
    """A centred, four-paned window that lies on a wall at z = 0."""
    gleam = plate([(0.1, 0.42), (0.26, 0.42), (-0.2, -0.42), (-0.36, -0.42)], lighter(glass, 0.5))
    bars = panel(0.06, height, frame) + panel(width, 0.06, frame)
    panes = layers(panel(width, height, glass), gleam.scaled(width, height, 1), bars)
    sill = box((width + 0.34, 0.09, 0.26), frame, 0).at(0, -height / 2 - 0.1, 0.04)
    return box((width + 0.2, height + 0.2, 0.12), frame) + panes.at(z=0.06) + sill


def gun_emblem(colour, tip=SUN):
    """A flat toy pistol one metre long."""
    body = [(-0.42, 0.28), (0.38, 0.28), (0.38, 0.04), (-0.1, 0.04), (-0.2, -0.32), (-0.48, -0.32)]
    body += [(-0.38, 0.04), (-0.48, 0.12)]
    trigger = panel(0.07, 0.14, colour).at(-0.01, -0.03)
    return plate(body, colour) + trigger + panel(0.13, 0.32, tip).at(0.445, 0.16)


def note_bundle():
    """A banded wad of notes, for show."""
    return block(0.42, 0.09, 0.22, CASH, 0) + block(0.1, 0.1, 0.23, WHITE, 0)


def balloons():
    """Three balloons tied to a weight."""
    shape = cylinder(0.12, 0.12, INK, 6)
    for colour, top in (
        (CORAL, (0.26, 1.7, 0)),
        (SUN, (-0.24, 1.85, 0.1)),
        (BLUE, (0, 2.15, -0.14)),
    ):
        shape += sphere((0.24, 0.29, 0.24), colour, 10).at(*top)
        shape += rod((0, 0, 0), top, 0.01, WHITE, 3)
    return shape


def crate(size=1.0, colour=WOOD):
    """A framed and braced wooden box."""
    inner = size * 0.7
    brace = panel(inner * 1.41, size * 0.14, colour).turned(z=45)
    face = layers(panel(inner, inner, darker(colour, 0.22)), brace).at(z=size / 2)
    return (box((size,) * 3, colour, size * 0.06) + face.ring(4) + face.turned(x=-90)).at(
        y=size / 2
    )


def carton(width, height, depth, colour=lighter(WOOD, 0.2)):
    """A taped cardboard box."""
    tape = block(width * 0.18, height * 0.3, depth + LIFT, CREAM, 0).at(y=height * 0.7 + LIFT)
    label = panel(width * 0.26, height * 0.2, WHITE).at(
        width * 0.24, height * 0.28, depth / 2 + LIFT
    )
    return block(width, height, depth, colour, 0.025) + tape + label


def barrel(colour=WOOD, hoop=STEEL, belly=0.07):
    """A hooped barrel one metre tall; with no belly it is a steel drum."""
    levels = [(0, 0), (0.6, 0.18), (0.8, 0.27), (1, 0.5), (0.8, 0.73), (0.6, 0.82), (0, 1)]
    wall = [(0.37 + belly * swell, y) for swell, y in levels]
    top = [(0.32, 1), (0.32, 0.95), (0, 0.95)]
    top_paints = [lighter(colour), darker(colour), darker(colour, 0.1)]
    return lathe([(0, 0), *wall, *top], [colour] + [colour, hoop, colour] * 2 + top_paints)


def points(name, places, turn=(0, 0, 0)):
    """Attachment points numbered from 1."""
    return [Node(f"{name}{n}", at=place, turn=turn) for n, place in enumerate(places, 1)]


def double_door(leaf, width):
    """The hinged nodes of an opening. `leaf` has its hinge at the origin and reaches to -X."""
    return [
        Node("DoorLeft", leaf, at=(width / 2, 0, 0)),
        Node("DoorRight", leaf.scaled(-1, 1, 1), at=(-width / 2, 0, 0)),
    ]


def lining(left, right, distance):
    """Two rows of (shape, z) on either side of a lane along Z, all facing it."""
    rows = ((left, -1), (right, 1))
    return join(
        shape.turned(y=-90 * side).at(side * distance, 0, z)
        for row, side in rows
        for shape, z in row
    )
