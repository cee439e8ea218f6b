"""The drawing kit: the palette, rounded shapes as SVG text, and the toy finish they all share.

Y points down and angles are degrees, clockwise from straight up.
"""

import math
import zlib
from dataclasses import dataclass

from kit import palette


def css(*colours):
    """Colours of the models' palette, as SVG writes them."""
    return ["#" + bytes(round(255 * channel) for channel in colour).hex() for colour in colours]


INK, STEEL, GLASS = css(palette.INK, palette.STEEL, palette.GLASS)
WOOD, DARK_WOOD, CREAM = css(palette.WOOD, palette.DARK_WOOD, palette.FLOOR)
TEAL, CORAL, SUN, CASH = css(palette.TEAL, palette.CORAL, palette.SUN, palette.CASH)
BLUE, PLUM, ORANGE = css(palette.BLUE, palette.PLUM, palette.ORANGE)
# Pure, unlike the models' white, so that a tint comes out exactly.
WHITE = "#FFFFFF"
MIST, SKIN = "#CBD0DF", "#F6C39A"
HOLE = "#000000"

ROUNDED = 'stroke-linecap="round" stroke-linejoin="round"'


@dataclass
class Sprite:
    """A picture of width x height pixels, drawn in units of `scale` pixels.

    A nine-slice has a border in pixels: left, bottom, right, top.
    """

    width: int
    height: int
    shapes: list
    border: tuple = ()
    scale: float = 1

    def document(self):
        """The whole SVG file."""
        view = f"0 0 {self.width / self.scale} {self.height / self.scale}"
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" '
                f'height="{self.height}" viewBox="{view}">{"".join(self.shapes)}</svg>')


def square(shapes, size=256):
    """A square sprite of shapes drawn on a 100 x 100 grid."""
    return Sprite(size, size, shapes, scale=size / 100)


def mix(colour, other, amount):
    """The colour that lies `amount` of the way from one to the other."""
    pairs = zip(bytes.fromhex(colour[1:]), bytes.fromhex(other[1:]))
    return "#" + bytes(round(a + (b - a) * amount) for a, b in pairs).hex()


def darker(colour, amount=0.27):
    """A shade that leans to red in warm colours, since blue would turn them muddy."""
    red, _, blue = bytes.fromhex(colour[1:])
    return mix(colour, "#8A2A10" if red > blue + 30 else "#1B2560", amount)


def lighter(colour, amount=0.3):
    return mix(colour, WHITE, amount)


def polar(x, y, radius, angle):
    """The point at a distance and a clock angle from (x, y)."""
    return x + radius * math.sin(math.radians(angle)), y - radius * math.cos(math.radians(angle))


def box(x, y, width, height, radius, colour):
    return (f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{radius}" '
            f'fill="{colour}"/>')


def frame(x, y, width, height, radius, colour, thickness):
    return (f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{radius}" '
            f'fill="none" stroke="{colour}" stroke-width="{thickness}"/>')


def oval(x, y, radius_x, radius_y, colour):
    return f'<ellipse cx="{x}" cy="{y}" rx="{radius_x}" ry="{radius_y}" fill="{colour}"/>'


def disc(x, y, radius, colour):
    return oval(x, y, radius, radius, colour)


def ring(x, y, radius, colour, thickness):
    return frame(x - radius, y - radius, 2 * radius, 2 * radius, radius, colour, thickness)


def line(path, colour, thickness):
    """A stroke with round ends along SVG path data."""
    return f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{thickness}" {ROUNDED}/>'


def shape(path, colour, rounding=4):
    """Filled SVG path data, grown by half of `rounding` so that its corners are soft."""
    return (f'<path d="{path}" fill="{colour}" stroke="{colour}" stroke-width="{rounding}" '
            f'{ROUNDED}/>')


def polygon(points):
    """Path data of a closed outline."""
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points) + "Z"


def arc(x, y, radius, start, end):
    """Path data of a clockwise arc."""
    (x0, y0), (x1, y1) = polar(x, y, radius, start), polar(x, y, radius, end)
    return f"M{x0:.2f} {y0:.2f}A{radius} {radius} 0 {int(end - start > 180)} 1 {x1:.2f} {y1:.2f}"


def star(x, y, outer, inner, colour, points=5, rounding=8):
    corners = [polar(x, y, inner if i % 2 else outer, i * 180 / points) for i in range(2 * points)]
    return shape(polygon(corners), colour, rounding)


