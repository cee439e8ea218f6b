"""Draws a contact sheet of models, each scaled to fill its cell. Run through art/preview.sh."""

import argparse
import math
import sys
from pathlib import Path

import bpy
from mathutils import Matrix, Vector

from kit import blender

CAPTION_ROOM = 0.07


def place(path, cell, view):
    """Puts a model and its name in a cell of the sheet, which stands upright facing -Y."""
    holder = blender.load(path)
    low, high = blender.bounds(holder)
    fit = Matrix.Scale(0.98 / (high - low).length, 4) @ Matrix.Translation(-(low + high) / 2)
    holder.matrix_world = Matrix.Translation(cell) @ view @ fit
    bpy.ops.object.text_add(location=cell + Vector((0, -0.6, -0.47)), rotation=(math.pi / 2, 0, 0))
    caption = bpy.context.object
    caption.data.body, caption.data.size, caption.data.align_x = path.stem, CAPTION_ROOM, "CENTER"
    caption.data.materials.append(bpy.data.materials["Caption"])
    caption.visible_shadow = False


def main():
    """Reads the command line and draws the sheet."""
    parser = argparse.ArgumentParser(prog="art/preview.sh", description=__doc__)
    parser.add_argument("sheet", type=Path, help="the PNG to write")
    parser.add_argument("models", type=Path, nargs="+")
    parser.add_argument("--yaw", type=float, default=25, help="degrees around from the front")
    parser.add_argument("--pitch", type=float, default=25, help="degrees down")
    parser.add_argument("--cell", type=int, default=280, help="pixels for each model")
    options = parser.parse_args(sys.argv[sys.argv.index("--") + 1 :])

    blender.clear()
    blender.light()
    bpy.data.materials.new("Caption").diffuse_color = (0, 0, 0, 1)
    columns = math.ceil(math.sqrt(len(options.models)))
    rows = math.ceil(len(options.models) / columns)
    view = Matrix.Rotation(math.radians(options.pitch), 4, "X")
    view @= Matrix.Rotation(math.radians(-options.yaw), 4, "Z")
    for index, path in enumerate(options.models):
        row, column = divmod(index, columns)
        # Lower rows stand nearer, out of the shadow of those above.
        place(path, Vector((column, -3 * row, -row)), view)
    centre = Vector(((columns - 1) / 2, 0, (1 - rows) / 2))
    lens = blender.camera(centre + Vector((0, -60, 0)), centre)
    lens.type, lens.ortho_scale = "ORTHO", columns
    blender.render(options.sheet.resolve(), columns * options.cell, rows * options.cell)


if __name__ == "__main__":
    main()
