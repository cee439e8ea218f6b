"""The logo, the window's icon and the icons of notifications."""

from icons import blaster, note
from svg import (CORAL, INK, SUN, TEAL, WHITE, Sprite, bevelled, box, darker, disc, faded, filtered,
                 outlined, placed, square, star, sticker, text)


def awning():
    stripes = [box(150 + 80 * i, 236, 80, 130, 38, WHITE if i % 2 else CORAL) for i in range(9)]
    return outlined([bevelled(stripes + [box(136, 222, 748, 52, 22, CORAL)], 10)], 10)


def logo():
    """The name on a shop's front, with a blaster on the roof."""
    notes = [placed(sticker([placed(note(), turn=turn)]), x, 196, 1.7)
             for x, turn in ((310, -24), (710, 24))]
    emblem = placed(sticker(blaster()), 510, 148, 3.2, -10)
    front = outlined([bevelled([box(170, 300, 680, 310, 44, TEAL)], 16)], 10)
    name = outlined([bevelled([text("Brassholt", 510, 548, 210, SUN)], 10)], 14, INK, 12)
    return Sprite(1020, 650, [outlined(notes + [front, awning(), emblem, name], 11, WHITE)])


def app_icon():
    return [box(2, 2, 96, 96, 22, darker(TEAL)), box(2, 2, 96, 91, 22, TEAL),
            faded([disc(50, 48, 38, WHITE)], 0.22),
            placed(sticker([placed(note(), turn=-20)]), 67, 70, 0.46),
            placed(sticker(blaster()), 50, 46, 0.82, -14), star(20, 19, 7, 2.5, WHITE, 4, 1.5)]


def status_bar_icon():
    """A phone keeps only the alpha of this one, so it is a bare silhouette."""
    white = f'<feFlood flood-color="{WHITE}"/><feComposite in2="SourceAlpha" operator="in"/>'
    return [filtered("white", white, [placed(blaster(), turn=-12)])]


def sprites():
    return {
        "Logo": logo(),
        "WindowIcon": square(app_icon()),
        "GameIconLarge": square(app_icon(), 192),
        "GameIconSmall": square(status_bar_icon(), 96),
    }
