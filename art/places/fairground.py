"""A shooter setting: the midway of a fairground."""

import math

from kit import *

from .lettering import signboard
from .outdoors import cloud, fence, street_lamp, tree
from .pieces import *

PATH = (rgb("F6DDEB"), rgb("E5CBEA"))


def gored(profile, colours, sides=16):
    """A turned shape whose gores alternate in colour, like a tent's canvas."""

    def paint(centre):
        gore = round(math.atan2(centre[2], centre[0]) / math.tau * sides)
        return colours[gore % len(colours)]

    return lathe(profile, WHITE, sides).painted(paint)


def pennant(colour):
    """A flag on a short pole."""
    flag = plate([(0, 0.4), (0.6, 0.6), (0, 0.8)], colour).at(z=0.002).mirrored("z")
    return cylinder(0.025, 0.82, WHITE, 4) + flag


def tent(colour):
    """A round, striped tent 4 m across."""
    canvas = gored([(1.9, 0), (1.8, 2.1)], (colour, WHITE))
    roof = gored([(0, 2), (2.1, 2), (2.1, 2.3), (1, 2.95), (0.3, 3.7), (0, 4.2)], (WHITE, colour))
    flap = (
        plate([(-0.7, 0), (0.7, 0), (0.25, 1.2), (0, 1.8), (-0.25, 1.2)], INK)
        .turned(x=-2.7)
        .at(z=1.92)
    )
    return (
        canvas + roof + lathe([(2.12, 1.96), (2.12, 2.08)], SUN, 16) + flap + pennant(SUN).at(y=4.1)
    )


def duck():
    """A rubber duck, seen from its side."""
    body = sphere((0.24, 0.17, 0.17), SUN, 8).at(y=0.16) + sphere(0.13, SUN, 8).at(0.12, 0.38)
    beak = box((0.13, 0.05, 0.1), ORANGE, 0).at(0.27, 0.36)
    return body + beak + disc(0.025, INK, 5).at(0.15, 0.41, 0.125)


def booth(name, colour, prize):
    """A sideshow 3.2 m wide with a row of something on its shelf."""
    shape = block(3.2, 3, 0.15, darker(colour, 0.4)).at(z=-0.8) + block(3.1, 0.85, 1.6, WHITE)
    shape += layers(stripes(3, 0.75, (colour, WHITE), 9)).at(0, 0.43, 0.8)
    shape += block(3.3, 0.1, 1.8, SUN).at(y=0.85)
    shape += cylinder(0.06, 1.5, WHITE, 6).at(1.5, 0.9, 0.7).mirrored()
    shape += block(3, 0.07, 0.5, WHITE, 0).at(0, 1.35, -0.5)
    shape += prize.row(4, x=0.72).at(0, 1.42, -0.45)
    shape += awning(3.4, 1.8, colour, 9).at(0, 3.2, -0.85)
    return shape + signboard(name, 0.36, colour, WHITE, SUN).at(0, 3.15, 0.55)


def tower(colour):
    """A candy-striped turret."""
    roof = gored([(0, 4.2), (0.95, 4.2), (0.4, 5), (0, 6)], (colour, SUN), 12)
    bands = lathe([(0.65, 0.6 * n) for n in range(8)], alternating((colour, WHITE), 7), 14)
    return bands + roof + pennant(TEAL).at(y=5.9)


def gate():
    """A fun-house front 14 m wide, with doors in a 3 m opening under a lit arch."""
    rays = join(
        plate([(0, 0), polar(2.1, 18 * n), polar(2.1, 18 * n + 18)], paint)
        for n, paint in enumerate(alternating((PLUM, lighter(PLUM, 0.35)), 10))
    )
    arch = extrusion(arc(2.4, 0, 180, 10), 0.4, CORAL, 0.05) + layers(rays).at(z=0.2)
    arch += join(sphere(0.1, lighter(SUN, 0.4), 6).at(x, y, 0.22) for x, y in arc(2.23, 9, 171, 9))
    arch += signboard("FUN FAIR", 0.42, CORAL, WHITE, SUN).at(0, 0.55, 0.3)
    arch += solid_star(0.42).at(0, 1.5, 0.3)
    wing = block(5.5, 3, 0.3, WHITE, 0)
    wing += layers(stripes(5.5, 3, (TEAL, WHITE), 11)).at(0, 1.5, 0.15).mirrored("z")
    wing += block(5.5, 0.2, 0.45, SUN).at(y=2.95) + target(0.55).at(-0.4, 1.8, 0.2)
    shape = arch.at(y=3) + (wing.at(x=4.25) + tower(CORAL).at(x=2.3)).mirrored()
    face = layers(panel(1.15, 2.6, lighter(BLUE), 0.12), star(0.45)).at(0, 1.5, 0.07).mirrored("z")
    return Node("Gate", shape, double_door((block(1.49, 2.98, 0.14, BLUE) + face).at(x=-0.75), 3))


