"""The tools, jokes and contraptions that are held like a gun."""

import math

import numpy as np
from item import Item
from parts import *

from kit import *


def _bone(start, end, radius):
    """A cartoon bone with two knuckles at each end."""
    ahead = np.subtract(end, start) / math.dist(start, end)
    across = np.array([-ahead[1], ahead[0]]) * radius * 0.9
    knuckles = [point + side * across for point in (start, end) for side in (-1, 1)]
    shaft = wire([start, end], radius, CREAM, 0, 10)
    return shaft + join(ball(*knuckle, radius * 1.3, CREAM, 10) for knuckle in knuckles)


def bone_blaster():
    """Two bones, some ribs and a skull."""
    eyes = ball(0, 0, (3, 3.4, 1.4), INK, 10).row(2, x=8).at(3, 17.5)
    nose = slab([(1.5, 11.5), (4.5, 11.5), (3, 14.5)], 2, INK, 0.6)
    shape = join(
        _bone((1, 6), (-4, -9), 3.2) + _bone((10, 15), (48, 15), 3.8),
        ball(3, 18, (12, 11, 8.5), WHITE, 16) + block((-4, 10), (4, 12), 12, WHITE, 2.2),
        flanks(eyes, 7.4) + flanks(nose, 6.8) + slots((0, 3, 6), (4.8, 8.5), 12.3, width=0.7),
        rings({19: 7, 24: 6.3, 29: 5.5}, 15, PLUM),
        tip(56, 15, 3.2, GRASS, 8) + trigger(CREAM, PLUM).at(2, 1),
    )
    return Item(shape, (37, 15))


def punch_gun():
    """A boxing glove on a scissor arm."""
    strut = block((-9.5, 9.5), (-1.3, 1.3), 2, SUN, 0.8).turned(z=48).at(z=1)
    cross = strut + strut.scaled(1, -1, -1).painted(ORANGE) + disc(0, 0, 1.3, 5.5, INK, 8)
    shape = join(
        block((-8, 18), (6, 24), 10, BLUE, 3) + grip(WHITE) + trigger(),
        cross.row(3, x=11.6).at(34, 15),
        pipe((50, 58), 15, 7.4, WHITE) + bands((54,), 15, 7.8, BLUE),
        block((56, 79), (6, 27), 17, CORAL, 8) + ball(73, 13, (8, 9, 8.2), CORAL),
        flanks(sphere((7.5, 4, 4), darker(CORAL, 0.1)).turned(z=20).at(66, 10), 7),
        studs([(-3, 19), (-3, 11)], 5, SUN, 1.4),
    )
    return Item(shape, (8, 15))


def crossbow():
    """A crossbow whose limbs are tilted so that they show from the side."""
    limb = wire([(46, 0), (47, 14), (38, 27), (33, 31)], [3, 2.4, 1.5], TEAL)
    string = wire([(33, 31), (12, 0)], 0.55, WHITE, 0, 5) + ball(33, 31, 2.4, SUN, 8)
    shape = join(
        hunting_stock(WOOD, DARK_WOOD) + trigger(),
        block((2, 52), (6, 16), 8, WOOD, 2.2) + block((42, 50), (5, 18), 10, STEEL),
        (limb + string).mirrored("y").turned(x=42).at(y=15),
        sucker_arrow((12, 68), 19, CREAM, CORAL) + studs([(46, 10), (8, 11)], 4.5, SUN, 1.5),
    )
    return Item(shape, (-24, 1))


def prank_pistol():
    """A pistol that has just dropped its flag."""
    cloth = [(36, 15), (65, 15), (66, -9), (58, -7), (51, -10), (44, -7), (36, -9)]
    mark = slab([(-1, -1), (1, -1), (1.8, 5.5), (-1.8, 5.5)], 3.6, INK, 0.8)
    mark += disc(0, -3.4, 1.4, 3.6, INK)
    shape = join(
        block((-8, 24), (7, 21), 9, PLUM, 3) + grip(SUN) + trigger(),
        tip(31, 15, 5, length=9) + hammer(-6, 19, SUN) + sight(20, 21),
        pipe((28, 69), 15, 1.1, WOOD, 8) + ball(69, 15, 2.2, SUN),
        slab(cloth, 1.6, CORAL, 1.5),
        (extrusion(star_outline(10.5, 9, 0.66), 2.6, SUN) + mark).at(51, 3),
    )
    return Item(shape, (8, 14))