def text(words, x, y, size, colour):
    """Lettering centred on x, with its baseline at y."""
    return (f'<text x="{x}" y="{y}" font-family="Dosis" font-weight="800" font-size="{size}" '
            f'text-anchor="middle" fill="{colour}" stroke="{colour}" stroke-width="{size / 28}" '
            f'{ROUNDED}>{words}</text>')


def group(attributes, shapes):
    return f'<g {attributes}>{"".join(shapes)}</g>'


def placed(shapes, x=50, y=50, scale=1, turn=0):
    """Shapes of the 100 x 100 grid, scaled and turned about its centre, which moves to (x, y)."""
    return group(f'transform="translate({x} {y}) rotate({turn}) scale({scale}) '
                 'translate(-50 -50)"', shapes)


def turned(shapes, angle, x=50, y=50):
    return group(f'transform="rotate({angle} {x} {y})"', shapes)


def around(shapes, count):
    """Copies spread evenly about the grid's centre."""
    return "".join(turned(shapes, i * 360 / count) for i in range(count))


def mirrored(shapes):
    """The shapes with their mirror image across the grid's middle."""
    return "".join(shapes) + group('transform="matrix(-1 0 0 1 100 0)"', shapes)


def faded(shapes, opacity):
    return group(f'opacity="{opacity}"', shapes)


def filtered(name, primitives, shapes):
    """Shapes under a filter. Filters that share a name must be the same filter."""
    return (f'<filter id="{name}" x="-0.5" y="-0.5" width="2" height="2" '
            f'color-interpolation-filters="sRGB">{primitives}</filter>'
            + group(f'filter="url(#{name})"', shapes))


def blurred(shapes, amount):
    return filtered(f"blur{amount}", f'<feGaussianBlur stdDeviation="{amount}"/>', shapes)


def bevelled(shapes, depth=4):
    """Gives a silhouette the lit top and shaded underside of moulded plastic."""
    def rim(offset, colour, opacity, base, result):
        return (f'<feOffset in="SourceAlpha" dy="{offset}" result="moved"/>'
                f'<feFlood flood-color="{colour}" flood-opacity="{opacity}"/>'
                '<feComposite in2="moved" operator="out"/>'
                f'<feComposite in2="{base}" operator="atop" result="{result}"/>')

    rims = (rim(-depth, "#4A1F5C", 0.2, "SourceGraphic", "shaded")
            + rim(depth * 0.6, WHITE, 0.35, "shaded", "lit"))
    return filtered(f"bevel{depth}", rims, shapes)


def outlined(shapes, thickness=3.2, colour=INK, drop=0):
    """Puts an even, round-cornered edge about a silhouette, `drop` units thicker below."""
    # An SVG dilation is square, so the edge is a circle of shifted copies instead.
    # Piling them up hardens its rim, which a slight blur smooths again.
    shifts = [polar(0, down, thickness, angle) for down in (0, drop) for angle in range(0, 360, 15)]
    copies = "".join(f'<feOffset in="flat" dx="{x:.2f}" dy="{y:.2f}" result="copy{i}"/>'
                     for i, (x, y) in enumerate(shifts))
    layers = "".join(f'<feMergeNode in="copy{i}"/>' for i in range(len(shifts)))
    edge = (f'<feFlood flood-color="{colour}"/>'
            '<feComposite in2="SourceAlpha" operator="in" result="flat"/>'
            f'{copies}<feMerge>{layers}</feMerge>'
            f'<feGaussianBlur stdDeviation="{thickness / 18}"/>'
            '<feComposite in="SourceGraphic"/>')
    return filtered(f"edge{thickness}-{colour[1:]}-{drop}", edge, shapes)


def cut(shapes, holes):
    """The shapes with holes, drawn in HOLE, taken out of them."""
    name = f"holes{zlib.crc32(''.join(holes).encode())}"
    return (f'<mask id="{name}">{box(-999, -999, 2999, 2999, 0, WHITE)}{"".join(holes)}</mask>'
            + group(f'mask="url(#{name})"', shapes))


def sticker(*layers):
    """The icon finish: each layer of shapes is bevelled and edged in ink, back to front."""
    return [outlined([bevelled(layer)]) for layer in layers]


def gradient(kind, geometry, stops):
    """A white gradient of (offset, opacity) stops, to paint with as "url(#fade)"."""
    marks = "".join(f'<stop offset="{at}" stop-color="{WHITE}" stop-opacity="{opacity}"/>'
                    for at, opacity in stops)
    return f'<{kind}Gradient id="fade" {geometry}>{marks}</{kind}Gradient>'
