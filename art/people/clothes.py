"""The trunk and what is worn on it, in model space. `figure` widens it and binds it to the spine."""

import numpy as np

from kit import SUN, WHITE, join, lathe, plate, sphere, torus
from kit.shape import unit
from surfaces import oval, rectangle, sheet

PROFILE = ((0, 0.44), (0.2, 0.47), (0.255, 0.6), (0.25, 0.8), (0.22, 0.96), (0.11, 1.07))
DEPTH = 0.86
WAIST = 0.6
SIDES = 12


def radius_at(y):
    """Half the trunk's width at a height."""
    return np.interp(y, [height for _, height in PROFILE], [radius for radius, _ in PROFILE])


def heights_between(bottom, top):
    """The two heights and every bend of the trunk between them."""
    return [bottom, *(y for _, y in PROFILE if bottom < y < top), top]


def on_trunk(x, y, lift):
    """The point of the chest that is seen at (x, y) from straight ahead."""
    radius = radius_at(y) + lift
    return np.array((x, y, DEPTH * np.sqrt(max(radius**2 - x**2, 0))))


def trunk(top, trousers, stripes=None):
    """The body from the seat to the neck."""
    heights = [0.44, 0.47, WAIST, 0.69, 0.78, 0.87, 0.96, 1.07] if stripes else [y for _, y in PROFILE]
    colours = [trousers] * 2 + [stripes if stripes and band % 2 else top for band in range(len(heights) - 3)]
    return lathe([(radius_at(y), y) for y in heights], colours, SIDES).scaled(1, 1, DEPTH)


def panel(colour, bottom, top, lift=0.008):
    """A patch on the front between two (y, left x, right x) edges."""
    columns = 3 if max(bottom[2] - bottom[1], top[2] - top[1]) > 0.1 else 1
    rows = []
    for y in heights_between(bottom[0], top[0]):
        left, right = (np.interp(y, (bottom[0], top[0]), (bottom[end], top[end])) for end in (1, 2))
        rows.append([on_trunk(x, y, lift) for x in np.linspace(left, right, columns + 1)])
    return sheet(rows, colour, (0, 0.75, 0))


def badge(outline, colour, x, y, lift=0.018):
    """A small flat mark on the front."""

    def project(vertex):
        position = on_trunk(*vertex.position[:2], lift)
        return vertex._replace(position=position, normal=unit(position * (1, 0, 1)))

    return plate(outline, colour).at(x, y).mapped(project)


def spots(colours, size=0.04):
    """Blotches front and back: camouflage, paint or a pelt."""
    places = ((-0.12, 0.7), (0.1, 0.88), (0.13, 0.68), (-0.08, 0.88), (0.01, 0.77))
    marks = (
        badge(oval(size, size * 0.75, 5), colours[index % len(colours)], *place, 0.008)
        for index, place in enumerate(places)
    )
    return join(marks).ring(2)


def hoop(colour, bottom, top):
    """A band all round."""
    return lathe([(radius_at(y) + 0.012, y) for y in heights_between(bottom, top)], colour, SIDES).scaled(
        1, 1, DEPTH
    )


def belt(colour, buckle=SUN):
    """A belt and its buckle."""
    return hoop(colour, WAIST, WAIST + 0.06) + badge(rectangle(0.09, 0.075), buckle, 0, WAIST + 0.03, 0.02)


def buttons(colour, x=0.0):
    """A row down the front."""
    return join(badge(oval(0.017, corners=5), colour, x, y) for y in (0.7, 0.79, 0.88))


def open_front(colour, width=0.07):
    """The shirt that shows under an open jacket."""
    return panel(colour, (WAIST, -width * 0.5, width * 0.5), (1.03, -width * 1.3, width * 1.3))


def suit_front(tie):
    """A white shirt and a tie."""
    blade = ((0, -0.13), (0.034, -0.08), (0.016, 0.07), (-0.016, 0.07), (-0.034, -0.08))
    return panel(WHITE, (0.7, -0.005, 0.005), (1.03, -0.115, 0.115)) + badge(blade, tie, 0, 0.89, 0.026)


def bow_tie(colour):
    """A bow under the chin."""
    return badge(((0, -0.012), (0.09, -0.05), (0.09, 0.04), (0, 0.012)), colour, 0, 0.94, 0.035).mirrored()


def braces(colour):
    """Two straps, front and back."""
    return panel(colour, (WAIST, 0.08, 0.135), (1.04, 0.075, 0.125), 0.012).mirrored().mirrored("z")


def apron(colour, fastener=SUN):
    """A bib on straps; in the trousers' colour it makes dungarees."""
    bib = panel(colour, (0.56, -0.18, 0.18), (0.87, -0.125, 0.125), 0.016)
    return bib + braces(colour) + badge(oval(0.02, corners=5), fastener, 0.095, 0.84, 0.026).mirrored()


def sash(colour):
    """From one shoulder to the other hip."""
    return panel(colour, (WAIST, -0.21, -0.08), (1.0, 0.06, 0.18), 0.036).mirrored("z")


def collar(colour, thickness=0.05):
    """A scarf, a ruff or a fur."""
    return torus(0.17 + thickness * 0.4, thickness, colour, 9, 4).scaled(1, 1, 0.92).at(y=1.01)


def neckerchief(colour):
    """A scarf with its point on the chest."""
    return collar(colour, 0.04) + panel(colour, (0.82, -0.004, 0.004), (1.0, -0.13, 0.13), 0.028)


def pearls():
    """A necklace."""
    return join(
        badge(oval(0.024, corners=6), WHITE, x, 0.885 + 4.5 * x * x) for x in np.linspace(-0.135, 0.135, 7)
    )


def skirt(colour, hem=0.32, trim=None):
    """A skirt, a robe or the tails of a coat."""
    flare = 0.27 + (WAIST - hem) * 0.28
    profile = ((0, hem + 0.04), (flare, hem), (flare - 0.012, hem + 0.06), (0.256, WAIST + 0.03))
    return lathe(profile, [colour, trim or colour, colour], SIDES).scaled(1, 1, 0.93)


def swim_ring(first, second):
    """A striped float round the waist."""
    ring = torus(0.28, 0.075, first, 12, 5)
    return ring.painted(lambda centre: first if centre[0] * centre[2] > 0 else second).at(y=0.58)


def pack(colour, size=(0.19, 0.2, 0.13)):
    """A rucksack, an air tank or a bag of loot."""
    return sphere(size, colour, 7, 4).at(0, 0.8, -0.27)
