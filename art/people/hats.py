"""Hats. Each is modelled with its opening on y = 0, and `worn` puts it on a head."""

import numpy as np

from kit import (
    BLUE,
    BRASS,
    CORAL,
    CREAM,
    INK,
    PINK,
    SILVER,
    STEEL,
    SUN,
    TEAL,
    WHITE,
    box,
    cone,
    darker,
    join,
    lathe,
    plate,
    sphere,
    tube,
)
from kit.shape import rotation
from skeleton import HEAD_CENTRE
from surfaces import oval, star

SIDES = 14
OPENING = 0.405
SEAT = 0.2

# Hats are pushed back, so that the shop's high camera sees the face under a brim.
TILT = -13

DOME = ((0.395, 0.09), (0.32, 0.195), (0.185, 0.268), (0, 0.295))
TALL = ((0.35, 0.08), (0.3, 0.33), (0.2, 0.37), (0, 0.33))
STOVEPIPE = ((0.34, 0.11), (0.37, 0.44), (0, 0.45))
FLAT = ((0.385, 0.08), (0.37, 0.23), (0, 0.24))
POINTED = ((0.35, 0.08), (0.14, 0.42), (0, 0.7))


def worn(hat):
    """The hat in model space."""
    return hat.at(y=SEAT).turned(TILT).at(*HEAD_CENTRE)


def covers(position):
    """Whether a point of the head is inside a hat."""
    return (rotation(TILT).T @ (position - HEAD_CENTRE))[1] > SEAT + 0.005


def crown_of(profile, colour, band=None):
    """The part over the head; `band` colours its lowest stretch."""
    colours = [colour, band or colour] + [colour] * (len(profile) - 1)
    return lathe([(0.3, -0.01), (OPENING + 0.01, 0), *profile], colours, SIDES)


def brimmed(colour, band, profile=DOME, brim=0.56, curl=0.0):
    """A hat with a brim all round, whose sides rise by `curl`."""

    def curled(vertex):
        rise = curl * max(abs(vertex.position[0]) - 0.3, 0) ** 2 / (brim - 0.3) ** 2
        return vertex._replace(position=vertex.position + (0, rise, 0))

    edge = lathe([(0.3, -0.01), (brim, -0.015), (brim - 0.015, 0.02), (0.39, 0.03)], colour, SIDES, 100)
    top = lathe([(0.39, 0.02), *profile], [band] + [colour] * (len(profile) - 1), SIDES)
    return edge.mapped(curled) + top


def peak(colour):
    """The shade of a cap."""
    return sphere((0.31, 0.04, 0.24), colour, 12, 2).turned(17).at(0, 0.0, 0.37)


def emblem(outline, colour, y=0.13, z=0.385, lean=27):
    """A badge on the front."""
    return plate(outline, colour).turned(-lean).at(0, y, z)


def cap(colour, peak_colour=None):
    """A ball cap."""
    trim = peak_colour or darker(colour, 0.12)
    return crown_of(DOME, colour) + peak(trim) + sphere((0.05, 0.025, 0.05), trim, 6, 2).at(y=0.295)


def propeller_cap():
    """A cap in four colours with a propeller."""

    def quarter(centre):
        return ((CORAL, SUN), (TEAL, BLUE))[int(centre[0] > 0)][int(centre[2] > 0.04)]

    blades = sphere((0.13, 0.015, 0.05), CORAL, 6, 2).turned(25).at(0.13, 0.41).ring(2)
    return crown_of(DOME, SUN).painted(quarter) + peak(CORAL) + cone(0.03, 0.18, STEEL, 4).at(y=0.26) + blades


def uniform_cap(colour, band):
    """A flat-topped cap with a badge."""
    top = crown_of(((0.4, 0.08), (0.48, 0.2), (0.38, 0.26), (0, 0.28)), colour, band)
    return top + peak(INK) + plate(star(0.085), SUN).turned(22).at(0, 0.13, 0.455)