def flamethrower():
    """A fuel tank, a hose and a solid toy flame."""
    flame = [(0, -3), (7, -7), (15, -5), (22, 1), (16, 1)]
    flame += [(24, 10), (14, 7), (13, 12), (5, 8), (0, 3)]
    shape = join(
        block((-10, 26), (7, 19), 9, STEEL, 2.2) + grip(INK) + trigger(),
        capsule(8, 36, CORAL, 14, 3).turned(z=90).at(7, 26) + bands((-3, 17), 26, 8.5, WHITE, 2.6),
        wire([(24, 26), (36, 29), (42, 24), (40, 14)], 1.7, INK),
        pipe((24, 48), 13, 3.4, SILVER) + pipe((45, 58), 13, 5.6, SUN) + tip(61, 13, 6.2, CORAL, 4),
        slots((49, 53), (11, 15), 11.2) + block((29, 35), (-5, 11), 6, INK, 2.2),
        (slab(flame, 5, ORANGE, 1.8) + slab(flame, 12, SUN, 2).scaled(0.58)).at(60, 13),
        disc(17, 12, 3.8, 10.5, SUN) + disc(17, 12, 2.8, 11, WHITE),
        wire([(17, 12), (18.5, 13.7)], 0.5, CORAL, 0, 4).scaled(1, 1, 16),
    )
    return Item(shape, (7, 26))


def nail_gun():
    """A builder's tool with a strip of nails."""
    nail = join(cylinder(0.6, 7, SILVER, 6), cylinder(1.4, 0.8, SILVER, 6)).turned(z=-90)
    shape = join(
        slab([(-11, 7), (-11, 27), (14, 27), (30, 21), (30, 9)], 12, SUN, 4),
        block((-15, -8), (9, 25), 11, INK, 2.2) + slots((-4, -0.5, 3), (15, 23), 12.3),
        grip(INK) + trigger(INK, CORAL) + block((-12, 12), (-18, -9), 11, SUN, 2.2),
        slab([(25, 10), (32, 10), (17, -16), (9, -14)], 5, STEEL, 1.2),
        nail.row(5, x=2.2, y=4).at(24, -2),
        pipe((28, 38), 15, 3.6, STEEL) + tip(41, 15, 4.2, length=4) + nail.scaled(1.7).at(43, 15),
        wire([(39, 15), (43, 15)], 0.9, SILVER, 0) + studs([(25, 15)], 6, STEEL, 1.4),
    )
    return Item(shape, (14, 17))


def speargun():
    """A diver's gun with a barbed spear and a reel."""
    barbs = [(0, 1.2), (-5, 6.5), (14, 0), (-5, -6.5), (0, -1.2)]
    shape = join(
        block((-14, 20), (7, 18), 8, BLUE, 2.5) + grip(SUN) + trigger(),
        pipe((18, 62), 12, 3.6, TEAL) + bands((34, 46), 12, 4, WHITE, 4),
        block((58, 65), (8, 21), 8, ORANGE),
        pipe((0, 78), 19, 1.2, SILVER, 8) + slab(barbs, 2.4, CORAL, 1).at(77, 19),
        flanks(wire([(61, 17), (40, 18), (20, 19)], 1.1, INK, 0, 6), 2.6),
        disc(25, 3, 6, 6, SUN) + disc(25, 3, 2, 8, INK),
        wire([(27, -2), (48, -8), (66, 2), (72, 19)], 0.55, WHITE, sides=5),
    )
    return Item(shape, (3, 12.5))


def dart_blaster():
    """A foam-dart toy with a drum of spares."""
    dart = pipe((0, 13), 0, 2.2, BLUE, 8) + pipe((12, 16), 0, 2.3, ORANGE, 8)
    shape = join(
        slab([(-12, 7), (-14, 18), (-6, 25), (42, 25), (42, 15), (36, 7)], 9, ORANGE, 3),
        grip(BLUE) + trigger(BLUE, WHITE) + block((-10, 5), (-14, -9), 8.5, WHITE),
        pipe((15, 29), 12, 8.5, WHITE) + dart.at(18, 6.4).ring(6, "x").at(y=12),
        block((-6, 30), (23, 28), 7, BLUE) + slots((-1, 3, 7), (24.2, 26.8), 7.3, WHITE),
        tip(48, 20, 4.6, SUN, 7) + dart.at(43, 20) + hoop(-17, 17, 3.6, 1.3, SUN, 12),
    )
    return Item(shape, (3, 15))


