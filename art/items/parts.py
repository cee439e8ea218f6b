"""The pieces that the items are put together from.

An item is drafted as a side view in centimetres: the hand is at the origin, +X runs towards the
tip, +Y is up and Z is the thickness. `to_game` turns a draft into game space.
"""

import math

import numpy as np

from kit import INK, ORANGE, STEEL, SUN, box, darker, extrusion, join, lathe, sphere, torus, tube

SIDES = 14


def to_game(shape):
    """A draft in metres and pointing along +Z. The draft's -Z flank ends up facing +X."""
    return shape.turned(y=-90).scaled(0.01)


def point_to_game(x, y, z=0):
    """Where `to_game` takes a point of the draft."""
    return (-z / 100, y / 100, x / 100)


def rounded(outline, radius):
    """An outline with each corner cut back into a short curve."""
    points = np.array(outline, float)
    result = []
    for index, corner in enumerate(points):
        edges = (points[index - 1] - corner, points[(index + 1) % len(points)] - corner)
        before, after = (edge * min(radius / math.hypot(*edge), 0.45) for edge in edges)
        result += [corner + before, corner + (before + after) / 4, corner + after]
    return [tuple(point) for point in result]


def smoothed(path, passes=2):
    """A path with the same ends and its corners cut off, again at each pass."""
    points = np.array(path, float)
    for _ in range(passes):
        cuts = [a + (b - a) * t for a, b in zip(points, points[1:]) for t in (0.25, 0.75)]
        points = np.array([points[0], *cuts[1:-1], points[-1]])
    return points


def star_outline(radius, points=5, waist=0.5):
    """A star with one point straight up."""
    angles = [math.pi * step / points for step in range(2 * points)]
    reaches = [radius, radius * waist] * points
    return [(reach * math.sin(a), reach * math.cos(a)) for reach, a in zip(reaches, angles)]


def slab(outline, depth, colour, corner=2.5):
    """A side view cut from a thick sheet, with soft corners and edges."""
    return extrusion(rounded(outline, corner), depth, colour, bevel=min(depth / 4, corner / 2.2))


def block(xs, ys, depth, colour, bevel=1.6):
    """A rounded box between two x and two y."""
    size = (xs[1] - xs[0], ys[1] - ys[0], depth)
    steps = 2 if bevel > 2 else 1
    return box(size, colour, bevel, steps).at(sum(xs) / 2, sum(ys) / 2)


def spun(profile, y, colour, sides=SIDES):
    """A profile of (x, radius) points turned about a level axis; `colour` may be a list."""
    return lathe([(radius, x) for x, radius in profile], colour, sides).turned(z=-90).at(y=y)


def pipe(xs, y, radius, colour, sides=SIDES):
    """A level cylinder with soft rims."""
    start, end = xs
    rim = min(radius / 4, (end - start) / 3)
    wall = [(start, radius - rim), (start + rim, radius), (end - rim, radius), (end, radius - rim)]
    return spun([(start, 0), *wall, (end, 0)], y, colour, sides)


def bands(places, y, radius, colour, width=2):
    """Rings around a barrel, one at each x."""
    return join(pipe((x - width / 2, x + width / 2), y, radius, colour) for x in places)


def rings(radii, y, colour):
    """Loose round rings about a barrel, from a table of x to radius."""
    hoops = (torus(radius, 1.4, colour, SIDES).at(y=x) for x, radius in radii.items())
    return join(hoops).turned(z=-90).at(y=y)


def strap(xs, ys, depth, colour):
    """A band around barrels or sticks that lie one above another."""
    height, width = ys[1] - ys[0], xs[1] - xs[0]
    turns = [math.pi * step / 6 for step in range(7)]
    end = [(depth / 2 * math.cos(a), (height + depth * (math.sin(a) - 1)) / 2) for a in turns]
    band = extrusion(end + [(-x, -y) for x, y in end], width, colour, bevel=0.5)
    return band.turned(y=90).at(sum(xs) / 2, sum(ys) / 2)


def tip(x, y, radius, colour=ORANGE, length=6, sides=SIDES):
    """The coloured muzzle that marks a toy, with a dark bore. It ends at x."""
    rim, bore = radius / 5, radius * 0.58
    outside = [(x - length, 0), (x - length, radius), (x - rim, radius), (x, radius - rim)]
    inside = [(x, bore), (x - 2, bore), (x - 2, 0)]
    return spun(outside + inside, y, [colour] * 4 + [INK] * 2, sides)


def ball(x, y, radius, colour, sides=12):
    """A ball, or an ellipsoid when `radius` is a triple."""
    return sphere(radius, colour, sides).at(x, y)


def disc(x, y, radius, depth, colour, sides=SIDES):
    """A wheel seen face on."""
    return pipe((-depth / 2, depth / 2), 0, radius, colour, sides).turned(y=90).at(x, y)


def hoop(x, y, radius, thickness, colour, sides=18):
    """A ring seen face on."""
    return torus(radius, thickness, colour, sides).turned(x=90).at(x, y)


def wire(path, radius, colour, passes=2, sides=8):
    """A bent rod through (x, y) points; `radius` may be a list that is spread along it."""
    points = smoothed(path, passes)
    radii = np.atleast_1d(radius)
    spread = np.interp(np.linspace(0, len(radii) - 1, len(points)), range(len(radii)), radii)
    return tube([(x, y, 0) for x, y in points], list(spread), colour, sides)


