#!/bin/sh
# Remakes assets/Sounds.
set -eu
exec /usr/bin/python3 -B "$(dirname "$0")/make_sounds.py"
