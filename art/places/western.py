"""A shooter setting: the dusty main street of a frontier town."""

import random

from kit import *

from .lettering import signboard
from .outdoors import cloud, rocks
from .pieces import *

SAND = rgb("F2CF94")
CLAY = rgb("DE8A5A")
STRAW = rgb("F0C455")


def boards(width, height, depth, colour):
    """A box of level planks in two tones."""
    count = round(height / 0.33)
    planks = (
        block(width, height / count, depth, paint, 0)
        for paint in alternating((colour, darker(colour, 0.07)), count)
    )
    return join(plank.at(y=height * n / count) for n, plank in enumerate(planks))


def false_front(name, width, colour):
    """The shaped top of a facade with the business's name; its foot is at y = 0."""
    half = width / 2
    outline = [(-half, 0), (half, 0), (half, 0.8), (half * 0.62, 0.8)]
    outline += [(x * half * 0.62, 1.1 + y * 0.55) for x, y in arc(1, 0, 180, 8)]
    outline += [(-half * 0.62, 0.8), (-half, 0.8)]
    crest = extrusion(outline, 0.24, colour) + extrusion(outline, 0.16, CREAM).scaled(1.04, 1.08, 1)
    sign = signboard(name, 0.42, DARK_WOOD, CREAM, DARK_WOOD).at(0, 0.7, 0.15)
    return crest + sign + box((width + 0.25, 0.16, 0.45), CREAM)


def store(name, colour, trim):
    """A two-storey shop 4 m wide. Its facade is at z = 0 and its porch reaches to z = 1.2."""
    shape = boards(3.9, 4.2, 3, colour).at(z=-1.5) + false_front(name, 3.9, colour).at(0, 4.2, -0.1)
    shape += block(0.16, 4.2, 0.16, CREAM, 0).at(x=1.9).mirrored()
    shape += layers(
        panel(1.1, 2.1, CREAM), panel(0.88, 2, DARK_WOOD), disc(0.05, SUN, 6).at(x=-0.3)
    ).at(y=1.1)
    shape += (
        window(0.6, 0.9, CREAM).at(1.22, 1.4) + window(0.7, 0.7, CREAM).at(0.9, 3.5)
    ).mirrored()
    deck = spread(
        (block(0.39, 0.16, 1.2, paint, 0) for paint in alternating((WOOD, darker(WOOD, 0.1)), 10)),
        x=0.39,
    )
    posts = block(0.12, 2.4, 0.12, DARK_WOOD, 0).at(1.8, 0, 1.05).mirrored()
    return shape + deck.at(z=0.6) + posts + awning(3.9, 1.2, trim, 9).at(y=2.9)


def gate():
    """A row of fronts 14 m wide, with the saloon's swing doors in a 3 m opening."""
    colour = rgb("D9604F")
    shape = boards(1.5, 3, 0.3, colour).at(x=2.25).mirrored() + boards(6, 2, 0.3, colour).at(y=3)
    shape += block(0.24, 3, 0.44, CREAM).at(x=1.6).mirrored()
    shape += false_front("SALOON", 6, colour).at(y=5)
    shape += window(0.8, 0.9, CREAM).row(3, x=1.8).at(0, 4.15, 0.15)
    balcony = block(6, 0.16, 1.1, WOOD) + block(6, 0.09, 0.1, CREAM, 0).at(0, 0.7, 0.48)
    balcony += block(0.07, 0.56, 0.07, CREAM, 0).row(17, x=0.36).at(0, 0.15, 0.48)
    shape += balcony.at(0, 3, 0.55) + block(0.16, 3, 0.16, DARK_WOOD).at(2.85, 0, 1).mirrored()
    shape += cart_wheel(0.45).at(2.25, 1.7, 0.2).mirrored()
    shape += store("BANK", SILVER, BLUE).at(x=5) + store("HOTEL", SUN, CORAL).at(x=-5)
    outline = [
        (0, 0.35),
        (0, 2),
        (-0.4, 2.05),
        (-0.9, 2.4),
        (-1.48, 2.5),
        (-1.48, 0.2),
        (-0.7, 0.35),
    ]
    slats = layers(panel(1, 0.07, DARK_WOOD).row(6, y=0.22)).at(-0.75, 1.2, 0.05).mirrored("z")
    return Node("Gate", shape, double_door(extrusion(outline, 0.1, WOOD, 0.025) + slats, 3))


def cart_wheel(radius):
    """A spoked wheel whose axis is Z."""
    spokes = box((radius * 2, 0.05, 0.04), CREAM, 0).ring(3, "z")
    return (
        torus(radius, 0.055, DARK_WOOD, 14, 4).turned(x=90) + spokes + wheel(0.09, 0.14, STEEL, 6)
    )


def wagon():
    """A covered wagon."""
    hoop = [(x, y * 1.25) for x, y in arc(0.82, -10, 190, 8)]
    cover = spread((extrusion(hoop, 0.5, paint) for paint in alternating((CREAM, WHITE), 5)), z=0.5)
    opening = layers(disc(0.42, DARK_WOOD)).at(0, 0.35, 1.25).mirrored("z")
    wheels = corners(cart_wheel(0.48).turned(y=90).at(y=0.53), 0.85, 0.85)
    return boards(1.5, 0.66, 2.6, WOOD).at(y=0.5) + (cover + opening).at(y=1.28) + wheels


