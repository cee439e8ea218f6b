"""The shop's floors, walls and dressing. Modules are measured in whole metres and run along X."""

from kit import *

from .lettering import signboard
from .pieces import *

FLOORS = {
    "Warm": (FLOOR, rgb("EDD2A6")),
    "Mint": (rgb("DDF1DF"), rgb("C2E3CD")),
    "Rose": (rgb("FBE0D4"), rgb("F2C8BA")),
    "Lilac": (rgb("E6DBF5"), rgb("D2C2EB")),
    "Locked": (rgb("A9B2CC"), rgb("99A3C0")),
}
WALL_HEIGHT = 1.8
LOW_WALL_HEIGHT = 0.5
WALL_THICKNESS = 0.3


def wall(length, height):
    """A teal wall with a white cap. Its ends are square, so that modules meet with no seam."""
    cap = [(-0.21, 0), (0.21, 0), (0.21, 0.09), (0.16, 0.14), (-0.16, 0.14), (-0.21, 0.09)]
    shape = block(length, height - 0.14, WALL_THICKNESS, TEAL, 0)
    shape += block(length, 0.14, WALL_THICKNESS + 0.06, darker(TEAL, 0.2), 0)
    return shape + extrusion(cap, length, WHITE).turned(y=90).at(y=height - 0.14)


def wall_post(height):
    """A pillar for corners and the ends of walls."""
    return block(0.48, height, 0.48, TEAL) + block(0.6, 0.18, 0.6, WHITE, 0.07).at(y=height - 0.06)


def rope_barrier(length):
    """Posts a metre apart, with half a swag of rope at each end so that modules join up."""
    post = lathe([(0.17, 0), (0.15, 0.05), (0.05, 0.09), (0.045, 0.8)], STEEL, 6)
    post += sphere(0.11, SUN, 8).at(y=0.86)
    swag = [(x, 0.56 + 0.72 * (0.5 - x) ** 2, 0) for x in (0, 0.16, 0.33, 0.5)]
    return (post + tube(swag, 0.04, CORAL, 4).mirrored()).row(length, x=1)


def pot(colour):
    """A rimmed flowerpot half a metre tall."""
    profile = [(0.2, 0), (0.27, 0.36), (0.32, 0.37), (0.32, 0.48), (0.26, 0.48), (0, 0.44)]
    return lathe(profile, [colour] * 4 + [DARK_WOOD], 10)


def round_plant(sides=10):
    """A clipped bush in a pot."""
    crown = sphere(0.43, LEAF, sides, 6).at(y=0.84)
    return pot(CORAL) + crown + sphere(0.27, lighter(CASH, 0.15), sides).at(-0.14, 1.12, 0.13)


def leafy_plant():
    """A fan of broad leaves in a pot."""
    leaf = sphere((0.15, 0.45, 0.04), LEAF, 6, 4).at(y=0.42)
    outer = leaf.turned(x=40).ring(5)
    inner = leaf.painted(CASH).scaled(1.15).turned(x=14, y=30).ring(3)
    return pot(WHITE) + (outer + inner).at(y=0.42)


def toy_box(colour):
    """A boxed toy gun as it stands on a shelf."""
    art = layers(panel(0.34, 0.24, WHITE, 0.04), gun_emblem(colour).scaled(0.27)).at(0, 0.2, 0.11)
    return block(0.42, 0.38, 0.22, colour, 0.025) + art


def paint_tins():
    """A small pyramid of tins."""

    def tin(colour):
        profile = [(0.1, 0), (0.1, 0.05), (0.1, 0.14), (0.1, 0.19), (0, 0.19)]
        return lathe(profile, [colour, WHITE, colour, SILVER], 8)

    return tin(BLUE).at(x=0.11) + tin(CORAL).at(x=-0.11) + tin(SUN).at(y=0.19)


def trophy():
    """A golden cup."""
    profile = [(0.08, 0.08), (0.025, 0.13), (0.03, 0.2), (0.11, 0.27), (0.14, 0.42), (0, 0.38)]
    handle = tube([(x + 0.12, y + 0.32, 0) for x, y in arc(0.07, -100, 90, 4)], 0.016, SUN, 4)
    return block(0.2, 0.08, 0.2, INK, 0) + lathe(profile, SUN, 10) + handle.mirrored()


def shelves(rows):
    """A wooden case 1.7 m wide, with the things of each row from the bottom up."""
    height = 0.56 * len(rows) + 0.16
    shape = block(0.09, height, 0.5, DARK_WOOD, 0.03).at(x=0.81).mirrored()
    shape += block(1.6, height, 0.05, lighter(WOOD, 0.35), 0).at(z=-0.2)
    shape += block(1.8, 0.09, 0.56, WOOD, 0.035).at(y=height)
    for level, things in enumerate(rows):
        board = block(1.56, 0.07, 0.46, WOOD, 0) + spread(things, x=0.5).at(0, 0.07, 0.07)
        shape += board.at(y=0.09 + 0.56 * level)
    return shape


def stock_shelves():
    """Shelves of boxed toys and odds and ends."""
    bottom = [carton(0.42, 0.34, 0.3), paint_tins(), carton(0.4, 0.28, 0.3)]
    top = [toy_box(PLUM), trophy(), toy_box(TEAL)]
    return shelves([bottom, map(toy_box, (CORAL, BLUE, ORANGE)), top])


