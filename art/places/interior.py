"""The room of the minigames, made to be seen from close by on an upright screen.

Its three models share one origin, the floor under the counter. The dealer looks along +Z at the
customer and the shop's door, and turns round to face the selling shelves.
"""

from kit import *
from kit.shape import rotation

from .building import (
    FLOORS,
    bench,
    crate_stack,
    gun_poster,
    leafy_plant,
    paint_tins,
    poster,
    round_plant,
    rug,
    stock_shelves,
    target_stand,
    toy_box,
    trophy,
)
from .lettering import signboard
from .pieces import *
from .stations import bell, register

HALF_WIDTH = 4.5
DOOR_WALL_Z = 4.5
SHELF_WALL_Z = -7.5
HEIGHT = 6
COUNTER_HEIGHT = 0.8

# The bays stand in an arc round the viewer, so that each is as near and as square-on as the next.
VIEWER = (0, 0, -2.8)
BAY_DISTANCE = 3.9
BAY_ANGLE = 23
ITEM_HEIGHT = 1.6


def papered_wall(length):
    """A wall at z = 0: teal panelling below, striped paper above."""
    paper = stripes(length, HEIGHT, (CREAM, rgb("FBE4BE")), round(length / 0.3)).at(y=HEIGHT / 2)
    inset = layers(panel(0.56, 0.62, darker(TEAL, 0.12), 0.05)).row(round(length / 0.75), x=0.75)
    panelling = block(length, 1.1, 0.08, TEAL, 0) + inset.at(0, 0.62, 0.04)
    rails = join(block(length, 0.11, 0.16, WHITE, 0.03).at(y=y) for y in (0, 1.08, 4.1))
    frieze = layers(panel(length, HEIGHT - 4.1, TEAL)).at(y=(HEIGHT + 4.1) / 2)
    return paper + panelling + rails + frieze


def street_door():
    """A glazed door under an awning."""
    sign = signboard("OPEN", 0.3, CORAL, WHITE, SUN).scaled(0.42).turned(z=6).at(0, 1.6, 0.22)
    leaf = block(1.15, 2.25, 0.24, CORAL) + window(0.7, 0.95, darker(CORAL, 0.12)).at(0, 1.5, 0.08)
    leaf += layers(panel(0.8, 0.5, darker(CORAL, 0.12), 0.05)).at(0, 0.45, 0.12)
    leaf += sphere(0.065, SUN, 8).at(-0.48, 1, 0.17)
    return block(1.43, 2.4, 0.19, WHITE) + leaf + sign + awning(1.7, 0.5, TEAL).at(0, 2.72, 0.02)


def clock():
    """A centred wall clock."""
    ticks = panel(0.025, 0.05, STEEL).at(y=0.21).ring(12, "z")
    hands = panel(0.035, 0.15, INK).at(y=0.06).turned(z=-55)
    hands += panel(0.025, 0.2, INK).at(y=0.09).turned(z=60)
    return wheel(0.33, 0.1, BLUE, 20, 0.03) + layers(disc(0.27, WHITE, 20), ticks + hands).at(
        z=0.05
    )


def wall_shelf(things):
    """A bracketed board on a wall at z = 0, with its top at y = 0."""
    width = 0.5 * len(things) + 0.1
    bracket = extrusion([(0, 0), (0, -0.24), (0.24, 0)], 0.05, DARK_WOOD).turned(y=-90)
    board = box((width, 0.07, 0.36), WOOD).at(0, -0.035, 0.18)
    return board + bracket.at(width / 2 - 0.18, -0.06).mirrored() + spread(things, x=0.5).at(z=0.18)


