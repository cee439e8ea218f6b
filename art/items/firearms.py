"""The pistols, rifles and launchers that are only traded."""

from item import Item
from parts import *

from kit import *

OLIVE = rgb("6FAE4E")
SLATE = rgb("46527A")


def banana_rifle():
    """A wooden rifle whose curved magazine is a banana."""
    shape = join(
        block((-8, 34), (7, 20), 8.5, STEEL, 2.2),
        stock(WOOD, DARK_WOOD),
        grip(DARK_WOOD) + trigger(),
        wire([(22, 9), (22, -6), (29, -16), (38, -19)], [4, 5.2, 5.2, 4.4, 1.8], SUN),
        ball(38, -19, 2, DARK_WOOD, 8),
        block((33, 53), (8, 19), 9.5, WOOD, 2.5) + slots((39, 43, 47), (12, 16), 9.7, DARK_WOOD),
        pipe((50, 72), 13, 2.6, STEEL) + tip(77, 13, 3.8),
        wire([(32, 20), (58, 20), (62, 14)], 2, SLATE, 0) + sight(68, 16),
        block((14, 27), (15, 18), 9.5, SILVER, 0.8) + studs([(-3, 11), (29, 11)], 4.2, SILVER),
    )
    return Item(shape, (-24, 11))


def hand_cannon():
    """A golden pistol that is mostly slide."""
    shape = join(
        block((-9, 42), (11, 24), 10, SUN, 2.2),
        block((-7, 38), (6, 13), 8.5, BRASS),
        slots((-4, -0.5, 3), (14, 21), 10.3, DARK_WOOD, 1.4),
        block((11, 22), (19, 24.3), 10.4, BRASS, 0.8),
        grip(INK, 8) + trigger(BRASS, WHITE) + star(-1.5, -2, 3.4, 9),
        block((-10, 4.5), (-13, -10), 9, BRASS, 1),
        tip(46, 17.5, 4.6) + sight(37, 24, CORAL) + hammer(-8, 18, STEEL),
    )
    return Item(shape, (31, 17))


def patrol_rifle():
    """A rifle with a carry handle and a ribbed hand guard."""
    shape = join(
        block((-8, 30), (7, 20), 8.5, BLUE, 2.2),
        stock(BLUE) + grip(INK) + trigger(),
        wire([(-3, 19), (-2, 27), (20, 26), (24, 19)], 1.9, SLATE, 1),
        slab([(18, 9), (28, 9), (31, -10), (21, -12)], 6, SILVER, 1.5),
        spun([(29, 0), (29, 6.4), (56, 4.6), (56, 0)], 13.5, SLATE),
        bands((35, 42, 49), 13.5, 6.4, lighter(BLUE, 0.5)),
        pipe((54, 74), 13.5, 2.4, STEEL) + tip(79, 13.5, 3.6),
        wire([(57, 14), (63, 26), (65, 14)], 1.4, SLATE, 0),
        star(18, 14, 4, 9.4, WHITE),
    )
    return Item(shape, (-24, 11))


def thump_launcher():
    """A short stock behind one fat barrel."""
    shape = join(
        hunting_stock(WOOD, CORAL) + trigger(),
        block((3, 19), (6, 21), 11, STEEL, 2.2) + disc(13, 12, 2.2, 12, SUN),
        pipe((17, 52), 17, 8.5, TEAL) + tip(58, 17, 9.8, length=8),
        bands((22,), 17, 9.2, SUN, 3),
        block((18, 44), (5, 13), 12, WOOD, 2.5),
        block((31, 34), (24, 35), 6, SLATE, 1) + block((30.5, 34.5), (30, 32), 7, SUN, 0.6),
    )
    return Item(shape, (-24, 1))


def army_rocket():
    """A shoulder tube with its rocket in."""
    nose = [(42, 0), (42, 4), (49, 9.5), (55, 9.5), (59, 9), (66, 5.5), (72, 0)]
    shape = join(
        pipe((-32, 42), 16, 8, OLIVE),
        spun([(-36, 0), (-42, 9), (-42, 11), (-30, 7)], 16, [INK, SLATE, SLATE]),
        bands((-27, 39), 16, 9, SUN, 4),
        spun(nose, 16, [WHITE] * 3 + [CORAL] * 3),
        block((-2, 20), (8, 24), 16.4, darker(OLIVE), 3) + star(9, 16, 5.4, 17.4, WHITE),
        grip(SLATE) + trigger() + block((26, 33), (-7, 10), 6, SLATE, 2.2),
        block((25, 28), (22, 28), 2.5, SLATE, 0.6) + hoop(26.5, 31, 3.6, 1.1, CORAL, 12),
    )
    return Item(shape, (-14, 16))


