"""What is stacked by the dozen in the shop, and so must cost few triangles."""

from parts import spun, star_outline, to_game

from kit import *

GUN_COLOURS = {"Coral": CORAL, "Blue": BLUE, "Teal": TEAL, "Plum": PLUM}

# Brings a gun to the 0.8 m that the racks are built for.
GUN_SCALE = 1.1


def gun(colour, body=INK, muzzle=SUN):
    """A chunky gun about the middle of its outline, so that it stacks and spins evenly."""
    rear = [(-36, -9), (-36, 11), (-8, 11), (-2, -1), (-6, -17), (-16, -17), (-15, -1), (-21, -1)]
    barrel = [(16, 3.8), (28, 3.8), (28, 5.8), (36, 5.8), (36, 0)]
    shape = join(
        extrusion(rear, 10, colour),
        box((32, 16, 13), body, 2.5).at(3, 7),
        extrusion([(5, 0), (14, 0), (17, -13), (8, -14)], 8, colour),
        spun(barrel, 8, [STEEL, muzzle, muzzle, muzzle], 5),
    )
    return to_game(shape).scaled(GUN_SCALE)


def vip_gun():
    """The golden gun of the VIP rack, with a star on each flank."""
    badge = plate(star_outline(5.5), PLUM).at(3, 7, 6.7).mirrored("z")
    return gun(SUN, WHITE, PLUM) + to_game(badge).scaled(GUN_SCALE)


def ammunition():
    """An open box of three fat rounds."""
    shell = lathe([(0.045, 0.13), (0.045, 0.19), (0, 0.25)], [SUN, CORAL], 5)
    label = plate([(-0.1, 0.04), (0.1, 0.04), (0.1, 0.11), (-0.1, 0.11)], SUN).at(z=0.102)
    return box((0.34, 0.15, 0.2), TEAL, 0.02).grounded() + shell.row(3, x=0.1) + label.mirrored("z")


def notes():
    """A bundle of notes in a paper band. A paler top tells the bundles of a pile apart."""

    def face(width, length, colour, y):
        corners = [(-width, -length), (width, -length), (width, length), (-width, length)]
        return plate(corners, colour).turned(x=-90).at(y=y)

    def sheets(vertex):
        return vertex._replace(colour=CASH if vertex.position[1] > 0.04 else darker(CASH, 0.35))

    bundle = box((0.46, 0.08, 0.26), CASH, 0).grounded().mapped(sheets)
    band = box((0.1, 0.086, 0.268), CREAM, 0).grounded()
    return bundle + face(0.195, 0.095, lighter(CASH, 0.22), 0.083) + band


def models():
    """Every kind of goods."""
    guns = [Node(f"Gun{name}", gun(colour)) for name, colour in GUN_COLOURS.items()]
    others = {"VipGun": vip_gun(), "Ammunition": ammunition(), "Notes": notes()}
    return guns + [Node(name, shape) for name, shape in others.items()]
