"""Labelled images for the reader to learn from: generated and scanned digits, drawn in a box."""

import multiprocessing

import numpy as np

import handwriting
import price_box

SCANNED_SHARE = 0.25
CHUNK_SIZE = 2000


def make(count, scans, seed, workers):
    """Images as bytes, and their digits. The result does not depend on the number of workers."""
    chunks = [(scans, (seed, index)) for index in range(count // CHUNK_SIZE)]
    with multiprocessing.Pool(workers) as pool:
        images, digits = zip(*pool.starmap(_make_chunk, chunks))
    return np.concatenate(images), np.concatenate(digits)


def draw(strokes, random):
    """The reader's image of strokes written at any size and place, at times over the box's edge."""
    points = np.concatenate(strokes)
    low, high = points.min(axis=0), points.max(axis=0)
    extent = np.maximum(high - low, 1)
    scale = (price_box.BOX_SIZE / extent).min() * random.uniform(0.18, 1.02)
    corner = (price_box.BOX_SIZE - extent * scale) * random.uniform(0.1, 0.9, 2)
    brush_size = price_box.BRUSH_SIZE * random.uniform(0.8, 1.2)
    placed = [(stroke - low) * scale + corner for stroke in strokes]
    return price_box.reader_image(placed, brush_size)


def _make_chunk(scans, seed):
    random = np.random.default_rng(seed)
    digits = np.arange(CHUNK_SIZE) % 10
    images = np.array([draw(_strokes(digit, scans[digit], random), random) for digit in digits])
    return np.round(images * 255).astype(np.uint8), digits


def _strokes(digit, scans, random):
    if random.random() >= SCANNED_SHARE:
        return handwriting.write(digit, random)
    (dots,) = handwriting.distort([scans[random.integers(len(scans))]], random, strength=0.65)
    return dots[:, None]
