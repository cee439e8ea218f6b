"""The game's colours, as sRGB triples from 0 to 1."""


def rgb(digits):
    """The colour written as six hexadecimal digits."""
    return tuple(channel / 255 for channel in bytes.fromhex(digits))


def mix(first, second, amount):
    """The colour `amount` of the way from `first` to `second`."""
    return tuple(a + (b - a) * amount for a, b in zip(first, second))


def lighter(colour, amount=0.25):
    """A tint of the colour."""
    return mix(colour, (1, 1, 1), amount)


def darker(colour, amount=0.25):
    """A shade of the colour; it leans to ink rather than black, which keeps it clean."""
    return mix(colour, INK, amount)


def linear(colour):
    """The colour in linear light, which is how glTF stores it."""
    return tuple(c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in colour)


INK = rgb("2B3350")
WOOD = rgb("D9975B")
DARK_WOOD = rgb("9A5F37")
TEAL = rgb("2FB5AE")
CORAL = rgb("F2665C")
SUN = rgb("FFC93C")
CASH = rgb("4CCB5B")
STEEL = rgb("66738F")
BLUE = rgb("3E8EF0")
PLUM = rgb("9B6BDF")
FLOOR = rgb("F7E3C1")
GRASS = rgb("8FD16A")

WHITE = rgb("FAFAFC")
CREAM = rgb("FFF3DC")
SILVER = rgb("C3CCDE")
ORANGE = rgb("FF9440")
PINK = rgb("FF93B8")
BRASS = rgb("E8A92E")
LEAF = rgb("45B04F")
GLASS = rgb("BFE8F7")
