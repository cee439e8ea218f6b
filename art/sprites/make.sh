#!/usr/bin/env bash
# Remakes assets/Sprites.
set -euo pipefail
cd "$(dirname "$0")"

exec ../python.sh make_sprites.py