def sleepy_darter():
    """An air rifle loaded with one large fluffy dart."""
    fluff = sphere((6, 2.6, 2.6), PINK, 8).turned(z=-28).at(0, 3).ring(5, "x")
    dart = [(61, 0), (61, 3.4), (66, 3.4), (74, 3.4), (77, 1), (85, 0)]
    moon = [(1, 4), (-3, 3), (-4, -1), (-1, -4), (3.5, -2.5), (0, -1.5), (-0.8, 1)]
    shape = join(
        stock(LEAF) + grip(INK) + trigger() + block((-8, 28), (7, 19), 8.5, LEAF, 2.5),
        scope((-5, 25), 27, STEEL, GLASS) + extrusion(moon, 9.4, SUN).at(17, 13),
        pipe((26, 50), 14, 2.6, SILVER) + tip(53, 14, 3.6),
        capsule(3.6, 20, WHITE).turned(z=90).at(33, 7.5) + fluff.at(58, 14),
        spun(dart, 14, [WHITE, GLASS, PLUM, WHITE, SILVER]),
    )
    return Item(shape, (-24, 11))


def water_pistol():
    """A squirt gun with a tank on top and a splash in front."""
    drop = spun([(-6, 0), (-1, 2), (1, 2.5), (2.8, 1.7), (3.6, 0)], 0, lighter(BLUE, 0.45), 10)
    shape = join(
        block((-9, 30), (7, 19), 10, GRASS, 4) + grip(PLUM) + trigger(PLUM),
        capsule(7.5, 28, lighter(BLUE, 0.25), 14, 3).turned(z=90).at(6, 25),
        pipe((-12, -6), 25, 4, SUN) + bands((12,), 25, 8, WHITE, 2.6),
        pipe((28, 38), 13, 3.6, SUN) + bands((31, 34.5), 13, 5, PLUM) + tip(42, 13, 3.8),
        join(drop.at(x).turned(z=angle) for x, angle in ((9, 0), (11, 32), (10, -32))).at(39, 13),
    )
    return Item(shape, (17, 12.5))


def good_stick():
    """A branch that happens to look like a gun."""
    leaf = slab([(0, 0), (3, 5), (9, 6), (15, 1), (9, -4), (4, -4)], 1.4, LEAF, 2)
    leaf += wire([(0, 0), (11, 1)], 0.9, GRASS, 0, 5)
    trunk = [(-10, 11), (6, 13), (22, 10), (38, 15), (56, 13)]
    shape = join(
        wire(trunk, [4.8, 5, 4.2, 3.2], DARK_WOOD, sides=10),
        wire([(4, 12), (0, 2), (-5, -11)], [4.4, 3.5], DARK_WOOD, sides=10),
        wire([(14, 11), (13, 4), (16, 1)], [1.8, 1.1], DARK_WOOD, 1),
        wire([(30, 13), (35, 20), (36, 26)], [2.2, 1.2], DARK_WOOD, 1),
        leaf.turned(z=35).at(36, 25) + leaf.scaled(0.7).turned(z=140).at(35, 22),
        pipe((55, 56.8), 13, 2.8, CREAM) + pipe((-11, -9), 11, 4, CREAM),
        flanks(hoop(21, 11.5, 1.8, 0.8, WOOD, 10), 4),
    )
    return Item(shape, (5, 12))


GADGETS = {
    "Bones": bone_blaster,
    "Boxing": punch_gun,
    "Crossbow": crossbow,
    "Flag": prank_pistol,
    "Flamethrower": flamethrower,
    "Nailgun": nail_gun,
    "Speargun": speargun,
    "Stick": good_stick,
    "Toy": dart_blaster,
    "Tranq": sleepy_darter,
    "Water": water_pistol,
}