def beanie(colour):
    """A woolly hat with a turned-up edge and a bobble."""
    wool = crown_of(((0.42, 0.09), (0.33, 0.21), (0.19, 0.29), (0, 0.32)), colour, darker(colour, 0.2))
    return wool + sphere(0.075, darker(colour, 0.2), 7, 4).at(y=0.36)


def beret(colour):
    """A soft cap that slumps to one side."""

    def slumped(vertex):
        x, y, _ = vertex.position
        return vertex._replace(position=vertex.position + (y * 0.4, -x * y * 0.7, 0))

    felt = crown_of(((0.49, 0.1), (0.37, 0.22), (0, 0.28)), colour) + cone(0.03, 0.1, colour, 4).at(y=0.27)
    return felt.mapped(slumped)


def toque():
    """A cook's hat."""
    return crown_of(((0.37, 0.2), (0.48, 0.29), (0.47, 0.41), (0.3, 0.5), (0, 0.52)), WHITE)


def plume(colour):
    """A feather that sweeps backward from the origin."""
    return tube(
        [(0, 0, 0), (0, 0.17, -0.06), (0, 0.24, -0.24), (0, 0.12, -0.44)], [0.03, 0.08, 0.09, 0.01], colour, 5
    )


def horned_helmet():
    """A helmet with two horns."""
    horn = tube(
        [(0.3, 0.12, 0), (0.5, 0.18, 0), (0.58, 0.33, 0), (0.53, 0.5, 0)], [0.09, 0.08, 0.05, 0.005], CREAM, 5
    )
    return crown_of(DOME, SILVER, BRASS) + horn.mirrored()


def lamp_helmet(colour):
    """A hard hat with a lamp."""
    lamp = lathe([(0.1, 0), (0.11, 0.12), (0.085, 0.125), (0, 0.15)], [STEEL, STEEL, CREAM], 8)
    return brimmed(colour, colour, brim=0.48) + lamp.turned(85).at(0, 0.15, 0.3)


def pirate_hat():
    """A black hat with its sides turned up and a skull on the front."""
    sockets = plate(oval(0.018, corners=5), INK).at(0.028, 0.15, 0.425).mirrored()
    return (
        brimmed(INK, CORAL, brim=0.6, curl=0.26) + plate(oval(0.07, 0.075), WHITE).at(0, 0.14, 0.42) + sockets
    )


def wizard_hat(colour):
    """A pointed hat with stars."""
    stars = plate(star(0.07), SUN).turned(-32).at(0, 0.24, 0.262).ring(3)
    return brimmed(colour, SUN, POINTED, 0.6) + stars


def crown(radius=0.24, points=6):
    """A small crown that sits on top of the hair."""
    band = lathe(
        [(radius, 0), (radius * 1.08, 0.11), (radius * 0.85, 0.11), (0, 0.13)], [SUN, SUN, CORAL], points * 2
    )
    spike = cone(radius * 0.36, 0.16, SUN, 4).scaled(1, 1, 0.5).turned(12).at(0, 0.1, radius * 0.92)
    return (band + spike.ring(points) + plate(oval(0.035, 0.042, 4), TEAL).at(0, 0.06, radius * 1.05)).at(
        y=0.12
    )


def headphones(colour):
    """A headset with cat's ears."""
    arch = [(0.465 * np.cos(turn), 0.44 * np.sin(turn) - SEAT, 0) for turn in np.linspace(0, np.pi, 7)]
    cup = sphere((0.14, 0.08, 0.14), colour, 8, 3).turned(z=90).at(0.45, -SEAT - 0.02)
    ear = cone(0.12, 0.2, colour, 4).scaled(1, 1, 0.5) + plate(
        ((-0.045, 0.03), (0.045, 0.03), (0, 0.12)), PINK
    ).at(z=0.045)
    return tube(arch, 0.035, colour, 4) + (cup + ear.turned(z=-30).at(0.22, 0.15)).mirrored()


def hair_bone():
    """A bone worn in a topknot."""
    knuckles = join(sphere(0.055, CREAM, 5, 3).at(0.24, y) for y in (-0.035, 0.035)).mirrored()
    return (box((0.46, 0.06, 0.06), CREAM, 0) + knuckles).turned(z=10).at(y=0.31, z=0.08)
