"""An icon for each upgrade: who or what it improves, with a badge that says how."""

from glyphs import BOLT, gear
from icons import blaster, crown
from svg import (BLUE, CASH, CORAL, DARK_WOOD, GLASS, INK, ORANGE, PLUM, SKIN, STEEL, SUN, TEAL,
                 WHITE, WOOD, box, darker, disc, line, mirrored, placed, shape, square, sticker,
                 text)

TAN, BROWN = "#E0A070", "#A8683F"


def cap(colour):
    return [shape("M27 31A23 23 0 0 1 73 31Z", colour, 2),
            line("M28 32H81", darker(colour, 0.15), 7)]


def hair(colour):
    return [shape("M26 40A24 27 0 1 1 74 40Q68 34 64 26Q48 34 33 29Z", colour, 2)]


def person(shirt, skin, headwear):
    return [shape("M22 89Q22 64 50 64Q78 64 78 89Z", shirt, 5), disc(50, 43, 23, skin),
            mirrored([disc(41, 46, 3, INK)]), line("M44 55Q50 60 56 55", INK, 2.5)] + headwear


def vending_machine():
    goods = [box(x, y, 9, 10, 2, SUN) for x in (29, 42) for y in (22, 35, 48)]
    return [box(17, 8, 60, 83, 10, CORAL), box(24, 17, 32, 46, 4, GLASS),
            box(25, 71, 34, 9, 3, INK),
            disc(66, 25, 4, SUN), disc(66, 37, 4, WHITE)] + goods


def till():
    return [box(58, 58, 24, 14, 3, GLASS), box(52, 70, 40, 21, 5, STEEL),
            box(58, 76, 28, 6, 2, CASH)]


def crate(x, y):
    return [box(x, y, 28, 21, 4, WOOD), box(x + 11, y, 6, 21, 0, SUN)]


def badge(colour, symbol):
    return [disc(76, 75, 18, colour), placed(symbol, 76, 74, 0.3)]


def beside(shapes):
    """Moves the subject left, to leave room for its badge."""
    return [placed(shapes, 43, 50, 0.98)]


def hire(number, colour, skin):
    return [beside(person(colour, skin, cap(colour))),
            badge(CASH, [text(number, 50, 86, 100, WHITE)])]


FASTER = badge(ORANGE, [shape(BOLT, WHITE, 8)])
MORE = badge(CASH, [line("M50 18V82M18 50H82", WHITE, 22)])
CRATES = [crate(63, 70), crate(61, 47)]
ASSISTANT = beside(person(TEAL, SKIN, cap(TEAL)))
CUSTOMER = person(CORAL, TAN, hair(DARK_WOOD))

UPGRADES = {
    "BuyAssistant1": hire(1, TEAL, SKIN),
    "BuyAssistant2": hire(2, BLUE, BROWN),
    "BuyAssistant3": hire(3, PLUM, TAN),
    "BuyCashier1": [beside(person(TEAL, TAN, hair(ORANGE))), till()],
    "AssistanceCapacity": [ASSISTANT, *CRATES],
    "AssistanceSpeed": [ASSISTANT, FASTER],
    "PlayerCarryCapacity": [beside(person(SUN, SKIN, cap(SUN))), *CRATES],
    "ProductionSpeed": [[placed(gear(STEEL), 40, 38, 0.72)], [placed(blaster(), 42, 62, 0.76)],
                        FASTER],
    "VendingMachineStock": [beside(vending_machine()), MORE],
    "VendingMachineSpeed": [beside(vending_machine()), FASTER],
    "CustomerCapacity": [[placed(person(BLUE, SKIN, hair(SUN)), 66, 38, 0.74)],
                         [placed(CUSTOMER, 34, 56, 0.86)], MORE],
    "CustomerSpeed": [beside(CUSTOMER), FASTER],
    "VipPopularity": [[placed(person(PLUM, BROWN, [mirrored([box(32, 41, 17, 10, 4, INK)])]), 43,
                              57, 0.88)],
                      [placed(crown(), 43, 23, 0.5)], MORE],
}


def sprites():
    return {name: square(sticker(*layers)) for name, layers in UPGRADES.items()}
