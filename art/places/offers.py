"""The things that offer the player something extra."""

from kit import *

from .lettering import signboard
from .pieces import *
from .stations import bell


def sale_stand():
    """A market barrow under a striped canopy."""
    cart = block(1.6, 0.55, 0.9, WHITE).at(y=0.22) + block(1.75, 0.1, 1.05, WOOD).at(y=0.75)
    cart += layers(stripes(1.44, 0.42, (CORAL, WHITE), 7)).at(0, 0.49, 0.45)
    cart += (wheel(0.3, 0.1, INK) + wheel(0.17, 0.13, SUN, 8)).turned(y=90).at(0.86, 0.3).mirrored()
    cart += cylinder(0.04, 1.15, WHITE, 6).at(0.75, 0.85, -0.4).mirrored()
    gifts = spread((carton(0.34, 0.26, 0.34, paint) for paint in (TEAL, SUN, PLUM)), x=0.48)
    canopy = awning(1.8, 0.7, CORAL).at(0, 2.05, -0.48)
    sign = Node(
        "Sign", signboard("SALE", 0.34, CORAL, WHITE, SUN).turned(x=-20), at=(0, 2.28, -0.36)
    )
    shape = cart + gifts.at(0, 0.85, 0.22) + canopy + balloons().scaled(0.9).at(-1.25, 0, 0)
    return Node("SaleStand", shape, [sign])


def money_case():
    """A case full of notes. It is modelled open; the lid shuts when its X angle is 0."""
    tray = block(1.1, 0.24, 0.75, STEEL, 0.07) + laid(layers(panel(0.96, 0.61, INK)), 0.24)
    wads = note_bundle().turned(y=90).scaled(1, 1, 0.66).row(4, x=0.235).row(2, z=0.3).at(y=0.22)
    handle = tube([(x, 0.12, z * 0.7 + 0.36) for x, z in arc(0.18, 0, 180, 4)], 0.03, INK, 4)
    clasps = box((0.12, 0.14, 0.05), SUN, 0).at(0.36, 0.15, 0.38).mirrored()
    lining_face = layers(panel(0.94, 0.6, CORAL, 0.05), star(0.2)).turned(x=90)
    lid = block(1.1, 0.14, 0.75, STEEL, 0.06) + lining_face + laid(layers(star(0.22)), 0.14)
    hinged = Node("Lid", lid.at(z=0.375), at=(0, 0.24, -0.375), turn=(-110, 0, 0))
    return Node("MoneyCase", tray + wads + handle + clasps, [hinged])


def jar():
    """An open-fronted glass jar: with its near wall left out, it shows what it holds."""
    profile = [(0, 0), (0.2, 0), (0.25, 0.06), (0.25, 0.46), (0.19, 0.55), (0.19, 0.6)]
    outside = lathe(profile, GLASS, 16)
    inside = lathe(profile[::-1], darker(GLASS, 0.06), 16).scaled(0.97, 1, 0.97).at(y=0.005)
    glass = (outside + inside).where(lambda p: p[2] < 0.12 or not 0.08 < p[1] < 0.46)
    rim = torus(0.2, 0.035, CORAL, 16).at(y=0.6)
    return glass + rim + signboard("TIPS", 0.3, CORAL, WHITE, WHITE).scaled(0.28).at(0, 0.5, 0.25)


def tip_jar():
    """The jar with four wads that are switched on as it fills."""
    wad = note_bundle().scaled(0.85)
    wads = [
        Node(f"Money{n + 1}", wad, at=(0, 0.05 + 0.09 * n, 0), turn=(0, turn, 0))
        for n, turn in enumerate((12, -20, 25, -8))
    ]
    return Node("TipJar", jar(), wads)


def call_bell():
    """A big bell on a pedestal, to call a customer."""
    profile = [
        (0.34, 0),
        (0.34, 0.07),
        (0.1, 0.16),
        (0.08, 0.7),
        (0.36, 0.8),
        (0.36, 0.87),
        (0, 0.87),
    ]
    pedestal = lathe(profile, [PLUM] * 4 + [WHITE] * 2)
    return Node("CallBell", pedestal, [Node("Bell", bell().scaled(1.8), at=(0, 0.87, 0))])


def models():
    """Every model of this file."""
    return [sale_stand(), money_case(), tip_jar(), call_bell()]
