#!/usr/bin/env bash
# Remakes assets/Sounds.
set -euo pipefail
cd "$(dirname "$0")"

exec ../python.sh make_sounds.py
