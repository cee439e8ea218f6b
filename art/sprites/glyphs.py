"""Plain white symbols for buttons, to be tinted. Each is drawn on the 100 x 100 grid."""

from svg import (HOLE, WHITE, arc, around, box, cut, disc, frame, line, mirrored, oval, shape,
                 square, star, text, turned)

ARROW = "M50 12L84 50H63V86H37V50H16Z"
BOLT = "M58 9L22 56H46L40 91L78 42H53Z"
HEART = "M50 85C10 58 6 36 18 23C28 13 44 16 50 30C56 16 72 13 82 23C94 36 90 58 50 85Z"
PLAY = "M32 20L80 50L32 80Z"
TICK = "M18 53L41 75L83 27"
CROSS = "M24 24L76 76M76 24L24 76"


def gear(colour=WHITE):
    teeth = around([box(40, 6, 20, 24, 5, colour)], 8)
    return [cut([teeth, disc(50, 50, 33, colour)], [disc(50, 50, 14, HOLE)])]


def crossed_out(shapes):
    slash = "M16 14L84 86"
    return [cut(shapes, [line(slash, HOLE, 19)]), line(slash, WHITE, 8)]


SPEAKER = [shape("M12 39H26L47 21V79L26 61H12Z", WHITE, 8),
           line(arc(48, 50, 21, 55, 125), WHITE, 8), line(arc(48, 50, 38, 48, 132), WHITE, 8)]
NOTES = [oval(26, 75, 15, 12, WHITE), oval(70, 67, 15, 12, WHITE),
         line("M37 74V24M81 66V15", WHITE, 8), shape("M37 22L81 13V28L37 37Z", WHITE, 7)]
PHONE = [frame(32, 15, 36, 70, 8, WHITE, 8), disc(50, 73, 3.5, WHITE),
         mirrored([line("M18 30L10 40L18 50L10 60L18 70", WHITE, 6)])]

GLYPHS = {
    "Gear": gear(),
    "Tick": [line(TICK, WHITE, 18)],
    "Cross": [line(CROSS, WHITE, 18)],
    "Plus": [line("M50 18V82M18 50H82", WHITE, 18)],
    "Play": [shape(PLAY, WHITE, 14)],
    "Video": [cut([box(6, 18, 88, 64, 17, WHITE)], [shape("M42 37L64 50L42 63Z", HOLE, 7)])],
    "Lock": [line("M32 44V30A18 18 0 0 1 68 30V44", WHITE, 10),
             cut([box(18, 42, 64, 50, 12, WHITE)], [line("M50 61V74", HOLE, 11)])],
    "Undo": [line("M30 36H60A22 22 0 0 1 60 80H36", WHITE, 13),
             shape("M36 16V56L12 36Z", WHITE, 7)],
    "Retry": [line(arc(50, 53, 31, 85, 375), WHITE, 13), shape("M56 7L78 27L51 39Z", WHITE, 6)],
    "Info": [cut([disc(50, 50, 43, WHITE)], [disc(50, 29, 7, HOLE), line("M50 48V72", HOLE, 12)])],
    "Question": [text("?", 50, 86, 98, WHITE)],
    "Exclamation": [line("M50 17V56", WHITE, 18), disc(50, 82, 10, WHITE)],
    "Mail": [cut([box(8, 20, 84, 60, 12, WHITE)], [line("M20 33L50 56L80 33", HOLE, 7)])],
    "Shield": [cut([shape("M50 10L83 22Q86 72 50 90Q14 72 17 22Z", WHITE, 6)],
                   [line("M35 49L46 60L66 37", HOLE, 9)])],
    "Wifi": [disc(50, 77, 9, WHITE)] + [line(arc(50, 80, radius, -44, 44), WHITE, 10)
                                        for radius in (24, 42, 60)],
    "Star": [star(50, 54, 41, 21, WHITE)],
    "Heart": [shape(HEART, WHITE)],
    "Bolt": [shape(BOLT, WHITE)],
    "ChevronLeft": [line("M63 18L31 50L63 82", WHITE, 17)],
    "ChevronRight": [line("M37 18L69 50L37 82", WHITE, 17)],
    **{f"Arrow{name}": [turned([shape(ARROW, WHITE, 9)], quarter * 90)]
       for quarter, name in enumerate(("Up", "Right", "Down", "Left"))},
}
SWITCHES = {"Sound": SPEAKER, "Music": NOTES, "Haptics": PHONE}


def sprites():
    switches = {f"{name}On": shapes for name, shapes in SWITCHES.items()}
    switches |= {f"{name}Off": crossed_out(shapes) for name, shapes in SWITCHES.items()}
    return {name: square(shapes, 128) for name, shapes in (GLYPHS | switches).items()}
