"""Skulls, faces, hair and what is worn on the face, all in model space."""

import numpy as np

from kit import CORAL, INK, WHITE, Shape, cone, join, lighter, mix, plate, rgb, rod, sphere, torus, tube
from kit.shape import unit
from skeleton import BROW, EYE, HEAD_CENTRE, HEAD_RADII, JOINTS, SIDES, on_face
from surfaces import oval, rectangle, sheet, without

PUPIL = rgb("1D2238")
THROAT = rgb("7A2638")
HAIR_DEPTH = 0.045

# A hairline is (degrees round from the nose, degrees down from the crown); the left mirrors it.
SHORT = ((0, 54), (40, 58), (62, 68), (76, 94), (92, 86), (110, 108), (180, 130))
BOB = ((0, 46), (25, 58), (48, 68), (68, 122), (100, 132), (180, 138))
HOOD = ((0, 60), (42, 64), (62, 100), (75, 150), (180, 160))


def on_skull(around, down, lift=0.0):
    """The point `lift` above the skin, by degrees round from the nose and down from the crown."""
    around, down = np.radians((around, down))
    direction = np.array((np.sin(down) * np.sin(around), np.cos(down), np.sin(down) * np.cos(around)))
    return HEAD_CENTRE + direction * (HEAD_RADII + lift)


def level(line, around):
    """How far down from the crown a hairline is at that angle."""
    return np.interp(abs(around), *zip(*line))