def crate_stack():
    """Three crates and a carton."""
    pile = crate(0.9).at(x=0.48) + crate(0.9).turned(y=12).at(-0.52, 0, 0.06)
    return pile + crate(0.75).turned(y=-18).at(0.1, 0.9) + carton(0.6, 0.45, 0.5).at(0.3, 0, 0.78)


def bench(colour=WOOD):
    """A slatted seat for two."""
    seat = box((1.7, 0.07, 0.2), colour).row(2, z=0.23).at(y=0.42)
    back = box((1.7, 0.17, 0.07), colour).row(2, y=0.21).turned(x=-12).at(0, 0.72, -0.26)
    leg = tube([(0, 0, 0.2), (0, 0.36, 0.18), (0, 0.38, -0.26), (0, 0.88, -0.35)], 0.04, INK, 4)
    leg += rod((0, 0, -0.28), (0, 0.38, -0.24), 0.04, INK, 4)
    return seat + back + leg.at(x=0.68).mirrored()


def water_cooler():
    """A cooler with its bottle."""
    taps = disc(0.035, CORAL, 6).at(x=0.07) + disc(0.035, BLUE, 6).at(x=-0.07)
    front = layers(panel(0.3, 0.26, STEEL, 0.04), taps.at(y=0.05)).at(0, 0.66, 0.24)
    return (
        block(0.5, 0.92, 0.48, WHITE) + front + capsule(0.21, 0.6, lighter(BLUE, 0.45)).at(y=1.16)
    )


def target_stand():
    """A bull's-eye on an easel."""
    legs = rod((0.4, 0, 0.2), (0.05, 1.3, -0.15), 0.04, WOOD, 4).mirrored()
    legs += rod((0, 0, -0.55), (0, 1.3, -0.15), 0.04, WOOD, 4)
    return legs + target(0.5).turned(x=-15).at(0, 1, 0.04)


def poster(colour, picture):
    """A centred picture that lies on a wall at z = 0."""
    return box((0.8, 1, 0.06), WHITE, 0.02) + layers(panel(0.68, 0.88, colour), picture).at(z=0.03)


def gun_poster():
    """An advertisement for a toy pistol."""
    caption = panel(0.46, 0.05, WHITE).row(2, y=0.09).at(y=-0.3)
    return poster(CORAL, gun_emblem(WHITE).scaled(0.52).turned(z=15).at(y=0.12) + caption)


def rug(width, depth, colour, border):
    """A bordered rug with a star."""
    inner = panel(width - 0.3, depth - 0.3, border, 0.1), panel(
        width - 0.42, depth - 0.42, colour, 0.06
    )
    return laid(
        layers(panel(width, depth, colour, 0.16), *inner, star(min(width, depth) * 0.22, border))
    )


def shop_sign():
    """The shop's name on two posts."""
    posts = cylinder(0.08, 1.2, WHITE, 8).at(1.4, 0, -0.1).mirrored()
    board = signboard("BRASSHOLT", 0.42, WHITE, CORAL, SUN) + solid_star(0.24).at(y=0.55)
    return posts + board.turned(x=-20).at(y=1.3)


def floor_marker():
    """Four white brackets, 1.6 m across, round a place to stand."""
    bracket = [(0.8, 0.8), (0.42, 0.8), (0.42, 0.7), (0.7, 0.7), (0.7, 0.42), (0.8, 0.42)]
    return laid(plate(bracket, WHITE), 0.02).ring(4)


def modules():
    """The floors, walls and barriers by name."""
    shapes = {}
    for name, colours in FLOORS.items():
        shapes |= {f"Floor{name}{size}": checker(size, size, colours) for size in (2, 4)}
    for length in (1, 2, 4):
        shapes[f"Wall{length}"] = wall(length, WALL_HEIGHT)
        shapes[f"LowWall{length}"] = wall(length, LOW_WALL_HEIGHT)
        shapes[f"RopeBarrier{length}"] = rope_barrier(length)
    windows = window(1.1, 0.7).row(2, x=2).at(0, 1, WALL_THICKNESS / 2).mirrored("z")
    return shapes | {
        "WindowWall4": wall(4, WALL_HEIGHT) + windows,
        "WallPost": wall_post(WALL_HEIGHT),
        "LowWallPost": wall_post(LOW_WALL_HEIGHT),
    }


def models():
    """Every model of this file."""
    shapes = modules() | {
        "DoorMat": rug(2.6, 1.4, CORAL, lighter(CORAL, 0.45)),
        "VipCarpet": rug(3.4, 2.6, PLUM, SUN),
        "FloorMarker": floor_marker(),
        "RoundPlant": round_plant(),
        "LeafyPlant": leafy_plant(),
        "Crate": crate(),
        "CrateStack": crate_stack(),
        "LockedCrate": crate(1, rgb("8791B0")),
        "Carton": carton(0.7, 0.5, 0.55),
        "Shelves": stock_shelves(),
        "Bench": bench(),
        "WaterCooler": water_cooler(),
        "TargetStand": target_stand(),
        "Poster": gun_poster(),
        "WallTarget": target(0.45),
        "Bunting4": bunting(4),
        "Balloons": balloons(),
        "ShopSign": shop_sign(),
    }
    return [Node(name, shape) for name, shape in shapes.items()]