def door_wall():
    """What stands and hangs behind the customer."""
    shape = street_door() + signboard("BRASSHOLT", 0.27, WHITE, CORAL, SUN).at(0, 3.12, 0.08)
    shape += bunting(4.4, 0.3, 0.24).row(2, x=4.4).at(0, 4.05, 0.14)
    shape += stock_shelves().at(1.75, 0, 0.35) + target(0.36, sides=20).at(1.45, 2.45, 0.05)
    shape += gun_poster().scaled(0.8).at(2.3, 2.5, 0.03) + clock().at(-1.65, 3.1, 0.05)
    shape += wall_shelf([toy_box(BLUE), trophy(), toy_box(CORAL)]).at(-1.7, 2.1)
    shape += wall_shelf([paint_tins(), toy_box(PLUM), toy_box(ORANGE)]).at(-1.7, 1.45)
    shape += round_plant(16).scaled(0.85).at(-1.2, 0, 0.6)
    shape += crate(0.7).turned(y=15).at(-2.05, 0, 0.6)
    return (
        shape + window(1.1, 1.4).at(3.55, 2.2).mirrored() + leafy_plant().at(3.6, 0, 0.7).mirrored()
    )


def side_wall(furniture):
    """Windows and pictures of a long wall, with a piece of furniture below them."""
    pictures = gun_poster().at(x=1.3) + poster(BLUE, star(0.26)).at(x=-1.3) + window(1.2, 1.4)
    return pictures.at(0, 2.3, 0.03) + furniture.at(z=0.7) + bunting(4.4).at(0, 4.05, 0.14)


def pendant(colour):
    """A lamp that hangs from above the walls."""
    shade = lathe(
        [(0, 0.04), (0.32, 0), (0.28, 0.16), (0.14, 0.29), (0, 0.33)], [CREAM] + [colour] * 3, 16
    )
    return shade + sphere(0.1, lighter(SUN, 0.6), 8) + cylinder(0.012, 3, INK, 4).at(y=0.3)


def room():
    """The floor and the dressing. The walls are a node apart, to be kept from casting shadows."""
    length, middle = DOOR_WALL_Z - SHELF_WALL_Z, (DOOR_WALL_Z + SHELF_WALL_Z) / 2
    end = papered_wall(2 * HALF_WIDTH)
    walls = end.turned(y=180).at(z=DOOR_WALL_Z) + end.at(z=SHELF_WALL_Z)
    walls += papered_wall(length).turned(y=-90).at(HALF_WIDTH, 0, middle).mirrored()
    walls += pendant(SUN).at(1.15, 3.2, 2.4).mirrored()
    shape = checker(12, 16, FLOORS["Warm"], 0.75).at(z=middle)
    shape += rug(2.2, 2.6, CORAL, lighter(CORAL, 0.45)).turned(y=180).scaled(1, 0.3, 1).at(z=2.3)
    shape += door_wall().turned(y=180).at(z=DOOR_WALL_Z)
    sides = [(side_wall(bench()), 1.6), (side_wall(crate_stack()), -2.6)]
    shape += lining(
        sides, [(side_wall(target_stand()), 1.6), (side_wall(bench()), -2.6)], HALF_WIDTH
    )
    marks = [Node("Customer", at=(0, 0, 1), turn=(0, 180, 0)), Node("Door", at=(0, 0, 3.9))]
    return Node("Room", shape, [Node("Walls", walls), *marks])


def pencil_pot():
    """A mug of pencils."""
    pencils = (rod((0, 0, 0), (0.05, 0.25, 0), 0.011, paint, 5) for paint in (SUN, CORAL, PLUM))
    mug = lathe([(0.06, 0), (0.07, 0.15), (0.06, 0.15), (0, 0.1)], [BLUE, WHITE, INK])
    return mug + join(pencil.turned(y=120 * n) for n, pencil in enumerate(pencils))


