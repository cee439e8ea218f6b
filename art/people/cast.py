"""Everybody in the game, by the name of their model."""

import hats
from clothes import (
    apron,
    badge,
    belt,
    bow_tie,
    braces,
    buttons,
    collar,
    hoop,
    neckerchief,
    open_front,
    pack,
    panel,
    pearls,
    sash,
    skirt,
    spots,
    suit_front,
    swim_ring,
)
from figure import Person
from head import (
    BOB,
    HOOD,
    PUPIL,
    bandit_mask,
    beard,
    brows,
    cheeks,
    decal,
    eye_patch,
    eyes,
    freckles,
    glasses,
    mouth,
    moustache,
    nose,
    puff,
    quiff,
    shades,
    spikes,
    tail,
    wrap,
)
from kit import (
    BLUE,
    BRASS,
    CASH,
    CORAL,
    CREAM,
    DARK_WOOD,
    GLASS,
    INK,
    LEAF,
    ORANGE,
    PINK,
    PLUM,
    SILVER,
    STEEL,
    SUN,
    TEAL,
    WHITE,
    WOOD,
    box,
    cone,
    cylinder,
    darker,
    join,
    lighter,
    rgb,
    sphere,
    torus,
    tube,
)
from surfaces import oval, rectangle, star

FAIR, PEACH, TAN, BROWN, DEEP = map(rgb, ("FFD9BC", "F8C39A", "E0A371", "B9774A", "8E5836"))
BLACK, CHESTNUT, GINGER, BLOND, GREY = map(rgb, ("2A2C44", "70432A", "E5702F", "F7CF62", "D5D9E4"))
KHAKI, OLIVE, NAVY, RED, BONE = map(rgb, ("DEC088", "6E9A4B", "34509A", "E0443F", "F6F0DE"))

# Shoppers come in crowds and are never seen close up.
CROWD_TRIANGLES = 1150


def shopper(*colours, **look):
    """One of the crowd."""
    return Person(*colours, budget=CROWD_TRIANGLES, **look)


def burglar(skin, hat_colour, stripes, **look):
    """A masked enemy in a striped jumper."""
    face = eyes(size=0.7) + brows(BLACK, 1.7) + mouth() + nose(darker(skin, 0.08), 0.05) + bandit_mask(INK)
    return Person(
        skin,
        BLACK,
        WHITE,
        shoes=STEEL,
        stripes=stripes,
        sleeves=stripes,
        gloves=hat_colour,
        face=face,
        hat=hats.beanie(hat_colour),
        **look
    )


def camera():
    """A press camera with a flash, held by its right side."""
    lens = cylinder(0.085, 0.13, STEEL, 8) + cone(0.062, 0.02, GLASS, 8).at(y=0.13)
    flash = box((0.14, 0.1, 0.07), CREAM, 0).at(y=0.16)
    return (box((0.32, 0.21, 0.13), INK) + lens.turned(90).at(z=0.05) + flash).at(-0.15, 0.06, 0.05)


def goose_face():
    """A bill whose lower half moves with the mouth."""
    upper = sphere((0.16, 0.06, 0.22), ORANGE, 10, 4).at(0, 1.275, 0.39)
    lower = (
        sphere((0.11, 0.03, 0.14), darker(ORANGE, 0.15), 8, 3).turned(20).at(0, 1.205, 0.39).tagged("mouth")
    )
    return eyes(lashes=True) + brows(PLUM, 0.8) + cheeks(WHITE) + upper + lower


def skull_face():
    """Deep sockets and a golden grin."""
    nostrils = decal(((-0.032, -0.022), (0.032, -0.022), (0, 0.032)), PUPIL, 0, 1.285)
    stitches = decal(rectangle(0.012, 0.05), STEEL, 0.12, 1.225) + decal(
        rectangle(0.012, 0.04), STEEL, 0.165, 1.24
    )
    return eyes(size=1.55) + brows(SILVER, 0.7).at(y=0.015) + mouth(SUN) + nostrils + stitches.mirrored()


