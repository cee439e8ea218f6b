#!/bin/sh
# Remakes assets/Sprites.
set -eu
exec /usr/bin/python3 -B "$(dirname "$0")/make_sprites.py"