def minigun():
    """Six barrels, a motor and an ammunition drum."""
    barrels = (pipe((28, 68), 5.6, 2.2, SILVER, 8) + tip(72, 5.6, 2.8, sides=8)).ring(6, "x")
    shape = join(
        block((-8, 30), (6, 28), 17, CORAL, 4),
        barrels.at(y=17) + bands((33, 58), 17, 9.2, SLATE, 4),
        pipe((-15, -6), 17, 7, SLATE),
        wire([(-2, 26), (0, 38), (22, 38), (24, 26)], 2.1, INK),
        disc(25, -2, 10.5, 13, SUN) + disc(25, -2, 4, 15, SLATE),
        grip(INK) + trigger() + slots((16, 20, 24), (14, 23), 17.3),
    )
    return Item(shape, (4, 17))


def pump_shotgun():
    """A pump-action with spare shells on its side."""
    shell = block((-1.7, 1.7), (10, 19), 3, CORAL, 1) + block((-1.9, 1.9), (8, 11), 3.4, SUN, 0.7)
    shape = join(
        stock(TEAL) + grip(TEAL) + trigger(),
        block((-8, 30), (7, 21), 8.5, SLATE, 2.2) + flanks(shell.row(4, x=4.4).at(15), 4.6),
        pipe((28, 72), 17, 3.4, SILVER) + pipe((28, 68), 10, 2.7, STEEL) + tip(77, 17, 4.4),
        pipe((36, 58), 9.5, 5.4, TEAL) + bands((40, 44.7, 49.3, 54), 9.5, 6, darker(TEAL)),
        sight(68, 20),
    )
    return Item(shape, (-24, 11))


def ranch_rifle():
    """A lever-action with a brass receiver."""
    shape = join(
        hunting_stock(DARK_WOOD, BRASS) + trigger(BRASS, STEEL),
        wire([(4, -1), (4, -11), (-9, -13), (-7, -4)], 1.2, BRASS),
        block((3, 27), (6, 19), 8.5, SUN, 2.2) + star(16, 12.5, 4, 9.4, WHITE),
        hammer(5, 18, STEEL) + block((26, 52), (6.5, 15), 8, DARK_WOOD, 2.5),
        pipe((25, 72), 16, 2.8, STEEL) + pipe((48, 68), 10.8, 2.1, SLATE) + tip(77, 16, 3.8),
        strap((60, 63), (8, 19.6), 7, SUN) + sight(68, 18.5),
    )
    return Item(shape, (-24, 1))


def sawn_off():
    """Two stubby barrels, one above the other, held on with tape."""
    barrels = join(pipe((16, 42), y, 4.2, SILVER) + tip(46, y, 4.8, length=4) for y in (13, 21))
    shape = join(
        curved_grip(CORAL) + trigger(),
        block((1, 19), (7, 25), 10, STEEL, 2.5) + hammer(3, 23, SUN),
        barrels + block((17, 35), (5, 12), 9.5, CORAL, 2.2),
        strap((27, 32), (3.5, 26), 11.4, CREAM) + studs([(15, 11)], 5, SUN, 1.5),
    )
    return Item(shape, (9, 17))


def sniper_rifle():
    """A long rifle with a telescope and a bipod."""
    leg = rod((52, 11, 0), (57, -11, 7), 1.3, STEEL) + ball(57, -11, 2.3, INK, 8).at(z=7)
    shape = join(
        stock(PLUM) + block((-29, -14), (16, 22), 8, SLATE) + grip(SLATE) + trigger(),
        block((-8, 50), (7, 18), 8.5, PLUM, 2.5) + slots((33, 38, 43), (10.5, 14.5), 8.8),
        pipe((45, 80), 14, 2.4, SILVER) + tip(87, 14, 3.9, length=9),
        scope((-3, 33), 26, INK, GLASS),
        block((18, 27), (-1, 9), 6, SLATE, 1.2) + leg.mirrored("z"),
        studs([(4, 13)], 4.2, SUN, 2.2),
    )
    return Item(shape, (-24, 10))


