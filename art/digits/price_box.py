"""What the digit reader sees of strokes drawn in a box of the price tag.

This mirrors the brush of UIDrawingImage and the crop and scaling of HandWritingManager: when they
change, change this too and train again. Only the pixels that the scaling reads are painted, and the
brush is a true disc where the game's has sixteen sides.
"""

import numpy as np

BOX_SIZE = np.array([240, 320])
BRUSH_SIZE = 18
IMAGE_SIZE = 28


def reader_image(strokes, brush_size=BRUSH_SIZE):
    """The network's input: 28 x 28 values from 0 to 1, top row first.

    The strokes are in pixels from the top left corner of the box.
    """
    starts, ends = _segments(strokes)
    radius = brush_size / 2
    corner, size = crop_rectangle(*_ink_bounds(np.concatenate([starts, ends]), radius))
    columns, column_weights = _bilinear_taps(corner[0], size[0], BOX_SIZE[0])
    rows, row_weights = _bilinear_taps(corner[1], size[1], BOX_SIZE[1])

    ink = _paint(starts, ends, radius, columns + 0.5, rows + 0.5)
    weighted = ink * np.outer(row_weights, column_weights)
    image = weighted.reshape(IMAGE_SIZE, 2, IMAGE_SIZE, 2).sum(axis=(1, 3))
    return (np.round(image[::-1] * 255) / 255).astype(np.float32)


def crop_rectangle(low, high):
    """The corner and size of the area that is scaled down, given the ink's extreme pixels."""
    high = high + (0, 0.2 * (high[1] - low[1]))
    side = (high - low).max()
    side += np.round(0.2 * side)
    size = np.array([1.2 * side, side])
    return (low + high - size) / 2, size


def _segments(strokes):
    """Both ends of every move, in texture space where row 0 is the bottom. A dot is a null move."""
    starts = np.concatenate([stroke[:-1] if len(stroke) > 1 else stroke for stroke in strokes])
    ends = np.concatenate([stroke[1:] if len(stroke) > 1 else stroke for stroke in strokes])
    return [(points * (1, -1) + (0, BOX_SIZE[1])).astype(np.float32) for points in (starts, ends)]


def _ink_bounds(points, radius):
    low = np.ceil(points.min(axis=0) - radius - 0.5)
    high = np.floor(points.max(axis=0) + radius - 0.5)
    return np.clip(low, 0, BOX_SIZE - 1), np.clip(high, 0, BOX_SIZE - 1)


def _bilinear_taps(start, length, limit):
    """Along one axis, the two pixels that each sample reads and their weights."""
    positions = start + length * np.arange(IMAGE_SIZE) / IMAGE_SIZE
    first, fraction = np.divmod(positions - 0.5, 1)
    inside = (positions >= 0) & (positions <= limit)
    pixels = np.clip(np.stack([first, first + 1], axis=1), 0, limit - 1)
    weights = np.stack([1 - fraction, fraction], axis=1) * inside[:, None]
    return pixels.ravel().astype(np.float32), weights.ravel()


def _paint(starts, ends, radius, xs, ys):
    """Which points of the grid ys by xs lie under the brush as it makes the moves."""
    move_x, move_y = (ends - starts).T[:, :, None, None]
    to_x = xs[None, None, :] - starts[:, 0, None, None]
    to_y = ys[None, :, None] - starts[:, 1, None, None]
    length_squared = np.maximum(move_x**2 + move_y**2, 1e-10)
    along = np.clip(to_x * (move_x / length_squared) + to_y * (move_y / length_squared), 0, 1)
    distance_squared = (to_x - along * move_x) ** 2 + (to_y - along * move_y) ** 2
    return distance_squared.min(axis=0) <= radius**2
