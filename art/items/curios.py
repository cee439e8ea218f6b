"""The blades, clubs and oddities that have no trigger."""

import math

from item import Item
from parts import *

from kit import *

BLADE = lighter(SILVER, 0.45)


def _hilt(colour, pommel=SUN):
    """A wrapped handle around the origin, from x = -10 to 9, and its pommel."""
    wrap = bands((-5, 0, 5), 0, 3.4, darker(colour), 1.8)
    return pipe((-10, 9), 0, 2.9, colour) + wrap + ball(-12, 0, 4.4, pommel)


def _gem(x, y, radius, depth, colour):
    """A cut stone that shows on both flanks."""
    cut = [(radius, 0), (radius, depth / 2 - 1.2), (radius * 0.55, depth / 2), (0, depth / 2)]
    stone = lathe(cut, [colour, colour, lighter(colour, 0.35)], 6, crease=0)
    return stone.turned(x=90).mirrored("z").at(x, y)


def battle_axe():
    """A double-bladed axe."""
    cheek = [(-5, 0), (-6, 9), (-15, 17), (-8, 23), (0, 25), (8, 23), (15, 17), (6, 9), (5, 0)]
    edge = [(-17, 17), (-11, 26), (0, 29.5), (11, 26), (17, 17), (0, 14)]
    head = slab(cheek, 5, STEEL, 2) + slab(edge, 2.6, BLADE, 2.5)
    shape = join(
        pipe((0, 68), 0, 2.7, WOOD) + _hilt(CORAL),
        head.mirrored("y").at(54) + block((46, 62), (-5, 5), 8, SUN) + _gem(54, 0, 3, 10.5, CORAL),
        spun([(66, 0), (66, 3.8), (69, 3.8), (77, 0)], 0, SUN),
    )
    return Item(shape, (54, 17))


def longbow():
    """A drawn bow with a suction-cup arrow."""
    limb = wire([(0, 0), (1, 15), (-7, 30), (-17, 38), (-15, 45)], [3.8, 3.6, 2.6, 1.6], WOOD)
    string = wire([(-15, 40), (-33, 0)], 0.6, WHITE, 0, 5) + ball(-15, 45, 2.6, SUN, 8)
    collar = cylinder(4.6, 2.4, SUN, bevel=0.7).at(y=7)
    shape = join(
        (limb + string + collar).mirrored("y"),
        cylinder(4.2, 14, TEAL).at(y=-7),
        sucker_arrow((-34, 30), 0, CREAM, CORAL).turned(y=7).at(z=-4.2),
    )
    return Item(shape, (0, -4.2))


def cave_club():
    """A fat club with blunt studs."""
    wood = [(-12, 0), (-12, 4), (-9, 4.6), (-7, 3), (10, 3.4), (30, 7.5)]
    wood += [(50, 12), (59, 11.5), (65, 7), (67, 0)]
    stud = lathe([(3.2, 0), (2.2, 3.5), (1, 5.4), (0, 5.8)], CREAM, 8)
    shape = join(
        spun(wood, 0, WOOD) + bands((-3, 1, 5), 0, 4, CORAL, 3.4),
        stud.at(56, 10.6).ring(6, "x") + stud.at(44, 9.6).ring(6, "x").turned(x=30),
        spun([(19, 5), (19, 6.2), (23, 7), (23, 5)], 0, DARK_WOOD),
    )
    return Item(shape, (33, 0))


def jewelled_dagger():
    """A short wavy blade with a gem in its guard."""
    spine = [(10 + 3 * step, 1.4 * math.sin(step * 1.1), 6.2 - 0.22 * step) for step in range(11)]
    guard = wire([(15, 11), (9, 8), (9, -8), (15, -11)], 2.2, SUN)
    guard += ball(15, 11, 3, SUN).mirrored("y")
    shape = join(
        blade([*spine, (50, 0, 0)], BLADE),
        _hilt(PLUM) + guard + disc(10, 0, 5, 7, SUN) + _gem(10, 0, 3.4, 10, CORAL),
    )
    return Item(shape, (25, -1))


