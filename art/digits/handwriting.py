"""Turns the forms of the digits into endless, plausible handwriting.

A stroke is an array of (x, y) points with y pointing down; a digit is a list of strokes, about 100
units tall.
"""

import re

import numpy as np

from forms import FORMS

POINTS_PER_SPAN = 4


def write(digit, random):
    """One writer's attempt at a digit."""
    form = _pick(FORMS[digit], random)
    path = re.sub(r"\{(.*?)\}", lambda match: _pick(match[1].split("/"), random), form)
    sloppiness = random.uniform(1.0, 4.5)
    strokes = [_trace(text.split(), sloppiness, random) for text in path.split("|")]
    strokes = [_vary_ends(stroke, random) for stroke in strokes]
    if random.random() < 0.04:
        # The finger was not quite lifted between strokes.
        strokes = [np.concatenate(strokes)]
    return distort(strokes, random)


def distort(strokes, random, strength=1.0):
    """The same strokes in another hand: other proportions, wobble, width, slant and tilt."""
    points = np.concatenate(strokes)
    points = points - (points.min(axis=0) + points.max(axis=0)) / 2
    for wavelength, amplitude in ((220, 5.0), (220, 5.0), (110, 2.0), (110, 2.0), (35, 0.5)):
        heading = random.uniform(0, 2 * np.pi)
        along = points @ (np.cos(heading), np.sin(heading))
        wave = np.sin(2 * np.pi * (along / wavelength + random.random()))
        points = points + np.outer(wave, random.normal(0, amplitude * strength, 2))

    # One half of the digit grows taller, and one wider, at the other's cost.
    x, y = points.T
    taper = np.exp(random.normal(0, 0.14 * strength) * y / 50)
    waist = random.normal(0, 5 * strength) * np.cos(np.pi * y / 110)
    points = np.stack([x * taper, y + waist], axis=1)

    width = np.exp(random.normal(0.07, 0.25 * strength))
    slant = random.normal(-0.06, 0.2 * strength)
    tilt = random.normal(0, 0.11 * strength)
    rotation = np.array([[np.cos(tilt), -np.sin(tilt)], [np.sin(tilt), np.cos(tilt)]])
    points = points @ (rotation @ np.array([[width, slant], [0, 1]])).T
    return np.split(points, np.cumsum([len(stroke) for stroke in strokes[:-1]], dtype=int))


def _pick(choices, random):
    return choices[random.integers(len(choices))]


def _trace(words, sloppiness, random):
    """The pen's path through the points of one stroke, each of them missed by a little."""
    points = np.array([word.rstrip("!").split(",") for word in words], dtype=float)
    points += random.normal(0, sloppiness, points.shape) + random.normal(0, sloppiness * 0.7, 2)

    # A quick hand rounds some of its corners.
    corners = [i for i, word in enumerate(words) if word.endswith("!") and random.random() < 0.85]
    stops = sorted({0, *corners, len(points) - 1})
    # A quick finger is also reported less often, which leaves straight edges.
    density = _pick((2, 3, POINTS_PER_SPAN), random)
    curves = [_curve(points[start : end + 1], density) for start, end in zip(stops, stops[1:])]
    return np.concatenate([*curves, points[-1:]])


def _curve(points, density):
    """A Catmull-Rom curve through the points, without the last of them."""
    tangents = np.gradient(points, axis=0)
    t = np.linspace(0, 1, density, endpoint=False)[None, :, None]
    curve = (
        (2 * t**3 - 3 * t**2 + 1) * points[:-1, None]
        + (t**3 - 2 * t**2 + t) * tangents[:-1, None]
        + (3 * t**2 - 2 * t**3) * points[1:, None]
        + (t**3 - t**2) * tangents[1:, None]
    )
    return curve.reshape(-1, 2)


def _vary_ends(stroke, random):
    """Lets each end of a stroke stop short, run on, or flick as the pen lands and leaves."""
    for _ in range(2):
        stroke = stroke[::-1]
        habit = random.random()
        if habit < 0.15 and len(stroke) > 10:
            stroke = stroke[: -random.integers(1, 3)]
        elif habit < 0.3:
            heading = stroke[-1] - stroke[-2]
            run_on = heading / np.linalg.norm(heading) * random.uniform(3, 14)
            stroke = np.vstack([stroke, stroke[-1] + run_on])
        elif habit < 0.45:
            stroke = np.vstack([stroke, stroke[-1] + random.normal(0, 5.5, 2)])
    return stroke
