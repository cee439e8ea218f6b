"""Real handwriting from OpenCV's sample sheet, reduced to the line that the pen followed.

The scans are blurred and of every thickness. Their centre lines can be distorted and painted with
the game's brush just as generated strokes are.
"""

import numpy as np
from PIL import Image

CELL_SIZE = 20
ENLARGED_SIZE = 60
UNITS_PER_PIXEL = 2.3


def load(sheet_path):
    """For each digit, its 500 scans, each an array of dots along the centre line."""
    sheet = np.array(Image.open(sheet_path).convert("L"))
    rows, columns = (length // CELL_SIZE for length in sheet.shape)
    cells = sheet.reshape(rows, CELL_SIZE, columns, CELL_SIZE).swapaxes(1, 2)
    masks = np.array([_ink_mask(cell) for cell in cells.reshape(-1, CELL_SIZE, CELL_SIZE)])
    lines = [np.argwhere(line)[:, ::-1] * UNITS_PER_PIXEL for line in _thin(masks)]
    count = len(lines) // 10
    return [lines[digit * count : (digit + 1) * count] for digit in range(10)]


def _ink_mask(cell):
    """The enlarged ink. Heavy writing gets a higher threshold, which keeps its loops open."""
    enlarged = np.array(Image.fromarray(cell).resize((ENLARGED_SIZE,) * 2, Image.BICUBIC))
    heaviness = np.mean(cell > 128)
    return enlarged > enlarged.max() * np.clip(0.1 + 3 * heaviness, 0.3, 0.7)


def _thin(masks):
    """Zhang and Suen's thinning of a stack of masks."""
    clockwise = ((0, 1), (0, 2), (1, 2), (2, 2), (2, 1), (2, 0), (1, 0), (0, 0))
    for turn in range(12):
        padded = np.pad(masks, ((0, 0), (1, 1), (1, 1)))
        ring = [padded[:, y : y + ENLARGED_SIZE, x : x + ENLARGED_SIZE] for y, x in clockwise]
        neighbours = sum(pixel.astype(np.uint8) for pixel in ring)
        edges = sum((~ring[i - 1] & ring[i]).astype(np.uint8) for i in range(8))
        north, east, south, west = ring[::2]
        sheltered = north & west & (south | east) if turn % 2 else south & east & (north | west)
        masks = masks & ~((neighbours >= 3) & (neighbours <= 6) & (edges == 1) & ~sheltered)
    return masks
