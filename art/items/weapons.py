"""The six weapons of the shooter, their skins and what they fire."""

from item import Weapon
from parts import *

from kit import *

BARE = (1.0, 1.0, 1.0)
SHADED = (0.78, 0.78, 0.82)

LIGHTNING = [(-8, 3), (1.5, 3.5), (1, 1), (8, -3), (-1.5, -3.5), (-1, -1)]


def paintball():
    """A marker with a hopper of paint and an air bottle for a stock."""
    colours = (PINK, SUN, GRASS, BLUE, ORANGE)
    balls = join(ball(1 + 4.5 * i, 37 + i % 2 * 1.6, 3.2, c, 8) for i, c in enumerate(colours))
    splat = slab(star_outline(4.6, 6, 0.55), 9.8, PINK, 1.2).at(19, 13.5)
    return Weapon(
        fixed=join(
            grip(INK) + trigger() + balls + splat,
            pipe((26, 54), 14, 3, SILVER) + tip(59, 14, 4.2) + slots((40, 44, 48), (13, 15), 6.1),
            cylinder(2.8, 7, STEEL).at(10, 19) + pipe((-14, -7), 13, 2.4, STEEL),
        ),
        paint=block((-8, 28), (7, 20), 9, BARE, 3) + block((20, 26), (-7, 9), 6, SHADED, 2.2),
        trim=join(
            ball(10, 31, (14, 7.5, 7.5), BARE, 14) + pipe((27, 35), 14, 4.4, BARE),
            capsule(6, 22, BARE, 14, 3).turned(z=90).at(-23, 13),
        ),
        flaw=(4, 13.5),
        muzzle=(59, 14),
    )


def musket():
    """A long flintlock with its ramrod."""
    bell = [(5, 0), (5, 3.4), (68, 2.8), (76, 4), (76, 0)]
    return Weapon(
        fixed=join(
            spun(bell, 16, SILVER) + tip(81, 16, 4.8) + pipe((50, 73), 10.5, 1, STEEL, 8),
            trigger() + hammer(8, 18, STEEL) + sight(16, 19, STEEL),
        ),
        paint=hunting_stock(BARE, SHADED) + slab([(2, 6), (2, 16), (60, 15), (60, 9)], 8.4, BARE),
        trim=join(
            join(strap((x, x + 3.4), (5.5, 20.4), 10, BARE) for x in (32, 50)),
            block((6, 22), (8.5, 14), 9.6, BARE, 1.6),
            block((-38.5, -32.5), (-13.5, 8.5), 9, BARE),
            ball(74, 10.5, 1.9, BARE, 8) + star(-15, 3.5, 3.4, 8.4, BARE),
        ),
        flaw=(-26, -1),
        muzzle=(81, 16),
    )


def raygun():
    """A finned space pistol with rings along its emitter."""
    hull = [(-13, 0), (-11, 4), (-5, 8.5), (4, 10), (13, 8.8), (21, 5), (24, 0)]
    fin = slab([(8, 8), (-10, 19), (-15, 18), (-8, 5)], 2.6, BARE, 1.8)
    coil = rings({26: 7, 32: 5.6, 38: 4.2}, 16, BARE)
    return Weapon(
        fixed=join(
            grip(INK) + trigger(SILVER).at(y=2),
            pipe((20, 44), 16, 2.2, SILVER) + ball(46, 16, 4, ORANGE),
            studs([(13, 16)], 8.3, GLASS, 2.4),
        ),
        paint=spun(hull, 16, BARE, 16),
        trim=join(coil, fin.at(y=16), bands((-7,), 16, 8.2, BARE), ball(-14, 16, 3, BARE)),
        flaw=(3, 16),
        muzzle=(50, 16),
    )


def taser():
    """A stun gun with a spark between its prongs."""
    prongs = (pipe((34, 42), 16, 1.3, SILVER, 8) + ball(43, 16, 2.3, ORANGE, 10)).row(2, y=12)
    spark = wire([(43, 22), (46, 18), (41.5, 16.5), (46, 13.5), (43, 10)], 0.9, GLASS, 0, 5)
    return Weapon(
        fixed=trigger(INK, CORAL) + prongs + spark + studs([(-5, 19)], 5, GRASS, 1.4),
        paint=slab([(-9, 7), (-12, 17), (-6, 24), (28, 24), (28, 7)], 10, BARE, 3) + grip(BARE),
        trim=join(
            block((26, 36), (6, 26), 11.5, BARE, 2.2) + slots((29, 33), (10, 22), 11.8, SHADED),
            extrusion(LIGHTNING, 11, BARE).turned(z=-20).at(16, 15),
            block((-10, 5), (-14, -9), 8.5, BARE),
            block((-2, 18), (23, 26.5), 5, BARE, 1),
            flanks(block((-4, 1), (-6, 3), 1.5, BARE, 0.7), 3.4),
        ),
        flaw=(2, 14),
        muzzle=(45, 16),
    )


