"""The street and the green round the shop."""

import random

from kit import *

from .pieces import *

PAVING = (rgb("DCE2EE"), rgb("D2D9E8"))
ASPHALT = darker(STEEL, 0.1)

# Ground lies below the floors at y = 0, so that one sheet of it can run under the whole shop.
GRASS_LEVEL = -0.16
ROAD_LEVEL = -0.12


def lawn(size):
    """Mown grass."""
    return checker(size // 4, size // 4, (GRASS, mix(GRASS, LEAF, 0.1)), 4).at(y=GRASS_LEVEL)


def pavement():
    """Eight metres of paving, four deep, with a kerb along both edges."""
    kerb = box((8, 0.2, 0.2), WHITE, 0).at(0, -0.09, 1.9).mirrored("z")
    return checker(4, 2, PAVING, 2) + kerb


def road(markings):
    """Eight metres of road along X, six wide."""
    return laid(panel(8, 6, ASPHALT) + layers(markings), ROAD_LEVEL)


def tree(colour=LEAF):
    """A round tree about 3.4 m tall."""
    trunk = lathe([(0.3, GRASS_LEVEL), (0.19, 0.3), (0.16, 1.5)], DARK_WOOD, 7)
    crown = sphere((1.05, 1, 1.05), colour, 12, 7).at(y=2.05)
    return trunk + crown + sphere(0.66, mix(colour, CREAM, 0.2), 10, 6).at(-0.3, 2.78, 0.25)


def pine():
    """A fir of three soft tiers."""
    shape = lathe([(0.22, GRASS_LEVEL), (0.16, 0.9)], DARK_WOOD, 6)
    for tier, radius in enumerate((1.05, 0.82, 0.56)):
        profile = [(0, 0), (radius * 0.9, 0), (radius, 0.14), (radius * 0.3, 1.05), (0, 1.25)]
        colour = mix(mix(LEAF, TEAL, 0.3), GRASS, tier * 0.2)
        shape += lathe(profile, colour, 10, crease=90).at(y=0.65 + tier * 0.75)
    return shape


def bush():
    """Three clumps of leaves."""
    clumps = ((0.55, LEAF, 0, 0), (0.4, CASH, 0.55, 0.15), (0.36, CASH, -0.52, 0.1))
    return join(sphere(size, paint, 9, 5).at(x, size * 0.45, z) for size, paint, x, z in clumps)


def flowers():
    """A patch of flowers among tufts of grass."""
    chance = random.Random(3)
    tuft = cone(0.05, 0.3, LEAF, 3).turned(x=25).ring(3)
    shape = Shape()
    for index, colour in enumerate((WHITE, PINK, WHITE, CORAL, PINK)):
        petals = plate(star_outline(0.15, 6, 0.7), colour) + layers(disc(0.055, SUN, 6))
        x, z = polar(chance.uniform(0.3, 0.7), 72 * index)
        shape += (tuft + laid(petals, 0.3)).at(x, GRASS_LEVEL, z)
    return shape


def rocks(colour=SILVER):
    """A boulder and a pebble."""
    boulder = box((0.9, 0.7, 0.75), colour, 0.24).turned(10, 20, 8).at(y=0.12)
    return boulder + box((0.45, 0.45, 0.4), darker(colour, 0.1), 0.13).turned(0, -25, 12).at(
        0.6, 0, 0.3
    )


def fence(colour=WHITE):
    """Four metres of pickets."""
    picket = extrusion(
        [(-0.11, -0.16), (0.11, -0.16), (0.11, 0.75), (0, 0.9), (-0.11, 0.75)], 0.06, colour
    )
    rails = box((4, 0.09, 0.05), darker(colour, 0.1), 0).row(2, y=0.36).at(0, 0.4, -0.05)
    return picket.row(10, x=0.4) + rails


def street_lamp():
    """A globe on a post."""
    post = lathe([(0.2, 0), (0.17, 0.3), (0.07, 0.45), (0.055, 2.5), (0.17, 2.62)], INK, 8)
    return (
        post + sphere(0.27, lighter(SUN, 0.6), 10).at(y=2.82) + cone(0.2, 0.18, INK, 8).at(y=3.02)
    )


def hydrant():
    """A fire hydrant."""
    profile = [(0.2, 0), (0.14, 0.08), (0.14, 0.48), (0.19, 0.5), (0.14, 0.64), (0, 0.72)]
    return lathe(profile, CORAL, 8) + rod((-0.23, 0.36, 0), (0.23, 0.36, 0), 0.065, WHITE, 6)


def litter_bin():
    """A round bin."""
    profile = [(0.22, 0), (0.28, 0.62), (0.31, 0.63), (0.31, 0.72), (0.2, 0.76), (0, 0.7)]
    return lathe(profile, [BLUE, WHITE, WHITE, WHITE, INK], 10)


def car(colour):
    """A stubby toy car."""
    body = block(1.6, 0.62, 3, colour, 0.24, 2).at(y=0.22)
    cabin = block(1.36, 0.8, 1.6, darker(GLASS, 0.1), 0.2).at(0, 0.6, -0.2)
    cabin += block(1.3, 0.16, 1.45, colour, 0.08).at(0, 1.3, -0.2)
    cabin += block(1.39, 0.6, 0.12, colour, 0).at(0, 0.72, -0.2)
    tyre = (wheel(0.34, 0.26, INK, 10) + disc(0.17, WHITE, 8).at(z=0.13 + LIFT)).turned(y=90)
    lamps = sphere((0.15, 0.13, 0.07), CREAM, 6).at(0.48, 0.58, 1.49).mirrored()
    bumpers = box((1.4, 0.15, 0.16), WHITE).at(0, 0.32, 1.48).mirrored("z")
    return body + cabin + corners(tyre.at(y=0.34), 0.72, 0.92) + lamps + bumpers


def gable(width, height, depth, colour):
    """A pitched roof whose ridge runs along Z."""
    return extrusion([(-width / 2, 0), (width / 2, 0), (0, height)], depth, colour, 0.06)


def house(colour, roof):
    """A neighbour's cottage."""
    door = layers(panel(1.1, 1.9, WHITE), panel(0.9, 1.8, roof), disc(0.06, SUN, 6).at(x=-0.3))
    front = door.at(y=0.9) + window(0.9, 0.9).at(1.55, 1.4).mirrored()
    shape = block(5, 2.8, 4, colour).at(y=GRASS_LEVEL) + front.at(z=2)
    shape += gable(4.8, 1.6, 5.6, roof).turned(y=90).at(y=2.6)
    return shape + block(0.6, 1.3, 0.6, WHITE).at(1.5, 3.2, -0.6)


def cloud():
    """A puffy cloud about five metres wide."""
    puffs = ((1.3, 0, 0.4), (1, 1.4, 0.1), (0.9, -1.4, 0), (0.6, 2.3, -0.1))
    return join(sphere((size, size * 0.8, size * 0.7), WHITE, 10).at(x, y) for size, x, y in puffs)


def models():
    """Every model of this file."""
    shapes = {
        "Grass16": lawn(16),
        "Grass64": lawn(64),
        "Pavement8": pavement(),
        "Road8": road(panel(1.1, 0.18, WHITE).row(4, x=2)),
        "Crossing8": road(panel(3, 0.5, WHITE).row(6, y=0.95)),
        "Tree": tree(),
        "BlossomTree": tree(PINK),
        "Pine": pine(),
        "Bush": bush(),
        "Flowers": flowers(),
        "Rocks": rocks(),
        "Fence4": fence(),
        "StreetLamp": street_lamp(),
        "Hydrant": hydrant(),
        "LitterBin": litter_bin(),
        "CarCoral": car(CORAL),
        "CarBlue": car(BLUE),
        "CarSun": car(SUN),
        "HouseCream": house(CREAM, CORAL),
        "HouseBlue": house(lighter(BLUE, 0.55), STEEL),
        "Cloud": cloud(),
    }
    return [Node(name, shape) for name, shape in shapes.items()]
