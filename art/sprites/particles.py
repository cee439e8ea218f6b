"""Particles and glows. All but the note are white, to be tinted."""

from icons import note
from svg import WHITE, around, bevelled, box, disc, gradient, line, polar, ring, shape, square, star


def puff():
    lobes = ((50, 52, 28), (28, 55, 19), (40, 32, 20), (64, 34, 18), (74, 55, 19), (58, 69, 18),
             (37, 69, 15))
    return [bevelled([disc(*lobe, WHITE) for lobe in lobes], 5)]


def splat():
    """Drips of (angle, reach, size) thrown from a blob."""
    shapes = [disc(50, 50, 24, WHITE)]
    for angle, reach, size in ((10, 36, 8), (62, 28, 10), (105, 39, 6), (150, 30, 10), (200, 38, 7),
                               (245, 27, 10), (285, 37, 8), (328, 26, 9)):
        x, y = polar(50, 50, reach, angle)
        shapes += [line(f"M50 50L{x:.1f} {y:.1f}", WHITE, size * 1.3), disc(x, y, size, WHITE)]
    return shapes + [disc(*polar(50, 50, 44, angle), 3, WHITE) for angle in (42, 172, 258)]


def sunburst():
    fade = gradient("radial", 'gradientUnits="userSpaceOnUse" cx="50" cy="50" r="50"',
                    [(0.15, 1), (1, 0)])
    return [fade, around([shape("M50 50L43 0H57Z", "url(#fade)", 0)], 12)]


PARTICLES = {
    "Puff": puff(),
    "Spark": [shape("M50 5Q55 45 95 50Q55 55 50 95Q45 55 5 50Q45 45 50 5Z", WHITE, 3)],
    "Star": [star(50, 54, 42, 21, WHITE)],
    "Confetti": [box(30, 12, 40, 76, 7, WHITE)],
    "Streamer": [line("M34 10C90 26 14 42 50 54S60 78 44 90", WHITE, 13)],
    "Splat": splat(),
    "Glow": [gradient("radial", "", [(0, 1), (0.3, 0.65), (0.65, 0.17), (1, 0)]),
             disc(50, 50, 50, "url(#fade)")],
    "Flash": [star(50, 50, 46, 22, WHITE, points=8, rounding=3)],
    "Dot": [disc(50, 50, 47, WHITE)],
    "Ripple": [ring(50, 50, 44, WHITE, 7)],
    "Note": note(),
}


def sprites():
    return {**{name: square(shapes, 128) for name, shapes in PARTICLES.items()},
            "Sunburst": square(sunburst(), 512)}