def golf_club():
    """A driver about to meet its ball."""
    head = [(66, 3), (75, 3), (82, -8), (82, -22), (72, -25), (66, -16), (68, -5)]
    grooves = slots((71.5, 74, 76.5), (-20, -13), 8.3, WHITE, 0.9)
    shape = join(
        pipe((10, 68), 0, 1.7, SILVER) + pipe((60, 69), 0, 2.6, INK),
        spun([(-12, 0), (-12, 3.6), (16, 2.6), (16, 0)], 0, CORAL),
        bands((-11, 2, 15), 0, 3.7, WHITE),
        slab(head, 8, BLUE, 4) + grooves + ball(60, -17, 5.6, WHITE, 14),
        studs([(58, -15.5), (61.5, -15), (60, -19)], 4.9, SILVER, 0.8),
    )
    return Item(shape, (74.5, -8))


def knights_sword():
    """A broad sword with a gold cross-guard."""
    shape = join(
        blade([(10, 0, 6), (66, 0, 7.2), (82, 0, 0)], BLADE, 2),
        _hilt(BLUE) + block((8, 14), (-14, 14), 6, SUN, 2.2) + ball(11, 15, 4, SUN).mirrored("y"),
        slab([(6, 0), (12, 6), (22, 0), (12, -6)], 7.5, SUN, 1.5) + _gem(12.5, 0, 3, 10.5, BLUE),
    )
    return Item(shape, (45, 0))


def lasso():
    """A coil of rope and its open loop."""
    rope = mix(WOOD, SUN, 0.45)

    def twisted(radius, count):
        ring = torus(radius, 2, rope, count * 2).turned(x=90)

        def strand(centre):
            segment = math.floor(math.atan2(centre[1], centre[0]) / math.pi * count)
            return rope if segment % 3 else WOOD

        return ring.painted(strand)

    coil = twisted(12, 12)
    coils = coil.at(0, -11) + coil.at(2, -13, 3) + coil.at(-2, -12, -3)
    shape = join(
        coils + block((-4, 4), (-4, 4), 12, CORAL, 2.2),
        wire([(0, 0), (12, 6), (20, -2), (31, 3)], 2, rope),
        twisted(17, 18).scaled(1.25, 1, 1).turned(z=15).at(52, 8),
        ball(30, 2.5, (6, 4.8, 4.2), DARK_WOOD),
        wire([(-8, -21), (-14, -28), (-21, -26)], 2, rope),
        ball(-21, -26, 2.9, CORAL),
    )
    return Item(shape, (30, 2.5))


def pointy_toothbrush():
    """A toothbrush with a taped handle and a whittled end."""
    tufts = block((-1.3, 1.3), (2, 11), 5, WHITE, 1).row(5, x=2.9).at(-27)
    paste = wire([(-33, 12), (-29, 15), (-25, 11), (-21, 14), (-19, 17)], [2.4, 2.8, 0.6], PINK)
    handle = [(-36, -2.5), (-36, 3), (-19, 3), (-13, 1.8), (-6, 4.5), (24, 4.5)]
    handle += [(24, -4.5), (-6, -4.5), (-15, -2)]
    shape = join(
        slab(handle, 5.5, TEAL, 2) + tufts + paste,
        blade([(23, 0, 4.6), (27, 0, 4.4), (42, 0, 0)], lighter(TEAL, 0.55), 2.8),
        block((-2, 2), (-5.4, 5.4), 7, SILVER, 1.4).turned(z=-12).row(4, x=3.6).at(1),
    )
    return Item(shape, (16, 0))


