"""What the finger works and follows, on the screen and on the shop's floor."""

from glyphs import ARROW
from svg import (BLUE, CASH, CORAL, HOLE, INK, MIST, ORANGE, SUN, WHITE, Sprite, arc, around,
                 bevelled, box, cut, disc, faded, gradient, lighter, line, outlined, polar, polygon,
                 ring, shape, square, sticker, turned)

DIAL_COLOURS = (ORANGE, SUN, CASH, SUN, ORANGE)
DIAL_PIVOT = (400, 400)
# The needle sweeps 70 degrees to either side.
DIAL_REACH = 75


def dial():
    """Equal slots, the best in the middle, whose labels belong 290 px from the pivot."""
    def band(start, end, colour):
        return (f'<path d="{arc(*DIAL_PIVOT, 290, start, end)}" fill="none" stroke="{colour}" '
                'stroke-width="160"/>')

    width = 2 * DIAL_REACH / len(DIAL_COLOURS)
    starts = [i * width - DIAL_REACH for i in range(len(DIAL_COLOURS))]
    slots = [band(start, start + width, colour) for start, colour in zip(starts, DIAL_COLOURS)]
    seams = [line(polygon([polar(*DIAL_PIVOT, radius, start) for radius in (210, 370)]), WHITE, 8)
             for start in starts[1:]]
    face = outlined([bevelled(slots, 12)], 12, WHITE)
    return Sprite(800, 400, [outlined([face], 7, INK, 10)] + seams)


def needle():
    """Points up; turns about a pivot 48 px above its bottom edge."""
    blade = [shape("M48 14L70 240H26Z", CORAL, 10), disc(48, 240, 38, CORAL)]
    return Sprite(96, 288, [outlined(blade, 7), disc(48, 240, 16, WHITE)])


def hand():
    """A glove whose fingertip is at (0.4, 0.93) of the picture, from the bottom left."""
    fingers = line("M40 15V56M54 42V56M66 45V58M77 50V62M19 54L35 73", WHITE, 14)
    creases = line("M47.5 41V51M60.5 43V52M72 47V54", MIST, 2)
    palm = shape("M34 54H82V64Q82 76 73 81H42Q34 74 34 54Z", WHITE)
    return square(sticker([fingers, palm, creases], [box(38, 81, 40, 13, 5, BLUE)]))


def toggle_track(colour):
    return Sprite(180, 96, [bevelled([box(0, 0, 180, 96, 48, colour)], -6)])


def spinner():
    return [turned([faded([line("M50 10V25", WHITE, 9)], (i + 1) / 12)], i * 30) for i in range(12)]


def controls():
    sights = [ring(50, 50, 31, WHITE, 5), around([line("M50 8V28", WHITE, 6)], 4)]
    return {
        "JoystickBase": square([faded([disc(50, 50, 48, WHITE)], 0.14),
                                faded([ring(50, 50, 48, WHITE, 2.6)], 0.8)], 300),
        "JoystickKnob": square([disc(50, 52, 47, MIST), disc(50, 48, 47, WHITE)], 128),
        "Hand": hand(),
        "SwipePath": Sprite(400, 200, [line("M200 100C120 -20 20 20 20 100S120 220 200 100"
                                            "S380 20 380 100S280 220 200 100", WHITE, 22)]),
        "Reticle": square([outlined(sights + [disc(50, 50, 4, CORAL)], 1.6)]),
        "HitMark": square([turned([around([line("M50 8V30", WHITE, 8)], 4)], 45)], 128),
        "Dial": dial(),
        "Needle": needle(),
        "ToggleOn": toggle_track(CASH),
        "ToggleOff": toggle_track(MIST),
        "ToggleKnob": square([disc(50, 53, 46, lighter(INK, 0.6)), disc(50, 47, 46, WHITE)], 84),
        "Spinner": square(spinner(), 192),
    }


def markers():
    brackets = around([line("M5 27V5H27", WHITE, 6)], 4)
    gaps = around([box(47, -2, 6, 24, 0, HOLE)], 8)
    vignette = gradient("radial", 'r="0.72"', [(0.5, 0), (1, 1)])
    return {
        "Brackets": Sprite(256, 256, [brackets], (84,) * 4, scale=2.56),
        "PriceSpot": square([faded([box(11, 11, 78, 78, 4, INK)], 0.45), brackets]),
        "PriceSpotFill": square([box(0, 0, 100, 100, 5, lighter(CASH, 0.2))], 200),
        "Disc": square([disc(50, 50, 49, WHITE)]),
        "Ring": square([ring(50, 50, 41, WHITE, 16)]),
        "RingThin": square([ring(50, 50, 46, WHITE, 6)]),
        "RingDashed": square([cut([ring(50, 50, 42, WHITE, 14)], [gaps])]),
        "GuideArrow": square([outlined([bevelled([shape(ARROW, SUN, 8)])], 4, WHITE)]),
        "Vignette": square([vignette, box(0, 0, 100, 100, 0, "url(#fade)")]),
    }
