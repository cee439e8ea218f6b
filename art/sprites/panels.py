"""Everything that stretches: panels, bubbles, tabs, buttons and bars."""

from svg import (BLUE, CASH, CORAL, CREAM, INK, MIST, ORANGE, PLUM, STEEL, SUN, TEAL, WHITE, Sprite,
                 blurred, box, darker, faded, frame, gradient, lighter, line, shape)

COLOURS = {"Green": CASH, "Yellow": SUN, "Blue": BLUE, "Red": CORAL, "Teal": TEAL, "Plum": PLUM,
           "Orange": ORANGE, "Grey": lighter(STEEL, 0.4), "White": WHITE}
LIP = 14
# Stretched pixels must not be filtered together with a corner's.
MARGIN = 4


def lip_colour(colour):
    return MIST if colour == WHITE else darker(colour)


def slab(radius, colour, lip=0, opacity=1):
    """A rounded rectangle, standing on a darker lip if it has one."""
    edge = radius + MARGIN
    size = 2 * edge + 8
    base = [box(0, lip, size, size, radius, lip_colour(colour))] if lip else []
    shapes = base + [box(0, 0, size, size, radius, colour)]
    return Sprite(size, size + lip, [faded(shapes, opacity)], (edge, edge + lip, edge, edge))


def pill(height, colour, opacity=1):
    """A capsule that stretches in width; it is truly round at its own height."""
    shapes = [faded([box(0, 0, height + 16, height, height / 2, colour)], opacity)]
    side, top = height // 2 + MARGIN, height // 2 - 1
    return Sprite(height + 16, height, shapes, (side, top, side, top))


SHINE = "M11 30Q14 14 30 11"


def button(colour):
    sprite = slab(36, colour, LIP)
    sprite.shapes.append(line(SHINE, lighter(colour, 0.5), 7))
    return sprite


def button_layers():
    """The same button in white layers: the lip and the face, which stretch alike and are tinted
    from one colour set, and the shine for the top left corner, which lightens any face as the
    painted buttons are lit."""
    plain = slab(36, WHITE)
    face = Sprite(plain.width, plain.height + LIP, plain.shapes, slab(36, WHITE, LIP).border)
    lip = Sprite(face.width, face.height, [box(0, LIP, face.width, face.width, 36, WHITE)]
                 + face.shapes, face.border)
    shine = Sprite(40, 40, [faded([line(SHINE, WHITE, 7)], 0.5)])
    return {"Face": face, "Lip": lip, "Shine": shine}


def round_button(colour):
    return Sprite(160, 160 + LIP, [box(0, 0, 160, 160 + LIP, 80, lip_colour(colour)),
                                   box(0, 0, 160, 160, 80, colour),
                                   line("M20 56Q30 30 56 20", lighter(colour, 0.5), 8)])


def tab(colour):
    """Rounded on top only, to stand on a panel."""
    return Sprite(96, 64, [box(0, 0, 96, 120, 40, colour)], (44, 8, 44, 44))


def window():
    """A pop-up's body: a cream sheet in a white rim."""
    sprite = slab(64, WHITE, 20)
    sprite.shapes.append(box(16, 16, 112, 112, 48, lighter(CREAM, 0.55)))
    return sprite


def bubble(tail_path, border):
    """A speech bubble whose tail lies inside a corner, so that it keeps its shape."""
    def silhouette(colour):
        return box(0, 0, 200, 112, 48, colour) + shape(tail_path, colour, 10)

    lip = f'<g transform="translate(0 10)">{silhouette(MIST)}</g>'
    return Sprite(200, 172, [lip, silhouette(WHITE)], border)


def bubble_tail():
    """Hangs from the middle of a Card, overlapping its lip and two more pixels."""
    return Sprite(72, 56, [shape("M6 0H66V10L36 50L6 10Z", MIST, 8),
                           shape("M6 -9H66V0L36 38L6 0Z", WHITE, 8)])


def ribbon(colour):
    """A title's banner with folded ends."""
    tails = ["M6 44H90V154H6L34 99Z", "M294 44H210V154H294L266 99Z"]
    shapes = [shape(path, darker(colour, 0.4), 10) for path in tails]
    shapes += [box(56, 10, 188, 122, 22, darker(colour)), box(56, 0, 188, 120, 22, colour)]
    return Sprite(300, 160, shapes, (104, 0, 104, 0))


def panels():
    fade = gradient("linear", 'x2="0" y2="1"', [(0, 1), (1, 0)])
    return {
        "Solid": Sprite(8, 8, [box(0, 0, 8, 8, 0, WHITE)]),
        "Fade": Sprite(8, 256, [fade, box(0, 0, 8, 256, 0, "url(#fade)")]),
        "Rounded": slab(48, WHITE),
        "RoundedSmall": slab(20, WHITE),
        "Outline": Sprite(112, 112, [frame(5, 5, 102, 102, 43, WHITE, 10)], (52,) * 4),
        "Shadow": Sprite(208, 208, [blurred([box(36, 36, 136, 136, 40, INK)], 12)], (100,) * 4),
        "Card": slab(44, WHITE, 12),
        "CardCream": slab(44, CREAM, 12),
        "CardDark": slab(44, INK, opacity=0.85),
        "Window": window(),
        "Pill": pill(100, WHITE),
        "PillDark": pill(100, INK, 0.85),
        "PillSmall": pill(56, WHITE),
        "BubbleLeft": bubble("M60 100H110L56 154Z", (120, 112, 52, 52)),
        "BubbleRight": bubble("M140 100H90L144 154Z", (52, 112, 120, 52)),
        "BubbleTail": bubble_tail(),
        "Tab": tab(WHITE),
        "TabIdle": tab(darker(TEAL)),
        "TabSelected": tab(TEAL),
        **{f"Ribbon{name}": ribbon(COLOURS[name]) for name in ("Red", "Teal", "Plum", "Yellow")},
    }


def buttons():
    return {
        **{name: button(colour) for name, colour in COLOURS.items()},
        **{f"Round{name}": round_button(COLOURS[name])
           for name in ("Green", "Blue", "Red", "White")},
        **button_layers(),
    }


def bar_fill(colour):
    sprite = pill(44, colour)
    sprite.shapes.append(line("M18 12H42", lighter(colour, 0.4), 7))
    return sprite


def bars():
    return {
        "Track": pill(60, INK, 0.85),
        **{f"Fill{name}": bar_fill(COLOURS[name])
           for name in ("Green", "Yellow", "Blue", "Red", "White")},
    }
