"""The machines and counters at which the player works."""

from kit import *

from .lettering import lettering
from .pieces import *


def gear(radius, colour):
    """A cog whose axis is Z."""
    tooth = ((0.76, -14), (1, -8), (1, 8), (0.76, 14))
    outline = [polar(radius * size, 45 * n + angle) for n in range(8) for size, angle in tooth]
    return extrusion(outline, 0.07, colour) + disc(radius * 0.32, INK, 8).at(z=0.035 + LIFT)


def production_table(name, colour):
    """A press that sends toys down a conveyor belt."""
    bench = block(3, 0.55, 1.15, STEEL, 0.1).at(y=0.1) + block(2.7, 0.1, 0.9, INK, 0)
    bench += hazard_band(1.6, 0.13).at(-0.5, 0.36, 0.575)
    belt = block(1.95, 0.1, 0.85, INK).at(-0.45, 0.62)
    chevron = plate(
        [(0, 0), (0.14, 0.2), (0.05, 0.2), (-0.09, 0), (0.05, -0.2), (0.14, -0.2)], STEEL
    )
    belt += laid(chevron, 0.72 + LIFT).row(4, x=0.42).at(x=-0.5)
    belt += box((1.9, 0.1, 0.09), SILVER).at(-0.47, 0.7, 0.47).mirrored("z")
    housing = block(1.05, 1.1, 1.12, colour, 0.16, 2).at(y=0.58)
    housing += box((0.16, 0.56, 0.9), darker(colour, 0.15)).at(-0.53, 0.98)
    housing += panel(0.72, 0.4, INK, 0.06).turned(y=-90).at(-0.61 - LIFT, 0.95)
    housing += cylinder(0.27, 0.1, WHITE, 10).at(y=1.67)
    needle = panel(0.03, 0.12, CORAL).at(y=0.04).turned(z=40)
    housing += layers(disc(0.14, INK), disc(0.11, WHITE), needle).at(-0.2, 1.36, 0.56)
    moving = [
        Node(
            "Piston",
            lathe([(0.12, -0.2), (0.12, 0.2)], SILVER, 8) + piston_cap(),
            at=(0.92, 1.77, 0),
        ),
        Node("Gear", gear(0.24, WHITE), at=(1.05, 1.05, 0.6)),
        Node("Lamp", sphere(0.1, CASH, 8), at=(0.68, 0.95, 0.57)),
        Node("BeltStart", at=(0.4, 0.8, 0)),
        Node("BeltEnd", at=(-1.05, 0.8, 0)),
        Node("Stand", at=(-0.4, 0, 1.35)),
    ]
    return Node(name, bench + belt + housing.at(x=0.92), moving)


def piston_cap():
    """The fat knob on top of the press."""
    return cylinder(0.21, 0.24, CORAL, 10, 0.05).at(y=0.18)


def dart(colour):
    """A flat foam dart, point up."""
    return panel(0.08, 0.17, colour) + plate(arc(0.04, 0, 180, 3), ORANGE).at(y=0.085)


def vending_machine(name, colour):
    """An ammunition dispenser with a tray at its foot."""
    body = block(1.25, 1.95, 0.95, colour, 0.13, 2).at(y=0.06) + block(1.05, 0.1, 0.75, INK, 0)
    stock = spread((dart(paint).row(4, x=0.15) for paint in (BLUE, PLUM, TEAL)), y=0.27)
    shelves = panel(0.66, 0.025, STEEL).row(3, y=0.27).at(y=-0.1)
    front = layers(panel(0.76, 0.95, WHITE, 0.07), panel(0.66, 0.85, GLASS, 0.04), stock + shelves)
    front = front.at(0.13, 1.14) + layers(lettering("AMMO", 0.22, WHITE)).at(y=1.76)
    keys = spread((disc(0.05, paint, 8) for paint in (CASH, SUN, WHITE)), y=0.14).at(y=-0.1)
    front += layers(panel(0.19, 0.7, INK, 0.04), keys + panel(0.03, 0.12, SUN).at(y=0.22)).at(
        -0.39, 1.2
    )
    front += layers(panel(0.8, 0.24, INK, 0.06)).at(y=0.44)
    tray = box((0.95, 0.1, 0.36), SILVER).at(0, 0.27, 0.6)
    lid = layers(panel(0.9, 0.6, WHITE, 0.1), dart(BLUE).scaled(2).row(3, x=0.25).at(y=-0.03))
    marks = [Node("Outlet", at=(0, 0.44, 0.5)), Node("Stock", at=(0, 0, 1.15))]
    return Node(name, body + front.at(z=0.475) + tray + laid(lid, 2.01), marks)


def counter(width, colour, top=WHITE):
    """A panelled counter whose top is at y = 0.85."""
    count = round(width / 0.9)
    inset = layers(panel(width / count - 0.28, 0.4, darker(colour, 0.16), 0.06))
    insets = inset.row(count, x=(width - 0.3) / count).at(0, 0.41, 0.425).mirrored("z")
    body = block(width - 0.2, 0.66, 0.85, colour).at(y=0.08) + block(width - 0.3, 0.1, 0.75, INK, 0)
    return body + insets + block(width, 0.13, 1.05, top, 0.06, 2).at(y=0.72)


