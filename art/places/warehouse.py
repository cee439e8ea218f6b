"""A shooter setting: the bays of a toy warehouse, in blue steel and warning yellow."""

from kit import *

from .building import crate_stack, toy_box
from .lettering import signboard
from .pieces import *

CONCRETE = (rgb("BCC6DC"), rgb("B0BBD4"))
CLADDING = (rgb("5C8FD6"), rgb("5182CA"))
HEIGHT = 8


def pallet():
    """A wooden pallet."""
    runners = block(0.14, 0.1, 1.1, DARK_WOOD, 0).row(3, x=0.55)
    return runners + block(1.3, 0.05, 0.22, WOOD, 0).row(4, z=0.29).at(y=0.1)


def loaded_pallet():
    """Cartons on a pallet."""
    load = carton(0.6, 0.45, 0.95).row(2, x=0.62) + carton(0.9, 0.4, 0.7).turned(y=8).at(y=0.45)
    return pallet() + load.at(y=0.15)


def drums():
    """Three steel drums side by side."""
    return spread(
        (barrel(paint, WHITE, 0).at(z=z) for paint, z in ((CORAL, 0), (TEAL, -0.2), (SUN, 0))),
        x=0.74,
    )


def racking():
    """Three tall tiers of stock, 3.2 m wide."""
    shape = corners(block(0.12, 4.2, 0.12, INK, 0), 1.55, 0.5)
    tiers = (
        [crate(0.85), barrel(TEAL, WHITE, 0), carton(0.85, 0.7, 0.8)],
        [toy_box(paint).scaled(2.1) for paint in (CORAL, SUN, PLUM)],
        [carton(0.85, 0.9, 0.8), toy_box(TEAL).scaled(2.1), carton(0.8, 0.55, 0.8)],
    )
    for level, things in enumerate(tiers):
        deck = block(3.2, 0.15, 1.15, ORANGE, 0.03) + spread(things, x=0.98).at(0, 0.15, 0.08)
        shape += deck.at(y=0.1 + 1.4 * level)
    return shape


def container(colour):
    """A ribbed freight container, 4 m long; an enemy can stand on it."""
    ribs = block(0.16, 1.7, 2.08, darker(colour, 0.12), 0).row(9, x=0.4).at(y=0.2)
    bars = block(4.08, 1.8, 0.05, SILVER, 0).row(4, z=0.4).at(y=0.15)
    return block(4, 2.1, 2, colour, 0.07) + ribs + bars


def road_block():
    """A concrete barrier to crouch behind."""
    side = [
        (-0.35, 0),
        (0.35, 0),
        (0.35, 0.2),
        (0.16, 0.42),
        (0.16, 0.9),
        (-0.16, 0.9),
        (-0.16, 0.42),
        (-0.35, 0.2),
    ]
    band = hazard_band(1.7, 0.26).at(0, 0.66, 0.16).mirrored("z")
    return extrusion(side, 1.9, WHITE, 0.04).turned(y=90) + band


def traffic_cone():
    """A striped cone."""
    profile = [(0.2, 0.05), (0.145, 0.26), (0.105, 0.42), (0.05, 0.62), (0, 0.63)]
    return block(0.48, 0.05, 0.48, ORANGE, 0) + lathe(profile, [ORANGE, WHITE, ORANGE, ORANGE], 10)


def forklift():
    """A forklift carrying a crate."""
    body = block(1.15, 0.7, 1.6, SUN, 0.16, 2).at(y=0.2)
    body += block(0.6, 0.55, 0.16, INK).at(0, 0.85, -0.35)
    cage = corners(cylinder(0.04, 1.1, INK, 5).at(y=0.85), 0.46, 0.5)
    cage += block(1.15, 0.1, 1.25, SUN).at(y=1.92)
    tyre = (wheel(0.3, 0.24, INK) + disc(0.14, WHITE, 8).at(z=0.12 + LIFT)).turned(y=90).at(y=0.3)
    mast = block(0.1, 2.2, 0.12, STEEL, 0).at(0.3, 0.1, 0.88)
    mast += block(0.12, 0.05, 0.95, STEEL, 0).at(0.3, 0.35, 1.35)
    beacon = sphere(0.11, CORAL, 8).at(y=2.07)
    return (
        body
        + cage
        + corners(tyre, 0.55, 0.48)
        + mast.mirrored()
        + beacon
        + crate(0.85).at(0, 0.4, 1.42)
    )


def cladding(width, bottom=0):
    """Ribbed sheeting at z = 0, up to the full height."""
    return stripes(width, HEIGHT - bottom, CLADDING, round(width / 0.4)).at(y=(HEIGHT + bottom) / 2)