def dealing_counter():
    """The wide counter, with a clear mat in the middle for the item on offer."""
    planks = alternating((WOOD, lighter(WOOD, 0.08)), 4)
    top = spread((block(3.8, 0.1, 0.28, paint, 0.012) for paint in planks), z=0.275)
    top += box((3.9, 0.13, 0.1), DARK_WOOD, 0.045, 2).at(0, 0.045, 0.57).mirrored("z")
    drawer = box((0.78, 0.24, 0.06), lighter(TEAL, 0.2)) + sphere(0.04, SUN, 8).at(z=0.05)
    body = block(3.6, 0.7, 0.95, TEAL)
    body += drawer.row(4, x=0.86).row(2, y=0.3).at(0, 0.36, 0.48).mirrored("z")
    mat = layers(panel(1.2, 0.78, darker(TEAL, 0.45), 0.08), panel(1.12, 0.7, CREAM, 0.05))
    mat = laid(mat + panel(1.09, 0.67, darker(TEAL, 0.45), 0.04).at(z=3 * LIFT)).scaled(1, 0.2, 1)
    things = mat + register(CORAL).scaled(0.85).turned(y=-15).at(-1.08, 0, 0.15)
    things += bell().scaled(0.65).at(0.72, 0, 0.36) + pencil_pot().at(0.95, 0, 0.15)
    things += leafy_plant().scaled(0.4).at(1.45, 0, 0.2)
    things += note_bundle().scaled(0.6).turned(y=25).at(-0.82, 0, -0.32)
    shape = body + top.at(y=COUNTER_HEIGHT - 0.1) + things.at(y=COUNTER_HEIGHT)
    return Node("Counter", shape, [Node("Item", at=(0, COUNTER_HEIGHT + 0.01, 0), turn=(0, 90, 0))])


def bay(colour, things):
    """One cabinet of the selling shelves: cupboard, a pale niche for the item, a shelf above."""
    door = box((0.6, 0.66, 0.06), lighter(colour, 0.15)) + sphere(0.04, SUN, 8).at(-0.2, 0.15, 0.05)
    shape = block(1.42, 0.95, 0.7, colour) + door.at(0.33, 0.5, 0.35).mirrored()
    shape += block(1.46, 0.09, 0.8, WOOD).at(y=0.95)
    shape += block(1.66, 3.1, 0.06, lighter(WOOD, 0.35), 0).at(z=-0.33)
    shape += block(0.1, 3.1, 0.36, WOOD, 0.035).at(0.76, 0, -0.14).mirrored()
    halo = plate(star_outline(0.52, 14, 0.86), lighter(colour, 0.86))
    shape += layers(panel(1.36, 1.14, lighter(colour, 0.62), 0.06), halo).at(
        0, ITEM_HEIGHT + 0.03, -0.3
    )
    shape += cylinder(0.3, 0.06, WHITE, 16, 0.02).scaled(1.5, 1, 0.8).at(0, 1.04, 0.05)
    shape += block(1.46, 0.07, 0.36, WOOD).at(0, 2.24, -0.14)
    shape += spread(things, x=0.46).at(0, 2.31, -0.12)
    return shape + awning(1.5, 0.5, colour).at(0, 3.15, -0.3)


def selling_shelves():
    """Five bays, numbered from the viewer's left; each item point has its +X towards the viewer."""
    shape, marks = Shape(), [Node("Viewer", at=(0, ITEM_HEIGHT + 0.2, VIEWER[2]), turn=(0, 180, 0))]
    for index, colour in enumerate((BLUE, PLUM, CORAL, TEAL, ORANGE)):
        angle = BAY_ANGLE * (index - 2)
        things = [
            toy_box(PARTY[index]),
            (trophy, paint_tins)[index % 2](),
            toy_box(PARTY[index - 2]),
        ]
        shape += bay(colour, things).at(z=-BAY_DISTANCE).turned(y=angle).at(*VIEWER)
        place = rotation(y=angle) @ (0, ITEM_HEIGHT, 0.08 - BAY_DISTANCE) + VIEWER
        marks.append(Node(f"Item{index + 1}", at=tuple(place), turn=(0, angle - 90, 0)))
    sign = signboard("FOR SALE", 0.26, WHITE, CORAL, SUN).at(
        0, 3.45, VIEWER[2] - BAY_DISTANCE - 0.25
    )
    carpet = laid(layers(disc(2.9, SUN, 40), disc(2.8, darker(TEAL, 0.15), 40))).scaled(1, 0.4, 0.6)
    return Node("SellingShelves", shape + sign + carpet.at(z=VIEWER[2] - 1.3), marks)