def skull(colour, hairline, sides):
    """The head, less what its hair hides."""

    def under_hair(position):
        x, y, z = unit((position - HEAD_CENTRE) / HEAD_RADII)
        return np.degrees(np.arccos(y)) < level(hairline, np.degrees(np.arctan2(x, z))) - 3

    ball = sphere(HEAD_RADII, colour, sides, sides * 3 // 5).at(*HEAD_CENTRE)
    return without(ball, under_hair) if hairline else ball


def scalp(colour, hairline, sides):
    """A cap of hair with a rounded edge, swept a little to one side."""

    def point(around, share, lift):
        sweep = 7 * np.sin(np.radians(around * 3)) if abs(around) < 60 else 0
        return on_skull(around, (level(hairline, around) + max(sweep, 0)) * share, lift)

    rings = [(share, HAIR_DEPTH) for share in np.linspace(0, 0.95, sides // 4 + 1)] + [(1.02, -0.015)]
    turns = np.linspace(-180, 180, sides + 1)
    return sheet([[point(around, *ring) for around in turns] for ring in rings], colour, HEAD_CENTRE)


def wrap(colour, top, bottom, span=(-180, 180), lift=0.02, columns=16):
    """A raised band round the head between two lines, or two angles down from the crown."""

    def point(around, share, height):
        upper, lower = (level(edge, around) if isinstance(edge, tuple) else edge for edge in (top, bottom))
        return on_skull(around, upper + (lower - upper) * share, height)

    rings = ((0, -0.012), (0.12, lift), (0.55, lift * 1.15), (1, lift * 0.5))
    turns = np.linspace(*span, columns + 1)
    return sheet([[point(around, *ring) for around in turns] for ring in rings], colour, HEAD_CENTRE)


def decal(outline, colour, x, y, lift=0.006):
    """A small flat mark that follows the face."""

    def project(vertex):
        position = on_face(*vertex.position[:2], lift)
        return vertex._replace(position=position, normal=unit(position - HEAD_CENTRE))

    return plate(outline, colour).at(x, y).mapped(project)


def stuck(shape, around, down, lift=0.0):
    """A shape that points up, planted on the head to point outward."""
    return shape.turned(down, around).at(*on_skull(around, down, lift))


def eyes(lashes=False, size=1.0):
    """Two glossy eyes."""
    x, y = EYE
    pair = decal(oval(0.047 * size, 0.066 * size, 16), PUPIL, x, y, 0.012 * max(size, 1))
    if lashes:
        pair += decal(((0.015, 0.058), (0.04, 0.015), (0.082, 0.062)), PUPIL, x, y, 0.012)
    glints = join(decal(oval(0.017, 0.02, 8), WHITE, side * x + 0.012, y + 0.025, 0.022) for side in (-1, 1))
    return (pair.mirrored() + glints).tagged("eyes")


def brows(colour, weight=1.0):
    """Two arched eyebrows, each on its own bone."""
    arch = ((-0.058, -0.012), (0, -0.004), (0.058, -0.016), (0.05, 0.008), (0, 0.022), (-0.052, 0.012))
    brow = decal([(x, y * weight) for x, y in arch], colour, *BROW, 0.012)
    return join(brow.scaled(sign, 1, 1).tagged("brow" + side) for side, sign in SIDES)


def mouth(teeth=WHITE):
    """An open smile. It is flat, so that its bone can turn it over into a frown."""
    curve = [(0.08 * np.cos(turn), 0.02 - 0.058 * np.sin(turn)) for turn in np.linspace(0, np.pi, 10)]
    upper_teeth = ((-0.054, 0.018), (-0.044, 0.003), (0.044, 0.003), (0.054, 0.018))
    smile = plate(curve, THROAT) + plate(upper_teeth, teeth).at(z=0.003)
    return smile.turned(*JOINTS["mouth"].tilt).at(*JOINTS["mouth"].position).tagged("mouth")


def nose(colour, radius=0.042):
    """A button nose."""
    ball = sphere((radius * 1.15, radius * 0.9, radius), colour, 7, 4)
    return ball.at(*on_face(0, 1.305, 0))


def ears(skin):
    """A pair of round ears."""
    return sphere((0.065, 0.04, 0.075), skin, 8, 2).turned(90, 25).at(0.405, 1.34, 0.02).mirrored()


def cheeks(skin):
    """A blush."""
    return decal(oval(0.048, 0.03), mix(skin, CORAL, 0.3), 0.235, 1.275, 0.004).mirrored()


def freckles(colour):
    """Three on each cheek."""
    spots = ((0.19, 1.29), (0.23, 1.3), (0.215, 1.262))
    return join(decal(oval(0.01, corners=4), colour, x, y, 0.008) for x, y in spots).mirrored()


def moustache(colour, curl=0.0):
    """Two tapering wings under the nose, with the tips raised by `curl`."""
    line = ((0.005, 1.275), (0.065, 1.265), (0.125, 1.25 + curl * 0.3), (0.18, 1.235 + curl))
    return tube([on_face(x, y, 0.016) for x, y in line], [0.018, 0.034, 0.026, 0.005], colour, 4).mirrored()


def beard(colour, length=0.0):
    """From ear to ear below the mouth, with a point that hangs `length` lower."""
    full = wrap(colour, ((0, 125), (20, 123), (42, 112), (70, 100), (100, 92)), 162, (-100, 100), 0.05, 10)
    if not length:
        return full
    point = [(0, 1.14, 0.17), (0, 1.06 - length * 0.3, 0.235), (0, 1.02 - length, 0.29)]
    return full + tube(point, [0.17, 0.125, 0.015], colour, 7)


def glasses(colour, sides=(-1, 1)):
    """Round wire frames; one side makes a monocle."""
    rim = torus(0.092, 0.013, colour, 10, 3).turned(90, 18).at(*on_face(*EYE, 0.03))
    bridge = rod(on_face(-0.06, 1.38, 0.036), on_face(0.06, 1.38, 0.036), 0.011, colour, 3)
    return join(rim.scaled(side, 1, 1) for side in sides) + (bridge if len(sides) > 1 else Shape())


def shades(frame=INK, lens=PUPIL, outline=tuple(oval(0.108, 0.082, 10)), y=EYE[1], lift=0.036):
    """Sunglasses, or goggles when they are pushed up."""
    side = decal(outline, frame, EYE[0], y, lift) + decal(
        np.multiply(outline, 0.8), lens, EYE[0], y, lift + 0.006
    )
    side += decal(
        ((-0.04, -0.01), (-0.02, -0.01), (0.015, 0.04), (-0.005, 0.04)),
        lighter(lens, 0.5),
        EYE[0],
        y,
        lift + 0.014,
    )
    temple = [on_face(x, y + 0.02, lift * share) for x, share in ((0.23, 1), (0.33, 0.7), (0.395, 0.2))]
    arm = tube(temple, 0.013, frame, 3)
    return (side + arm).mirrored() + decal(rectangle(0.1, 0.028), frame, 0, y + 0.02, lift)


def eye_patch():
    """A patch and its strap."""
    strap = [on_face(x, 1.43 - x * 0.4, 0.02) for x in (-0.25, -0.1, 0.05, 0.22, 0.34, 0.385)]
    return decal(oval(0.078, 0.085), INK, *EYE, 0.038) + tube(strap, 0.012, INK, 3)


def bandit_mask(colour):
    """A burglar's mask, with whites so that the eyes still show."""
    rows = [
        [on_skull(around, down, 0.006) for around in np.linspace(-84, 84, 13)] for down in (77, 86, 95, 104)
    ]
    return sheet(rows, colour, HEAD_CENTRE) + decal(oval(0.066, 0.072, 10), WHITE, *EYE, 0.0115).mirrored()


def puff(colour, around, down, radius=0.15, sides=8):
    """A ball of hair: a bun, a curl or a bunch."""
    return stuck(sphere(radius, colour, sides, sides * 5 // 8), around, down, radius * 0.55)


def tail(colour, around, down=75, length=0.5, radius=0.1):
    """A ponytail or a plait that springs from the head and hangs down."""
    root = on_skull(around, down)
    outward = unit((root - HEAD_CENTRE) * (1, 0, 1))
    stops = ((0, 0), (0.1, -0.04), (0.16, -0.3), (0.16, -0.68), (0.11, -1))
    path = [root + outward * out + (0, drop * length, 0) for out, drop in stops]
    return tube(path, [radius * share for share in (0.6, 0.8, 1.1, 0.95, 0.2)], colour, 6)


def spikes(colour, places, radius=0.1, height=0.22):
    """Tufts at (around, down) places."""
    tuft = cone(radius, height, colour, 5).where(lambda centre: centre[1] > 0.001)
    return join(stuck(tuft, around, down, 0.01) for around, down in places)


def quiff(colour):
    """A wave over the forehead."""
    return sphere((0.21, 0.11, 0.17), colour, 8, 5).turned(-12, 0, 12).at(0.04, 1.71, 0.2)