def wall(width=4):
    """A stretch of wall with a plinth and a high window."""
    plinth = block(width, 1.1, 0.4, SILVER, 0) + block(width, 0.14, 0.44, SUN, 0).at(y=1.1)
    return cladding(width).at(z=0.15).mirrored("z") + plinth + window(2, 1.1).at(0, 5.6, 0.15)


def gate():
    """A wall 14 m wide with steel doors in a 3 m opening."""
    shape = wall(5.5).at(x=4.25).mirrored() + cladding(3, 3).at(z=0.15).mirrored("z")
    shape += block(0.34, 3.2, 0.6, SUN).at(x=1.67).mirrored() + block(3.7, 0.44, 0.62, SUN).at(y=3)
    shape += hazard_band(3.5, 0.3).at(0, 3.22, 0.31)
    shape += sphere(0.17, CORAL, 10).at(1.67, 3.55, 0.3).mirrored()
    shape += signboard("TOY STORE", 0.45, WHITE, INK, WHITE).at(0, 4.2, 0.2)
    shape += window(2, 1.1).at(0, 5.6, 0.15)
    pipe = tube(
        [(2.5, 1.2, 0.3), (2.5, 3.2, 0.3), (2.6, 3.5, 0.3), (2.9, 3.6, 0.3), (7, 3.6, 0.3)],
        0.11,
        CORAL,
    )
    porthole = layers(disc(0.36, WHITE, 16), disc(0.28, GLASS, 16)).at(y=2.05)
    face = porthole + hazard_band(1.3, 0.3).at(y=0.4) + box((0.09, 0.55, 0.14), INK).at(-0.55, 1.3)
    leaf = block(1.49, 2.98, 0.16, TEAL) + face.at(z=0.08).mirrored("z")
    return Node("Gate", shape + pipe.mirrored(), double_door(leaf.at(x=-0.75), 3))


def ground():
    """A bay's floor with its painted lane."""
    arrow = plate(
        [(0, -0.45), (0.6, 0.1), (0.6, 0.45), (0, -0.1), (-0.6, 0.45), (-0.6, 0.1)], WHITE
    )
    paint = panel(0.14, 12, SUN).at(x=2.2).mirrored() + arrow.row(3, y=4)
    return checker(7, 6, CONCRETE, 2) + laid(layers(paint))


def yard(name, left, right):
    """A dressed bay 12 m long. Walls and roof are a node apart, which must cast no shadow."""
    walls = wall().row(3, x=4).turned(y=-90).at(x=6).mirrored()
    truss = box((12, 0.14, 0.14), SUN, 0).row(2, y=0.6)
    truss += tube([(x - 6, 0.3 if x % 2 else -0.3, 0) for x in range(13)], 0.07, SUN, 4)
    lamp = cone(0.45, 0.4, TEAL) + sphere(0.16, CREAM, 8) + cylinder(0.02, 1, INK, 4)
    walls += (truss + lamp.at(2, -1.2).mirrored()).row(2, z=6).at(y=6.6)
    skylights = layers(panel(1.6, 3, GLASS).row(2, y=6).row(3, x=3.4))
    walls += (panel(12, 12, darker(CLADDING[0], 0.3)) + skylights).turned(x=90).at(y=HEIGHT)
    return Node(name, ground() + lining(left, right, 4.1), [Node("Walls", walls)])


def yards():
    """Two bays, dressed differently."""
    rack, parked = racking(), forklift().turned(y=50)
    stacked = container(CORAL) + container(TEAL).at(0.2, 2.1, -0.3)
    cones = traffic_cone().row(2, x=0.9).at(z=1.1)
    first = yard(
        "YardA",
        left=[(rack, -3.5), (rack, 0.2), (rack, 3.9)],
        right=[(drums(), -4), (parked, -0.6), (stacked, 3.5)],
    )
    second = yard(
        "YardB",
        left=[(crate_stack(), -3.5), (cones, -1), (stacked, 3.2)],
        right=[(rack, -3), (loaded_pallet(), 0.4), (rack, 3.9)],
    )
    return first, second


def models():
    """Every model of this file."""
    shapes = {
        "Ground": ground(),
        "Wall4": wall(),
        "Racking": racking(),
        "ContainerCoral": container(CORAL),
        "ContainerTeal": container(TEAL),
        "Forklift": forklift(),
        "Pallet": pallet(),
        "TrafficCone": traffic_cone(),
        "Drum": barrel(CORAL, WHITE, 0),
        "CoverBlock": road_block(),
        "CoverDrums": drums(),
        "CoverPallet": loaded_pallet(),
    }
    return [gate(), *yards(), *(Node(name, shape) for name, shape in shapes.items())]