def ribs():
    """A rib cage on a dark shirt."""
    bars = join(
        panel(BONE, (y, -0.085, 0.085), (y + 0.035, -0.085, 0.085), 0.016) for y in (0.68, 0.75, 0.82)
    )
    return panel(INK, (0.6, -0.1, 0.1), (1.03, -0.11, 0.11)) + bars


def dive_gear():
    """A mask pushed up on the forehead, and a snorkel."""
    snorkel = tube(
        [(0.3, 1.17, 0.24), (0.45, 1.25, 0.14), (0.48, 1.55, 0.08), (0.47, 1.9, 0.04)], 0.035, ORANGE, 5
    )
    return shades(SUN, GLASS, y=1.58, lift=0.085) + snorkel


def medals():
    """A row of them."""
    return join(
        badge(rectangle(0.035, 0.05), ribbon, x, 0.89) + badge(oval(0.024, corners=5), SUN, x, 0.84)
        for x, ribbon in ((-0.07, CORAL), (-0.12, BLUE), (-0.17, WHITE))
    )


# Where tufts of hair grow, as (degrees round from the nose, degrees down from the crown).
WILD = [(84, 25), (180, 25), (276, 25)] + [
    (around, down) for down in (58, 92) for around in range(84, 277, 48)
]
CREST = [(0, 48), (0, 24), (0, 0), (180, 24), (180, 48), (180, 72), (180, 96)]

STAFF = {
    "Player": Person(
        PEACH,
        CHESTNUT,
        SUN,
        hat=hats.cap(SUN, CORAL) + hats.emblem(star(0.07), WHITE),
        outfit=open_front(WHITE) + belt(DARK_WOOD),
    ),
    "Assistant": Person(
        TAN, BLACK, WHITE, TEAL, INK, short_sleeves=True, hat=hats.cap(TEAL), outfit=apron(TEAL), budget=1400
    ),
    "Cashier": Person(
        BROWN,
        BLACK,
        TEAL,
        lashes=True,
        hat=hats.cap(TEAL, WHITE),
        on_head=tail(BLACK, 180, 92),
        outfit=apron(WHITE),
        budget=1400,
    ),
    "Bodyguard": Person(
        DEEP,
        BLACK,
        INK,
        shoes=BLACK,
        girth=1.25,
        hairline=None,
        on_head=shades() + beard(BLACK),
        outfit=suit_front(BLACK),
    ),
    "Photographer": Person(
        FAIR,
        GINGER,
        KHAKI,
        NAVY,
        sleeves=WHITE,
        hat=hats.cap(CORAL).turned(y=180),
        outfit=open_front(WHITE),
        in_hand=camera(),
    ),
}

SHOPPERS = {
    "Shopper1": shopper(PEACH, BLOND, CORAL),
    "Shopper2": shopper(TAN, BLACK, BLUE, hairline=BOB, lashes=True),
    "Shopper3": shopper(BROWN, BLACK, WHITE, NAVY, CORAL, sleeves=ORANGE),
    "Shopper4": shopper(
        FAIR, GINGER, CASH, hairline=BOB, lashes=True, on_head=puff(GINGER, 180, 30, sides=7)
    ),
    "Shopper5": shopper(TAN, CHESTNUT, PLUM, hat=hats.brimmed(WOOD, CORAL), hairline=BOB),
    "Shopper6": shopper(DEEP, BLACK, PINK, NAVY, hairline=BOB, lashes=True, on_head=tail(BLACK, 180, 50)),
    "Shopper7": shopper(PEACH, GREY, NAVY, KHAKI, DARK_WOOD, girth=1.15, on_head=moustache(GREY)),
    "Shopper8": shopper(FAIR, CHESTNUT, ORANGE, STEEL, hat=hats.cap(BLUE)),
}

