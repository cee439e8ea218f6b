"""The moods that customers show over their heads."""

from glyphs import HEART
from svg import (BLUE, CASH, CORAL, INK, SUN, WHITE, darker, disc, faded, line, mirrored, oval,
                 placed, shape, square, sticker, text)

EYES = mirrored([oval(35, 42, 5, 7, INK), disc(36, 39, 1.8, WHITE)])
CHEEKS = faded([mirrored([oval(23, 56, 7, 4.5, CORAL)])], 0.5)
SMILE = line("M33 61Q50 78 67 61", INK, 5)
FROWN = line("M36 71Q50 58 64 71", INK, 5)
GRIN = shape("M31 57H69A19 20 0 0 1 31 57Z", INK, 3) + oval(50, 71, 9, 5, CORAL)

MOODS = {
    "Happy": (SUN, [EYES, CHEEKS, SMILE]),
    "Delighted": (SUN, [mirrored([line("M27 44Q35 32 43 44", INK, 5)]), CHEEKS, GRIN]),
    "Love": (SUN, [mirrored([placed([shape(HEART, CORAL)], 33, 40, 0.3)]), GRIN]),
    "Rich": (SUN, [text("$", x, 51, 30, darker(CASH)) for x in (35, 65)] + [GRIN]),
    "Neutral": (SUN, [EYES, line("M37 66H63", INK, 5)]),
    "Thinking": (SUN, [EYES, line("M42 69L61 64M27 30H41M58 27Q66 21 73 28", INK, 4.5)]),
    "Surprised": (SUN, [EYES, oval(50, 68, 8, 10, INK),
                        mirrored([line("M28 28Q34 23 41 26", INK, 4)])]),
    "Sad": (SUN, [EYES, FROWN, shape("M74 50Q86 68 74 68Q63 68 74 50Z", BLUE, 1)]),
    "Angry": (CORAL, [EYES, FROWN, mirrored([line("M26 29L43 38", INK, 5)])]),
}


def sprites():
    return {name: square(sticker([disc(50, 50, 44, colour)] + features), 192)
            for name, (colour, features) in MOODS.items()}
