"""Draws shapes as outlined icons. A small rasteriser of its own keeps them free of render noise."""

import struct
import zlib

import numpy as np

from kit import INK
from kit.shape import unit

OVERSAMPLE = 3
OUTLINE = 0.018
MARGIN = 0.05

# The eye is on the -Z side, looking along +Z.
TO_SUN = unit((-0.35, 0.7, -0.62))
HALFWAY = unit(TO_SUN + (0, 0, -1))
SUNLIGHT = np.array([0.42, 0.40, 0.32])
SKYLIGHT = np.array([0.74, 0.75, 0.82])


class Icon:
    """A square picture of several shapes, which can be developed in any tints of them."""

    def __init__(self, layers, size):
        self.size = size
        side = size * OVERSAMPLE
        self.depth = np.full((side, side), np.inf)
        self.layer = np.zeros((side, side), int)
        self.surface = np.zeros((side, side, 6))
        bounds = np.array([shape.bounds() for shape in layers])
        low, high = bounds[:, 0].min(axis=0), bounds[:, 1].max(axis=0)
        scale = side * (1 - 2 * MARGIN) / (high - low)[:2].max() * np.array([1, -1, 1])
        for number, shape in enumerate(layers):
            for triangle in shape.triangles:
                corners = (np.array([v.position for v in triangle]) - (low + high) / 2) * scale
                surfaces = np.array([(*v.normal, *v.colour) for v in triangle])
                self._fill(corners + side / 2, surfaces, number)

    def pixels(self, tints):
        """The RGBA rows from the top down, with each layer multiplied by its tint."""
        normals = self.surface[..., :3]
        normals = normals / np.maximum(np.linalg.norm(normals, axis=2, keepdims=True), 1e-9)
        light = SKYLIGHT + SUNLIGHT * (normals @ TO_SUN).clip(0)[..., None]
        shine = 0.22 * (normals @ HALFWAY).clip(0)[..., None] ** 40
        colours = (self.surface[..., 3:] * np.array(tints)[self.layer] * light + shine).clip(0, 1)
        covered = np.isfinite(self.depth)
        colours[~covered] = INK
        picture = np.dstack([colours, _grown(covered, round(OUTLINE * len(covered)))])
        blocks = picture.reshape(self.size, OVERSAMPLE, self.size, OVERSAMPLE, 4)
        return (blocks.mean(axis=(1, 3)) * 255).round().astype(np.uint8)

    def _fill(self, corners, surfaces, layer):
        outline = np.vstack([corners[:, :2].T, np.ones(3)])
        if abs(np.linalg.det(outline)) < 1e-6:
            return
        left, top, _ = corners.min(axis=0).astype(int)
        right, bottom, _ = corners.max(axis=0).astype(int) + 1
        window = np.s_[top:bottom, left:right]
        ys, xs = np.mgrid[window] + 0.5
        weights = np.dstack([xs, ys, np.ones_like(xs)]) @ np.linalg.inv(outline).T
        depth = weights @ corners[:, 2]
        seen = (weights.min(axis=2) > -1e-9) & (depth < self.depth[window])
        self.depth[window][seen] = depth[seen]
        self.layer[window][seen] = layer
        self.surface[window][seen] = weights[seen] @ surfaces


def save_png(path, pixels):
    """Writes RGBA rows, with nothing in the file that changes from run to run."""
    height, width, _ = pixels.shape
    rows = b"".join(b"\0" + row.tobytes() for row in pixels)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    data = b"\x89PNG\r\n\x1a\n"
    for kind, body in ((b"IHDR", header), (b"IDAT", zlib.compress(rows, 9)), (b"IEND", b"")):
        chunk = kind + body
        data += struct.pack(">I", len(body)) + chunk + struct.pack(">I", zlib.crc32(chunk))
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)


def _grown(mask, radius):
    """The mask widened by a disc. The margin keeps it from wrapping round the edge."""
    reach = range(-radius, radius + 1)
    grown = mask.copy()
    for offset in ((x, y) for x in reach for y in reach if x * x + y * y <= radius * radius):
        grown |= np.roll(mask, offset, axis=(0, 1))
    return grown