BUYING_CUSTOMERS = {
    "Cowboy": Person(
        TAN,
        CHESTNUT,
        DARK_WOOD,
        NAVY,
        DARK_WOOD,
        sleeves=CREAM,
        on_head=moustache(CHESTNUT, -0.04),
        hat=hats.brimmed(WOOD, DARK_WOOD, hats.TALL, 0.64, 0.14),
        outfit=open_front(CREAM) + neckerchief(RED) + belt(INK),
    ),
    "Granny": Person(
        FAIR,
        GREY,
        PLUM,
        CREAM,
        INK,
        lashes=True,
        hairline=BOB,
        girth=1.1,
        on_head=puff(GREY, 180, 15, 0.17) + glasses(BRASS),
        outfit=skirt(PLUM, trim=WHITE) + pearls(),
    ),
    "Pirate": Person(
        PEACH,
        GINGER,
        RED,
        shoes=BLACK,
        girth=1.1,
        hat=hats.pirate_hat(),
        on_head=eye_patch() + beard(GINGER, 0.1),
        outfit=open_front(WHITE) + belt(INK),
    ),
    "Scientist": Person(
        BROWN,
        GLASS,
        WHITE,
        shoes=STEEL,
        gloves=CASH,
        lashes=True,
        on_head=spikes(GLASS, WILD, 0.14, 0.27) + shades(STEEL, CASH, y=1.58, lift=0.085),
        outfit=open_front(TEAL) + skirt(WHITE, 0.38),
    ),
    "Knight": Person(
        PEACH,
        SILVER,
        BLUE,
        SILVER,
        STEEL,
        sleeves=SILVER,
        gloves=STEEL,
        hairline=HOOD,
        brows=CHESTNUT,
        ornament=hats.plume(RED).at(y=0.18),
        on_head=wrap(STEEL, 40, 66, (-100, 100), 0.085, 10) + moustache(CHESTNUT, 0.03),
        outfit=badge(star(0.09), SUN, 0, 0.83) + belt(DARK_WOOD),
    ),
    "Spy": Person(
        FAIR,
        BLACK,
        KHAKI,
        shoes=BLACK,
        gloves=INK,
        hairline=BOB,
        lashes=True,
        on_head=shades(),
        hat=hats.brimmed(INK, CORAL, hats.TALL, 0.55),
        outfit=skirt(KHAKI) + belt(DARK_WOOD) + buttons(DARK_WOOD, 0.06).mirrored(),
    ),
    "Builder": Person(
        BROWN,
        BLACK,
        ORANGE,
        NAVY,
        DARK_WOOD,
        sleeves=WHITE,
        short_sleeves=True,
        girth=1.2,
        hat=hats.brimmed(SUN, SUN, brim=0.47) + hats.peak(SUN),
        on_head=beard(BLACK),
        outfit=hoop(CREAM, 0.68, 0.73) + braces(CREAM),
    ),
    "Wizard": Person(
        FAIR,
        WHITE,
        NAVY,
        NAVY,
        BRASS,
        hairline=BOB,
        hat=hats.wizard_hat(NAVY),
        on_head=beard(WHITE, 0.34) + moustache(WHITE),
        outfit=skirt(NAVY, 0.2, SUN),
    ),
    "Diver": Person(
        TAN,
        darker(TEAL, 0.5),
        TEAL,
        INK,
        SUN,
        hairline=HOOD,
        lashes=True,
        on_head=dive_gear(),
        outfit=open_front(SUN, 0.03) + belt(INK, SILVER) + pack(SUN, (0.14, 0.27, 0.14)),
    ),
    "Viking": Person(
        FAIR,
        BLOND,
        darker(TEAL),
        DARK_WOOD,
        CREAM,
        hairline=BOB,
        lashes=True,
        girth=1.15,
        hat=hats.horned_helmet(),
        on_head=tail(BLOND, 80, 112, 0.42, 0.08).mirrored(),
        outfit=collar(CREAM, 0.08) + belt(DARK_WOOD),
    ),
    "Golfer": Person(
        PEACH,
        CHESTNUT,
        PINK,
        LEAF,
        short_sleeves=True,
        ornament=hats.peak(WHITE).at(y=-0.01),
        on_head=wrap(WHITE, ((0, 42), (180, 68)), ((0, 60), (180, 84)), lift=0.075),
        outfit=buttons(WHITE) + collar(WHITE, 0.035) + belt(WHITE),
    ),
    "Punk": Person(
        FAIR,
        BLACK,
        INK,
        RED,
        BLACK,
        lashes=True,
        on_head=spikes(rgb("FF4FA0"), CREST, 0.13, 0.36)
        + torus(0.05, 0.012, SUN, 6, 3).turned(90).at(0.43, 1.25, 0.02).mirrored(),
        outfit=open_front(PINK) + belt(STEEL, SILVER) + buttons(SILVER, 0.14).mirrored(),
    ),
    "Caveman": Person(
        TAN,
        CHESTNUT,
        ORANGE,
        TAN,
        TAN,
        sleeves=TAN,
        hairline=BOB,
        girth=1.15,
        ornament=hats.hair_bone(),
        on_head=spikes(CHESTNUT, [(0, 0), *WILD], 0.13, 0.17) + beard(CHESTNUT),
        outfit=skirt(ORANGE, 0.38) + spots([DARK_WOOD]),
    ),
    "General": Person(
        PEACH,
        WHITE,
        OLIVE,
        darker(OLIVE),
        BLACK,
        gloves=WHITE,
        girth=1.2,
        hat=hats.uniform_cap(OLIVE, RED),
        on_head=moustache(WHITE, 0.05),
        outfit=medals() + buttons(SUN) + belt(DARK_WOOD),
    ),
    "Explorer": Person(
        FAIR,
        RED,
        KHAKI,
        KHAKI,
        DARK_WOOD,
        shins=CREAM,
        hairline=BOB,
        lashes=True,
        hat=hats.brimmed(CREAM, DARK_WOOD, brim=0.54, curl=-0.04),
        outfit=sash(DARK_WOOD) + belt(DARK_WOOD) + pack(OLIVE),
    ),
    "Clown": Person(
        WHITE,
        CORAL,
        SUN,
        BLUE,
        RED,
        sleeves=PLUM,
        hairline=None,
        girth=1.15,
        brows=BLUE,
        ornament=cone(0.15, 0.32, TEAL, 8).turned(z=-12).at(0.05, 0.12),
        on_head=nose(RED, 0.07)
        + join(
            puff(colour, around, 68, 0.15, 7)
            for colour, around in ((CORAL, 85), (SUN, 130), (CASH, 180), (BLUE, 230), (PLUM, 275))
        ),
        outfit=collar(WHITE, 0.08) + spots([CORAL, TEAL]),
    ),
}

