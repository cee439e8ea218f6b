#!/usr/bin/env bash
# Draws a contact sheet: art/preview.sh SHEET.png MODEL.glb... [--yaw 25] [--pitch 25] [--cell 280]
set -euo pipefail
art=$(dirname "$0")

"$art/blender.sh" "$art/kit/preview.py" "$@" > /dev/null
