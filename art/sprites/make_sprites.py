"""Renders every sprite to assets/Sprites/<Subject>/<Name>.png, with a sidecar for nine-slices."""

import json
import subprocess
from pathlib import Path

import branding
import controls
import faces
import glyphs
import icons
import panels
import particles
import upgrades

OUTPUT = Path(__file__).resolve().parents[2] / "assets" / "Sprites"

SUBJECTS = {
    "Bars": panels.bars,
    "Brand": branding.sprites,
    "Buttons": panels.buttons,
    "Controls": controls.controls,
    "Faces": faces.sprites,
    "Glyphs": glyphs.sprites,
    "Icons": icons.sprites,
    "Markers": controls.markers,
    "Panels": panels.panels,
    "Particles": particles.sprites,
    "Upgrades": upgrades.sprites,
}


def render(sprite, path):
    """Writes one sprite's picture and, if it stretches, its borders."""
    path.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["rsvg-convert", "-o", path], input=sprite.document().encode(), check=True)
    if sprite.border:
        path.with_suffix(".json").write_text(json.dumps({"border": sprite.border}) + "\n")


def main():
    for subject, make_sprites in SUBJECTS.items():
        for name, sprite in make_sprites().items():
            render(sprite, OUTPUT / subject / f"{name}.png")


if __name__ == "__main__":
    main()