SELLING_CUSTOMERS = {
    "Sheriff": Person(
        BROWN,
        BLACK,
        BLUE,
        KHAKI,
        DARK_WOOD,
        hairline=BOB,
        lashes=True,
        hat=hats.brimmed(WHITE, DARK_WOOD, hats.TALL, 0.6, 0.12)
        + hats.emblem(star(0.09), SUN, 0.18, 0.34, 12),
        on_head=tail(BLACK, 85, 115, 0.36, 0.07).mirrored(),
        outfit=badge(star(0.065), SUN, -0.11, 0.86) + belt(DARK_WOOD),
    ),
    "Lifeguard": Person(
        TAN,
        BLOND,
        SUN,
        RED,
        TAN,
        sleeves=TAN,
        shins=TAN,
        on_head=quiff(BLOND) + shades(WHITE, BLUE),
        outfit=swim_ring(RED, WHITE),
    ),
    "Archer": Person(
        FAIR,
        GINGER,
        LEAF,
        DARK_WOOD,
        DARK_WOOD,
        lashes=True,
        hat=hats.brimmed(LEAF, LEAF, ((0.35, 0.1), (0.2, 0.26), (0, 0.38)), 0.5, 0.14)
        + hats.plume(RED).at(0.3, 0.1),
        on_head=tail(GINGER, 180, 100),
        outfit=skirt(LEAF, 0.42) + sash(DARK_WOOD),
    ),
    "Chef": Person(
        PEACH,
        BLACK,
        WHITE,
        STEEL,
        INK,
        girth=1.25,
        hat=hats.toque(),
        on_head=moustache(BLACK, 0.09),
        outfit=neckerchief(RED) + buttons(INK, 0.08).mirrored(),
    ),
    "Ninja": Person(
        PEACH,
        INK,
        INK,
        INK,
        STEEL,
        gloves=STEEL,
        hairline=HOOD,
        face=eyes(lashes=True) + brows(BLACK),
        on_head=wrap(INK, 103, 165, (-80, 80), 0.035, 10)
        + wrap(RED, 50, 68, lift=0.075)
        + tail(RED, 170, 62, 0.4, 0.05).mirrored(),
        outfit=sash(STEEL) + hoop(RED, 0.6, 0.68),
    ),
    "Boxer": Person(
        DEEP,
        RED,
        WHITE,
        BLUE,
        RED,
        sleeves=DEEP,
        shins=DEEP,
        gloves=WHITE,
        hairline=HOOD,
        brows=BLACK,
        girth=1.2,
        on_head=wrap(RED, 42, 68, lift=0.09) + decal(rectangle(0.09, 0.04), CREAM, 0.22, 1.26, 0.012),
        outfit=hoop(BRASS, 0.6, 0.7) + badge(oval(0.09, 0.075), SUN, 0, 0.66, 0.025),
    ),
    "Astronaut": Person(
        BROWN,
        WHITE,
        WHITE,
        WHITE,
        ORANGE,
        gloves=ORANGE,
        hairline=HOOD,
        brows=BLACK,
        lashes=True,
        girth=1.12,
        ornament=cone(0.025, 0.45, STEEL, 4).at(0.38) + sphere(0.045, RED, 5, 3).at(0.38, 0.45),
        on_head=torus(0.34, 0.05, ORANGE, 14, 4).scaled(1, 1, 0.85).turned(90).at(0, 1.345, 0.275),
        outfit=badge(rectangle(0.17, 0.12), BLUE, 0, 0.8) + belt(ORANGE, SILVER) + pack(SILVER),
    ),
    "Farmer": Person(
        PEACH,
        GREY,
        CORAL,
        BLUE,
        OLIVE,
        shins=OLIVE,
        girth=1.1,
        on_head=beard(GREY, 0.04),
        hat=hats.brimmed(BLOND, LEAF, brim=0.66, curl=-0.05),
        outfit=apron(BLUE),
    ),
    "Officer": Person(
        TAN,
        CHESTNUT,
        lighter(BLUE, 0.35),
        NAVY,
        BLACK,
        lashes=True,
        hat=hats.uniform_cap(NAVY, WHITE),
        on_head=puff(CHESTNUT, 180, 108, 0.13),
        outfit=suit_front(NAVY) + badge(star(0.05), SUN, -0.14, 0.85) + belt(INK, SILVER),
    ),
    "Miner": Person(
        PEACH,
        BLACK,
        STEEL,
        DARK_WOOD,
        BLACK,
        gloves=WOOD,
        girth=1.12,
        hat=hats.lamp_helmet(ORANGE),
        on_head=beard(BLACK, 0.16) + moustache(BLACK),
        outfit=braces(SUN),
    ),
    "Artist": Person(
        FAIR,
        PLUM,
        WHITE,
        INK,
        RED,
        stripes=NAVY,
        hairline=BOB,
        lashes=True,
        hat=hats.beret(RED),
        on_head=decal(oval(0.03, 0.02, 5), TEAL, -0.2, 1.23, 0.01),
        outfit=spots([PINK, SUN, TEAL], 0.03),
    ),
    "Kid": Person(
        FAIR,
        GINGER,
        CASH,
        BLUE,
        RED,
        stripes=WHITE,
        shins=FAIR,
        short_sleeves=True,
        girth=0.92,
        hat=hats.propeller_cap(),
        on_head=freckles(DARK_WOOD),
    ),
    "Queen": Person(
        PEACH,
        GREY,
        RED,
        RED,
        SUN,
        gloves=WHITE,
        hairline=BOB,
        lashes=True,
        ornament=hats.crown(),
        on_head=puff(GREY, 85, 105, 0.13, 7).mirrored(),
        outfit=skirt(RED, 0.2, WHITE) + collar(WHITE, 0.07) + sash(BLUE),
    ),
    "Detective": Person(
        FAIR,
        CHESTNUT,
        WOOD,
        DARK_WOOD,
        INK,
        hat=hats.cap(WOOD, DARK_WOOD) + hats.peak(DARK_WOOD).turned(y=180),
        on_head=glasses(SUN, [1]) + moustache(CHESTNUT, 0.02),
        outfit=collar(DARK_WOOD, 0.07) + skirt(WOOD, 0.36) + buttons(INK),
    ),
    "Zookeeper": Person(
        DEEP,
        BLACK,
        OLIVE,
        KHAKI,
        DARK_WOOD,
        shins=DEEP,
        lashes=True,
        hairline=BOB,
        hat=hats.brimmed(LEAF, SUN, hats.FLAT, 0.52),
        on_head=puff(BLACK, 100, 102, 0.16).mirrored(),
        outfit=neckerchief(SUN) + belt(DARK_WOOD),
    ),
    "Soldier": Person(
        TAN,
        CHESTNUT,
        OLIVE,
        OLIVE,
        BLACK,
        hat=hats.brimmed(OLIVE, darker(OLIVE), brim=0.47, curl=-0.06),
        on_head=decal(rectangle(0.09, 0.02), darker(OLIVE), 0.23, 1.28, 0.01).mirrored(),
        outfit=spots([KHAKI, darker(OLIVE, 0.4)], 0.05) + belt(KHAKI, STEEL) + pack(KHAKI),
    ),
}