def spy_pistol():
    """A slim pistol in evening dress, with a silencer."""
    bow_tie = slab([(-5, -3), (0, -0.8), (5, -3), (5, 3), (0, 0.8), (-5, 3)], 9.4, CORAL, 0.8)
    shape = join(
        block((-8, 26), (10, 20), 8, SLATE, 2.2) + block((-6, 22), (6, 12), 7, INK),
        slots((-4, -1.5, 1), (12.5, 17.5), 8.3, SILVER, 1),
        grip(INK) + slab([(-2, 5), (3, 5), (1, -8), (-6, -8)], 8, WHITE, 1.5) + trigger(SILVER),
        pipe((24, 30), 15, 2.4, SUN) + pipe((28, 50), 15, 4.4, SILVER) + tip(53, 15, 4.7, length=4),
        bow_tie.at(18, 15) + disc(18, 15, 1.5, 10.2, darker(CORAL), 8),
        sight(22, 19) + hammer(-7, 15, SILVER),
    )
    return Item(shape, (7.5, 15))


def rattle_pistol():
    """A machine pistol with a perforated shroud and its magazine in front."""
    holes = join(disc(x, 15, 1.5, 9.1, INK, 8) for x in (32, 37, 42))
    shape = join(
        pipe((-9, 28), 15, 5.4, SLATE) + pipe((26, 47), 15, 4.5, SILVER) + holes,
        block((-6, 28), (5, 15), 11, PINK, 2.2) + grip(PINK) + trigger(),
        block((18, 25), (-19, 7), 5.5, STEEL, 1.2) + block((17, 26), (-21, -17), 6.5, SUN, 1),
        tip(53, 15, 3.6, length=7) + sight(24, 20) + sight(-4, 20),
        studs([(-1, 10), (23, 10)], 5.5, WHITE),
    )
    return Item(shape, (11, 10))


def pocket_sprayer():
    """A boxy machine gun with its magazine through the grip."""
    shape = join(
        block((-16, 28), (7, 23), 10, TEAL, 2.2),
        block((-5, 5), (-9, 9), 7.5, INK, 2.2) + trigger(),
        block((-3.5, 3.5), (-21, -7), 5, SILVER, 1) + block((-4.5, 4.5), (-23, -20), 6, SUN, 1),
        block((15, 29), (5.5, 15), 11, SLATE) + slots((18.5, 22, 25.5), (7.5, 13), 11.3),
        pipe((27, 32), 16, 4.6, SLATE) + pipe((30, 39), 16, 2.5, SILVER) + tip(43, 16, 3.6),
        sight(23, 23) + sight(-11, 23) + ball(6, 24, 2.6, SUN),
        flanks(wire([(-14, 12), (-31, 12), (-31, 0)], 1.2, STEEL, 0, 6), 2.5),
        block((-33, -29), (-3, 15), 8, INK),
        block((-11, 22), (18.5, 20.5), 10.6, lighter(TEAL, 0.6), 0.5),
    )
    return Item(shape, (2, 13))


def blunderbuss():
    """An antique that ends in a brass bell."""
    bell = [(6, 0), (6, 4), (40, 4), (52, 5.5), (60, 9), (64, 13), (66, 13), (66, 11)]
    inside = [(58, 5), (58, 0)]
    shape = join(
        hunting_stock(DARK_WOOD, BRASS) + trigger(BRASS, STEEL),
        block((2, 42), (6, 15), 9, DARK_WOOD, 3),
        spun(bell + inside, 16, [SUN] * 5 + [ORANGE, ORANGE, BRASS, INK], 18),
        bands((26, 37), 14.5, 6.8, BRASS, 2.6) + hammer(7, 19, SILVER),
        block((6, 20), (8.5, 13.5), 10, SILVER, 1.4) + studs([(9, 11), (17, 11)], 5, BRASS),
        block((-19, -13), (-5, 10), 8.6, CREAM, 1.2).turned(z=8).at(y=2),
    )
    return Item(shape, (-27, -1))


FIREARMS = {
    "AK": banana_rifle,
    "Deagle": hand_cannon,
    "Grandfather": blunderbuss,
    "M16": patrol_rifle,
    "M79": thump_launcher,
    "Military": army_rocket,
    "Minigun": minigun,
    "Pump": pump_shotgun,
    "Rifle": ranch_rifle,
    "SawnOff": sawn_off,
    "Sniper": sniper_rifle,
    "SpyPistol": spy_pistol,
    "Tech9": rattle_pistol,
    "Uzi": pocket_sprayer,
}