def hanging_tools():
    """A hammer, a screwdriver, a spanner, a paintbrush and a rule, each about its middle."""
    hammer = box((0.05, 0.36, 0.05), WOOD) + box((0.2, 0.09, 0.08), STEEL).at(y=0.16)
    screwdriver = capsule(0.036, 0.18, CORAL).at(y=0.02)
    screwdriver += rod((0, 0.05, 0), (0, -0.18, 0), 0.012, SILVER)
    spanner = box((0.045, 0.26, 0.025), SILVER)
    spanner += torus(0.045, 0.018, SILVER).turned(x=90).at(y=0.16).mirrored("y")
    brush = box((0.045, 0.22, 0.035), BLUE).at(y=0.09) + box((0.12, 0.06, 0.045), SILVER).at(
        y=-0.04
    )
    brush += box((0.115, 0.12, 0.04), PLUM).at(y=-0.12)
    rule = box((0.08, 0.4, 0.02), SUN) + panel(0.035, 0.008, INK).row(7, y=0.05).at(0.02, 0, 0.012)
    return [hammer, screwdriver, spanner, brush, rule]


def pegboard():
    """A centred board of tools on a wall at z = 0, with a squared mat left clear for an item."""
    holes = disc(0.014, darker(WOOD, 0.3), 8).row(21, x=0.15).row(14, y=0.15)
    board = box((3.4, 2.3, 0.08), lighter(WOOD, 0.3), 0.03).at(z=0.04) + layers(holes).at(z=0.08)
    grid = panel(0.006, 0.8, lighter(TEAL, 0.75)).row(14, x=0.1)
    grid += panel(1.38, 0.006, lighter(TEAL, 0.75)).row(8, y=0.1)
    mat = box((1.5, 0.92, 0.06), TEAL, 0.025, 2)
    mat += layers(panel(1.4, 0.82, lighter(TEAL, 0.55), 0.03), grid).at(z=0.02)
    tools = spread(hanging_tools(), x=0.29).at(0, 0.42, 0.13)
    tools += spread(hanging_tools()[:2], x=0.25).at(1.1, -0.4, 0.13).mirrored()
    return board + mat.at(0, -0.4, 0.11) + tools


def inspection_bench():
    """A workbench under a pegboard. The item is held up in front of the mat, at y = 1.6."""
    drawer = box((0.78, 0.24, 0.06), lighter(CORAL, 0.2)) + sphere(0.04, SUN, 8).at(z=0.05)
    shape = block(3.4, 0.62, 0.52, CORAL).at(z=0.26) + block(3.6, 0.1, 0.62, WOOD).at(0, 0.62, 0.31)
    shape += drawer.row(4, x=0.82).row(2, y=0.28).at(0, 0.32, 0.52)
    things = pencil_pot().at(0.42, 0, 0.25) + paint_tins().scaled(0.7).at(-0.45, 0, 0.27)
    things += toy_box(BLUE).scaled(0.7).at(0.95, 0, 0.27) + leafy_plant().scaled(0.35).at(
        -1, 0, 0.3
    )
    shape += things.at(y=0.72) + pegboard().at(y=2) + bunting(3.4, 0.2, 0.2).at(0, 3.15, 0.14)
    shape += checker(8, 5, FLOORS["Warm"], 0.75).at(z=1.8)
    return Node("InspectionBench", shape, [Node("Walls", papered_wall(6).at(z=-0.06))])


def models():
    """Every model of this file."""
    return [room(), dealing_counter(), selling_shelves(), inspection_bench()]
