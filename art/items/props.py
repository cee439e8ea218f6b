"""The small things of the minigames and the tutorial, drafted in centimetres, facing +Z."""

from parts import *

from kit import *


def _metres(shape):
    return shape.scaled(0.01)


def crack():
    """A flaw: a forked split with a pale rim, sunk deep enough to sit on a rounded part."""
    upper = [(-5, 1.8), (-3, 0.5), (-1.6, 1.9), (0.2, -0.1), (1.8, 1.3), (3.2, -0.6)]
    lower = [(5, -0.3), (2.9, -1.5), (1.7, 0), (0.7, -1), (1, -3.2), (-1.7, 0.4), (-3.1, -0.5)]
    split = extrusion(upper + lower, 1.6, INK)
    rim = split.painted(WHITE).at(0.15, -0.3, -0.75)
    return Node("Crack", _metres(split.at(z=-0.6) + rim).scaled(0.85, 1, 1))


def price_tag():
    """A card on a string; "Writing" is the middle of its clear 60 by 28 cm field."""
    outline = [(-34, -18), (34, -18), (47, -7), (47, 7), (34, 18), (-34, 18)]
    string = wire([(39.5, 0), (50, 3), (56, 16), (47, 25), (55, 34)], 0.8, CORAL).at(z=1.4)
    shape = join(
        slab(outline, 2, SUN, 4),
        slab([(-32, -16), (32, -16), (32, 16), (-32, 16)], 2.4, WHITE, 2),
        hoop(39.5, 0, 2.8, 1.3, BRASS, 14).at(z=0.6) + disc(39.5, 0, 2.4, 2.3, INK) + string,
    )
    return Node("PriceTag", _metres(shape), [Node("Writing", at=(0, 0, 0.013), turn=(0, 180, 0))])


def magnifier():
    """A magnifying glass about the middle of its open lens, which is 30 cm across."""
    rim = [(15, -1.4), (16, -2.2), (18, -2.2), (19, -1), (19, 1), (18, 2.2)]
    rim += [(16, 2.2), (15, 1.4), (15, -1.4)]
    handle = join(
        pipe((18, 25), 0, 2, BRASS) + pipe((24, 47), 0, 3.4, CORAL),
        bands((24.5,), 0, 3.9, SUN, 3) + ball(47, 0, 4, SUN),
    )
    shape = lathe(rim, SUN, 36).turned(x=90) + handle.turned(z=-125)
    return Node("Magnifier", _metres(shape), [Node("Lens")])


def camera():
    """A press camera about the middle of its body; "Flash" is where the light comes from."""
    barrel = [(7.5, 0), (7.5, 5), (6.5, 5), (6.5, 9), (4.8, 9), (0, 10)]
    lens = lathe(barrel, [SILVER, SILVER, INK, INK, GLASS], 10)
    shape = join(
        box((30, 19, 12), INK, 2.5) + box((31, 6, 13), SILVER, 1.5).at(y=7.5),
        lens.turned(x=90).at(0, -1, 5) + cylinder(2, 2.5, CORAL, 6).at(10, 10),
        box((4, 6, 4), STEEL, 0).at(-7, 12) + box((14, 10, 7), CORAL, 1.5).at(-7, 19),
        box((10.5, 6.5, 1), WHITE, 0).at(-7, 19, 3.4),
    )
    return Node("Camera", _metres(shape), [Node("Flash", at=(-0.07, 0.19, 0.05))])


def arrow():
    """The tutorial's pointer, which stands on its tip."""
    outline = [(0, -4), (46, 48), (18, 48), (18, 92), (-18, 92), (-18, 48), (-46, 48)]
    face = [(0, 7), (31, 42), (12, 42), (12, 86), (-12, 86), (-12, 42), (-31, 42)]
    shape = slab(outline, 16, WHITE, 8) + slab(face, 24, ORANGE, 5)
    return Node("TutorialArrow", _metres(shape).grounded())


def models():
    """Every prop."""
    return [crack(), price_tag(), magnifier(), camera(), arrow()]