def register(colour=STEEL):
    """A cash register with its keys towards -Z and a display on both sides."""
    side = [(-0.28, 0), (0.28, 0), (0.28, 0.32), (0.08, 0.32), (-0.28, 0.14)]
    body = extrusion(side, 0.58, colour, 0.03).turned(y=-90)
    keys = spread(
        (panel(0.09, 0.07, paint).row(4, x=0.12) for paint in (SUN, WHITE, WHITE)), y=0.11
    )
    body += layers(keys).turned(x=-63.4, y=180).at(0, 0.23, -0.1)
    figures = layers(panel(0.34, 0.13, CASH), panel(0.05, 0.08, WHITE).row(3, x=0.09)).at(z=0.05)
    return body + (box((0.46, 0.25, 0.1), INK) + figures.mirrored("z")).at(0, 0.43, 0.18)


def bell():
    """A brass service bell."""
    profile = [(0.16, 0), (0.16, 0.03), (0.13, 0.04), (0.115, 0.11), (0.06, 0.16), (0, 0.17)]
    return lathe(profile, [INK, INK, SUN, SUN, SUN]) + sphere(0.03, BRASS, 6).at(y=0.19)


def till():
    """The counter where shoppers pay: they queue at the front, the cashier stands behind."""
    mat = laid(layers(panel(0.95, 0.6, TEAL, 0.08)), 0.85).at(x=-0.15)
    bag = block(0.28, 0.3, 0.18, CORAL, 0.02) + star(0.09, WHITE).at(0, 0.15, 0.09 + LIFT)
    bag += tube([(x, y + 0.29, 0) for x, y in arc(0.08, 0, 180, 4)], 0.014, WHITE, 3)
    shape = counter(2.8, WOOD) + register().at(0.85, 0.85) + mat
    shape += bag.turned(y=15).at(-1.05, 0.85, -0.1)
    marks = {"Goods": (-0.15, 0.9, 0), "Cashier": (0.3, 0, -1.05), "Customer": (0, 0, 1.15)}
    return Node("Till", shape, [Node(name, at=place) for name, place in marks.items()])


def up_arrow(colour):
    """A fat, centred arrow."""
    half = [(0.14, -0.3), (0.14, 0), (0.33, 0)]
    return extrusion([*half, (0, 0.36), *((-x, y) for x, y in reversed(half))], 0.14, colour, 0.03)


def upgrade_desk(name, colour):
    """A planning desk with a screen, a blueprint and a toolbox."""
    drawer = layers(panel(0.44, 0.22, lighter(colour), 0.04), panel(0.16, 0.04, WHITE))
    pedestal = block(0.62, 0.74, 0.85, colour) + drawer.row(2, y=0.29).at(0, 0.38, 0.425)
    desk = pedestal.at(x=0.7).mirrored() + block(2.2, 0.13, 1.05, WHITE, 0.06, 2).at(y=0.72)
    bars = (
        panel(0.14, h, paint).at(y=h / 2 - 0.2)
        for h, paint in ((0.42, CASH), (0.28, SUN), (0.14, CORAL))
    )
    chart = layers(panel(0.84, 0.54, GLASS, 0.04), spread(bars, x=0.22)).at(z=0.05)
    screen = (box((0.98, 0.68, 0.1), INK) + chart).turned(x=-20).at(y=0.48)
    screen += cylinder(0.17, 0.2, STEEL, 8, top=0.04)
    plan = laid(layers(panel(0.56, 0.42, BLUE), gun_emblem(WHITE, WHITE).scaled(0.4))).turned(y=12)
    toolbox = block(0.42, 0.22, 0.26, CORAL) + panel(0.08, 0.08, SUN).at(0, 0.13, 0.13 + LIFT)
    toolbox += tube([(x, y + 0.2, 0) for x, y in arc(0.11, 0, 180, 3)], 0.02, INK, 4)
    things = screen.at(z=-0.25) + plan.at(0.68, 0, 0.2) + toolbox.turned(y=-15).at(-0.74, 0, 0.15)
    extras = [Node("Arrow", up_arrow(CASH), at=(0, 2.1, -0.3)), Node("Stand", at=(0, 0, 1.3))]
    return Node(name, desk + things.at(y=0.85), extras)


def minigame_counter():
    """The dealing counter, where special customers wait at the front."""
    badge = (wheel(0.27, 0.06, WHITE) + star(0.21).at(z=0.03 + LIFT)).at(0, 0.4, 0.47).mirrored("z")
    baize = laid(layers(panel(1.2, 0.72, SUN, 0.1), panel(1.1, 0.62, CORAL, 0.07)))
    pole = cylinder(0.04, 1, BRASS, 6) + cylinder(0.14, 0.05, BRASS, 8) + solid_star(0.3).at(y=1.15)
    things = baize + bell().at(-0.92, 0, 0.15) + pole.at(1, 0, 0)
    marks = [Node("Customer", at=(0, 0, 1.15)), Node("Stand", at=(0, 0, -1.3))]
    return Node("MinigameCounter", counter(2.6, PLUM) + badge + things.at(y=0.85), marks)


def models():
    """Every model of this file."""
    return [
        production_table("ProductionTable", SUN),
        production_table("ProductionTableBlue", BLUE),
        vending_machine("VendingMachine", CORAL),
        vending_machine("VendingMachinePlum", PLUM),
        upgrade_desk("UpgradeDesk", BLUE),
        upgrade_desk("UpgradeDeskOrange", ORANGE),
        till(),
        minigame_counter(),
    ]
