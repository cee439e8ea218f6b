"""The racks that shoppers take goods from, with a holder point for each of the goods."""

import math

from kit import *
from kit.shape import rotation

from .lettering import signboard
from .pieces import *

# Boards lean back so that the camera overhead sees what hangs on them.
LEAN = -20
BOARD_FOOT = (0, 0.36, 0.05)
GUN_COUNT = 6
GUN_SPACING = 0.37


def on_board(shape):
    """From the upright board's space, whose origin is the middle of its foot, to the rack's."""
    return shape.turned(x=LEAN).at(*BOARD_FOOT)


def gun_holders(count, spacing):
    """Points that lay a gun, whose barrel is +Z, flat on the board with its barrel slanting up."""
    lean = rotation(x=LEAN)
    pose = lean @ rotation(x=-66, y=90)
    angles = math.asin(-pose[1, 2]), math.atan2(*pose[::2, 2]), math.atan2(*pose[1, :2])
    across = (spacing * ((count - 1) / 2 - index) for index in range(count))
    places = [tuple(lean @ (x, 0.68, 0.17) + BOARD_FOOT) for x in across]
    return points("Holder", places, tuple(map(math.degrees, angles)))


def display(width, base, frame, backing):
    """A plinth with a framed, leaning board."""
    face = layers(panel(width - 0.34, 1.16, backing, 0.06)).at(0, 0.71, 0.07)
    board = block(width - 0.1, 1.42, 0.14, frame, 0.06) + face
    strut = rod((width / 2 - 0.3, 0.3, -0.45), (width / 2 - 0.3, 1.4, -0.4), 0.04, frame, 4)
    return block(width, 0.42, 1, base, 0.09, 2) + on_board(board) + strut.mirrored()


def gun_rack(name, colour):
    """A wooden rack, trimmed in the colour of the guns that it sells."""
    peg = disc(0.028, darker(CREAM, 0.25), 6).row(2, y=0.4).row(GUN_COUNT, x=GUN_SPACING)
    header = box((2.7, 0.17, 0.24), colour, 0.07).at(y=1.42)
    label = layers(panel(0.62, 0.22, colour, 0.06), gun_emblem(WHITE, WHITE).scaled(0.26))
    shape = display(2.7, WOOD, DARK_WOOD, CREAM) + on_board(peg.at(0, 0.68, 0.1) + header)
    return Node(name, shape + label.at(0, 0.21, 0.5), gun_holders(GUN_COUNT, GUN_SPACING))


def vip_rack():
    """A gilded rack lined with velvet."""
    post = cylinder(0.09, 1.5, BRASS, 8) + sphere(0.15, SUN, 8).at(y=1.58)
    crest = signboard("VIP", 0.3, SUN, INK, SUN).at(0, 1.55, 0.08)
    crest += solid_star(0.17).at(0.72, 1.56, 0.06).mirrored()
    trim = layers(panel(2.3, 0.04, SUN).row(2, y=0.18) + star(0.06).row(7, x=0.33)).at(0, 0.21, 0.5)
    shape = display(2.7, darker(PLUM, 0.35), SUN, PLUM)
    shape += on_board(post.at(x=1.3).mirrored() + crest)
    return Node("VipRack", shape + trim, gun_holders(GUN_COUNT, GUN_SPACING))


def ammo_rack():
    """Two stepped shelves for boxes of ammunition."""
    side = [(-0.5, 0), (0.55, 0), (0.55, 0.55), (-0.3, 1.3), (-0.5, 1.3)]
    shape = extrusion(side, 0.12, TEAL, 0.035).turned(y=-90).at(x=1).mirrored()
    shape += block(1.9, 1.3, 0.08, lighter(TEAL, 0.5), 0).at(z=-0.45)
    places = []
    for height, z in ((0.4, 0.29), (0.8, -0.19)):
        shape += block(1.9, height - 0.06, 0.46, darker(TEAL, 0.15), 0).at(z=z)
        shape += block(1.92, 0.07, 0.5, WHITE).at(0, height - 0.07, z)
        places += [(x, height, z) for x in (0.6, 0, -0.6)]
    sign = signboard("AMMO", 0.24, WHITE, CORAL, WHITE).turned(x=LEAN).at(0, 1.45, -0.42)
    return Node("AmmoRack", shape + sign, points("Holder", places))


def models():
    """Every model of this file."""
    trims = {"Coral": CORAL, "Blue": BLUE, "Teal": TEAL, "Plum": PLUM, "Sun": SUN}
    racks = [gun_rack(f"GunRack{name}", colour) for name, colour in trims.items()]
    return [*racks, vip_rack(), ammo_rack()]
