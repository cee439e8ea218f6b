"""Fat, round capitals for painted signs."""

import math

from kit import *

from .pieces import LIFT, arc, layers, panel

# Pen strokes on a grid 4 wide and 6 high, each point written as its two digits.
STROKES = {
    "A": "00 26 40, 12 32",
    "B": "00 06 26 35 34 23 03, 23 33 42 41 30 00",
    "C": "45 36 16 05 01 10 30 41",
    "E": "46 06 00 40, 03 33",
    "F": "46 06 00, 03 33",
    "H": "00 06, 40 46, 03 43",
    "I": "20 26, 10 30, 16 36",
    "K": "00 06, 46 13 03, 13 40",
    "L": "06 00 40",
    "M": "00 06 22 46 40",
    "N": "00 06 40 46",
    "O": "10 01 05 16 36 45 41 30 10",
    "P": "00 06 36 45 43 32 02",
    "R": "00 06 36 45 44 33 03, 23 40",
    "S": "45 36 16 05 04 13 33 42 41 30 10 01",
    "T": "06 46, 20 26",
    "U": "06 01 10 30 41 46",
    "V": "06 20 46",
    "Y": "06 23 46, 23 20",
    "Z": "06 46 00 40",
    " ": "",
}
ADVANCE = 6.2
PEN_RADIUS = 0.72


def lettering(text, height, colour):
    """Flat, centred text that reads from the front."""
    shape = join(_letter(letter, colour).at(x=ADVANCE * n) for n, letter in enumerate(text))
    scale = height / (6 + 2 * PEN_RADIUS)
    return shape.at(-2 - ADVANCE * (len(text) - 1) / 2, -3).scaled(-scale, scale, 1)


def signboard(text, height, ink, paper, frame):
    """A centred, framed board just large enough for its text."""
    width = height * (len(text) * 0.84 + 0.6)
    face = layers(panel(width, height * 1.5, paper, height * 0.2), lettering(text, height, ink))
    board = box((width + height * 0.35, height * 1.85, 0.14), frame)
    return board + face.at(z=0.07 - LIFT / 2)


def _letter(letter, colour):
    dashes = []
    for stroke in STROKES[letter].split(","):
        path = [(int(x), int(y)) for x, y in stroke.split()]
        dashes += [_dash(start, end, colour) for start, end in zip(path, path[1:])]
    # Dashes overlap at their ends, and a ray tracer blackens faces that share a plane.
    return join(dash.at(z=0.0002 * index) for index, dash in enumerate(dashes))


def _dash(start, end, colour):
    heading = math.degrees(math.atan2(end[1] - start[1], end[0] - start[0]))
    outline = []
    for (x, y), facing in ((end, heading), (start, heading + 180)):
        outline += [(x + dx, y + dy) for dx, dy in arc(PEN_RADIUS, facing - 90, facing + 90, 3)]
    return plate(outline, colour)