def cactus():
    """A tall cactus in flower."""
    arm = tube([(0, 0, 0), (0.4, 0.02, 0), (0.56, 0.2, 0), (0.58, 0.6, 0)], 0.16, LEAF, 8)
    arm += sphere(0.16, LEAF, 8).at(0.58, 0.6)
    trunk = capsule(0.26, 2.5, LEAF).at(y=1) + sphere((0.13, 0.09, 0.13), PINK, 6).at(y=2.27)
    return trunk + arm.at(y=1.15) + arm.turned(y=180).at(y=0.75)


def hay_bales():
    """Three tied bales to crouch behind."""
    bale = block(0.95, 0.46, 0.6, STRAW, 0.09)
    bale += block(0.05, 0.475, 0.62, DARK_WOOD, 0).row(2, x=0.45)
    return bale.row(2, x=0.97) + bale.turned(y=7).at(y=0.46)


def trough():
    """A water trough."""
    rim = block(1.9, 0.12, 0.1, DARK_WOOD).at(z=0.33).mirrored("z")
    rim += block(0.1, 0.12, 0.7, DARK_WOOD).at(x=0.9).mirrored()
    return (
        boards(1.8, 0.75, 0.7, WOOD) + rim.at(y=0.73) + laid(panel(1.7, 0.6, lighter(BLUE)), 0.78)
    )


def water_tower():
    """A tank on stilts."""
    legs = corners(rod((0.3, 0, 0.3), (0, 5, 0), 0.11, DARK_WOOD, 4), 0.8, 0.8)
    braces = rod((-1.05, 1, 1.05), (0.85, 4.2, 0.85), 0.06, WOOD, 4).mirrored().ring(4)
    return legs + braces + barrel().scaled(3.2, 2, 3.2).at(y=5) + cone(1.55, 0.9, CORAL).at(y=7)


def mesa():
    """A flat-topped rock for the skyline."""
    profile = [(8, 0), (5.4, 3.5), (5, 6), (4.9, 7.5), (4.6, 11), (4, 11.7), (0, 11.8)]
    paints = [mix(CLAY, SAND, 0.4), CLAY, lighter(CLAY), CLAY, lighter(CLAY), SAND]
    return lathe(profile, paints, 9).scaled(1, 1, 0.6)


def ground():
    """Twelve metres of sand with ruts and pebbles, wide enough to reach the skyline."""
    chance = random.Random(7)
    ruts = panel(0.28, 12, mix(SAND, CLAY, 0.25)).at(x=0.8).mirrored()
    shape = laid(panel(60, 12, SAND) + layers(panel(4.2, 12, mix(SAND, CLAY, 0.1)), ruts))
    for _ in range(22):
        size = chance.uniform(0.05, 0.13)
        pebble = sphere((size * 1.4, size * 0.7, size), mix(SAND, CLAY, 0.6), 5)
        shape += pebble.at(chance.uniform(-3.5, 3.5), 0, chance.uniform(-5.8, 5.8))
    return shape


def yard(left, right):
    """A dressed stretch of the street, 12 m long."""
    return ground() + lining(left, right, 4.7)


def skyline():
    """The desert beyond the last gate."""
    mesas = mesa().at(x=-9) + mesa().scaled(0.8, 1.25, 1).at(8, 0, -4)
    return mesas + cloud().at(1, 17, -3) + laid(panel(60, 24, SAND), -0.02)


def models():
    """Every model of this file."""
    jail, bank = store("SHERIFF", lighter(BLUE, 0.3), SUN), store("BANK", lighter(PLUM, 0.3), PLUM)
    shop, hotel = store("STORE", lighter(TEAL, 0.2), CORAL), store("HOTEL", lighter(ORANGE), TEAL)
    desert = cactus().at(-0.8, 0, 1.4) + rocks(CLAY).at(0.6, 0, 1.4) + water_tower().at(z=-1.5)
    camp = wagon().turned(y=80).at(z=0.6) + cactus().at(1, 0, -1.4)
    shapes = {
        "YardA": yard(
            [(jail, -4), (shop, 0), (desert, 3.2)], [(hotel, -4), (bank, 0), (camp, 3.4)]
        ),
        "YardB": yard(
            [(bank, -4), (camp, -0.4), (shop, 3)], [(desert, -4), (jail, 0), (camp, 3.6)]
        ),
        "Skyline": skyline(),
        "Ground": ground(),
        "Sheriff": jail,
        "Bank": bank,
        "Store": shop,
        "Hotel": hotel,
        "Wagon": wagon(),
        "WaterTower": water_tower(),
        "Cactus": cactus(),
        "Barrel": barrel(),
        "CoverBarrels": barrel().row(2, x=0.88),
        "CoverHay": hay_bales(),
        "CoverTrough": trough(),
    }
    return [gate(), *(Node(name, shape) for name, shape in shapes.items())]