def shield():
    """A knight's shield, with its face on the flank."""
    outline = [(0, 33), (12, 28), (26, 29), (27, 0), (18, -21), (0, -35)]
    outline += [(-x, y) for x, y in reversed(outline[1:-1])]
    field = [(x * 0.84, y * 0.85) for x, y in outline]
    rivets = [(x * 0.91, y * 0.92) for x, y in outline]
    halves = slab(field[:6], 6, CORAL, 1) + slab(field[5:] + field[:1], 6, BLUE, 1)
    face = slab(outline, 4.5, SILVER, 3.5) + halves + star(0, 2, 13, 8.5)
    face += studs(rivets, 2.2, SUN, 1.4)
    strap = tube(smoothed([(0, 9, -5), (0, 7, 1), (0, -7, 1), (0, -9, -5)]), 1.8, DARK_WOOD)
    return Item(face.at(z=-7) + strap, (14, 16))


def wizards_staff():
    """A crooked staff whose crook holds a crystal."""
    facets = [PLUM, lighter(PLUM, 0.2), lighter(PLUM, 0.5)]
    crystal = lathe([(0, -9), (6, -3), (6, 3), (0, 10)], facets, 6, crease=0)
    prong = wire([(46, 0), (52, 9), (62, 13), (72, 9), (75, 4)], [3.4, 2.6, 1.2], DARK_WOOD)
    shape = join(
        wire([(-36, 0), (-15, -2), (5, 2), (25, -2), (48, 0)], [2.2, 3.2, 4.4], DARK_WOOD),
        prong.mirrored("y") + crystal.turned(z=-90).at(62) + bands((45,), 0, 5.4, SUN, 4),
        bands((-4, 0, 4), 0.5, 3.9, TEAL, 3.4) + ball(-36, 0, 3.4, SUN),
        wire([(44, -4), (42, -13)], 0.5, CREAM, 0, 5) + star(42, -16, 4.6, 2),
    )
    return Item(shape, (33, -1))


def pirate_sword():
    """A curved cutlass with a knuckle guard."""
    spine = [(10, 0, 4), (25, 0, 4.6), (40, 1.5, 5.6), (53, 4.5, 7), (63, 8.5, 7.4), (76, 19, 0)]
    shape = join(
        blade(spine, BLADE),
        _hilt(CORAL) + pipe((8, 11.5), 0, 7.5, SUN),
        wire([(13, 12), (9, 8), (10, -13), (-9, -14), (-12, -2)], 1.9, SUN),
        ball(13, 12, 2.8, SUN),
    )
    return Item(shape, (53, 4.5))


def dynamite():
    """Three sticks, an alarm clock and a lit fuse."""
    stick = pipe((-22, 22), 0, 4.6, CORAL) + pipe((-22.5, 22.5), 0, 3, CREAM)
    spark = extrusion(star_outline(6, 7), 2, ORANGE) + extrusion(star_outline(3.6, 7), 3, SUN)
    hands = wire([(0, 4.5), (0, 0), (3.2, -1.5)], 0.6, INK, 0, 4)
    clock = disc(0, 0, 8, 14, SUN, 18) + disc(0, 0, 6.4, 15, WHITE, 18) + flanks(hands, 7.6)
    shape = join(
        stick.row(3, y=8.4) + strap((-1.8, 1.8), (-13.8, 13.8), 10.6, INK).row(2, x=32),
        clock.at(-4) + flanks(ball(0, 8, 2.6, BRASS, 8).row(2, x=10).at(-4), 5),
        wire([(22, 0), (31, -1), (31, 10), (37, 13)], 0.9, DARK_WOOD),
        spark.at(38, 14),
    )
    return Item(shape, (9.5, 0))


CURIOS = {
    "Axe": battle_axe,
    "Bow": longbow,
    "Club": cave_club,
    "Dagger": jewelled_dagger,
    "Golf": golf_club,
    "KnightSword": knights_sword,
    "Lasso": lasso,
    "Shank": pointy_toothbrush,
    "Shield": shield,
    "Staff": wizards_staff,
    "Sword": pirate_sword,
    "TNT": dynamite,
}
