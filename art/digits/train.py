"""Trains the digit reader and writes it as ONNX: train.py DIGITS_PNG MODEL_ONNX.

The model takes "image", 1 x 1 x 28 x 28 as price_box.reader_image makes it, and gives "scores",
1 x 10, before softmax.
"""

import argparse
from pathlib import Path

import torch
from torch import nn

import lessons
import price_box
import scans

CORES = 3
LESSON_COUNT = 300_000
EXAM_COUNT = 10_000
EXAM_SCANS_PER_DIGIT = 25
EPOCHS = 3
BATCH_SIZE = 128


def build_network():
    """Convolutions only, since Debian's default BLAS makes dense layers slow to train."""

    def layer(inputs, outputs, size=3, stride=1):
        convolution = nn.Conv2d(inputs, outputs, size, stride, padding=size // 2, bias=False)
        return convolution, nn.BatchNorm2d(outputs), nn.ReLU()

    return nn.Sequential(
        *layer(1, 32, size=5, stride=2),
        *layer(32, 32),
        *layer(32, 64, stride=2),
        *layer(64, 64),
        *layer(64, 96, stride=2),
        nn.Conv2d(96, 10, 4),
        nn.Flatten(),
    )


def batches(images, digits):
    """The lessons in a random order, as the network's input and the right answers."""
    for chosen in torch.randperm(len(digits)).split(BATCH_SIZE):
        yield torch.from_numpy(images)[chosen, None] / 255, torch.from_numpy(digits)[chosen]


def accuracy(network, exam):
    """The share of the exam that the network reads correctly."""
    network.eval()
    with torch.no_grad():
        right = [network(images).argmax(dim=1) == digits for images, digits in batches(*exam)]
    return torch.cat(right).float().mean().item()


def train(network, course, exam):
    """Fits the network to the course, reporting on the exam after each pass."""
    optimiser = torch.optim.AdamW(network.parameters(), weight_decay=0.05)
    steps = EPOCHS * (LESSON_COUNT // BATCH_SIZE + 1)
    schedule = torch.optim.lr_scheduler.OneCycleLR(optimiser, 4e-3, steps, pct_start=0.15)
    for epoch in range(EPOCHS):
        network.train()
        for images, digits in batches(*course):
            optimiser.zero_grad()
            # Smoothed labels, because some distorted digits really are ambiguous.
            nn.functional.cross_entropy(network(images), digits, label_smoothing=0.05).backward()
            optimiser.step()
            schedule.step()
        print(f"Epoch {epoch + 1}: {accuracy(network, exam):.2%} of unseen digits", flush=True)


def export(network, path):
    """Writes the network in an operator set that OpenCV 4.6 reads."""
    path.parent.mkdir(parents=True, exist_ok=True)
    blank = torch.zeros(1, 1, price_box.IMAGE_SIZE, price_box.IMAGE_SIZE)
    torch.onnx.export(
        network, blank, str(path), opset_version=11, input_names=["image"], output_names=["scores"]
    )


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sheet", type=Path)
    parser.add_argument("model", type=Path)
    arguments = parser.parse_args()

    scanned = scans.load(arguments.sheet)
    course_scans = [samples[EXAM_SCANS_PER_DIGIT:] for samples in scanned]
    exam_scans = [samples[:EXAM_SCANS_PER_DIGIT] for samples in scanned]
    course = lessons.make(LESSON_COUNT, course_scans, seed=1, workers=CORES)
    exam = lessons.make(EXAM_COUNT, exam_scans, seed=2, workers=CORES)

    torch.set_num_threads(CORES)
    torch.manual_seed(1)
    network = build_network().to(memory_format=torch.channels_last)
    train(network, course, exam)
    export(network, arguments.model)


if __name__ == "__main__":
    main()
