"""Coloured icons: currencies, rewards, the selling attributes and the minigames."""

from glyphs import ARROW, BOLT, CROSS, HEART, TICK
from svg import (BLUE, CASH, CORAL, DARK_WOOD, GLASS, INK, MIST, ORANGE, PLUM, STEEL, SUN, TEAL,
                 WHITE, WOOD, box, darker, disc, lighter, line, mirrored, oval, placed, polygon,
                 ring, shape, square, star, sticker, text, turned)


def note():
    return [box(7, 25, 86, 50, 9, WHITE), box(12, 30, 76, 40, 5, CASH), disc(50, 50, 13, "#E6FBE4"),
            disc(50, 50, 5.5, WHITE), mirrored([disc(23, 50, 3.5, lighter(CASH, 0.5))])]


def blaster(colour=CORAL):
    """The toy gun, pointing right."""
    return [shape("M22 50H40L35 78H16Z", BLUE, 8), line("M42 64Q55 65 54 52", SUN, 5),
            box(60, 32, 26, 16, 3, MIST), box(81, 27, 13, 26, 6, SUN),
            shape("M22 19H34L42 28H22Z", SUN), box(8, 25, 60, 30, 13, colour),
            line("M22 39H42", lighter(colour, 0.6), 5), disc(55, 39, 4, WHITE)]


def dart(x):
    return [box(x - 9, 34, 18, 52, 4, BLUE),
            shape(f"M{x - 7} 36V24A7 9 0 0 1 {x + 7} 24V36Z", ORANGE),
            box(x - 9, 70, 18, 5, 0, lighter(BLUE, 0.6))]


def crown():
    return [shape("M20 74L13 34L34 49L50 24L66 49L87 34L80 74Z", SUN, 6), disc(50, 20, 7, SUN),
            mirrored([disc(13, 31, 6.5, SUN)]), box(17, 69, 66, 15, 6, ORANGE),
            disc(50, 56, 7, CORAL), mirrored([disc(30, 60, 3.5, TEAL)])]


def trophy():
    return [mirrored([line("M28 23H13Q11 48 34 50", ORANGE, 7)]), box(43, 56, 14, 22, 2, ORANGE),
            shape("M27 12H73V36A23 25 0 0 1 27 36Z", SUN), box(27, 75, 46, 16, 5, DARK_WOOD),
            star(50, 35, 11, 5.5, WHITE, rounding=3)]


def gem():
    return [shape("M28 18H72L91 41L50 86L9 41Z", PLUM), shape("M34 41H66L50 84Z", lighter(PLUM), 0),
            shape("M9 41L28 18L34 41L50 18L66 41L72 18L91 41Z", lighter(PLUM, 0.5), 0)]


def gift():
    return ([mirrored([line("M50 31C40 4 16 16 32 29", SUN, 7)])],
            [box(18, 44, 64, 46, 7, CORAL), box(43, 44, 14, 46, 0, SUN)],
            [box(12, 32, 76, 18, 6, CORAL), box(42, 32, 16, 18, 0, SUN)])


def gold_star(colour=SUN):
    return [star(50, 53, 38, 20, colour, rounding=10),
            line("M45 32L40 41L30 43", lighter(colour, 0.6), 4)]


def badge(colour, path):
    return [disc(50, 50, 43, colour), placed([line(path, WHITE, 19)], scale=0.62)]


def shop():
    stripes = [box(10 + 16 * i, 16, 16, 32, 7, WHITE if i % 2 else CORAL) for i in range(5)]
    return ([box(16, 40, 68, 48, 5, TEAL), box(25, 57, 20, 31, 3, SUN),
             box(53, 57, 23, 18, 3, GLASS)],
            [box(10, 14, 80, 14, 6, CORAL)] + stripes)