VIPS = {
    "VipGoose": Person(
        WHITE,
        WHITE,
        PLUM,
        ORANGE,
        ORANGE,
        sleeves=WHITE,
        hairline=None,
        girth=1.25,
        face=goose_face(),
        ornament=hats.crown(0.17, 5).at(y=-0.01),
        on_head=spikes(WHITE, [(180, 45), (180, 65)]),
        outfit=skirt(PLUM, trim=SUN) + pearls() + cone(0.14, 0.3, WHITE, 6).turned(-60).at(0, 0.58, -0.17),
    ),
    "VipPolitician": Person(
        PEACH,
        GREY,
        INK,
        STEEL,
        BLACK,
        gloves=WHITE,
        hairline=None,
        girth=1.3,
        hat=hats.brimmed(INK, TEAL, hats.STOVEPIPE, 0.53, 0.06),
        on_head=wrap(GREY, 78, ((48, 126), (90, 122)), (48, 88), 0.06, 3).mirrored() + moustache(GREY, 0.04),
        outfit=open_front(WHITE) + sash(TEAL) + badge(star(0.075, 0.75), SUN, 0.1, 0.88, 0.05),
    ),
    "VipSkeleton": Person(
        BONE,
        BONE,
        PLUM,
        INK,
        hairline=None,
        girth=0.92,
        face=skull_face(),
        hat=hats.brimmed(PLUM, SUN, hats.FLAT),
        outfit=ribs() + bow_tie(CORAL),
    ),
    "VipStreamer": Person(
        TAN,
        PINK,
        WHITE,
        INK,
        PINK,
        sleeves=PLUM,
        hairline=BOB,
        lashes=True,
        ornament=hats.headphones(WHITE),
        on_head=tail(PINK, 125, 60, 0.6, 0.13)
        + tail(TEAL, -125, 60, 0.6, 0.13)
        + shades(SUN, PLUM, star(0.135, 0.62)),
        outfit=skirt(TEAL, 0.42) + badge(star(0.08), PINK, 0, 0.8),
    ),
}

ENEMIES = {
    "EnemyGunner": burglar(PEACH, RED, INK),
    "EnemyGunner2": burglar(BROWN, PLUM, PLUM, outfit=sash(DARK_WOOD)),
    "EnemyBrawler": burglar(TAN, ORANGE, RED, girth=1.25, on_head=beard(BLACK)),
    "EnemyBoss": burglar(
        FAIR, SUN, INK, girth=1.3, on_head=moustache(BLACK, 0.08), outfit=pack(KHAKI) + belt(SUN)
    ),
}

CUSTOMERS = BUYING_CUSTOMERS | SELLING_CUSTOMERS | VIPS
CAST = STAFF | SHOPPERS | CUSTOMERS | ENEMIES