def flanks(shape, z):
    """The shape on both sides of an item, z out from its middle."""
    return shape.at(z=z).mirrored("z")


def studs(places, z, colour, radius=1.1):
    """Domed rivets on both flanks."""
    dome = sphere((radius, radius * 0.6, radius), colour, 8).where(lambda centre: centre[1] > 0)
    return flanks(join(dome.turned(x=90).at(x, y) for x, y in places), z)


def slots(places, ys, depth, colour=INK, width=1.6):
    """Upright marks right through a part, one at each x: vents, ribs and grooves."""
    size = (width, ys[1] - ys[0], depth)
    return join(box(size, colour, 0).at(x, sum(ys) / 2) for x in places)


def star(x, y, radius, depth, colour=SUN):
    """A star badge that shows on both flanks."""
    return extrusion(star_outline(radius), depth, colour, bevel=radius / 14).at(x, y)


def blade(spine, colour, thickness=1.6):
    """A ridged blade over (x, y, half width) points; end on width 0 for a point."""
    profile = [(0, spine[0][0]), *((width, x) for x, _, width in spine)]
    xs, ys, widths = zip(*spine)
    straight = lathe(profile, colour, 4).turned(y=45).turned(z=-90)
    flat = straight.scaled(1, 1, thickness / max(widths))

    def bent(vertex):
        rise = np.interp(vertex.position[0], xs, ys)
        return vertex._replace(position=vertex.position + (0, rise, 0))

    edged = flat.mapped(bent)
    lower = edged.where(lambda centre: centre[1] < np.interp(centre[0], xs, ys))
    upper = edged.where(lambda centre: centre[1] >= np.interp(centre[0], xs, ys))
    return upper + lower.painted(darker(colour, 0.18))


def grip(colour, depth=7):
    """A raked pistol grip around the origin; a gun's body starts at y = 7."""
    return slab([(-3, 9), (7, 9), (4.5, 0), (3.5, -11), (-9, -11), (-6, 0)], depth, colour, 3)


def curved_grip(colour):
    """The bird's-head grip of an old pistol."""
    outline = [(6, 15), (-3, 14), (-9, 4), (-12, -10), (0, -12), (2, 0), (8, 7)]
    return slab(outline, 7.5, colour, 4)


def trigger(colour=STEEL, lever=SUN):
    """A trigger and its guard, to go in front of a grip."""
    guard = wire([(3, -0.5), (15, -1.5), (16, 8)], 1.1, colour, sides=6)
    return guard + wire([(9, 8), (8.5, 4), (11, 2.2)], [1.4, 0.8], lever, 1, 6)


def stock(colour, pad=INK, length=32):
    """A shoulder stock behind a body that is used with a pistol grip."""
    outline = [(-6, 18), (-length, 18), (-length, -1), (6 - length, -1), (-14, 9), (-6, 9)]
    return slab(outline, 7, colour) + block((-length - 3, 1 - length), (-2, 19), 8, pad, 1.4)


def hunting_stock(colour, pad=INK):
    """A stock whose narrow wrist is the grip."""
    top = [(7, 16), (-3, 13), (-10, 8), (-15, 10), (-35, 7)]
    bottom = [(-35, -12), (-12, -3), (-5, -5), (1, 0), (7, 6)]
    return slab(top + bottom, 7.5, colour, 3) + block((-38, -33), (-13, 8), 8.5, pad)


def hammer(x, y, colour):
    """A cocked hammer whose foot is at (x, y)."""
    return slab([(3, -2), (2, 4), (-5, 8), (-6, 5), (-2, 2), (-2, -2)], 3, colour, 1).at(x, y)


def sight(x, y, colour=SUN):
    """A fin to aim along."""
    return slab([(-3, -1), (2.5, -1), (2, 4), (0, 4)], 2.2, colour, 1).at(x, y)


def scope(xs, y, colour, lens):
    """A telescope on two feet that reach 8 below its axis."""
    start, end = xs
    eyepiece = [(start + 1, 0), (start, 3), (start, 4), (start + 5, 4), (start + 8, 2.8)]
    bell = [(end - 11, 2.8), (end - 6, 5.2), (end, 5.2), (end, 4), (end + 1.2, 0)]
    body = spun(eyepiece + bell, y, [lens] + [colour] * 7 + [lens])
    feet = slots((start + 10, end - 13), (y - 8, y), 3.5, STEEL, 3)
    return body + feet + disc((start + end) / 2 - 1.5, y, 2, 8, SUN, 8)


def sucker_arrow(xs, y, shaft, colour):
    """An arrow with feathers and a suction cup."""
    start, end = xs
    cup = [(end - 7, 0), (end - 7, 2), (end - 4, 2.2), (end - 1, 5), (end, 5), (end - 2, 0)]
    feather = slab([(0, 0), (-2, 5), (7, 5), (12, 0)], 1.2, colour, 1).ring(4, "x").at(start + 2, y)
    return pipe((start, end - 5), y, 1.2, shaft, 8) + spun(cup, y, colour) + feather
