"""Head-and-shoulders pictures of the customers, on a clear ground.

They are drawn here rather than path-traced, which keeps them free of noise and the same at each run.
"""

import struct
import zlib

import numpy as np

from kit import ASSETS, linear
from kit.shape import rotation, unit

FOLDER = ASSETS / "Sprites" / "Portraits"
SIZE = 400
OVERSAMPLING = 3
VIEW = rotation(4) @ rotation(y=16)
BOTTOM = 0.78
LEAST_SPAN = 1.2
SKY = np.array((0.52, 0.53, 0.6))
SUNLIGHT = np.array((0.56, 0.52, 0.44))
TO_SUN = unit((0.4, 0.55, 0.75))


def corners_in_view(shape):
    """For each corner of each triangle: its pixel, its depth, its normal and its linear colour."""
    corners = np.array(
        [
            [(*VIEW @ v.position, *VIEW @ v.normal, *linear(v.colour)) for v in each]
            for each in shape.triangles
        ]
    )
    x, y = corners[..., 0], corners[..., 1]
    span = max(LEAST_SPAN, y.max() - BOTTOM + 0.04, 2 * np.abs(x).max() + 0.04)
    # Seen from the front, +X is on the left.
    corners[..., :2] = np.stack((0.5 - x / span, 1 - (y - BOTTOM) / span), -1) * SIZE * OVERSAMPLING
    return corners


def fill(canvas, corners):
    """Draws one triangle where it is nearer than what the canvas holds."""
    places = corners[:, :2]
    edges = places[1:] - places[0]
    if abs(np.linalg.det(edges)) < 1e-6:
        return
    left, top = np.clip(places.min(axis=0), 0, len(canvas)).astype(int)
    right, bottom = np.clip(places.max(axis=0) + 1, 0, len(canvas)).astype(int)
    pixels = np.stack(np.meshgrid(np.arange(left, right), np.arange(top, bottom)), -1)
    shares = (pixels - places[0]) @ np.linalg.inv(edges)
    values = corners[0, 2:] + shares @ (corners[1:, 2:] - corners[0, 2:])
    area = canvas[top:bottom, left:right]
    seen = (shares.min(axis=-1) >= 0) & (shares.sum(axis=-1) <= 1) & (values[..., 0] > area[..., 0])
    area[seen] = values[seen]


def draw(shape):
    """The picture as rows of straight-alpha sRGB bytes."""
    canvas = np.zeros((SIZE * OVERSAMPLING, SIZE * OVERSAMPLING, 7))
    canvas[..., 0] = -np.inf
    for corners in corners_in_view(shape):
        fill(canvas, corners)

    normals, colours = canvas[..., 1:4], canvas[..., 4:]
    facing = normals @ TO_SUN / np.maximum(np.linalg.norm(normals, axis=-1), 1e-9)
    lit = np.dstack((colours * (SKY + SUNLIGHT * facing.clip(0)[..., None]), np.isfinite(canvas[..., 0])))
    picture = lit.reshape(SIZE, OVERSAMPLING, SIZE, OVERSAMPLING, 4).mean(axis=(1, 3))
    picture[..., :3] = (picture[..., :3] / np.maximum(picture[..., 3:], 1e-9)).clip(0, 1) ** (1 / 2.2)
    return np.round(picture * 255).astype(np.uint8)


def png(picture):
    """The bytes of a PNG file."""

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", picture.shape[1], picture.shape[0], 8, 6, 0, 0, 0)
    rows = zlib.compress(b"".join(b"\0" + row.tobytes() for row in picture), 9)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", rows) + chunk(b"IEND", b"")


def write_portrait(name, shape):
    """Writes one person's picture."""
    FOLDER.mkdir(parents=True, exist_ok=True)
    (FOLDER / f"{name}.png").write_bytes(png(draw(shape)))