# Each icon is its layers, back to front.
ICONS = {
    "CashPile": [[placed(note(), 50, y, 0.86, turn)] for y, turn in ((66, 4), (51, -5), (37, -14))],
    "Coin": [[disc(50, 50, 42, SUN), disc(50, 49, 31, ORANGE),
              star(50, 50, 19, 10, SUN, rounding=5)]],
    "Gem": [gem()],
    "Gun": [[placed(blaster(), scale=0.98, turn=-12)]],
    "VipGoods": [[placed(blaster(SUN), 50, 58, 0.92, -8)], [placed(crown(), 56, 22, 0.42, 8)]],
    "Ammo": [dart(25), dart(75), [placed(dart(50), y=46)]],
    "Key": [[turned([line("M50 44V90M50 88H64M50 73H61", SUN, 11), ring(50, 26, 15, SUN, 12)],
                    40)]],
    "Range": [[disc(50, 50, 43, CORAL), disc(50, 50, 32, WHITE), disc(50, 50, 21, CORAL),
               disc(50, 50, 9, WHITE)]],
    "Power": [[shape(BOLT, SUN, 6)]],
    "Durability": [[shape("M50 10L83 22Q86 72 50 90Q14 72 17 22Z", MIST, 6),
                    shape("M50 21L74 29Q75 65 50 79Q25 65 26 29Z", BLUE, 2),
                    shape("M50 21Q50 50 50 79Q25 65 26 29Z", lighter(BLUE), 2)]],
    "StarFull": [gold_star()],
    "Crown": [crown()],
    "Trophy": [trophy()],
    "Gift": gift(),
    "Heart": [[shape(HEART, CORAL), line("M22 36Q24 27 33 27", lighter(CORAL, 0.6), 5)]],
    "Lock": [[line("M33 46V31A17 17 0 0 1 67 31V46", MIST, 10)],
             [box(19, 43, 62, 47, 11, SUN), disc(50, 61, 7, INK), line("M50 62V75", INK, 6)]],
    "Video": [[box(8, 19, 84, 62, 17, WHITE), shape("M41 35L66 49L41 63Z", BLUE, 8)]],
    "Tick": [badge(CASH, TICK)],
    "Cross": [badge(CORAL, CROSS)],
    "Alert": [[disc(50, 50, 43, CORAL), line("M50 26V52", WHITE, 13), disc(50, 71, 7.5, WHITE)]],
    "ArrowUp": [[shape(ARROW, CASH, 8)]],
    "ArrowDown": [[turned([shape(ARROW, SUN, 8)], 180)]],
    "SaleBurst": [[star(50, 50, 42, 34, CORAL, points=12, rounding=5)]],
    "Clock": [[box(40, 7, 20, 10, 4, SUN), box(46, 14, 8, 10, 0, SUN), disc(50, 56, 36, BLUE),
               disc(50, 55, 27, WHITE), line("M50 37V55L62 62", INK, 6)]],
    "Magnifier": [[line("M62 62L84 84", DARK_WOOD, 14)],
                  [disc(41, 41, 33, SUN), disc(41, 41, 24, GLASS),
                   line("M26 39Q28 28 39 26", WHITE, 5)]],
    "PriceTag": [[turned([shape("M10 50L30 28H86V72H30Z", SUN, 8), disc(27, 50, 5, INK),
                          text("$", 60, 63, 40, darker(SUN, 0.7))], -30)]],
    "Pen": [[turned([shape(polygon([(44, 78), (56, 78), (50, 97)]), STEEL),
                     box(38, 16, 24, 62, 6, WHITE),
                     box(37, 2, 26, 28, 8, CORAL), box(38, 46, 24, 14, 0, CORAL)], 40)]],
    "Chat": [[box(8, 14, 84, 58, 22, WHITE), shape("M28 68H48L26 87Z", WHITE)]
             + [disc(x, 42, 6.5, TEAL) for x in (29, 50, 71)]],
    "TipJar": [[box(19, 24, 62, 67, 17, GLASS)]
               + [oval(x, y, 12, 7, colour) for x, y, colour in
                  ((38, 79, ORANGE), (62, 78, SUN), (48, 68, SUN), (62, 60, ORANGE),
                   (39, 57, SUN))],
               [box(25, 10, 50, 15, 6, WOOD)]],
    "MoneyCase": [[line("M36 30V18H64V30", STEEL, 7)],
                  [box(8, 29, 84, 57, 11, WOOD), mirrored([box(20, 29, 8, 57, 0, DARK_WOOD)]),
                   disc(50, 56, 17, CASH), text("$", 50, 65, 27, WHITE)]],
    "RapidFire": [[placed(dart(50), x, y, 0.78, 90)] for x, y in ((42, 27), (62, 50), (42, 73))],
    "Shop": shop(),
    "Bell": [[disc(50, 82, 10, ORANGE)],
             [disc(50, 15, 6, SUN), shape("M15 74Q27 62 27 42A23 24 0 0 1 73 42Q73 62 85 74Z", SUN,
                                          6)]],
}


def sprites():
    return {
        **{name: square(sticker(*layers)) for name, layers in ICONS.items()},
        "Cash": square(sticker([placed(note(), scale=0.95, turn=-14)])),
        "StarEmpty": square([star(50, 53, 38, 20, darker(MIST, 0.2), rounding=16),
                             star(50, 53, 38, 20, MIST, rounding=9)]),
    }
