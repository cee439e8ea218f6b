#!/usr/bin/env bash
# Runs a script inside Blender with the kit importable: art/blender.sh SCRIPT [argument...]
set -euo pipefail
art=$(cd "$(dirname "$0")" && pwd)

# Blender takes the first Python on the path for its own, and needs the system's.
PATH=/usr/bin:/bin PYTHONPATH=$art PYTHONDONTWRITEBYTECODE=1 \
    exec blender -b --factory-startup --python-use-system-env --python-exit-code 1 -P "$1" -- "${@:2}"