def shotgun():
    """A long over-and-under."""
    barrels = join(pipe((20, 70), y, 3.5, STEEL) + tip(75, y, 4, length=5) for y in (12.5, 19.5))
    return Weapon(
        fixed=join(
            barrels + trigger() + hammer(5, 21, STEEL),
            sight(66, 22.5) + star(13, 14.5, 4.4, 10.6),
        ),
        paint=join(
            hunting_stock(BARE, SHADED) + block((23, 50), (6, 15), 10, BARE, 3),
            slots((30, 34.5, 39, 43.5), (8.5, 12.5), 10.3, SHADED),
        ),
        trim=join(
            block((3, 24), (6, 23.5), 9.6, BARE, 2.5) + strap((57, 60.5), (8.2, 23.8), 8.6, BARE),
            block((-38.5, -32.5), (-13.5, 8.5), 9, BARE),
        ),
        flaw=(-24, 1),
        muzzle=(75, 16),
    )


def revolver():
    """A six-shooter with a sheriff's star."""
    flute = capsule(1.5, 10, INK, 6, 1).turned(z=90).at(0, 6.9)
    flutes = flute.ring(6, "x").turned(x=30).at(15, 16)
    return Weapon(
        fixed=join(
            trigger() + hammer(1, 21, STEEL) + tip(52, 19, 4.6) + sight(42, 22),
            flutes + star(-4.5, -2, 3.6, 8.4) + pipe((24, 39), 13, 1.7, STEEL, 8),
        ),
        paint=join(
            slab([(-3, 12), (1, 24), (27, 25), (27, 10), (20, 6), (5, 6)], 8, BARE),
            pipe((25, 48), 19, 3.7, BARE),
        ),
        trim=curved_grip(BARE) + pipe((8, 22), 16, 7.8, BARE),
        flaw=(33, 19),
        muzzle=(52, 19),
    )


WEAPONS = {
    "Paintball": paintball,
    "Musket": musket,
    "Raygun": raygun,
    "Taser": taser,
    "Shotgun": shotgun,
    "Revolver": revolver,
}

# A skin is a (paint, trim) pair. Each weapon has its own classic one, and all share the rest.
CLASSIC = {
    "Paintball": (BLUE, SUN),
    "Musket": (DARK_WOOD, BRASS),
    "Raygun": (TEAL, SUN),
    "Taser": (SUN, INK),
    "Shotgun": (WOOD, SILVER),
    "Revolver": (SILVER, CORAL),
}
SKINS = {
    "Candy": (PINK, WHITE),
    "Jungle": (LEAF, CREAM),
    "Lava": (INK, CORAL),
    "Cosmic": (PLUM, rgb("5FF0E0")),
    "Gold": (SUN, WHITE),
}


def bullets():
    """What each weapon fires, drafted about its middle. The white ball is coloured in play."""
    pellet = ball(0, 3.6, 3, CORAL, 6).ring(3, "x") + ball(4, 0, 3, SUN, 6)
    slug = [(-7, 0), (-7, 4), (0, 4), (4, 3.2), (7, 0)]
    beam = capsule(3, 30, rgb("7DFFB0"), 8).turned(z=90)
    return {
        "Paintball": ball(0, 0, 6, BARE, 10),
        "Musket": ball(0, 0, 6, STEEL, 10),
        "Raygun": beam + torus(5.5, 1, WHITE, 8, 4).turned(z=90).row(2, x=9),
        "Taser": extrusion(LIGHTNING, 2.5, SUN).scaled(2),
        "Shotgun": pellet,
        "Revolver": spun(slug, 0, [BRASS, SUN, ORANGE, ORANGE], 8),
        "Enemy": spun(slug, 0, [INK, CORAL, WHITE, WHITE], 8).scaled(1.3),
    }
