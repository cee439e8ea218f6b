#!/usr/bin/env bash
# Runs the system's Python, which has the art packages, with the kit importable.
set -euo pipefail
art=$(cd "$(dirname "$0")" && pwd)

PYTHONPATH=$art PYTHONDONTWRITEBYTECODE=1 OPENBLAS_NUM_THREADS=1 exec /usr/bin/python3 "$@"
