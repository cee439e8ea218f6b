#!/usr/bin/env bash
# Remakes assets/Models/People and assets/Sprites/Portraits.
set -euo pipefail
cd "$(dirname "$0")"
../python.sh build.py