def ferris_wheel():
    """A big wheel for the skyline. To keep the cars level, turn them against the wheel."""
    radius, hub = 6, 8
    legs = rod((3.2, 0, 1), (0, hub, 0.7), 0.2, WHITE, 6).mirrored().mirrored("z")
    rims = torus(radius, 0.15, CORAL, 24, 4) + torus(radius * 0.6, 0.1, SUN, 20, 4)
    frame = rims.turned(x=90) + rod((0, 0, 0), (radius, 0, 0), 0.08, WHITE, 4).ring(10, "z")
    frame += wheel(0.9, 1.5, TEAL) + star(0.75).at(z=0.77)
    cars = []
    for index, colour in enumerate(alternating(PARTY, 10)):
        tub = lathe([(0, -1.5), (0.55, -1.45), (0.75, -0.85), (0, -0.85)], colour, 8)
        tub += cylinder(0.05, 0.9, WHITE, 4).at(y=-0.9) + cone(0.8, 0.45, colour, 8).at(y=-0.35)
        cars.append(Node(f"Car{index + 1}", tub, at=(*polar(radius, 36 * index), 0)))
    return Node("FerrisWheel", legs, [Node("Wheel", frame, cars, at=(0, hub, 0))])


def circus_drum(colour):
    """A performer's pedestal; an enemy can crouch behind it or stand on it."""
    rims = cylinder(0.68, 0.12, SUN, 16, 0.03) + cylinder(0.6, 0.12, SUN, 16, 0.03).at(y=0.78)
    return (
        gored([(0.64, 0.1), (0.55, 0.8)], (colour, WHITE))
        + rims
        + laid(layers(star(0.4, colour)), 0.9)
    )


def gifts():
    """A heap of wrapped prizes."""

    def gift(width, height, colour):
        ribbon = block(0.12, height + LIFT, width + 2 * LIFT, WHITE, 0)
        bow = sphere((0.13, 0.08, 0.07), WHITE, 6).turned(z=30).at(0.11, height + 0.06).mirrored()
        return block(width, height, width, colour) + ribbon + ribbon.turned(y=90) + bow

    return gift(0.9, 0.85, PLUM).at(x=0.45) + gift(0.8, 0.65, TEAL).turned(y=15).at(x=-0.5)


def ice_cream_cart():
    """A freezer on wheels with a big cone at one end."""
    body = block(1.6, 0.65, 0.8, PINK, 0.1).at(y=0.2) + block(1.7, 0.09, 0.9, WHITE).at(y=0.83)
    body += layers(star(0.13, WHITE).row(3, x=0.32)).at(0, 0.58, 0.4)
    tyre = wheel(0.24, 0.08, WHITE).at(y=0.24) + wheel(0.08, 0.12, CORAL, 6).at(y=0.24)
    treat = cylinder(0.03, 0.4, WOOD, 8, top=0.16) + sphere(0.19, lighter(TEAL, 0.5), 10).at(y=0.48)
    treat += sphere(0.05, CORAL, 6).at(y=0.7)
    return body + corners(tyre, 0.58, 0.44) + treat.at(0.68, 0.9)


def ground():
    """Twelve metres of tiled path through grass that reaches the skyline."""
    edging = box((0.2, 0.1, 12), WHITE, 0).at(x=3).mirrored()
    return laid(panel(60, 12, GRASS), -0.02) + checker(6, 12, PATH) + edging


def yard(left, right):
    """A dressed stretch of the midway, 12 m long."""
    poles = (cylinder(0.06, 5, WHITE, 6) + sphere(0.14, SUN, 8).at(y=5.05)).at(x=3.3).mirrored()
    flags = (poles + bunting(6.6, 0.6, 0.36).at(y=4.9)).row(2, z=4).at(z=-0.1)
    hedge = (fence().row(3, x=4) + tree().row(3, x=4).at(z=-1.5)).turned(y=-90).at(x=7.2).mirrored()
    return ground() + flags + hedge + lining(left, right, 4.4)


def models():
    """Every model of this file."""
    ducks, targets = booth("LUCKY", BLUE, duck()), booth("PRIZES", CORAL, target(0.28).at(y=0.3))
    corner = balloons().at(0.6, 0, 1.2) + street_lamp().at(-0.6, 0, 0.9)
    plum, coral = tent(PLUM).at(z=-0.6), tent(CORAL).at(z=-0.6)
    skyline = tent(CORAL).scaled(3).at(x=11) + tent(BLUE).scaled(2.4).at(x=-11)
    skyline += cloud().at(-5, 18, -5)
    shapes = {
        "YardA": yard(
            [(plum, -4), (ducks, 0), (corner, 3.6)], [(corner, -4), (coral, -0.1), (targets, 3.8)]
        ),
        "YardB": yard(
            [(targets, -4), (corner, -0.3), (ducks, 3.8)],
            [(ducks, -4), (plum, -0.1), (corner, 3.6)],
        ),
        "Skyline": skyline + laid(panel(60, 24, GRASS), -0.04),
        "Ground": ground(),
        "TentCoral": tent(CORAL),
        "TentPlum": tent(PLUM),
        "DuckBooth": ducks,
        "TargetBooth": targets,
        "Tower": tower(PLUM),
        "CoverDrum": circus_drum(CORAL),
        "CoverGifts": gifts(),
        "CoverCart": ice_cream_cart(),
    }
    return [gate(), ferris_wheel(), *(Node(name, shape) for name, shape in shapes.items())]
